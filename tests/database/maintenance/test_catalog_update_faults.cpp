// A catalog update that the disk stops wherever it falls while the user's systems are copied into the new
// catalog: one plain message, the files as they were, never the error report.
#include "foundation/errors/ToldError.h"
#include "platform/dao/Database.h"
#include "platform/windows/ui/TestDialogs.h"
#include "common/QStringPrint.h"
#include "common/texts/RefusedWriteText.h"
#include "common/windows/texts/ShowNotice.h"
#include "database/Databases.h"
#include "database/maintenance/CatalogReplacement.h"
#include "MaintenanceFiles.h"
#include "OldSchema.h"
#include "fixtures/EngineFaults.h"
#include "fixtures/ProgramFolder.h"
#include "fixtures/Rows.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace catalog_update_faults {

using fixtures::AddRow;

// The catalog of two systems of the user's with their curves, and the vendor's new catalog, built once.
class CatalogUpdateFaults : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        templates = std::make_unique<QTemporaryDir>();
        for (const char *name : {"systems.mdb", "newsystems.mdb"})
            maintenancetest::SchemaScript(maintenancetest::SchemaFile("systems.sql"))
                .Build(templates->filePath(QLatin1String(name)));
        auto db = dao::Database::Open(templates->filePath("systems.mdb"));
        for (int s = 0; s < 2; ++s) {
            const int id = 501 + s;
            const QString name = QStringLiteral("MyServo %1").arg(s);
            AddRow(*db, "Motors", {{"lngMotorID", id}, {"strMName", "Motor For " + name}});
            AddRow(*db, "Amps", {{"lngAmpID", id}, {"strAmpName", "Custom"}});
            AddRow(*db, "Systems",
                   {{"SystemID", id}, {"SystemName", name}, {"SystemTypeID", 34}, {"MotorID", id}, {"AmpID", id}});
            for (int i = 0; i < 10; ++i)
                for (const char *curve : {"PeakCurves", "ContinuousCurves"})
                    AddRow(*db, curve,
                           {{"SystemID", id},
                            {"sngTorque", 9.0 - i * 0.1},
                            {"sngTorqueUnits", "N-m       "},
                            {"sngSpeed", 50.0 * i},
                            {"sngSpeedUnits", "RPM       "}});
        }
    }
    static void TearDownTestSuite() { templates.reset(); }

    // The catalog and the new catalog waiting beside it, in the folder as the templates hold them.
    static void CatalogsInPlace(const fixtures::ProgramFolder &folder)
    {
        for (const char *name : {"systems.mdb", "newsystems.mdb"}) {
            const QString file = folder.File(QLatin1String(name));
            QFile::remove(file);
            ASSERT_TRUE(QFile::copy(templates->filePath(QLatin1String(name)), file));
        }
    }

    static inline std::unique_ptr<QTemporaryDir> templates;
};

// Every write of the copy into the work file, in turn, meets a full disk: the user is told so once, plainly,
// and the catalog and the new catalog stay as they were.
TEST_F(CatalogUpdateFaults, AFullDiskWhereverItFallsInTheCopyIsOnePlainMessage)
{
    fixtures::EngineFaults faults; // before the files are opened
    int stopped = 0;
    bool finished = false;
    for (int writesLeft = 0; writesLeft < 400 && !finished; ++writesLeft) {
        SCOPED_TRACE(writesLeft);
        fixtures::ProgramFolder folder{fixtures::FolderOptions{.open = false}};
        const QString systems = folder.File("systems.mdb");
        const QString delivered = folder.File("newsystems.mdb");
        CatalogsInPlace(folder);
        const QByteArray catalog = maintenancetest::Bytes(systems);
        const QByteArray newCatalog = maintenancetest::Bytes(delivered);
        const QString work = folder.File("newsystems.work");
        QFile(work).open(QIODevice::WriteOnly);
        faults.DiskFullAtWrite(work, writesLeft);
        ui::TestDialogs boxes;
        boxes.QueueAnswer(ui::Answer::OK);
        bool told = false;
        try {
            database::DatabaseUpgradeCheck(texts::ShowNotice);
        } catch (const errors::ToldError &) {
            told = true;
        }
        const int hits = faults.Hits();
        faults.Clear();
        finished = hits == 0; // the update needs fewer writes: every place it can stop was met
        if (finished)
            break;
        ++stopped;
        EXPECT_TRUE(told);
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.Shown()[0].title, QStringLiteral("Quarveltonix"));
        EXPECT_TRUE(boxes.Shown()[0].text.contains(texts::RefusalCauseText({errors::RefusalCause::DiskFull, work})))
            << boxes.Shown()[0].text.toStdString();
        EXPECT_TRUE(maintenancetest::Bytes(systems) == catalog);
        EXPECT_TRUE(maintenancetest::Bytes(delivered) == newCatalog);
    }
    EXPECT_TRUE(finished);
    EXPECT_GT(stopped, 10) << "the copy stopped at every write";
}

// A folder under the name of a file the update writes, whichever it is: the user is told once, plainly, that the
// catalog could not be replaced, by the cause judged at that file (a folder in the way, named), never as a full
// disk or as a file that could not be read; the catalog and the new catalog stay as they were.
TEST_F(CatalogUpdateFaults, AFolderInTheWayOfAnUpdatesFileIsToldAsItIs)
{
    for (const char *inTheWay : {"newsystems.work", "newsystems.old", "oldsystems.mdb"}) {
        SCOPED_TRACE(inTheWay);
        fixtures::ProgramFolder folder{fixtures::FolderOptions{.open = false}};
        const QString systems = folder.File("systems.mdb");
        const QString delivered = folder.File("newsystems.mdb");
        CatalogsInPlace(folder);
        const QByteArray catalog = maintenancetest::Bytes(systems);
        const QByteArray newCatalog = maintenancetest::Bytes(delivered);
        const QString folderInTheWay = folder.File(QLatin1String(inTheWay));
        ASSERT_TRUE(QDir().mkpath(folderInTheWay));
        ui::TestDialogs boxes;
        boxes.QueueAnswer(ui::Answer::OK);
        try {
            database::DatabaseUpgradeCheck(texts::ShowNotice);
        } catch (const errors::ToldError &) {
        }
        ASSERT_EQ(boxes.Shown().size(), 1u);
        const QString told = boxes.Shown()[0].text;
        EXPECT_TRUE(told.contains(texts::RefusalCauseText({errors::RefusalCause::FolderInPlace, folderInTheWay})))
            << told.toStdString();
        EXPECT_TRUE(maintenancetest::Bytes(systems) == catalog);
        EXPECT_TRUE(maintenancetest::Bytes(delivered) == newCatalog);
    }
}

} // namespace catalog_update_faults
