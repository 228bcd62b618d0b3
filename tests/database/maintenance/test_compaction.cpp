// Tidying and compacting both database files, and what the user keeps when a file step fails.
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/windows/ui/TestDialogs.h"
#include "common/QStringPrint.h"
#include "common/texts/RefusedWriteText.h"
#include "common/windows/errors/ErrorReportCapture.h"
#include "common/windows/texts/ShowNotice.h"
#include "database/Databases.h"
#include "database/MaintenanceCommands.h"
#include "database/maintenance/Compaction.h"
#include "database/maintenance/FileSteps.h"
#include "MaintenanceFiles.h"
#include "fixtures/DiskLimit.h"
#include "fixtures/ProgramFolder.h"
#include "fixtures/ReadOnlyFolder.h"
#include "fixtures/Rows.h"
#include "fixtures/SmallDisk.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

using fixtures::AddRow;
using maintenancetest::Bytes;
using maintenancetest::Content;
using fixtures::LineChanges;

void AddPoints(std::int32_t profileId, int points)
{
    for (int i = 0; i < points; ++i)
        AddRow(*Databases().dbMech, "ProfilePoints", {{"ProfileID", profileId}, {"sngSpeed", 100.0 * i}});
}

void AddProfile(std::int32_t mechId, int points)
{
    AddRow(*Databases().dbMech, "Profiles", {{"MechID", mechId}});
    AddPoints(mechId, points);
}

QStringList Ids(const QString &sql)
{
    auto rs = Databases().dbMech->OpenRecordset(sql, dao::RecordsetType::Snapshot);
    QStringList out;
    for (; rs->RecordCount() > 0 && !rs->Eof(); rs->MoveNext())
        out << rs->Get(0).toString();
    return out;
}

// The files of the folder without the lock files of open databases.
QStringList Files(const fixtures::ProgramFolder &folder)
{
    QStringList files = maintenancetest::FolderFiles(folder.Path());
    files.removeIf([](const QString &f) { return f.endsWith("-lock"); });
    return files;
}

class Compaction : public ::testing::Test {
protected:
    QString File(const char *name) const { return folder->File(QString::fromLatin1(name)); }

    // What a "Compact complete" box says for a file that was `before` bytes and is now `after`.
    static QString SizesText(qint64 before, qint64 after)
    {
        return QStringLiteral("Old database size: %1\r\nNew database size: %2").arg(before).arg(after);
    }

    std::unique_ptr<fixtures::ProgramFolder> folder = std::make_unique<fixtures::ProgramFolder>();
    ui::TestDialogs dialogs;
};

// Profiles and points no mechanism owns go; every mechanism stays, also one whose project is gone: the tree
// shows it under "(No project)", where it opens, prints and saves.
TEST_F(Compaction, RowsNoMechanismOwnsGoEveryMechanismStaysAndBothFilesAreCompacted)
{
    const std::int32_t project = fixtures::AddProject("P1");
    const std::int32_t kept = fixtures::AddMechanism(project, "kept");
    AddProfile(kept, 2);
    const std::int32_t withoutProject = fixtures::AddMechanism(project + 100, "project deleted");
    AddProfile(withoutProject, 3);
    const std::int32_t withoutProfile = fixtures::AddMechanism(project, "no profile");
    AddPoints(withoutProfile, 2); // points whose profile is gone although the mechanism stays
    AddProfile(kept + 1000, 1);   // a profile whose mechanism is gone
    const std::int32_t savedWithoutProject = fixtures::AddMechanism(0, "user declined a project");
    AddProfile(savedWithoutProject, 2);
    const QByteArray catalogBefore = Bytes(File("systems.mdb"));
    dialogs.QueueAnswer(ui::Answer::OK);
    dialogs.QueueAnswer(ui::Answer::OK);

    database::DatabasesCompact(texts::ShowNotice);

    ASSERT_TRUE(Databases().IsOpen());
    const QString k = QString::number(kept), p = QString::number(withoutProject),
                  s = QString::number(savedWithoutProject);
    EXPECT_EQ(Ids("SELECT MechID FROM LeadScrews ORDER BY MechID"),
              (QStringList{k, p, QString::number(withoutProfile), s}));
    EXPECT_EQ(Ids("SELECT MechID FROM Profiles ORDER BY MechID"), (QStringList{k, p, s}));
    EXPECT_EQ(Ids("SELECT ProfileID FROM ProfilePoints ORDER BY ProfileID"), (QStringList{k, k, p, p, p, s, s}));

    EXPECT_TRUE(Bytes(File("LUMBRECT.BAK")) == catalogBefore);
    EXPECT_EQ(LineChanges(Content(File("MECH.BAK")), Content(File("mech.mdb"))), "");
    ASSERT_EQ(dialogs.Shown().size(), 2u);
    EXPECT_EQ(dialogs.Shown()[0].title, "Compact complete");
    EXPECT_EQ(dialogs.Shown()[0].text,
              SizesText(QFileInfo(File("LUMBRECT.BAK")).size(), QFileInfo(File("systems.mdb")).size()));
    EXPECT_EQ(dialogs.Shown()[1].text,
              SizesText(QFileInfo(File("MECH.BAK")).size(), QFileInfo(File("mech.mdb")).size()));
    EXPECT_EQ(Files(*folder), (QStringList{"LUMBRECT.BAK", "MECH.BAK", "mech.mdb", "systems.mdb"}));
}

TEST_F(Compaction, SecondCompactionKeepsTheFilesAsTheyWereJustBefore)
{
    for (int i = 0; i < 4; ++i)
        dialogs.QueueAnswer(ui::Answer::OK);
    database::DatabasesCompact(texts::ShowNotice);
    fixtures::AddProject("added between the two");
    const QStringList projects = Content(File("mech.mdb"));

    database::DatabasesCompact(texts::ShowNotice);

    EXPECT_EQ(LineChanges(projects, Content(File("MECH.BAK"))), "");
    EXPECT_EQ(LineChanges(projects, Content(File("mech.mdb"))), "");
    EXPECT_TRUE(Databases().IsOpen());
}

// Whichever file step fails: both files keep their names and content, nothing is left behind, the
// databases are open again, and the failure is told once, in a plain message that names the file and says
// what went wrong, without the stage the program had reached.
TEST_F(Compaction, FailureAtAnyFileStepLeavesBothDatabasesInPlaceAndOpen)
{
    fixtures::AddMechanism(fixtures::AddProject("P1"), "M1");
    maintenancetest::FailingFileSteps counting;
    dialogs.QueueAnswer(ui::Answer::OK);
    dialogs.QueueAnswer(ui::Answer::OK);
    {
        database::ScopedFileSteps scoped(counting);
        database::DatabasesCompact(texts::ShowNotice);
    }
    const QStringList steps = counting.Steps();
    const qsizetype firstProjectStep = steps.indexOf("Size mech.mdb");
    ASSERT_GT(firstProjectStep, 0);

    for (int failAt = 1; failAt <= steps.size(); ++failAt) {
        SCOPED_TRACE(steps[failAt - 1].toStdString());
        folder.reset();
        folder = std::make_unique<fixtures::ProgramFolder>();
        fixtures::AddMechanism(fixtures::AddProject("P1"), "M1");
        const QStringList catalog = Content(File("systems.mdb"));
        const QStringList projects = Content(File("mech.mdb"));
        const bool tolerated = steps[failAt - 1].startsWith("Remove");
        ui::TestDialogs boxes; // an error report would be a box nobody answers
        if (failAt > firstProjectStep || tolerated)
            boxes.QueueAnswer(ui::Answer::OK); // the catalog was compacted
        boxes.QueueAnswer(ui::Answer::OK);

        maintenancetest::FailingFileSteps failing(failAt);
        {
            database::ScopedFileSteps scoped(failing);
            database::DatabasesCompact(texts::ShowNotice);
        }

        EXPECT_TRUE(Databases().IsOpen());
        EXPECT_EQ(LineChanges(catalog, Content(File("systems.mdb"))), "");
        EXPECT_EQ(LineChanges(projects, Content(File("mech.mdb"))), "");
        const QStringList files = Files(*folder);
        EXPECT_FALSE(files.contains("COMPACT.MDB"));
        for (const QString &file : files)
            EXPECT_FALSE(file.endsWith(".tmp")) << file.toStdString();
        if (!tolerated) {
            const QString told = boxes.Shown().back().text;
            const QString file = failAt > firstProjectStep ? "mech.mdb" : "systems.mdb";
            EXPECT_TRUE(told.startsWith("Compacting " + file + " stopped: ")) << told.toStdString();
            EXPECT_TRUE(told.contains("nothing was lost")) << told.toStdString();
            EXPECT_FALSE(told.contains("strStage")) << told.toStdString();
        }
    }
}

// A disk that fills up, while the compacted copy is written or already before the profiles no mechanism owns are
// deleted: one plain message that names the file the disk refused and says so, nothing deleted, both files as they
// were.
TEST_F(Compaction, AFullDiskIsOnePlainMessage)
{
    const struct {
        const char *what;
        bool orphans;        // a profile whose mechanism is gone waits to be deleted
        const char *file;    // the database the message names
        const char *refused; // the file the disk refused
    } cases[] = {
        {"the compacted copy", false, "systems.mdb", "COMPACT.MDB"},
        {"the profiles no mechanism owns", true, "mech.mdb", "mech.mdb"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        folder.reset();
        folder = std::make_unique<fixtures::ProgramFolder>();
        const std::int32_t mechId = fixtures::AddMechanism(fixtures::AddProject("P1"), "M1");
        if (c.orphans)
            AddProfile(mechId + 1000, 3);
        const QStringList catalog = Content(File("systems.mdb"));
        const QStringList projects = Content(File("mech.mdb"));
        ui::TestDialogs boxes;
        boxes.QueueAnswer(ui::Answer::OK);
        {
            fixtures::DiskLimit full(4096);
            EXPECT_FALSE(database::DatabasesCompact(texts::ShowNotice));
        }
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.Shown()[0].text, texts::RefusedWriteText(3774, {QString::fromLatin1(c.file)},
                                                                 {errors::RefusalCause::DiskFull, File(c.refused)}));
        EXPECT_TRUE(Databases().IsOpen());
        EXPECT_EQ(LineChanges(catalog, Content(File("systems.mdb"))), "");
        EXPECT_EQ(LineChanges(projects, Content(File("mech.mdb"))), "");
        EXPECT_FALSE(Files(*folder).contains("COMPACT.MDB"));
    }
}

// A file that cannot be opened again after its compaction (here the compacted copy lost a table the program
// cannot work without): the opening tells it in one plain message that says the program ends, and it ends. What
// the compaction tells comes once the opening is over: no box is shown while the databases are closed.
TEST_F(Compaction, DatabasesThatCannotBeOpenedAgainEndTheProgram)
{
    const fixtures::ScopedDataFolder data;
    class TableLostInTheCopy : public database::FileSteps {
    public:
        void Compact(const QString &from, const QString &to) override
        {
            FileSteps::Compact(from, to);
            if (from.endsWith("mech.mdb"))
                dao::Database::Open(to)->Execute("DROP TABLE LeadScrews");
        }
    } losing;
    const database::OpenSteps saved = database::Steps();
    database::MaintenanceStepsInstall(texts::ShowNotice);
    int ended = 0;
    database::Steps().EndProgram = [&] { ++ended; };
    for (int i = 0; i < 2; ++i)
        dialogs.QueueAnswer(ui::Answer::OK); // the sizes of both files
    dialogs.QueueAnswer(ui::Answer::OK);
    bool compacted = true;
    {
        database::ScopedFileSteps scoped(losing);
        compacted = database::DatabasesCompact(texts::ShowNotice);
    }
    database::Steps() = saved;

    EXPECT_FALSE(compacted);
    EXPECT_EQ(ended, 1);
    ASSERT_EQ(dialogs.Shown().size(), 3u);
    const QString told = dialogs.Shown()[0].text;
    EXPECT_TRUE(told.contains("'LeadScrews' is missing") && told.contains("ends now")) << told.toStdString();
}

// Every maintenance command that the disk or the folder refuses (a full disk, a read-only program folder, a folder
// under the name of the file it writes): one plain box that says what was not done and why, naming the file, never
// the error report; both databases as they were, and the program goes on working with them. A command run while
// the program works shows its box only with the databases open again: a box lets the windows' events run, and
// no window may meet the databases closed or open without their shared recordsets.
TEST_F(Compaction, ARefusedMaintenanceCommandLeavesTheDatabasesAsTheyWereAndWorking)
{
    const fixtures::ScopedDataFolder data;
    const std::int32_t project = fixtures::AddProject("P1");
    const std::int32_t mechId = fixtures::AddMechanism(project, "M1");
    AddProfile(mechId, 2);
    {
        // The files as a start left them: what the start's steps mend is mended already.
        const database::OpenSteps saved = database::Steps();
        database::MaintenanceStepsInstall(texts::ShowNotice);
        database::DatabasesOpen();
        database::Steps() = saved;
    }
    database::DatabasesClose();
    const QString systems = File("systems.mdb");
    const QStringList catalog = Content(systems);
    const QStringList projects = Content(File("mech.mdb"));

    enum class Fault { FullDisk, ReadOnlyFolder, FolderInPlace };
    struct Command {
        const char *what;
        int told;            // what was not done
        QString arg;         // its %1
        const char *written; // the file the command writes first
        bool whileRunning;   // run while the program works, the databases open
        std::function<bool(const texts::Tell &)> run;
    };
    const Command commands[] = {
        {"Admin > Compact Database", 3774, "systems.mdb", "COMPACT.MDB", true,
         [](const texts::Tell &tell) { return database::DatabasesCompact(tell); }},
        {"the word COMPACT", 3774, "systems.mdb", "COMPACT.MDB", false,
         [](const texts::Tell &tell) { return database::RunCommandLineMaintenance(true, false, tell) == 0; }},
        {"the word REPAIR", 3775, QDir::toNativeSeparators(systems), "systems.mdb.rebuilt", false,
         [](const texts::Tell &tell) { return database::RunCommandLineMaintenance(false, true, tell) == 0; }},
    };
    const char *const faultNames[] = {"a full disk", "a read-only program folder", "a folder under the file's name"};

    for (const Command &command : commands) {
        for (const Fault fault : {Fault::FullDisk, Fault::ReadOnlyFolder, Fault::FolderInPlace}) {
            SCOPED_TRACE(std::string(command.what) + ", " + faultNames[int(fault)]);
            const QString written = File(command.written);
            const errors::RefusalCause cause = fault == Fault::FullDisk         ? errors::RefusalCause::DiskFull
                                               : fault == Fault::ReadOnlyFolder ? errors::RefusalCause::ReadOnly
                                                                                : errors::RefusalCause::FolderInPlace;
            const QString expected = texts::RefusedWriteText(command.told, {command.arg}, {cause, written});
            const database::OpenSteps saved = database::Steps();

            // What went wrong, "" when all went well: the command runs in a process of its own, on its disk.
            const auto refused = [&]() -> std::string {
                std::string wrong;
                ui::ScriptedDialogs boxes;
                boxes.QueueAnswer(ui::Answer::OK);
                std::vector<error_dialog::ReportedError> reports;
                // A box and the events the opening lets through see the databases open with every shared
                // recordset, or closed.
                const auto whole = [&](const char *when) {
                    database::SharedDatabases &d = Databases();
                    if (d.IsOpen() && !(d.tblLeadScrews && d.tblProjects && d.tblReducer2 && d.tblSystems))
                        wrong += std::string(when) + ": the databases are open without their shared recordsets; ";
                };
                database::Steps().ProcessEvents = [&] { whole("an event let through by the opening"); };
                const texts::Tell tell = [&](const texts::Notice &notice) {
                    whole("a box");
                    if (command.whileRunning && !Databases().IsOpen())
                        wrong += "a box is shown while the databases are closed; ";
                    texts::ShowNotice(notice);
                };
                if (command.whileRunning)
                    database::DatabasesOpen();
                else
                    database::MaintenanceStepsInstall(tell); // as the program's start does before the word runs
                if (command.run(tell))
                    wrong += "the command did not fail; ";
                database::Steps() = saved;
                if (boxes.ShownTexts() != QStringList(expected))
                    wrong += "told: [" + boxes.ShownTexts().join("] [").toStdString() + "]; ";
                for (const QString &failure : boxes.Failures())
                    wrong += failure.toStdString() + "; ";
                // The program goes on: the databases open (again), the mechanism found, the rows as before.
                if (!command.whileRunning)
                    database::DatabasesOpen();
                if (!Databases().IsOpen())
                    return wrong + "the databases are not open";
                Databases().tblLeadScrews->Seek("=", {mechId});
                if (Databases().tblLeadScrews->NoMatch() || Databases().tblLeadScrews->Get("MechName") != "M1")
                    wrong += "the mechanism is not found; ";
                database::DatabasesClose();
                if (LineChanges(catalog, Content(systems)) != "")
                    wrong += "the catalog changed; ";
                if (LineChanges(projects, Content(File("mech.mdb"))) != "")
                    wrong += "the projects file changed; ";
                for (const QString &file : Files(*folder))
                    if (file == "COMPACT.MDB-journal" || file.startsWith("systems.mdb.rebuilt") ||
                        (file == "COMPACT.MDB" && fault != Fault::FolderInPlace))
                        wrong += "left behind: " + file.toStdString() + "; ";
                return wrong;
            };
            std::optional<std::string> outcome;
            switch (fault) {
            case Fault::FullDisk:
                outcome = fixtures::OnSmallDiskWithContent(folder->Path(), 64 * 1024, [&] {
                    if (!fixtures::FillSmallDisk(folder->Path(), 0))
                        return std::string("the small disk was not filled");
                    return refused();
                });
                break;
            case Fault::ReadOnlyFolder: outcome = fixtures::OnReadOnlyFolder(folder->Path(), refused); break;
            case Fault::FolderInPlace:
                ASSERT_TRUE(QDir().mkpath(written));
                outcome = refused();
                QDir(written).removeRecursively();
                break;
            }
            database::Steps() = saved;
            if (!outcome)
                GTEST_SKIP() << "no small disk or read-only folder can be made here";
            EXPECT_EQ(*outcome, "");
        }
    }
}

} // namespace
