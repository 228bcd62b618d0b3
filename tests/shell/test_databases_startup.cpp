// Opening the databases at start-up: a first start builds them, a damaged or unbuildable folder gives
// a clear message and leaves nothing open.
#include "foundation/errors/AppError.h"
#include "foundation/errors/ErrorReport.h"
#include "foundation/state/AppState.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/windows/ui/TestDialogs.h"
#include "common/QStringPrint.h"
#include "common/texts/LanguageStrings.h"
#include "common/texts/RefusedWriteText.h"
#include "common/windows/errors/ErrorReportCapture.h"
#include "common/windows/texts/ShowNotice.h"
#include "database/Databases.h"
#include "database/maintenance/StructureCheck.h"
#include "catalog_mods/ModsTemplate.h"
#include "shell/startup/DatabasesStartup.h"
#include "fixtures/DiskLimit.h"
#include "fixtures/EngineFaults.h"
#include "fixtures/ProgramFolder.h"
#include "fixtures/ReadOnlyFolder.h"
#include "fixtures/Rows.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <optional>
#include <utility>

namespace {

QByteArray FileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The structure check of every start, installed as the start installs it (without the catalog replacement).
class StructureCheckInstalled {
public:
    StructureCheckInstalled()
        : previous_(std::exchange(database::Steps().DatabaseStructureCheck,
                                  [] { return database::DatabaseStructureCheck(texts::ShowNotice); }))
    {}
    ~StructureCheckInstalled() { database::Steps().DatabaseStructureCheck = previous_; }
    StructureCheckInstalled(const StructureCheckInstalled &) = delete;
    StructureCheckInstalled &operator=(const StructureCheckInstalled &) = delete;

private:
    std::function<bool()> previous_;
};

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
          QStringLiteral("ends now"), QStringLiteral("MECH.BAK"),
          // why, as every refused write is told
          texts::RefusalCauseText({errors::RefusalCause::FolderInPlace, database::MechPath() + ".repairing"})})
        EXPECT_TRUE(told.contains(piece)) << told.toStdString();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll() == before);
    EXPECT_FALSE(QFileInfo::exists(database::MechPath() + ".damaged"));
}

// A program folder where nothing can be written (a read-only share), or database files that cannot be written in a
// folder that can, with the catalog modification tool's template or without it, in English and German: the start
// says so once, naming the folder or the files, and opens the files as they are; the structure check, the
// template, the tidying of rows and every later save that is refused add no message of their own.
TEST_F(DatabasesStartup, AReadOnlyProgramFolderOrDatabaseFilesAreToldOnce)
{
    {
        ui::TestDialogs dialogs;
        ASSERT_TRUE(ProgramDatabasesOpen(texts::ShowNotice));
        fixtures::AddMechanism(fixtures::AddProject("Line"), "Axis");
    }
    database::DatabasesClose();
    const StructureCheckInstalled structureCheck;
    const QString templateFile = Program().AppFolder + catalog_mods::TemplateFileName();
    ASSERT_TRUE(QFile::exists(templateFile));
    const QString systems = database::SystemsPath();
    const QString mech = database::MechPath();
    const struct {
        const char *what;
        QStringList readOnly; // mounted read-only, as a read-only share or medium is
        bool folder;
        std::function<QString()> told;
    } cases[] = {
        {"the program folder",
         {folder.path()},
         true,
         [&] { return texts::LoadLanguageString(3773).arg(QDir::toNativeSeparators(folder.path())); }},
        {"both database files",
         {systems, mech},
         false,
         [&] {
             return texts::LoadLanguageString(3776).arg(QDir::toNativeSeparators(systems) + ", " +
                                                        QDir::toNativeSeparators(mech));
         }},
    };

    for (const bool templateThere : {true, false}) {
        for (const auto &c : cases) {
            for (const bool german : {false, true}) {
                // A start in a folder that can be written makes the template again.
                if (!templateThere) {
                    QFile::remove(templateFile);
                }
                SCOPED_TRACE(std::string(c.what) + (templateThere ? " with" : " without") + " the template" +
                             (german ? " (German)" : " (English)"));
                Flags().LanguageOffset = german ? 20000 : 0;
                const auto outcome = fixtures::detail::InChildWithMounts(
                    [&] {
                        for (const QString &path : c.readOnly) {
                            const QByteArray where = QFile::encodeName(path);
                            if (::mount(where.constData(), where.constData(), nullptr, MS_BIND, nullptr) != 0 ||
                                ::mount(nullptr, where.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY,
                                        nullptr) != 0)
                                return false;
                        }
                        return true;
                    },
                    [&] {
                        std::string wrong;
                        ui::ScriptedDialogs dialogs;
                        dialogs.QueueAnswer(ui::Answer::OK);
                        if (!ProgramDatabasesOpen(texts::ShowNotice))
                            wrong += "the databases did not open; ";
                        if (ProgramFolderReadOnly() != c.folder)
                            wrong += "the folder was not judged as it is; ";
                        OrphanRowsTidy(texts::ShowNotice);
                        if (Databases().IsOpen() && Databases().tblLeadScrews->RecordCount() != 1)
                            wrong += "the mechanism is not shown; ";
                        database::DatabasesClose();
                        if (dialogs.ShownTexts() != QStringList(c.told()))
                            wrong += "shown: " + dialogs.ShownTexts().join(" | ").toStdString() + "; ";
                        for (const QString &failure : dialogs.Failures())
                            wrong += failure.toStdString() + "; ";
                        return wrong;
                    });
                if (!outcome) {
                    GTEST_SKIP() << "no read-only folder or file can be made here";
                }
                EXPECT_EQ(*outcome, "");
            }
        }
    }
    Flags().LanguageOffset = 0;
    EXPECT_FALSE(ProgramFolderWritable(folder.path() + "/no-such-folder"));
    EXPECT_TRUE(ProgramFolderWritable(folder.path()));
}

// A program folder read-only at the start and made writable while the program runs (a share reconnected, rights
// given): each kind of write the program makes is refused while the folder is read-only, and made at the next try
// once it can be written, without a new start; the shared recordsets go on with the rows.
TEST_F(DatabasesStartup, AReadOnlyFolderMadeWritableTakesTheNextWrite)
{
    std::int32_t mechId = 0;
    {
        ui::TestDialogs dialogs;
        ASSERT_TRUE(ProgramDatabasesOpen(texts::ShowNotice));
        mechId = fixtures::AddMechanism(fixtures::AddProject("Line"), "Axis");
    }
    database::DatabasesClose();
    const struct {
        const char *what;
        std::function<void(int round)> write;
    } writes[] = {
        {"a statement on the catalog",
         [](int round) { Databases().dbSystems->Execute("UPDATE Systems SET sngRatioTp = ?", {round}); }},
        {"a row added to the projects file", [](int round) { fixtures::AddProject(QStringLiteral("P%1").arg(round)); }},
        {"a shared recordset's row edited",
         [mechId](int round) {
             dao::Recordset &mechanisms = *Databases().tblLeadScrews;
             mechanisms.Seek("=", {mechId});
             mechanisms.Edit();
             mechanisms.Set("MechName", QStringLiteral("Axis %1").arg(round));
             mechanisms.Update();
         }},
    };
    const QByteArray where = QFile::encodeName(folder.path());
    const auto outcome = fixtures::OnReadOnlyFolder(folder.path(), [&] {
        std::string wrong;
        ui::ScriptedDialogs dialogs;
        dialogs.QueueAnswer(ui::Answer::OK); // the folder is read-only
        if (!ProgramDatabasesOpen(texts::ShowNotice))
            return std::string("the databases did not open");
        for (const auto &w : writes) {
            try {
                w.write(1);
                wrong += std::string(w.what) + ": made in a read-only folder; ";
            } catch (const errors::AppError &e) {
                if (errors::RefusalOf(e).cause != errors::RefusalCause::ReadOnly)
                    wrong += std::string(w.what) + ": refused as " + e.Description().toStdString() + "; ";
                if (Databases().tblLeadScrews->EditMode() != dao::EditMode::None)
                    Databases().tblLeadScrews->CancelUpdate();
            }
        }
        if (::mount(nullptr, where.constData(), nullptr, MS_REMOUNT | MS_BIND, nullptr) != 0)
            return std::string("the folder could not be made writable");
        for (const auto &w : writes) {
            try {
                w.write(2);
            } catch (const errors::AppError &e) {
                wrong += std::string(w.what) +
                         ": refused once the folder is writable: " + e.Description().toStdString() + "; ";
            }
        }
        dao::Recordset &mechanisms = *Databases().tblLeadScrews;
        mechanisms.Seek("=", {mechId});
        if (mechanisms.NoMatch() || mechanisms.Get("MechName") != "Axis 2")
            wrong += "the mechanism's row does not read as written; ";
        database::DatabasesClose();
        for (const QString &failure : dialogs.Failures())
            wrong += failure.toStdString() + "; ";
        return wrong;
    });
    if (!outcome)
        GTEST_SKIP() << "no read-only folder can be made here";
    EXPECT_EQ(*outcome, "");
}

TEST_F(DatabasesStartup, FailuresAreToldAndNothingStaysOpen)
{
    // Damaged files are told with the engine's error; a data folder without the scripts by the first script it lacks.
    const QString noData = QStringLiteral("/nonexistent/quarveltonix-data");
    const struct {
        const char *what;
        bool junkFiles;
        const char *dataFolder;
        QString told; // the message begins so
    } cases[] = {
        {"damaged files", true, nullptr, QStringLiteral("Quarveltonix could not open its databases")},
        {"no scripts to build from", false, "/nonexistent/quarveltonix-data",
         texts::LoadLanguageString(3927).arg(
             QDir::toNativeSeparators(QFileInfo(database::SystemsPath()).absolutePath()),
             QDir::toNativeSeparators(noData + QStringLiteral("/schema/systems.sql")))},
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
        EXPECT_TRUE(dialogs.Shown()[0].text.startsWith(c.told))
            << c.what << ": " << dialogs.Shown()[0].text.toStdString();
        EXPECT_EQ(dialogs.Shown()[0].text.contains("Error "), c.junkFiles) << c.what;
    }
}

// What may stand under a database's name when the program starts, as the structure check of every start
// meets it: each is told in one plain message (no error report), and the message says what is there.
TEST_F(DatabasesStartup, WhatStandsInPlaceOfADatabaseFileIsToldAsItIs)
{
    const StructureCheckInstalled structureCheck;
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

// A first start that cannot make its databases is told by the cause: a program folder where nothing can be written
// (never "could not open 'systems.mdb.building'"), a folder under a database's name, or a program folder that lacks
// a script of its catalog (which would make a catalog without, say, its systems). The start ends, and no half
// catalog is left for the next start to take as whole.
TEST_F(DatabasesStartup, AFirstStartThatCannotMakeItsDatabasesIsToldByItsCause)
{
    const QString folderShown = QDir::toNativeSeparators(folder.path());
    const QString systems = database::SystemsPath();
    QTemporaryDir data;
    const auto dataWithout = [&](const QString &script) {
        QDir(data.path()).removeRecursively();
        for (const char *sub : {"schema", "seed", "catalog"}) {
            const QDir from(QDir(fixtures::SourceDataFolder()).filePath(QLatin1String(sub)));
            QDir().mkpath(data.path() + '/' + sub);
            for (const QString &name : from.entryList({"*.sql"}, QDir::Files))
                if (QLatin1String(sub) + '/' + name != script)
                    QFile::copy(from.filePath(name), data.path() + '/' + sub + '/' + name);
        }
        qputenv("QV_DATA_DIR", (data.path() + '/').toUtf8());
    };
    struct Case {
        const char *what;
        std::function<void()> prepare;
        bool readOnlyFolder;
        std::function<QString()> told;
    };
    std::vector<Case> cases = {
        {"a program folder that cannot be written", [] {}, true,
         [&] {
             return texts::RefusedWriteText(3924, {folderShown}, {errors::RefusalCause::ReadOnly, systems});
         }},
        {"a folder under the catalog's name", [&] { QDir().mkpath(systems); }, false,
         [&] {
             return texts::RefusedWriteText(3924, {folderShown}, {errors::RefusalCause::FolderInPlace, systems});
         }},
    };
    // Each script of the catalog's data, and what a catalog made without it would lack.
    const std::pair<const char *, const char *> scripts[] = {
        {"seed/units.sql", "UnitTypes, Conversions"},
        {"catalog/10_families.sql", "System, AmpTypes, SystemTypes"},
        {"catalog/20_products.sql", "Amps, Motors"},
        {"catalog/30_systems.sql", "Systems"},
        {"catalog/40_curves.sql", "PeakCurves, ContinuousCurves"},
    };
    for (const auto &[script, empty] : scripts)
        cases.push_back({script, [&, script = QString::fromLatin1(script)] { dataWithout(script); }, false,
                         [&, empty = QString::fromLatin1(empty)] {
                             return texts::LoadLanguageString(3925).arg(folderShown,
                                                                        QDir::toNativeSeparators(data.path()), empty);
                         }});
    // A script a database is made from that is missing, or cut short: told by its name (never the database engine's
    // error), and nothing is made.
    const struct {
        const char *script;
        bool cutShort;
    } broken[] = {{"schema/systems.sql", false},
                  {"schema/mech.sql", false},
                  {"schema/systems.sql", true},
                  {"catalog/30_systems.sql", true},
                  {"schema/mech.sql", true}};
    for (const auto &b : broken)
        cases.push_back({b.script,
                         [&, script = QString::fromLatin1(b.script), cutShort = b.cutShort] {
                             dataWithout(cutShort ? QString() : script);
                             if (!cutShort)
                                 return;
                             QFile file(data.path() + '/' + script);
                             ASSERT_TRUE(file.open(QIODevice::ReadWrite));
                             const QByteArray whole = file.readAll();
                             ASSERT_TRUE(file.resize(whole.size() / 2));
                         },
                         false,
                         [&, script = QString::fromLatin1(b.script), cutShort = b.cutShort] {
                             return texts::LoadLanguageString(cutShort ? 3928 : 3927)
                                 .arg(folderShown, QDir::toNativeSeparators(data.path() + '/' + script));
                         }});
    // A script cut right after one of its statements still runs: the catalog made from it would lack the rows after
    // the cut, of its table and of the tables after it in the script. Told by its name and the rows it lacks.
    const struct {
        const char *script;
        const char *table;
        int keptRows; // of `table`, before the cut
    } cutAfterStatement[] = {
        {"catalog/30_systems.sql", "Systems", 49},
        {"seed/units.sql", "Conversions", 200},
        {"seed/units.sql", "UnitTypes", 0},
    };
    for (const auto &c : cutAfterStatement) {
        const QString script = QString::fromLatin1(c.script);
        QFile source(QDir(fixtures::SourceDataFolder()).filePath(script));
        ASSERT_TRUE(source.open(QIODevice::ReadOnly));
        const QByteArray whole = source.readAll();
        const QByteArray statement = QByteArray("INSERT INTO \"") + c.table + '"';
        qsizetype cut = whole.indexOf(statement);
        for (int kept = 0; kept < c.keptRows; ++kept)
            cut = whole.indexOf(statement, cut + 1);
        ASSERT_GT(cut, 0);
        ASSERT_EQ(whole[cut - 1], '\n');
        // Every table of the script with a row after the cut, and how many of its rows are cut away.
        QStringList lacking;
        for (const char *table : {"UnitTypes", "Conversions", "Systems", "StepSystems"}) {
            const QByteArray of = QByteArray("INSERT INTO \"") + table + '"';
            if (whole.lastIndexOf(of) < cut)
                continue;
            const qsizetype rows = whole.count(of);
            lacking << QStringLiteral("%1:%2:%3").arg(rows - whole.left(cut).count(of)).arg(rows).arg(table);
        }
        cases.push_back({c.script,
                         [&, script, head = whole.left(cut)] {
                             dataWithout(QString());
                             QFile file(data.path() + '/' + script);
                             ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
                             ASSERT_EQ(file.write(head), head.size());
                         },
                         false,
                         [&, script, lacking] {
                             QStringList told;
                             for (const QString &item : lacking) {
                                 const QStringList parts = item.split(':');
                                 told << texts::LoadLanguageString(3940).arg(parts[0], parts[1], parts[2]);
                             }
                             return texts::LoadLanguageString(3929).arg(
                                 folderShown, QDir::toNativeSeparators(data.path() + '/' + script),
                                 told.join(QStringLiteral(", ")));
                         }});
    }
    // One whose line of what it holds was changed (a count, a table the catalog has not, a line that cannot be read),
    // or cut within its opening comment before that line: it cannot be judged, and is told damaged.
    const auto replaced = [](const char *from, const char *to) {
        return [from = QByteArray(from), to = QByteArray(to)](QByteArray &text) {
            const qsizetype at = text.indexOf(from);
            if (at >= 0)
                text.replace(at, from.size(), to);
            return at >= 0;
        };
    };
    const struct {
        const char *what;
        const char *script;
        std::function<bool(QByteArray &)> change;
    } changed[] = {
        {"a count smaller than the rows held", "catalog/30_systems.sql",
         [](QByteArray &text) {
             static const QRegularExpression count(QStringLiteral("-- Rows: \"Systems\" (\\d+)"));
             const QRegularExpressionMatch stated = count.match(QString::fromLatin1(text));
             if (!stated.hasMatch())
                 return false;
             text.replace(stated.capturedStart(1), stated.capturedLength(1),
                          QByteArray::number(stated.captured(1).toInt() - 1));
             return true;
         }},
        {"a table the catalog does not have", "catalog/30_systems.sql",
         replaced("\"StepSystems\" ", "\"StepSystemz\" ")},
        {"a count that is no number", "seed/units.sql", replaced("\"UnitTypes\" ", "\"UnitTypes\" x")},
        {"no line of what it holds", "catalog/40_curves.sql", replaced("-- Rows: ", "-- ")},
    };
    for (const auto &c : changed)
        cases.push_back({c.what,
                         [&, script = QString::fromLatin1(c.script), change = c.change] {
                             dataWithout(QString());
                             QFile file(data.path() + '/' + script);
                             ASSERT_TRUE(file.open(QIODevice::ReadWrite));
                             QByteArray text = file.readAll();
                             ASSERT_TRUE(change(text));
                             ASSERT_TRUE(file.resize(0));
                             ASSERT_EQ(file.write(text), text.size());
                         },
                         false,
                         [&, script = QString::fromLatin1(c.script)] {
                             return texts::LoadLanguageString(3928).arg(
                                 folderShown, QDir::toNativeSeparators(data.path() + '/' + script));
                         }});

    cases.push_back({"catalog/10_families.sql cut within its opening comment",
                     [&] {
                         dataWithout(QString());
                         QFile file(data.path() + QStringLiteral("/catalog/10_families.sql"));
                         ASSERT_TRUE(file.resize(40));
                     },
                     false,
                     [&] {
                         return texts::LoadLanguageString(3928).arg(
                             folderShown,
                             QDir::toNativeSeparators(data.path() + QStringLiteral("/catalog/10_families.sql")));
                     }});
    for (const bool german : {false, true}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.what) + (german ? " (German)" : " (English)"));
            Flags().LanguageOffset = german ? 20000 : 0;
            QDir(systems).removeRecursively();
            QFile::remove(systems);
            QFile::remove(database::MechPath());
            qputenv("QV_DATA_DIR", fixtures::SourceDataFolder().toUtf8());
            c.prepare();
            const auto start = [&] {
                std::string wrong;
                ui::ScriptedDialogs dialogs;
                dialogs.QueueAnswer(ui::Answer::OK);
                const auto entries = [&] {
                    return QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
                };
                const QStringList before = entries();
                if (ProgramDatabasesOpen(texts::ShowNotice))
                    wrong += "the databases opened; ";
                if (entries() != before)
                    wrong += "the program folder holds " + entries().join(", ").toStdString() + "; ";
                if (Databases().IsOpen())
                    wrong += "a database stayed open; ";
                if (QFileInfo(systems).isFile())
                    wrong += "a catalog was left; ";
                if (QFileInfo(database::MechPath()).isFile())
                    wrong += "a projects file was made; ";
                if (dialogs.ShownTexts() != QStringList(c.told()))
                    wrong += "shown: " + dialogs.ShownTexts().join(" | ").toStdString() + "; ";
                for (const QString &failure : dialogs.Failures())
                    wrong += failure.toStdString() + "; ";
                return wrong;
            };
            if (c.readOnlyFolder) {
                const auto outcome = fixtures::OnReadOnlyFolder(folder.path(), start);
                if (outcome) {
                    EXPECT_EQ(*outcome, "");
                }
            } else {
                EXPECT_EQ(start(), "");
            }
        }
    }
    Flags().LanguageOffset = 0;
    QDir(systems).removeRecursively();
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

// A file the structure check cannot mend (a key column taken out) is told once, by the check, in a plain
// message that names the table, the column and the file; the opening that then fails adds no second message.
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
    const StructureCheckInstalled structureCheck;

    ui::TestDialogs dialogs; // an error report would be a box nobody answers
    dialogs.QueueAnswer(ui::Answer::OK);
    EXPECT_FALSE(ProgramDatabasesOpen(texts::ShowNotice));
    EXPECT_FALSE(Databases().IsOpen());
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    const QString told = dialogs.Shown()[0].text;
    for (const QString &piece : {QStringLiteral("'Motors'"), QStringLiteral("'lngMotorID'"),
                                 QDir::toNativeSeparators(database::SystemsPath())})
        EXPECT_TRUE(told.contains(piece)) << told.toStdString();
}

// A table taken out of a file, one at a time, as the start meets it. A profile table is made again, as the
// part tables are: its loss loses nothing more, and the start goes on without a word. A table the program
// cannot work without (the projects, the mechanisms, the catalog's products and systems) is damage: one plain
// message names the file, the table and the backup that may stand in, nothing is written, and the start ends.
// A catalog table made again empty (units, curves) is told once, and the start goes on.
TEST_F(DatabasesStartup, ATableTakenOutOfAFileIsMadeAgainOrToldAsDamage)
{
    const StructureCheckInstalled structureCheck;
    {
        ui::TestDialogs dialogs;
        ASSERT_TRUE(ProgramDatabasesOpen(texts::ShowNotice));
    }
    database::DatabasesClose();
    const QString catalogCopy = folder.filePath("catalog-copy.mdb");
    const QString mechCopy = folder.filePath("mech-copy.mdb");
    ASSERT_TRUE(QFile::copy(database::SystemsPath(), catalogCopy));
    ASSERT_TRUE(QFile::copy(database::MechPath(), mechCopy));
    {
        QFile backup(folder.filePath("MECH.BAK"));
        ASSERT_TRUE(backup.open(QIODevice::WriteOnly)); // a compaction's backup of the projects
    }

    enum class Outcome { MadeAgain, MadeAgainAndTold, Damage };
    const struct {
        bool catalog;
        const char *table;
        Outcome outcome;
    } cases[] = {
        {false, "Profiles", Outcome::MadeAgain},
        {false, "ProfilePoints", Outcome::MadeAgain},
        {false, "Projects", Outcome::Damage},
        {false, "LeadScrews", Outcome::Damage},
        {true, "Systems", Outcome::Damage},
        {true, "StepSystems", Outcome::Damage},
        {true, "Motors", Outcome::Damage},
        {true, "Amps", Outcome::Damage},
        {true, "SystemTypes", Outcome::Damage},
        {true, "StepSystemTypes", Outcome::Damage},
        {true, "Conversions", Outcome::MadeAgainAndTold},
        {true, "UnitTypes", Outcome::MadeAgainAndTold},
        {true, "PeakCurves", Outcome::MadeAgainAndTold},
        // Made again for an older catalog that never had them, but lost by this one, whose history knows its rows.
        {true, "Actuators", Outcome::MadeAgainAndTold},
        {true, "Slides", Outcome::MadeAgainAndTold},
        {true, "AltTempCurves", Outcome::MadeAgainAndTold},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.table);
        const QString path = c.catalog ? database::SystemsPath() : database::MechPath();
        for (const auto &[file, copy] :
             {std::pair{database::SystemsPath(), catalogCopy}, {database::MechPath(), mechCopy}}) {
            QFile::remove(file);
            ASSERT_TRUE(QFile::copy(copy, file));
        }
        {
            auto db = dao::Database::Open(path, dao::OpenMode::Shared, false,
                                          c.catalog ? database::CatalogConnect() : QString());
            db->Execute(QStringLiteral("DROP TABLE \"%1\"").arg(QLatin1String(c.table)));
        }
        const QByteArray damaged = c.outcome == Outcome::Damage ? FileBytes(path) : QByteArray();

        ui::TestDialogs dialogs; // an error report would be a box nobody answers
        if (c.outcome != Outcome::MadeAgain)
            dialogs.QueueAnswer(ui::Answer::OK);
        const bool opened = ProgramDatabasesOpen(texts::ShowNotice);
        EXPECT_EQ(opened, c.outcome != Outcome::Damage);
        EXPECT_EQ(Databases().IsOpen(), opened);
        const bool tableThere = opened && (c.catalog ? Databases().dbSystems : Databases().dbMech)->HasTable(c.table);
        database::DatabasesClose();
        if (c.outcome == Outcome::MadeAgain) {
            EXPECT_TRUE(dialogs.Shown().empty());
            EXPECT_TRUE(tableThere);
            continue;
        }
        ASSERT_EQ(dialogs.Shown().size(), 1u);
        const QString told = dialogs.Shown()[0].text;
        const QString quoted = QStringLiteral("'%1'").arg(QLatin1String(c.table));
        EXPECT_TRUE(told.contains(quoted)) << told.toStdString();
        EXPECT_TRUE(told.contains(QDir::toNativeSeparators(path))) << told.toStdString();
        if (c.outcome == Outcome::Damage) {
            EXPECT_TRUE(told.contains("is damaged") && told.contains("ends now")) << told.toStdString();
            // The backup that may stand in: the one there, or the one a compaction would keep.
            EXPECT_TRUE(
                told.contains(QDir::toNativeSeparators(folder.filePath(c.catalog ? "LUMBRECT.BAK" : "MECH.BAK"))))
                << told.toStdString();
            EXPECT_TRUE(FileBytes(path) == damaged) << "nothing written into a damaged file";
            continue;
        }
        EXPECT_TRUE(tableThere);
        EXPECT_TRUE(told.contains("made again, empty")) << told.toStdString();
        ui::TestDialogs again;
        EXPECT_TRUE(ProgramDatabasesOpen(texts::ShowNotice));
        database::DatabasesClose();
        EXPECT_TRUE(again.Shown().empty()) << "told once";
    }
}

// Overwrites a stretch of the file's pages after its header: the opening's quick check meets the damage.
void PagesDamage(const QString &path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const qint64 size = file.size();
    ASSERT_GT(size, 16384);
    file.seek(size / 2);
    file.write(QByteArray(8192, '\x5a'));
}

// The trouble of a file or its disk that a start meets, as the start meets it: a damaged file, and a full disk
// at each step of the start that writes. Each is one plain message that says what happened and what to do;
// none reaches the error report (a box nobody answers). The start ends only where a file cannot be read.
TEST_F(DatabasesStartup, TroubleOfAFileOrItsDiskAtTheStartIsOnePlainMessage)
{
    fixtures::EngineFaults faults; // before any opening
    const StructureCheckInstalled structureCheck;
    {
        ui::TestDialogs dialogs;
        ASSERT_TRUE(ProgramDatabasesOpen(texts::ShowNotice));
        fixtures::AddMechanism(fixtures::AddProject("Line"), "Axis");
    }
    database::DatabasesClose();
    const QString catalogCopy = folder.filePath("catalog-copy.mdb");
    const QString mechCopy = folder.filePath("mech-copy.mdb");
    ASSERT_TRUE(QFile::copy(database::SystemsPath(), catalogCopy));
    ASSERT_TRUE(QFile::copy(database::MechPath(), mechCopy));
    const QString mech = database::MechPath();
    const QString catalog = database::SystemsPath();
    const QString templateFile = Program().AppFolder + catalog_mods::TemplateFileName();

    const struct {
        const char *what;
        std::function<void()> arrange;
        bool opens;
        QStringList told;      // pieces of the one message
        bool fullDisk = false; // no file may grow while the start runs
    } cases[] = {
        {"a damaged projects file",
         [&] { PagesDamage(mech); },
         false,
         {"cannot work with the database", "is damaged", QDir::toNativeSeparators(mech), "ends now", "MECH.BAK"}},
        {"a damaged catalog",
         [&] { PagesDamage(catalog); },
         false,
         {"cannot work with the database", "is damaged", QDir::toNativeSeparators(catalog), "ends now",
          "LUMBRECT.BAK"}},
        {"a full disk while a file is brought up to date",
         [&] {
             dao::Database::Open(mech)->Execute(QStringLiteral("DROP INDEX \"LeadScrews.ProjectID\""));
             faults.DiskFullAtWrite(mech);
         },
         true,
         {"could not bring the database", QDir::toNativeSeparators(mech),
          texts::RefusalCauseText({errors::RefusalCause::DiskFull, mech}), "nothing was lost"}},
        {"a full disk while rows no mechanism owns are removed",
         [&] {
             fixtures::AddRow(*dao::Database::Open(mech), "Cylinders", {}); // a part no mechanism names
             faults.DiskFullAtWrite(mech);
         },
         true,
         {"could not remove the data", "The disk that holds " + QDir::toNativeSeparators(mech) + " is full",
          "tries again at its next start"}},
        {"a full disk while the catalog modification template is made",
         [&] { QFile::remove(templateFile); },
         true,
         {"template of the catalog modification tool", "makes it at its next start"},
         true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto &[file, copy] : {std::pair{catalog, catalogCopy}, {mech, mechCopy}}) {
            QFile::remove(file);
            ASSERT_TRUE(QFile::copy(copy, file));
        }
        c.arrange();

        ui::TestDialogs dialogs; // an error report would be a box nobody answers
        dialogs.QueueAnswer(ui::Answer::OK);
        std::optional<fixtures::DiskLimit> full;
        if (c.fullDisk)
            full.emplace(4096);
        const bool opened = ProgramDatabasesOpen(texts::ShowNotice);
        if (opened)
            OrphanRowsTidy(texts::ShowNotice);
        full.reset();
        faults.Clear();
        EXPECT_EQ(opened, c.opens);
        database::DatabasesClose();
        ASSERT_EQ(dialogs.Shown().size(), 1u) << dialogs.ShownTexts().join("\n---\n").toStdString();
        for (const QString &piece : c.told)
            EXPECT_TRUE(dialogs.Shown()[0].text.contains(piece)) << dialogs.Shown()[0].text.toStdString();
    }
}

// The damage is told in the language the program shows.
TEST_F(DatabasesStartup, DamageIsToldInTheProgramsLanguage)
{
    const StructureCheckInstalled structureCheck;
    {
        ui::TestDialogs dialogs;
        ASSERT_TRUE(ProgramDatabasesOpen(texts::ShowNotice));
    }
    database::DatabasesClose();
    dao::Database::Open(database::MechPath())->Execute(QStringLiteral("DROP TABLE LeadScrews"));
    Flags().LanguageOffset = 20000;
    const auto english = qScopeGuard([] { Flags().LanguageOffset = 0; });

    ui::TestDialogs dialogs;
    dialogs.QueueAnswer(ui::Answer::OK);
    EXPECT_FALSE(ProgramDatabasesOpen(texts::ShowNotice));
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_TRUE(dialogs.Shown()[0].text.contains("ist beschädigt: Ihre Tabelle 'LeadScrews' fehlt"))
        << dialogs.Shown()[0].text.toStdString();
    EXPECT_EQ(dialogs.Shown()[0].title, "Datenbank beschädigt");
}

} // namespace
