// Opening the databases at start-up: a first start builds them, a damaged or unbuildable folder gives
// a clear message and leaves nothing open.
#include "foundation/errors/ErrorReport.h"
#include "foundation/state/AppState.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/windows/ui/TestDialogs.h"
#include "common/QStringPrint.h"
#include "common/windows/errors/ErrorReportCapture.h"
#include "common/windows/texts/ShowNotice.h"
#include "database/Databases.h"
#include "database/maintenance/StructureCheck.h"
#include "catalog_mods/ModsTemplate.h"
#include "shell/startup/DatabasesStartup.h"
#include "fixtures/ProgramFolder.h"
#include "fixtures/ReadOnlyFolder.h"
#include "fixtures/Rows.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>

namespace {

class DatabasesStartup : public ::testing::Test {
protected:
    void SetUp() override
    {
        previous = Program().AppFolder;
        Program().AppFolder = folder.path() + QLatin1Char('/');
        qputenv("QV_DATA_DIR", fixtures::SourceDataFolder().toUtf8());
    }
    void TearDown() override
    {
        database::DatabasesClose();
        qunsetenv("QV_DATA_DIR");
        Program().AppFolder = previous;
    }
    QTemporaryDir folder;
    QString previous;
};

TEST_F(DatabasesStartup, FirstStartBuildsAndOpensBothDatabases)
{
    ui::TestDialogs dialogs;
    ASSERT_TRUE(ProgramDatabasesOpen(texts::ShowNotice));
    EXPECT_TRUE(Databases().IsOpen());
    EXPECT_TRUE(QFileInfo::exists(database::SystemsPath()));
    EXPECT_TRUE(QFileInfo::exists(database::MechPath()));
    EXPECT_GT(Databases().tblSystems->RecordCount(), 0);
    EXPECT_TRUE(QFileInfo::exists(Program().AppFolder + catalog_mods::TemplateFileName()));
}

qint64 RowsOf(const char *table, const char *key, std::int32_t id)
{
    auto rs = Databases().dbMech->OpenRecordset(
        QStringLiteral("SELECT count(*) FROM %1 WHERE %2 = ?").arg(QLatin1String(table), QLatin1String(key)),
        dao::RecordsetType::Snapshot, {id});
    return rs->Get(0).toLongLong();
}

// Part rows and profiles no mechanism owns (earlier deletes left them) are removed once, and the user is told
// in words of the program what went; with none, nothing is said. The mechanisms' own rows stay.
TEST_F(DatabasesStartup, RowsNoMechanismOwnsAreRemovedAndToldInPlainWords)
{
    ui::TestDialogs dialogs;
    ASSERT_TRUE(ProgramDatabasesOpen(texts::ShowNotice));
    dao::Database &mech = *Databases().dbMech;
    for (const char *table : {"Reducer1", "Cylinders"})
        mech.Execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (77)")
                         .arg(QLatin1String(table), QLatin1String(table[0] == 'R' ? "lngReducerID" : "lngCylinderID")));
    const std::int32_t kept = fixtures::AddMechanism(fixtures::AddProject("Line"), "Kept");
    const std::int32_t gone = fixtures::AddMechanism(0, "Deleted without its profile");
    const std::int32_t pointsOnly = gone + 1;
    for (const std::int32_t id : {kept, gone}) {
        fixtures::AddRow(mech, "Profiles", {{"MechID", id}});
        for (int i = 0; i < 3; ++i)
            fixtures::AddRow(mech, "ProfilePoints", {{"ProfileID", id}, {"sngSpeed", 10.0 * i}});
    }
    fixtures::AddRow(mech, "ProfilePoints", {{"ProfileID", pointsOnly}});
    mech.Execute(QStringLiteral("DELETE FROM LeadScrews WHERE MechID = ?"), {gone});

    dialogs.QueueAnswer(ui::Answer::OK);
    OrphanRowsTidy(texts::ShowNotice);
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_EQ(dialogs.Shown()[0].text, "Quarveltonix removed data that mechanisms deleted earlier had left in the "
                                       "projects database: 2 parts and 2 duviri profiles. No project or mechanism "
                                       "was changed.");
    for (const std::int32_t id : {gone, pointsOnly}) {
        EXPECT_EQ(RowsOf("Profiles", "MechID", id), 0);
        EXPECT_EQ(RowsOf("ProfilePoints", "ProfileID", id), 0);
    }
    EXPECT_EQ(RowsOf("LeadScrews", "MechID", kept), 1);
    EXPECT_EQ(RowsOf("Profiles", "MechID", kept), 1);
    EXPECT_EQ(RowsOf("ProfilePoints", "ProfileID", kept), 3);

    OrphanRowsTidy(texts::ShowNotice);
    EXPECT_EQ(dialogs.Shown().size(), 1u);
}

// Adds a project that the primary index of Projects lacks (the index is made partial while the row goes in,
// then whole again), as a fault can leave a file: the quick check of every opening passes it.
void ProjectMissingFromItsIndexAdd(const QString &path)
{
    const auto run = [&](const char *sql) {
        sqlite3 *db = nullptr;
        ASSERT_EQ(sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close_v2(db);
    };
    run("PRAGMA writable_schema = ON; "
        "UPDATE sqlite_schema SET sql = sql || ' WHERE 0' WHERE name = 'Projects.Primary'");
    run("INSERT INTO Projects (ProjectID, PROJECTNAME) VALUES (900, 'Missing from its index')");
    run("PRAGMA writable_schema = ON; "
        "UPDATE sqlite_schema SET sql = replace(sql, ' WHERE 0', '') WHERE name = 'Projects.Primary'");
}

bool ProjectFound(std::int32_t id)
{
    Databases().tblProjects->SetIndex(QStringLiteral("Primary"));
    Databases().tblProjects->Seek(QStringLiteral("="), {id});
    return !Databases().tblProjects->NoMatch();
}

// The question as the start-up asks it.
bool AskInABox(const texts::Notice &question)
{
    return ui::MsgBox(question.text, ui::Buttons::YesNo, question.title, question.icon) == ui::Answer::Yes;
}

// After a copy that did not end normally, the full check finds the damaged index that every opening passes;
// the user is asked, naming the file, and the repair mends it. A sound file asks nothing.
TEST_F(DatabasesStartup, AfterAnUncleanEndADamagedIndexIsFoundAndRepairedWhenTheUserAgrees)
{
    ui::TestDialogs dialogs;
    ASSERT_TRUE(ProgramDatabasesOpen(texts::ShowNotice));
    database::DatabasesClose();
    ProjectMissingFromItsIndexAdd(database::MechPath());
    ASSERT_TRUE(ProgramDatabasesOpen(texts::ShowNotice)) << "the opening's check passes the damage";
    EXPECT_FALSE(ProjectFound(900));
    database::DatabasesClose();

    for (const ui::Answer answer : {ui::Answer::No, ui::Answer::Yes}) {
        dialogs.QueueAnswer(answer);
        if (answer == ui::Answer::Yes)
            dialogs.QueueAnswer(ui::Answer::OK);
        DamagedDatabasesRepairOffer(texts::ShowNotice, AskInABox);
    }
    ASSERT_EQ(dialogs.Shown().size(), 3u);
    const QString mech = QDir::toNativeSeparators(database::MechPath());
    const QString kept = QDir::toNativeSeparators(database::MechPath() + ".damaged");
    for (int i : {0, 1}) {
        EXPECT_EQ(dialogs.Shown()[i].title, "Database damaged");
        EXPECT_TRUE(dialogs.Shown()[i].text.contains("did not end normally")) << dialogs.Shown()[i].text.toStdString();
        EXPECT_TRUE(dialogs.Shown()[i].text.contains(mech)) << dialogs.Shown()[i].text.toStdString();
        EXPECT_TRUE(dialogs.Shown()[i].text.contains(kept)) << dialogs.Shown()[i].text.toStdString();
    }
    EXPECT_EQ(dialogs.Shown()[2].text,
              QStringLiteral("The database %1 was repaired. The damaged file is kept as %2.").arg(mech, kept));
    EXPECT_TRUE(QFileInfo::exists(kept));

    DamagedDatabasesRepairOffer(texts::ShowNotice, AskInABox);
    EXPECT_EQ(dialogs.Shown().size(), 3u);
    ASSERT_TRUE(ProgramDatabasesOpen(texts::ShowNotice));
    EXPECT_TRUE(ProjectFound(900));
}

// A repair that cannot help (here its new file cannot be made: a folder stands under its name): one plain message
// that names the file, the reason and the backup, the file as it was, and the start ends.
TEST_F(DatabasesStartup, ARepairThatCannotHelpIsOneMessageAndTheStartEnds)
{
    {
        ui::TestDialogs dialogs;
        ASSERT_TRUE(ProgramDatabasesOpen(texts::ShowNotice));
    }
    database::DatabasesClose();
    ProjectMissingFromItsIndexAdd(database::MechPath());
    QFile file(database::MechPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();

    ASSERT_TRUE(QDir().mkpath(database::MechPath() + ".repairing/in-the-way"));
    ui::TestDialogs dialogs; // an error report would be a box nobody answers
    dialogs.QueueAnswer(ui::Answer::Yes);
    dialogs.QueueAnswer(ui::Answer::OK);
    EXPECT_FALSE(DamagedDatabasesRepairOffer(texts::ShowNotice, AskInABox));
    ASSERT_EQ(dialogs.Shown().size(), 2u);
    const QString told = dialogs.Shown()[1].text;
    for (const QString &piece :
         {QDir::toNativeSeparators(database::MechPath()), QStringLiteral("could not be repaired"),
          QStringLiteral("ends now"), QStringLiteral("MECH.BAK")})
        EXPECT_TRUE(told.contains(piece)) << told.toStdString();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll() == before);
    EXPECT_FALSE(QFileInfo::exists(database::MechPath() + ".damaged"));
}

// A program folder where nothing can be written (a read-only share): the start says so once and opens the
// files as they are; the structure check, the tidying of rows and every later save that the folder refuses
// add no message of their own.
TEST_F(DatabasesStartup, AReadOnlyProgramFolderIsToldOnce)
{
    {
        ui::TestDialogs dialogs;
        ASSERT_TRUE(ProgramDatabasesOpen(texts::ShowNotice));
        fixtures::AddMechanism(fixtures::AddProject("Line"), "Axis");
    }
    database::DatabasesClose();
    const auto previous = database::Steps().DatabaseStructureCheck;
    database::Steps().DatabaseStructureCheck = &database::DatabaseStructureCheck;
    const auto back = qScopeGuard([&] { database::Steps().DatabaseStructureCheck = previous; });

    const auto outcome = fixtures::OnReadOnlyFolder(folder.path(), [&] {
        std::string wrong;
        ui::ScriptedDialogs dialogs;
        dialogs.QueueAnswer(ui::Answer::OK);
        if (!ProgramDatabasesOpen(texts::ShowNotice))
            wrong += "the databases did not open; ";
        if (!ProgramFolderReadOnly())
            wrong += "the folder was not found read-only; ";
        OrphanRowsTidy(texts::ShowNotice);
        if (Databases().IsOpen() && Databases().tblLeadScrews->RecordCount() != 1)
            wrong += "the mechanism is not shown; ";
        {
            const ReadOnlyRefusalsQuiet quiet;
            errors::Guard(QStringLiteral("mnuNewProject_Click"), [] { fixtures::AddProject("Refused"); });
        }
        database::DatabasesClose();
        for (const ui::ShownBox &box : dialogs.Shown())
            wrong += "box: " + box.text.left(120).toStdString() + "; ";
        if (dialogs.Shown().size() == 1) {
            const QString told = dialogs.Shown()[0].text;
            if (told.contains(QDir::toNativeSeparators(folder.path())) &&
                told.contains("nothing you change can be saved"))
                wrong.clear();
        }
        return wrong;
    });
    if (!outcome)
        GTEST_SKIP() << "no read-only folder can be made here";
    EXPECT_EQ(*outcome, "");
    EXPECT_FALSE(ProgramFolderWritable(folder.path() + "/no-such-folder"));
    EXPECT_TRUE(ProgramFolderWritable(folder.path()));
}

TEST_F(DatabasesStartup, FailuresAreToldAndNothingStaysOpen)
{
    const struct {
        const char *what;
        bool junkFiles;
        const char *dataFolder;
    } cases[] = {
        {"damaged files", true, nullptr},
        {"no scripts to build from", false, "/nonexistent/quarveltonix-data"},
    };
    for (const auto &c : cases) {
        QFile::remove(database::SystemsPath());
        QFile::remove(database::MechPath());
        if (c.junkFiles) {
            for (const QString &path : {database::SystemsPath(), database::MechPath()}) {
                QFile f(path);
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                f.write(QByteArray(4096, '\x5a'));
            }
        }
        if (c.dataFolder)
            qputenv("QV_DATA_DIR", c.dataFolder);
        ui::TestDialogs dialogs;
        dialogs.QueueAnswer(ui::Answer::OK);
        EXPECT_FALSE(ProgramDatabasesOpen(texts::ShowNotice)) << c.what;
        EXPECT_FALSE(Databases().IsOpen()) << c.what;
        ASSERT_EQ(dialogs.Shown().size(), 1u) << c.what;
        EXPECT_TRUE(dialogs.Shown()[0].text.startsWith("Quarveltonix could not open its databases")) << c.what;
        EXPECT_TRUE(dialogs.Shown()[0].text.contains("Error ")) << c.what;
    }
}

// What may stand under a database's name when the program starts, as the structure check of every start
// meets it: each is told in one plain message (no error report), and the message says what is there.
TEST_F(DatabasesStartup, WhatStandsInPlaceOfADatabaseFileIsToldAsItIs)
{
    const auto previous = database::Steps().DatabaseStructureCheck;
    database::Steps().DatabaseStructureCheck = &database::DatabaseStructureCheck;
    const auto back = qScopeGuard([&] { database::Steps().DatabaseStructureCheck = previous; });
    {
        ui::TestDialogs dialogs;
        ASSERT_TRUE(ProgramDatabasesOpen(texts::ShowNotice));
    }
    database::DatabasesClose();
    const QString mechCopy = folder.filePath("mech-copy.mdb");
    ASSERT_TRUE(QFile::copy(database::MechPath(), mechCopy));

    const struct {
        const char *what;
        std::function<void(const QString &)> make;
        bool opens;
        QStringList told; // pieces of the one message; the path in place of %1
    } cases[] = {
        {"a folder", [](const QString &path) { QDir().mkpath(path + "/inside"); }, false, {"%1", "folder"}},
        {"an empty file",
         [](const QString &path) { QFile(path).open(QIODevice::WriteOnly); },
         true,
         {"%1", "empty (0 bytes)", ".empty-"}},
    };
    for (const auto &c : cases) {
        for (const QString &path : {database::MechPath(), database::SystemsPath()}) {
            SCOPED_TRACE(std::string(c.what) + " as " + path.toStdString());
            const QString kept = folder.filePath("kept.mdb");
            QFile::remove(kept);
            ASSERT_TRUE(QFile::rename(path, kept));
            c.make(path);

            ui::TestDialogs dialogs; // an error report would be a box nobody answers
            dialogs.QueueAnswer(ui::Answer::OK);
            EXPECT_EQ(ProgramDatabasesOpen(texts::ShowNotice), c.opens);
            EXPECT_EQ(Databases().IsOpen(), c.opens);
            database::DatabasesClose();
            ASSERT_EQ(dialogs.Shown().size(), 1u);
            for (const QString &piece : c.told) {
                const QString expected = QString(piece).replace("%1", QDir::toNativeSeparators(path));
                EXPECT_TRUE(dialogs.Shown()[0].text.contains(expected)) << dialogs.Shown()[0].text.toStdString();
            }

            QDir(path).removeRecursively();
            QFile::remove(path);
            ASSERT_TRUE(QFile::rename(kept, path));
        }
    }
}

// A compaction stopped part-way (the program killed while it wrote) left its work file and journal; the next
// start removes them, and a later compaction finds no leftover in its way.
TEST_F(DatabasesStartup, ACompactionsLeftoversAreRemovedAtTheNextStart)
{
    {
        ui::TestDialogs dialogs;
        ASSERT_TRUE(ProgramDatabasesOpen(texts::ShowNotice));
    }
    database::DatabasesClose();
    const QString work = folder.filePath("COMPACT.MDB");
    for (const QString &leftover : {work, work + "-journal"}) {
        QFile file(leftover);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(1024, 'c'));
    }
    ui::TestDialogs dialogs;
    ASSERT_TRUE(ProgramDatabasesOpen(texts::ShowNotice));
    EXPECT_FALSE(QFileInfo::exists(work));
    EXPECT_FALSE(QFileInfo::exists(work + "-journal"));
    EXPECT_TRUE(dialogs.Shown().empty());
}

// A file the structure check cannot mend (a key column taken out) is told once, by the check, which names
// the table, the column and the file; the opening that then fails adds no second message.
TEST_F(DatabasesStartup, AKeyColumnTheCheckCannotAddIsOneMessage)
{
    {
        ui::TestDialogs dialogs;
        ASSERT_TRUE(ProgramDatabasesOpen(texts::ShowNotice));
    }
    database::DatabasesClose();
    {
        auto catalog = dao::Database::Open(database::SystemsPath(), dao::OpenMode::Shared, false,
                                           database::CatalogConnect());
        catalog->Execute(QStringLiteral("DROP INDEX \"Motors.MotorID\""));
        catalog->Execute(QStringLiteral("ALTER TABLE Motors DROP COLUMN lngMotorID"));
    }
    const auto previous = database::Steps().DatabaseStructureCheck;
    database::Steps().DatabaseStructureCheck = &database::DatabaseStructureCheck;
    const auto back = qScopeGuard([&] { database::Steps().DatabaseStructureCheck = previous; });

    ui::TestDialogs dialogs;
    std::vector<error_dialog::ReportedError> reports;
    error_dialog::ExpectErrorReport(dialogs, reports);
    EXPECT_FALSE(ProgramDatabasesOpen(texts::ShowNotice));
    EXPECT_FALSE(Databases().IsOpen());
    EXPECT_EQ(dialogs.Shown().size(), 1u);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].description.contains("lngMotorID")) << reports[0].description.toStdString();
}

} // namespace
