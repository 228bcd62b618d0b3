// Taking over a new catalog file while keeping the user's custom systems.
#include "foundation/errors/ToldError.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/windows/ui/TestDialogs.h"
#include "common/QStringPrint.h"
#include "common/windows/texts/ShowNotice.h"
#include "database/Databases.h"
#include "database/MaintenanceCommands.h"
#include "database/RecordHelpers.h"
#include "database/maintenance/CatalogReplacement.h"
#include "MaintenanceFiles.h"
#include "OldSchema.h"
#include "fixtures/DiskLimit.h"
#include "fixtures/EngineFaults.h"
#include "fixtures/ProgramFolder.h"
#include "fixtures/Rows.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using fixtures::AddRow;
using maintenancetest::Bytes;
using maintenancetest::Content;
using maintenancetest::ContentChanges;
using maintenancetest::FolderFiles;

void AddCurve(dao::Database &db, const char *table, int systemId, std::initializer_list<double> torques)
{
    for (double t : torques)
        AddRow(db, table,
               {{"SystemID", systemId},
                {"sngTorque", t},
                {"sngTorqueUnits", "N-m       "},
                {"sngSpeed", 1000.0},
                {"sngSpeedUnits", "RPM       "}});
}

// File steps whose copies meet a disk that is full.
class FullDiskAtCopy : public database::FileSteps {
public:
    void Copy(const QString &from, const QString &to) override
    {
        fixtures::DiskLimit full(4096);
        FileSteps::Copy(from, to);
    }
};

// A program folder whose catalog is of an older structure (its motors carry "sngTc60Deg") with two
// custom systems (types 34 and 35) and a catalog system, and a waiting "newsystems.mdb" of the present
// structure that holds the motor and the drive they use.
class CatalogReplacement : public ::testing::Test {
protected:
    void SetUp() override { Prepare(); }

    void Prepare()
    {
        folder.reset();
        folder = std::make_unique<fixtures::ProgramFolder>(fixtures::FolderOptions{.open = false});
        QFile::remove(Systems());
        maintenancetest::SchemaScript old(maintenancetest::SchemaFile("systems.sql"));
        old.AddColumn("Motors", "sngTc60Deg", "SINGLE").Build(Systems());
        {
            auto db = dao::Database::Open(Systems());
            AddRow(*db, "Motors", {{"lngMotorID", 7}, {"strMName", "M-7"}, {"sngTc", 2.5}, {"sngTc60Deg", 2.1}});
            AddRow(*db, "Amps", {{"lngAmpID", 9}, {"strAmpName", "D-9"}});
            for (auto [id, type] : {std::pair{501, 34}, {502, 35}, {503, 12}})
                AddRow(*db, "Systems",
                       {{"SystemID", id},
                        {"SystemName", QStringLiteral("S%1").arg(id)},
                        {"SystemTypeID", type},
                        {"MotorID", 7},
                        {"AmpID", 9}});
            AddCurve(*db, "ContinuousCurves", 501, {2.5, 2.4});
            AddCurve(*db, "PeakCurves", 501, {7.5, 7.0, 4.0});
            AddCurve(*db, "PeakCurves", 502, {6.0}); // the last rows of the table
        }
        maintenancetest::SchemaScript(maintenancetest::SchemaFile("systems.sql")).Build(NewSystems());
        {
            auto db = dao::Database::Open(NewSystems());
            AddRow(*db, "Motors", {{"lngMotorID", 7}, {"strMName", "M-7 (new data)"}, {"sngTc", 2.6}});
            AddRow(*db, "Amps", {{"lngAmpID", 9}, {"strAmpName", "D-9 (new data)"}});
            AddRow(*db, "Systems",
                   {{"SystemID", 100},
                    {"SystemName", "Catalog system"},
                    {"SystemTypeID", 12},
                    {"MotorID", 7},
                    {"AmpID", 9}});
            AddCurve(*db, "PeakCurves", 501, {1.0}); // stale points of a custom system
        }
        currentCatalog = Content(Systems());
        newCatalog = Content(NewSystems());
        projects = Bytes(folder->File("mech.mdb"));
        projectRows = Content(folder->File("mech.mdb"), false);
    }

    QString Systems() const { return folder->File("systems.mdb"); }
    QString NewSystems() const { return folder->File("newsystems.mdb"); }
    QString OldSystems() const { return folder->File("oldsystems.mdb"); }

    static QStringList Values(const QString &path, const QString &sql)
    {
        auto db = dao::Database::Open(path, dao::OpenMode::Shared, true);
        auto rs = db->OpenRecordset(sql, dao::RecordsetType::Snapshot);
        QStringList out;
        for (; rs->RecordCount() > 0 && !rs->Eof(); rs->MoveNext())
            out << rs->Get(0).toString();
        return out;
    }

    // `projectsOpened`: the projects file went through an opening, which may record zero-length flags.
    void ExpectReplaced(bool projectsOpened = false)
    {
        EXPECT_EQ(FolderFiles(folder->Path()), (QStringList{"mech.mdb", "oldsystems.mdb", "systems.mdb"}));
        EXPECT_EQ(ContentChanges(currentCatalog, Content(OldSystems())), "") << "the previous catalog is kept";
        EXPECT_EQ(Values(Systems(), "SELECT SystemID FROM Systems ORDER BY SystemID"),
                  (QStringList{"100", "501", "502"}));
        EXPECT_EQ(Values(Systems(), "SELECT strMName FROM Motors"), QStringList{"M-7"});
        EXPECT_FLOAT_EQ(Values(Systems(), "SELECT sngTcAltTemp FROM Motors").value(0).toFloat(), 2.1f);
        EXPECT_EQ(Values(Systems(), "SELECT sngAltTemp FROM Motors"), QStringList{"60"});
        EXPECT_EQ(Values(Systems(), "SELECT sngTorque FROM PeakCurves WHERE SystemID = 501 ORDER BY PointID"),
                  (QStringList{"7.5", "7", "4"}));
        EXPECT_EQ(Values(Systems(), "SELECT sngTorque FROM PeakCurves WHERE SystemID = 502"), QStringList{"6"});
        EXPECT_EQ(Values(Systems(), "SELECT count(*) FROM ContinuousCurves WHERE SystemID = 501"), QStringList{"2"});
        if (projectsOpened) {
            EXPECT_EQ(ContentChanges(projectRows, Content(folder->File("mech.mdb"), false)), "");
        } else {
            EXPECT_TRUE(Bytes(folder->File("mech.mdb")) == projects);
        }
    }

    // The catalog is the one it was and the new catalog still waits (holding the custom systems when
    // they were copied before the failure).
    void ExpectUntouched()
    {
        EXPECT_EQ(ContentChanges(currentCatalog, Content(Systems())), "");
        EXPECT_NO_THROW(Content(NewSystems()));
        EXPECT_TRUE(Bytes(folder->File("mech.mdb")) == projects);
        for (const QString &file : FolderFiles(folder->Path()))
            EXPECT_FALSE(file.endsWith(".tmp")) << file.toStdString();
    }

    std::unique_ptr<fixtures::ProgramFolder> folder;
    QStringList currentCatalog;
    QStringList newCatalog;
    QByteArray projects;
    QStringList projectRows;
    ui::TestDialogs dialogs;
};

TEST_F(CatalogReplacement, WithoutANewCatalogNothingIsTouched)
{
    QFile::remove(NewSystems());
    const QStringList files = FolderFiles(folder->Path());
    const QByteArray catalog = Bytes(Systems());

    EXPECT_TRUE(database::DatabaseUpgradeCheck(texts::ShowNotice));

    EXPECT_EQ(FolderFiles(folder->Path()), files);
    EXPECT_TRUE(Bytes(Systems()) == catalog);
    EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(CatalogReplacement, NewCatalogTakesOverWithTheCustomSystems)
{
    // An older kept catalog is replaced by the current one.
    maintenancetest::SchemaScript(maintenancetest::SchemaFile("systems.sql")).Build(OldSystems());

    EXPECT_TRUE(database::DatabaseUpgradeCheck(texts::ShowNotice));

    ExpectReplaced();
    EXPECT_TRUE(dialogs.Shown().empty());
}

// The delivered catalog holds rows its history never saw (points of a system it no longer has), and the
// mechanisms name systems gone from every catalog: once the new catalog is in place, before anything else
// opens it, the next system of each kind gets a higher id than any of them.
TEST_F(CatalogReplacement, TheNewCatalogGivesNoIdItsRowsOrTheMechanismsName)
{
    {
        auto db = dao::Database::Open(NewSystems());
        AddCurve(*db, "PeakCurves", 990, {1.0});
        AddRow(*db, "StepCurves", {{"SystemID", 920}});
        db->Execute("DELETE FROM qv_counters");
        auto mech = dao::Database::Open(folder->File("mech.mdb"));
        AddRow(*mech, "LeadScrews", {{"SelectedSystem", 950}, {"SavedSystemIsStepper", false}});
        AddRow(*mech, "LeadScrews", {{"SelectedSystem", 960}, {"SavedSystemIsStepper", true}});
    }

    ASSERT_TRUE(database::DatabaseUpgradeCheck(texts::ShowNotice));

    auto catalog = dao::Database::Open(Systems());
    EXPECT_GT(database::NextIDValue(*catalog, "Systems", "SystemID"), 990) << "points of the new catalog";
    EXPECT_GT(database::NextIDValue(*catalog, "StepSystems", "SystemID"), 960) << "a system a mechanism names";
    EXPECT_TRUE(dialogs.Shown().empty());
}

// A new catalog that can never be taken over (empty, damaged, not a catalog) no longer stops every start:
// it is kept under another name, the user is told what to do, and the current catalog stays in use.
TEST_F(CatalogReplacement, ANewCatalogThatCannotBeTakenOverIsSetAsideAndTheCatalogStays)
{
    const QString projects = folder->File("projects.mdb");
    maintenancetest::SchemaScript(maintenancetest::SchemaFile("mech.sql")).Build(projects);
    const struct {
        const char *what;
        QByteArray content;
        const char *says;
    } cases[] = {
        {"empty", QByteArray(), "the file is empty"},
        {"not a database", QByteArray(8192, 'x'), "damaged"},
        {"a projects database", Bytes(projects), "no table 'Systems'"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Prepare();
        {
            QFile file(NewSystems());
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(c.content);
        }
        ui::TestDialogs boxes;
        boxes.QueueAnswer(ui::Answer::OK);

        EXPECT_TRUE(database::DatabaseUpgradeCheck(texts::ShowNotice));

        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.Shown()[0].title, "New catalog set aside");
        EXPECT_TRUE(boxes.Shown()[0].text.contains(QString::fromLatin1(c.says))) << boxes.Shown()[0].text.toStdString();
        const QStringList files = FolderFiles(folder->Path());
        const QStringList aside = files.filter(QRegularExpression("^newsystems\\.damaged-\\d{8}-\\d{6}\\.mdb$"));
        ASSERT_EQ(aside.size(), 1) << files.join(", ").toStdString();
        EXPECT_TRUE(boxes.Shown()[0].text.contains(aside[0]));
        EXPECT_TRUE(Bytes(folder->File(aside[0])) == c.content);
        EXPECT_FALSE(files.contains("newsystems.mdb"));
        EXPECT_EQ(ContentChanges(currentCatalog, Content(Systems())), "");
    }
}

// The opening runs the replacement before it opens the shared recordsets, which then see the new catalog.
TEST_F(CatalogReplacement, OpeningTakesOverTheNewCatalogFirst)
{
    const fixtures::ScopedDataFolder data;
    const database::OpenSteps saved = database::Steps();
    database::MaintenanceStepsInstall(texts::ShowNotice);

    database::DatabasesOpen();
    database::Steps() = saved;

    ASSERT_TRUE(Databases().IsOpen());
    Databases().tblSystems->Seek("=", {100});
    EXPECT_FALSE(Databases().tblSystems->NoMatch()) << "a system only the new catalog has";
    Databases().tblSystems->Seek("=", {501});
    EXPECT_FALSE(Databases().tblSystems->NoMatch()) << "a custom system of the previous catalog";
    database::DatabasesClose();
    ExpectReplaced(true);
    EXPECT_TRUE(dialogs.Shown().empty());
}

// The whole opening: a failed copy stops the replacement, the user is told, and the program ends with
// every file as it was.
TEST_F(CatalogReplacement, CustomSystemWhoseMotorTheNewCatalogLacksEndsTheProgramWithFilesAsTheyWere)
{
    {
        auto db = dao::Database::Open(NewSystems());
        db->Execute("DELETE FROM Motors");
    }
    newCatalog = Content(NewSystems());
    const QByteArray catalog = Bytes(Systems());
    const database::OpenSteps saved = database::Steps();
    database::MaintenanceStepsInstall(texts::ShowNotice);
    int ended = 0;
    database::Steps().EndProgram = [&] { ++ended; };
    dialogs.QueueAnswer(ui::Answer::OK);
    dialogs.QueueAnswer(ui::Answer::OK);

    database::DatabasesOpen();
    database::Steps() = saved;

    ASSERT_EQ(dialogs.ShownTexts(), (QStringList{"MotorCopy failed for MotorID = 7",
                                                 "The database upgrade check failed.  Please contact tech support."}));
    EXPECT_EQ(dialogs.Shown().back().title, "Upgrade check failed");
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(Databases().IsOpen());
    EXPECT_TRUE(Bytes(Systems()) == catalog);
    EXPECT_EQ(ContentChanges(newCatalog, Content(NewSystems())), "") << "the systems copied before are taken back";
    ExpectUntouched();
}

// The whole opening: a replacement the disk stops is one plain message, which says that the program ends, and
// the program ends without the message of a failed check.
TEST_F(CatalogReplacement, AReplacementTheDiskStopsEndsTheProgramWithOneMessage)
{
    FullDiskAtCopy fullDisk;
    const database::OpenSteps saved = database::Steps();
    database::MaintenanceStepsInstall(texts::ShowNotice);
    int ended = 0;
    database::Steps().EndProgram = [&] { ++ended; };
    dialogs.QueueAnswer(ui::Answer::OK);
    {
        database::ScopedFileSteps scoped(fullDisk);
        database::DatabasesOpen();
    }
    database::Steps() = saved;

    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_EQ(dialogs.Shown()[0].kind, ui::BoxKind::Message);
    EXPECT_TRUE(dialogs.Shown()[0].text.contains("could not replace the catalog"))
        << dialogs.Shown()[0].text.toStdString();
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(Databases().IsOpen());
    ExpectUntouched();
}

// The current catalog cannot be read while the new one is taken over (held by another program, damaged), or
// the disk fills up while the custom systems are copied into the new one. That is the file's or the disk's
// trouble, not the program's: one plain message says so and that the program ends, and the caller adds none;
// the catalog is as it was and the new catalog still waits as it was delivered.
TEST_F(CatalogReplacement, TroubleOfAFileStopsItWithOnePlainMessage)
{
    fixtures::EngineFaults faults; // before the files are opened; a held file answers at once
    const struct {
        const char *what;
        std::function<std::unique_ptr<fixtures::LockHolder>()> arrange;
        const char *says;
    } cases[] = {
        {"the catalog held by another program",
         [this] { return std::make_unique<fixtures::LockHolder>(Systems(), fixtures::LockHolder::Kind::Exclusive); },
         "locked by another program"},
        {"the catalog damaged",
         [this] {
             QFile file(Systems());
             if (file.open(QIODevice::ReadWrite) && file.seek(file.size() / 2))
                 file.write(QByteArray(8192, '\x5a'));
             return nullptr;
         },
         "damaged"},
        {"the disk full while the custom systems are copied",
         [&, this] {
             faults.DiskFullAtWrite(NewSystems());
             return nullptr;
         },
         "The disk is full"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Prepare();
        const auto holder = c.arrange();
        const QByteArray catalog = Bytes(Systems());
        ui::TestDialogs boxes; // an error report would be a box nobody answers
        boxes.QueueAnswer(ui::Answer::OK);

        EXPECT_THROW(database::DatabaseUpgradeCheck(texts::ShowNotice), errors::ToldError);
        faults.Clear();

        ASSERT_EQ(boxes.Shown().size(), 1u);
        const QString told = boxes.Shown()[0].text;
        for (const QString &piece :
             {QStringLiteral("could not replace the catalog"), QString::fromLatin1(c.says), QStringLiteral("ends now")})
            EXPECT_TRUE(told.contains(piece)) << told.toStdString();
        EXPECT_TRUE(Bytes(Systems()) == catalog);
        EXPECT_EQ(ContentChanges(newCatalog, Content(NewSystems())), "") << "the new catalog still waits";
    }
}

// Whichever file step fails, the catalog is the one it was, the new catalog still waits, and the next
// opening completes the replacement. A file step's failure is the disk's or the file's trouble: one plain
// message says what happened and that the program ends, and the caller ends it without a message of its own.
TEST_F(CatalogReplacement, FailureAtAnyFileStepLeavesTheCatalogInPlace)
{
    maintenancetest::FailingFileSteps counting;
    {
        database::ScopedFileSteps scoped(counting);
        ASSERT_TRUE(database::DatabaseUpgradeCheck(texts::ShowNotice));
    }
    const QStringList steps = counting.Steps();
    ASSERT_GE(steps.size(), 2);

    for (int failAt = 1; failAt <= steps.size(); ++failAt) {
        SCOPED_TRACE(steps[failAt - 1].toStdString());
        Prepare();
        maintenancetest::FailingFileSteps failing(failAt);
        ui::TestDialogs boxes;
        const bool tolerated = steps[failAt - 1].startsWith("Remove"); // a leftover that was not there
        if (tolerated) {
            database::ScopedFileSteps scoped(failing);
            EXPECT_TRUE(database::DatabaseUpgradeCheck(texts::ShowNotice));
            ExpectReplaced();
            continue;
        }
        boxes.QueueAnswer(ui::Answer::OK);
        {
            database::ScopedFileSteps scoped(failing);
            EXPECT_THROW(database::DatabaseUpgradeCheck(texts::ShowNotice), errors::ToldError);
        }
        ASSERT_EQ(boxes.Shown().size(), 1u);
        const QString told = boxes.Shown()[0].text;
        EXPECT_TRUE(told.contains("could not replace the catalog: Injected failure: " + steps[failAt - 1]))
            << told.toStdString();
        EXPECT_TRUE(told.contains("ends now")) << told.toStdString();
        ExpectUntouched();

        EXPECT_TRUE(database::DatabaseUpgradeCheck(texts::ShowNotice)) << "the next opening tries again";
        ExpectReplaced();
    }
}

// The disk fills up while the catalog is kept as oldsystems.mdb: the one plain message names the backup as
// the user knows it, the earlier backup stays byte for byte, no part of the new one is left anywhere, and the
// catalog stays in place.
TEST_F(CatalogReplacement, ABackupTheDiskCannotTakeIsReportedAndLeavesNoHalfFile)
{
    FullDiskAtCopy fullDisk;
    {
        QFile earlier(OldSystems());
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("an earlier backup");
    }
    const QByteArray earlierBackup = Bytes(OldSystems());
    dialogs.QueueAnswer(ui::Answer::OK);
    {
        database::ScopedFileSteps scoped(fullDisk);
        EXPECT_THROW(database::DatabaseUpgradeCheck(texts::ShowNotice), errors::ToldError);
    }
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    const QString description = dialogs.Shown()[0].text;
    EXPECT_TRUE(description.contains(QStringLiteral("'%1'").arg(QDir::toNativeSeparators(OldSystems()))))
        << description.toStdString();
    EXPECT_TRUE(description.contains("The earlier file is unchanged.")) << description.toStdString();
    EXPECT_TRUE(Bytes(OldSystems()) == earlierBackup);
    EXPECT_EQ(FolderFiles(folder->Path()),
              (QStringList{"mech.mdb", "newsystems.mdb", "oldsystems.mdb", "systems.mdb"}));
    ExpectUntouched();
}

} // namespace
