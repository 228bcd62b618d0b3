// Tidying and compacting both database files, and what the user keeps when a file step fails.
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/windows/ui/TestDialogs.h"
#include "common/QStringPrint.h"
#include "common/windows/errors/ErrorReportCapture.h"
#include "common/windows/texts/ShowNotice.h"
#include "database/Databases.h"
#include "database/MaintenanceCommands.h"
#include "database/maintenance/Compaction.h"
#include "database/maintenance/FileSteps.h"
#include "MaintenanceFiles.h"
#include "fixtures/DiskLimit.h"
#include "fixtures/ProgramFolder.h"
#include "fixtures/Rows.h"

#include <QFileInfo>

#include <gtest/gtest.h>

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

// A disk that fills up while the compacted copy is written: one plain message that says so, and both files
// as they were.
TEST_F(Compaction, AFullDiskIsOnePlainMessage)
{
    fixtures::AddMechanism(fixtures::AddProject("P1"), "M1");
    const QStringList catalog = Content(File("systems.mdb"));
    const QStringList projects = Content(File("mech.mdb"));
    dialogs.QueueAnswer(ui::Answer::OK);
    {
        fixtures::DiskLimit full(4096);
        EXPECT_FALSE(database::DatabasesCompact(texts::ShowNotice));
    }
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    const QString told = dialogs.Shown()[0].text;
    EXPECT_TRUE(told.startsWith("Compacting systems.mdb stopped: ")) << told.toStdString();
    EXPECT_TRUE(told.contains("COMPACT.MDB' could not be written")) << told.toStdString();
    EXPECT_FALSE(told.contains("strStage")) << told.toStdString();
    EXPECT_TRUE(Databases().IsOpen());
    EXPECT_EQ(LineChanges(catalog, Content(File("systems.mdb"))), "");
    EXPECT_EQ(LineChanges(projects, Content(File("mech.mdb"))), "");
    EXPECT_FALSE(Files(*folder).contains("COMPACT.MDB"));
}

// A file that cannot be opened again after its compaction (here the compacted copy lost a table the program
// cannot work without): the opening tells it in one plain message that says the program ends, and it ends.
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
    const QString told = dialogs.Shown()[2].text;
    EXPECT_TRUE(told.contains("'LeadScrews' is missing") && told.contains("ends now")) << told.toStdString();
}

} // namespace
