// Carrying a catalog system with its motor, drive and curves from one catalog file into another.
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/windows/ui/TestDialogs.h"
#include "common/QStringPrint.h"
#include "common/windows/errors/ErrorReportCapture.h"
#include "common/windows/texts/ShowNotice.h"
#include "database/catalogcopy/AmpCopy.h"
#include "database/catalogcopy/CurveCopy.h"
#include "database/catalogcopy/MotorCopy.h"
#include "database/catalogcopy/SystemCopy.h"
#include "OldSchema.h"
#include "fixtures/Rows.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace {

using fixtures::AddRow;

struct Curve {
    QString table;
    QList<QPair<double, double>> points; // torque, speed
};

// Two catalogs: the source of an older structure (its motors still carry "sngTc60Deg"), the target of
// the present one. Each holds the motor 7 and the drive 9; the target's rows hold other values.
class CatalogCopy : public ::testing::Test {
protected:
    void SetUp() override { Build(); }

    // (Re)builds both files with the motor 7 and the drive 9 in each.
    void Build()
    {
        // Both databases are released before their files are deleted and built anew. On the first
        // call there is nothing to release or delete.
        source.reset();
        target.reset();
        QFile::remove(dir.filePath(QStringLiteral("old.mdb")));
        QFile::remove(dir.filePath(QStringLiteral("new.mdb")));
        maintenancetest::SchemaScript old(maintenancetest::SchemaFile(QStringLiteral("systems.sql")));
        // The present script has no such column, so the source alone carries it and the copy has
        // to find another place for its value.
        old.AddColumn(QStringLiteral("Motors"), QStringLiteral("sngTc60Deg"), QStringLiteral("SINGLE"));
        old.Build(dir.filePath(QStringLiteral("old.mdb")));
        maintenancetest::SchemaScript(maintenancetest::SchemaFile(QStringLiteral("systems.sql")))
            .Build(dir.filePath(QStringLiteral("new.mdb")));
        source = dao::Database::Open(dir.filePath(QStringLiteral("old.mdb")));
        target = dao::Database::Open(dir.filePath(QStringLiteral("new.mdb")));

        // The parts have the same ids in both files but different values, so a test can tell a
        // refreshed row from one left alone: "M-7 custom" against "M-7", "D-9" against "D-9 old".
        AddRow(*source, "Motors", {{"lngMotorID", 7}, {"strMName", "M-7 custom"}, {"sngTc", 2.5}, {"sngTc60Deg", 2.1}});
        AddRow(*source, "Amps", {{"lngAmpID", 9}, {"strAmpName", "D-9"}, {"sngVBusMax", 320.0}});
        AddRow(*target, "Motors",
               {{"lngMotorID", 7}, {"strMName", "M-7"}, {"sngTc", 2.4}, {"sngTcAltTemp", 1.0}, {"sngAltTemp", 40.0}});
        AddRow(*target, "Amps", {{"lngAmpID", 9}, {"strAmpName", "D-9 old"}, {"sngVBusMax", 300.0}});
    }

    // The motor and drive ids are written without looking them up, so a test can name a part that
    // the source does not hold.
    void AddSourceSystem(int systemId, int motorId = 7, int ampId = 9)
    {
        AddRow(*source, "Systems",
               {{"SystemID", systemId},
                {"SystemName", QStringLiteral("Custom %1").arg(systemId)},
                {"SystemTypeID", 34},
                {"MotorID", motorId},
                {"AmpID", ampId},
                {"SysVoltage", 230.0}});
    }

    // PointID is not given, while Points() sorts by it; the tests expect the points back in the
    // order in which they are added here.
    static void AddPoints(dao::Database &db, const QString &table, int systemId,
                          const QList<QPair<double, double>> &points)
    {
        for (const auto &[torque, speed] : points)
            AddRow(db, table,
                   {{"SystemID", systemId},
                    {"sngTorque", torque},
                    {"sngTorqueUnits", "N-m       "},
                    {"sngSpeed", speed},
                    {"sngSpeedUnits", "RPM       "}});
    }

    static QList<QPair<double, double>> Points(dao::Database &db, const QString &table, int systemId)
    {
        QList<QPair<double, double>> out;
        // A table name cannot be a bound parameter in SQL, so it is put into the text, while the
        // id is bound.
        auto rs = db.OpenRecordset(QStringLiteral("SELECT * FROM %1 WHERE SystemID = ? ORDER BY PointID").arg(table),
                                   dao::RecordsetType::Snapshot, {systemId});
        for (; rs->RecordCount() > 0 && !rs->Eof(); rs->MoveNext())
            out.append({dao::ToDouble(rs->Get("sngTorque")), dao::ToDouble(rs->Get("sngSpeed"))});
        return out;
    }

    // Runs SystemCopy on the source system `systemId` with the recordsets the catalog replacement opens,
    // carrying it under `to` (by default its own ids).
    bool Copy(int systemId, std::optional<database::CarriedIds> to = std::nullopt)
    {
        auto systems = source->OpenRecordset(QStringLiteral("SELECT * FROM Systems WHERE SystemID = ?"),
                                             dao::RecordsetType::Dynaset, {systemId});
        // Opens a table recordset and selects its index at once, as a lookup by key needs one to
        // be set.
        auto table = [](dao::Database &db, const char *name, const char *index) {
            auto rs = db.OpenRecordset(QString::fromLatin1(name), dao::RecordsetType::Table);
            rs->SetIndex(QString::fromLatin1(index));
            return rs;
        };
        auto newSystems = table(*target, "Systems", "Primary");
        auto motors = table(*source, "Motors", "MotorID"), newMotors = table(*target, "Motors", "MotorID");
        auto amps = table(*source, "Amps", "AmpID"), newAmps = table(*target, "Amps", "AmpID");
        auto cont = table(*source, "ContinuousCurves", "SystemID"),
             newCont = table(*target, "ContinuousCurves", "SystemID");
        auto peak = table(*source, "PeakCurves", "SystemID"), newPeak = table(*target, "PeakCurves", "SystemID");
        // Without other ids the system keeps those of its source row: for system 501 with the
        // default parts that is {501, 7, 9}. This reads the current row, so the system must exist
        // in the source.
        if (!to)
            to = database::CarriedIds{systemId, dao::ToLong(systems->Get("MotorID")),
                                      dao::ToLong(systems->Get("AmpID"))};
        return database::SystemCopy(*source, *target, *systems, *newSystems, *motors, *newMotors, *amps, *newAmps,
                                    *cont, *newCont, *peak, *newPeak, *to, texts::ShowNotice);
    }

    // Unless exactly one row has the id, the result is a text such as "<0 rows>". A check of a
    // value therefore also fails on a missing or a duplicated row, and a test can compare with
    // that text to show that a row is absent.
    dao::Value TargetValue(const QString &table, const QString &idField, int id, const QString &field)
    {
        auto rs = target->OpenRecordset(QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(table, idField),
                                        dao::RecordsetType::Snapshot, {id});
        return rs->RecordCount() == 1 ? rs->Get(field) : QVariant(QStringLiteral("<%1 rows>").arg(rs->RecordCount()));
    }

    // Declared before the databases and so destroyed after them, when their files are no longer
    // open.
    QTemporaryDir dir;
    std::unique_ptr<dao::Database> source;
    std::unique_ptr<dao::Database> target;
    ui::TestDialogs dialogs;
};

TEST_F(CatalogCopy, NewSystemArrivesWithItsPartsRefreshedAndItsCurvesReplaced)
{
    AddSourceSystem(501);
    AddPoints(*target, "ContinuousCurves", 501, {{9, 9}, {8, 8}, {7, 7}}); // stale points of the system
    AddPoints(*target, "ContinuousCurves", 600, {{1, 100}});               // another system's point stays
    AddPoints(*source, "ContinuousCurves", 501, {{2.5, 0}, {2.4, 3000}});
    // A system with a lower id stands before 501 in the source, so the copy has to begin at the
    // right rows and leave these behind. The points of 501 that follow end the table, so it also
    // has to stop at the end of the data and not only at a change of id.
    AddPoints(*source, "PeakCurves", 480, {{5, 0}});
    AddPoints(*source, "PeakCurves", 501, {{7.5, 0}, {7.0, 2000}, {4.0, 3000}}); // the last rows of the table

    ASSERT_TRUE(Copy(501));

    EXPECT_EQ(TargetValue("Systems", "SystemID", 501, "SystemName").toString(), "Custom 501");
    EXPECT_EQ(TargetValue("Systems", "SystemID", 501, "SystemTypeID").toInt(), 34);
    EXPECT_EQ(TargetValue("Motors", "lngMotorID", 7, "strMName").toString(), "M-7 custom");
    EXPECT_FLOAT_EQ(TargetValue("Motors", "lngMotorID", 7, "sngTc").toFloat(), 2.5f);
    // The source's "sngTc60Deg" of 2.1 arrives in the target's "sngTcAltTemp", and the temperature
    // it belongs to, 60, in "sngAltTemp". The target's earlier pair of 1.0 and 40 is overwritten.
    EXPECT_FLOAT_EQ(TargetValue("Motors", "lngMotorID", 7, "sngTcAltTemp").toFloat(), 2.1f);
    EXPECT_FLOAT_EQ(TargetValue("Motors", "lngMotorID", 7, "sngAltTemp").toFloat(), 60.0f);
    EXPECT_EQ(TargetValue("Amps", "lngAmpID", 9, "strAmpName").toString(), "D-9");

    using P = QList<QPair<double, double>>;
    // The columns are singles read back as doubles. 2.5 is exact in both, but 2.4 comes back as
    // about 2.4000001, so the expected value has to start from 2.4f.
    EXPECT_EQ(Points(*target, "ContinuousCurves", 501), (P{{2.5, 0}, {2.4f, 3000}}));
    EXPECT_EQ(Points(*target, "ContinuousCurves", 600), (P{{1, 100}}));
    EXPECT_EQ(Points(*target, "PeakCurves", 501), (P{{7.5, 0}, {7.0, 2000}, {4.0, 3000}}));
    EXPECT_TRUE(Points(*target, "PeakCurves", 480).isEmpty());
    // A copy that succeeds shows the user nothing.
    EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(CatalogCopy, SystemAlreadyInTheTargetIsOverwrittenNotDuplicated)
{
    // The stale row differs from the source in name and type, so both have to change.
    // TargetValue() would return "<2 rows>" if the system were added beside it.
    AddRow(*target, "Systems",
           {{"SystemID", 502}, {"SystemName", "Stale"}, {"SystemTypeID", 35}, {"MotorID", 7}, {"AmpID", 9}});
    AddPoints(*target, "PeakCurves", 502, {{1, 1}, {2, 2}});
    AddSourceSystem(502); // no curve points in the source

    ASSERT_TRUE(Copy(502));

    EXPECT_EQ(TargetValue("Systems", "SystemID", 502, "SystemName").toString(), "Custom 502");
    EXPECT_EQ(TargetValue("Systems", "SystemID", 502, "SystemTypeID").toInt(), 34);
    // The source has no points for 502, yet the two old ones must go: the target's curve is
    // cleared even when nothing takes its place.
    EXPECT_TRUE(Points(*target, "PeakCurves", 502).isEmpty());
}

// A custom system's placeholder motor and drive are in no delivered catalog: the copy adds them. A part the
// old catalog lacks is not carried, and the system names its id as before.
TEST_F(CatalogCopy, PartsTheTargetLacksAreAddedAndPartsTheSourceLacksAreLeftOut)
{
    // With both part tables empty, the motor has to be added rather than updated. Drive 8 is in
    // neither file, since the source holds drive 9.
    target->Execute("DELETE FROM Motors");
    target->Execute("DELETE FROM Amps");
    AddSourceSystem(503, 7, 8);
    AddPoints(*source, "ContinuousCurves", 503, {{1, 0}});

    ASSERT_TRUE(Copy(503));

    EXPECT_EQ(TargetValue("Motors", "lngMotorID", 7, "strMName").toString(), "M-7 custom");
    // An added motor gets the 60-degree value in its new place just as an updated one does.
    EXPECT_FLOAT_EQ(TargetValue("Motors", "lngMotorID", 7, "sngTcAltTemp").toFloat(), 2.1f);
    EXPECT_EQ(TargetValue("Amps", "lngAmpID", 8, "strAmpName").toString(), "<0 rows>");
    EXPECT_EQ(TargetValue("Systems", "SystemID", 503, "AmpID").toInt(), 8);
    EXPECT_EQ(Points(*target, "ContinuousCurves", 503), (QList<QPair<double, double>>{{1, 0}}));
    // The missing drive is not treated as a failure: the copy returns true and no message appears.
    EXPECT_TRUE(dialogs.Shown().empty());
}

// Where the target holds other rows under the system's ids, it goes in under the ids it is given, with its parts
// and curves, and the rows there stay as they were.
TEST_F(CatalogCopy, ASystemCarriedUnderOtherIdsTakesItsPartsAndCurvesThere)
{
    // The source system 501 uses motor 7 and drive 9, and the target already has rows under all
    // three ids, so keeping the ids would overwrite them.
    AddSourceSystem(501);
    AddRow(*target, "Systems",
           {{"SystemID", 501}, {"SystemName", "Delivered"}, {"SystemTypeID", 12}, {"MotorID", 7}, {"AmpID", 9}});
    AddPoints(*target, "PeakCurves", 501, {{3, 3}});
    AddPoints(*source, "PeakCurves", 501, {{7.5, 0}, {4.0, 3000}});

    // The ids are given in the order system, motor, drive: 501 becomes 900, 7 becomes 70 and 9
    // becomes 90.
    ASSERT_TRUE(Copy(501, database::CarriedIds{900, 70, 90}));

    EXPECT_EQ(TargetValue("Systems", "SystemID", 900, "SystemName").toString(), "Custom 501");
    // The links inside the system's row have to follow the new ids; with the old 7 and 9 the
    // system would point at the target's own parts.
    EXPECT_EQ(TargetValue("Systems", "SystemID", 900, "MotorID").toInt(), 70);
    EXPECT_EQ(TargetValue("Systems", "SystemID", 900, "AmpID").toInt(), 90);
    EXPECT_EQ(TargetValue("Systems", "SystemID", 501, "SystemName").toString(), "Delivered");
    EXPECT_EQ(TargetValue("Motors", "lngMotorID", 70, "strMName").toString(), "M-7 custom");
    EXPECT_FLOAT_EQ(TargetValue("Motors", "lngMotorID", 70, "sngTcAltTemp").toFloat(), 2.1f);
    EXPECT_EQ(TargetValue("Motors", "lngMotorID", 7, "strMName").toString(), "M-7");
    EXPECT_EQ(TargetValue("Amps", "lngAmpID", 90, "strAmpName").toString(), "D-9");
    EXPECT_EQ(TargetValue("Amps", "lngAmpID", 9, "strAmpName").toString(), "D-9 old");
    using P = QList<QPair<double, double>>;
    EXPECT_EQ(Points(*target, "PeakCurves", 900), (P{{7.5, 0}, {4.0, 3000}}));
    // The curve already under 501 keeps its point, so the clearing of old points goes by the new
    // id 900 and not by the source's id.
    EXPECT_EQ(Points(*target, "PeakCurves", 501), (P{{3, 3}}));
    EXPECT_TRUE(dialogs.Shown().empty());
}

// A source column the target lacks is an error of the routine that copies it; its row is not saved,
// and SystemCopy then names the part that failed.
TEST_F(CatalogCopy, SourceFieldTheTargetLacksIsReportedAndItsRowLeftUnsaved)
{
    // Done before Copy() opens its recordsets, so that the drive's recordset includes the new
    // column. The target's table is left without it.
    source->Execute("ALTER TABLE Amps ADD COLUMN  strLegacyCode TEXT(10)");
    source->Execute("UPDATE Amps SET strLegacyCode = 'X'");
    AddSourceSystem(504);
    std::vector<error_dialog::ReportedError> reports;
    error_dialog::ExpectErrorReport(dialogs, reports);
    dialogs.QueueAnswer(ui::Answer::OK);

    EXPECT_FALSE(Copy(504));

    // An ASSERT, because the lines below read the first report and need it to be there. One report
    // also shows that the failure is not reported a second time further up.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].proc, "AmpCopy");
    EXPECT_EQ(reports[0].number, 3265);
    // This text comes after the error report and names the drive by its id in the source.
    EXPECT_EQ(dialogs.ShownTexts().last(), "AmpCopy failed for AmpID = 9");
    // The old name shows that no field of the row was saved, including those that exist in both
    // files.
    EXPECT_EQ(TargetValue("Amps", "lngAmpID", 9, "strAmpName").toString(), "D-9 old");
}

} // namespace
