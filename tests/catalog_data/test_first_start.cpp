// A fresh program folder: the first start builds the demo catalog, the databases open on it with every
// shared recordset, and the program's own unit conversion takes every unit code the catalog rows use to
// the SI unit of its family.

#include "foundation/state/AppState.h"
#include "common/units/UnitTables.h"
#include "common/units/ValueConvert.h"
#include "database/Databases.h"
#include "CatalogDb.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <utility>

namespace {

// Points the program at a temporary folder for the length of one test, so both tests work on
// databases created there and the folder that was set before comes back afterwards.
class FreshProgramFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        previous = Program().AppFolder;
        // QTemporaryDir::path() ends without a separator, so the slash is added here.
        Program().AppFolder = folder.path() + QLatin1Char('/');
        // Creating comes before opening: the temporary folder starts empty, so there is nothing to
        // open until this call has filled it.
        database::DatabasesCreateMissing(QString::fromStdString(CatalogDb::testDataDir()));
        database::DatabasesOpen();
    }

    void TearDown() override
    {
        // Closed while the files still exist: the temporary folder is removed when the fixture is
        // destroyed, which happens after TearDown.
        database::DatabasesClose();
        Program().AppFolder = previous;
    }

    QTemporaryDir folder;
    QString previous;
};

TEST_F(FreshProgramFolder, OpensOnTheDemoCatalogWithEmptyProjects)
{
    database::SharedDatabases &d = Databases();
    ASSERT_TRUE(d.IsOpen());
    EXPECT_GT(d.tblSystems->RecordCount(), 0);
    EXPECT_GT(d.tblStepSystems->RecordCount(), 0);
    EXPECT_GT(d.tblPeakCurves->RecordCount(), 0);
    // A recordset that is at its beginning and its end at once holds no rows.
    EXPECT_TRUE(d.tblProjects->Bof() && d.tblProjects->Eof());

    d.tblSystemTypes->Seek("=", {34});
    ASSERT_FALSE(d.tblSystemTypes->NoMatch());
    EXPECT_EQ(d.tblSystemTypes->Get("SystemType").toString(), "Custom Brushless");
}

TEST_F(FreshProgramFolder, EveryUnitCodeOfTheCatalogConvertsToItsSiUnit)
{
    database::SharedDatabases &d = Databases();
    // The conversion gets its two tables through these callbacks, so the source has to stay in
    // scope until the last ValueConvert below.
    const units::ScopedUnitTableSource units(
        {[] { return Databases().tblUnitTypes.get(); }, [] { return Databases().tblConversions.get(); }});
    // code -> the SI unit of its family and how many of those one unit is
    const std::map<QString, std::pair<QString, double>> si = {
        {"N-m", {"N-m", 1.0}}, {"N", {"N", 1.0}},        {"RPM", {"rad/s", 2.0 * M_PI / 60.0}},
        {"m/s", {"m/s", 1.0}}, {"mm/s", {"m/s", 0.001}}, {"N-m/kRPM", {"N-m/rad/s", 60.0 / (2.0 * M_PI * 1000.0)}},
        {"mH", {"H", 0.001}},
    };
    // UNION drops duplicates across all the selects, so each stored code is checked once; the
    // column is named u after the first select.
    auto used = d.dbSystems->OpenRecordset(
        "SELECT sngSpeedUnits AS u FROM PeakCurves UNION SELECT sngTorqueUnits FROM PeakCurves "
        "UNION SELECT sngSpeedUnits FROM ContinuousCurves UNION SELECT sngTorqueUnits FROM ContinuousCurves "
        "UNION SELECT sngSpeedUnits FROM AltTempCurves UNION SELECT sngTorqueUnits FROM AltTempCurves "
        "UNION SELECT sngSpeedUnits FROM StepCurves UNION SELECT sngTorqueUnits FROM StepCurves "
        "UNION SELECT sngDampingUnits FROM Motors UNION SELECT strInductanceUnits FROM Motors",
        dao::RecordsetType::Snapshot);
    int codes = 0;
    for (; !used->Eof(); used->MoveNext()) {
        if (used->Get("u").isNull())
            continue;
        const QString code = used->Get("u").toString();
        // Only the lookup trims the code. The conversion below gets it as stored, padding
        // included.
        const auto expected = si.find(code.trimmed());
        ASSERT_NE(expected, si.end()) << code.toStdString() << " is a unit this check does not know";
        const float one = units::ValueConvert(1.0, code, expected->second.first);
        // The tolerance is relative: for RPM, 2π/60 is about 0.10472, so the result may be off by
        // about 1e-7.
        EXPECT_NEAR(one, expected->second.second, 1e-6 * expected->second.second) << code.toStdString();
        ++codes;
    }
    // Without a minimum, empty curve and motor tables would pass with nothing converted.
    EXPECT_GE(codes, 5);
}

} // namespace
