// Opening, creating, compacting and repairing database files.
#include "DaoTestSupport.h"
#include "fixtures/EngineFaults.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QScopeGuard>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <functional>

using daotest::ErrorOf;

namespace {

const char *kProjectsSchema = R"(
CREATE TABLE "Projects" ("ProjectID" COUNTER NOT NULL, "PROJECTNAME" TEXT(40) COLLATE NOCASE, "sngDutyCycle" SINGLE);
CREATE UNIQUE INDEX "Projects.Primary" ON "Projects" ("ProjectID");
INSERT INTO "Projects" VALUES (1, 'First project name that is far longer than forty characters', 0.1);
INSERT INTO "Projects" VALUES (2, 'Second', 10);
)";

QByteArray Digest(const QString &path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

class Files : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path = dir.filePath("mech.mdb");
    void SetUp() override { dao::Database::Create(path, {daotest::WriteScript(dir, "mech.sql", kProjectsSchema)}); }
};

TEST_F(Files, CreatedFilesFollowTheColumnRules)
{
    auto db = dao::Database::Open(path);
    auto rs = db->OpenRecordset("Projects");
    EXPECT_EQ(rs->Get("PROJECTNAME").toString().size(), 40);
    EXPECT_EQ(rs->Get("sngDutyCycle"), QVariant(0.1f));
    EXPECT_EQ(ErrorOf([&] { dao::Database::Create(path, {}); }), dao::Err::DatabaseExists);
}

TEST_F(Files, AFailingScriptCreatesNothing)
{
    const QString target = dir.filePath("broken.mdb");
    const QString bad = daotest::WriteScript(dir, "bad.sql",
                                             "CREATE TABLE A (x LONG); INSERT INTO Nowhere VALUES (1);");
    EXPECT_NE(ErrorOf([&] { dao::Database::Create(target, {bad}); }), 0);
    EXPECT_FALSE(QFile::exists(target));
    EXPECT_EQ(QDir(dir.path()).entryList({"broken*"}, QDir::Files).size(), 0);
}

TEST_F(Files, OpeningAMissingFileFailsAndCreatesNothing)
{
    const QString missing = dir.filePath("systems.mdb");
    EXPECT_EQ(ErrorOf([&] { dao::Database::Open(missing); }), dao::Err::FileNotFound);
    EXPECT_EQ(ErrorOf([&] { dao::Database::Open(missing, dao::OpenMode::Exclusive); }), dao::Err::FileNotFound);
    EXPECT_EQ(QDir(dir.path()).entryList({"systems*"}, QDir::Files).size(), 0);
}

TEST_F(Files, ExclusiveAndSharedOpensExcludeEachOther)
{
    {
        auto shared = dao::Database::Open(path);
        auto second = dao::Database::Open(path); // shared opens coexist
        EXPECT_EQ(ErrorOf([&] { dao::Database::Open(path, dao::OpenMode::Exclusive); }), dao::Err::FileInUse);
    }
    {
        auto exclusive = dao::Database::Open(path, dao::OpenMode::Exclusive);
        EXPECT_EQ(ErrorOf([&] { dao::Database::Open(path); }), dao::Err::OpenedExclusively);
        EXPECT_EQ(ErrorOf([&] { dao::Database::Open(path, dao::OpenMode::Exclusive); }), dao::Err::FileInUse);
    }
    auto again = dao::Database::Open(path, dao::OpenMode::Exclusive); // released on close
    again->Close();
    EXPECT_FALSE(QFile::exists(path + "-lock"));
}

TEST_F(Files, TheConnectStringIsAcceptedAndNeverShown)
{
    const QString secret = QStringLiteral("pw-never-shown");
    auto db = dao::Database::Open(path, dao::OpenMode::Shared, false, ";pwd=" + secret + ";");
    try {
        db->Execute("UPDATE Nowhere SET x = 1");
        FAIL();
    } catch (const dao::DaoError &e) {
        EXPECT_FALSE(e.Description().contains(secret));
    }
    try {
        dao::Database::Open(dir.filePath("none.mdb"), dao::OpenMode::Shared, false, ";pwd=" + secret + ";");
        FAIL();
    } catch (const dao::DaoError &e) {
        EXPECT_FALSE(e.Description().contains(secret));
    }
}

TEST_F(Files, ADamagedFileIsReportedAndNotWritten)
{
    {
        // Overwrite the middle of the file: the pages of the table.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_GT(f.size(), 4096);
        f.seek(4096);
        f.write(QByteArray(4096, '\x5a'));
    }
    const QByteArray before = Digest(path);
    try {
        auto db = dao::Database::Open(path);
        FAIL() << "a damaged file opened";
    } catch (const dao::DaoError &e) {
        EXPECT_EQ(e.Number(), dao::Err::DatabaseDamaged);
        EXPECT_TRUE(e.Description().contains("damaged"));
        EXPECT_TRUE(e.Description().contains("mech.mdb"));
    }
    EXPECT_EQ(Digest(path), before);

    const QString garbage = dir.filePath("garbage.mdb");
    {
        QFile f(garbage);
        f.open(QIODevice::WriteOnly);
        f.write(QByteArray(8192, 'x'));
    }
    EXPECT_EQ(ErrorOf([&] { dao::Database::Open(garbage); }), dao::Err::DatabaseDamaged);
}

// A file is checked whole once per process while it stays as it was; any change after the check (even one
// that keeps its size and puts its modification time back) is checked again at the next open.
TEST_F(Files, AFileDamagedAfterItPassedItsCheckIsStillFoundDamaged)
{
    const QDateTime earlier = QDateTime::currentDateTime().addSecs(-3600);
    const auto setTime = [&] {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(earlier, QFileDevice::FileModificationTime));
    };
    setTime();
    dao::Database::Open(path)->Close(); // checked whole: a file as a later start finds it
    dao::Database::Open(path)->Close();
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.seek(4096);
        f.write(QByteArray(4096, '\x5a'));
    }
    setTime();
    EXPECT_EQ(ErrorOf([&] { dao::Database::Open(path); }), dao::Err::DatabaseDamaged);
}

// A file this process changed through its own connection, which saw it checked, is not checked whole again
// at the next open (a report right after a search); a commit of anyone else in between, or a change made
// beside the engine, brings the whole check back.
TEST_F(Files, OnlyAFileChangedByThisProcessAloneIsTakenAsChecked)
{
    const auto insert = [](dao::Database &db, int id) {
        db.Execute(QStringLiteral("INSERT INTO Projects (ProjectID, PROJECTNAME) VALUES (?, 'x')"), {id});
    };
    const auto checksOfOpen = [&] {
        const quint64 before = dao::Database::WholeFileChecks();
        dao::Database::Open(path)->Close();
        return dao::Database::WholeFileChecks() - before;
    };

    auto writer = dao::Database::Open(path); // checks the new file whole
    insert(*writer, 10);
    EXPECT_EQ(checksOfOpen(), 0u);
    writer->BeginTrans();
    insert(*writer, 11);
    writer->CommitTrans();
    EXPECT_EQ(checksOfOpen(), 0u);

    // Another connection of the process commits: the writer's next commit no longer vouches for the file.
    auto other = dao::Database::Open(path);
    insert(*other, 12);
    other->Close();
    insert(*writer, 13);
    EXPECT_EQ(checksOfOpen(), 1u);

    // Another program commits.
    auto again = dao::Database::Open(path); // checked whole: changed by another connection
    insert(*again, 14);
    EXPECT_EQ(checksOfOpen(), 0u);
    {
        sqlite3 *foreign = nullptr;
        ASSERT_EQ(sqlite3_open_v2(path.toUtf8().constData(), &foreign, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(foreign, "INSERT INTO Projects (ProjectID) VALUES (15)", nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close_v2(foreign);
    }
    insert(*again, 16);
    EXPECT_EQ(checksOfOpen(), 1u);
    again->Close();

    // Damage written beside the engine after a commit of this process is found at the next open.
    auto last = dao::Database::Open(path);
    insert(*last, 17);
    EXPECT_EQ(checksOfOpen(), 0u);
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.seek(4096);
        f.write(QByteArray(4096, '\x5a'));
    }
    EXPECT_EQ(ErrorOf([&] { dao::Database::Open(path); }), dao::Err::DatabaseDamaged);
}

// A file this process checked and renamed (a catalog update's copy taking the catalog's name) is not checked whole
// again under its new name. A change before the rename (even one that keeps the size and puts the modification
// time back) or after it, and a file renamed that was never checked, are checked at the next open.
TEST_F(Files, ARenamedFileKeepsItsCheckOnlyWhileUnchanged)
{
    const QString moved = dir.filePath("moved.mdb");
    const auto checksOfOpen = [](const QString &file) {
        const quint64 before = dao::Database::WholeFileChecks();
        dao::Database::Open(file)->Close();
        return dao::Database::WholeFileChecks() - before;
    };
    const auto rename = [](const QString &from, const QString &to) {
        dao::Database::RenameKeepingCheck(from, to, [&] { ASSERT_TRUE(QFile::rename(from, to)); });
    };
    const auto damage = [](const QString &file) { // its modification time put back to the nanosecond
        struct stat was {};
        ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &was), 0);
        {
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            f.seek(4096);
            f.write(QByteArray(4096, '\x5a'));
        }
        const struct timespec times[2] = {was.st_atim, was.st_mtim};
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(file).constData(), times, 0), 0);
    };
    const auto build = [&](const QString &file) {
        dao::Database::Create(file, {daotest::WriteScript(dir, "mech.sql", kProjectsSchema)});
    };
    const auto checkedAndWritten = [](const QString &file) { // by this process alone
        auto writer = dao::Database::Open(file);
        writer->Execute(QStringLiteral("INSERT INTO Projects (ProjectID, PROJECTNAME) VALUES (30, 'x')"));
    };
    checkedAndWritten(path);
    rename(path, moved);
    EXPECT_EQ(checksOfOpen(moved), 0u);
    EXPECT_EQ(checksOfOpen(moved), 0u);

    damage(moved);
    rename(moved, path);
    EXPECT_EQ(ErrorOf([&] { dao::Database::Open(path); }), dao::Err::DatabaseDamaged) << "changed before the rename";

    ASSERT_TRUE(QFile::remove(path));
    build(path);
    checkedAndWritten(path);
    rename(path, moved);
    damage(moved);
    EXPECT_EQ(ErrorOf([&] { dao::Database::Open(moved); }), dao::Err::DatabaseDamaged) << "changed after the rename";

    const QString unchecked = dir.filePath("unchecked.mdb");
    build(unchecked);
    rename(unchecked, path);
    EXPECT_EQ(checksOfOpen(path), 1u) << "never checked";
}

// A copy of a file this process checked (the catalog update's copies of the delivered file and of the catalog) is not
// checked whole again while its source stayed the file that passed through the copy and the copy stays as written. A
// source changed before the copy or while it was read (even in place with its size and modification time kept), a
// copy changed after it was written, a copy that wrote other bytes than it read, and a copy of a file never checked
// are checked whole at their open.
TEST_F(Files, ACopyKeepsItsSourcesCheckOnlyWhileBothAreUnchanged)
{
    const QString copy = dir.filePath("copy.mdb");
    const auto damage = [](const QString &file) { // its modification time put back to the nanosecond
        struct stat was {};
        ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &was), 0);
        {
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            f.seek(4096);
            f.write(QByteArray(4096, '\x5a'));
        }
        const struct timespec times[2] = {was.st_atim, was.st_mtim};
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(file).constData(), times, 0), 0);
    };
    enum class Open { Unchecked, CheckedWhole, Damaged };
    const auto nothing = [] {};
    const auto same = [](QByteArray &) {};
    const struct {
        const char *what;
        std::function<void()> before, whileRead, after;
        std::function<void(QByteArray &)> written; // what the copy makes of the bytes it read
        bool sourceChecked;
        Open open;
    } cases[] = {
        {"both unchanged", nothing, nothing, nothing, same, true, Open::Unchecked},
        {"the source changed before the copy", [&] { damage(path); }, nothing, nothing, same, true, Open::Damaged},
        {"the source changed while read", nothing, [&] { damage(path); }, nothing, same, true, Open::CheckedWhole},
        {"the copy changed after it was written", nothing, nothing, [&] { damage(copy); }, same, true, Open::Damaged},
        {"the copy wrote another change counter", nothing, nothing, nothing, [](QByteArray &b) { ++b[27]; }, true,
         Open::CheckedWhole},
        {"the copy wrote a page more", nothing, nothing, nothing, [](QByteArray &b) { b.append(4096, '\0'); }, true,
         Open::CheckedWhole},
        {"a source never checked", nothing, nothing, nothing, same, false, Open::CheckedWhole},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        dao::Database::ForgetWholeFileChecks();
        ASSERT_TRUE(QFile::remove(path));
        QFile::remove(copy);
        dao::Database::Create(path, {daotest::WriteScript(dir, "mech.sql", kProjectsSchema)});
        if (c.sourceChecked) { // by this process's own write
            auto writer = dao::Database::Open(path);
            writer->Execute(QStringLiteral("INSERT INTO Projects (ProjectID, PROJECTNAME) VALUES (30, 'x')"));
        } else {
            dao::Database::ForgetWholeFileChecks();
        }
        c.before();
        dao::Database::CopyKeepingCheck(path, copy, [&] {
            QFile source(path);
            ASSERT_TRUE(source.open(QIODevice::ReadOnly));
            QByteArray bytes = source.readAll();
            c.whileRead();
            c.written(bytes);
            QFile target(copy);
            ASSERT_TRUE(target.open(QIODevice::WriteOnly));
            ASSERT_EQ(target.write(bytes), bytes.size());
        });
        c.after();
        const quint64 checksBefore = dao::Database::WholeFileChecks();
        const int error = ErrorOf([&] { dao::Database::Open(copy)->Close(); });
        EXPECT_EQ(error, c.open == Open::Damaged ? dao::Err::DatabaseDamaged : 0);
        if (c.open != Open::Damaged) {
            EXPECT_EQ(dao::Database::WholeFileChecks() - checksBefore, c.open == Open::CheckedWhole ? 1u : 0u);
        }
    }
}

// A later process finds a file checked and unchanged since without reading it whole: the stamp of the
// checked file is kept in the folder of records when its last connection closes. Any change to the file, a
// replaced file, or a record that does not read back as written brings the whole check back.
TEST_F(Files, ALaterStartDoesNotCheckAnUnchangedFileAgain)
{
    const QString records = dir.filePath("records");
    dao::Database::KeepCheckRecordsIn(records);
    const auto keepNone = qScopeGuard([] { dao::Database::KeepCheckRecordsIn(QString()); });
    const auto age = [&] {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    };
    const auto checksOfLaterStart = [&] {
        dao::Database::ForgetWholeFileChecks();
        const quint64 before = dao::Database::WholeFileChecks();
        dao::Database::Open(path)->Close();
        return dao::Database::WholeFileChecks() - before;
    };
    age();
    EXPECT_EQ(checksOfLaterStart(), 1u);
    const QStringList kept = QDir(records).entryList(QDir::Files);
    ASSERT_EQ(kept.size(), 1);
    const QString record = QDir(records).filePath(kept.at(0));
    EXPECT_EQ(checksOfLaterStart(), 0u);

    // Written by this process since: still known.
    {
        auto db = dao::Database::Open(path);
        db->Execute(QStringLiteral("INSERT INTO Projects (ProjectID) VALUES (20)"));
    }
    EXPECT_EQ(checksOfLaterStart(), 0u);

    // Written by another program.
    {
        sqlite3 *foreign = nullptr;
        ASSERT_EQ(sqlite3_open_v2(path.toUtf8().constData(), &foreign, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(foreign, "INSERT INTO Projects (ProjectID) VALUES (21)", nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close_v2(foreign);
    }
    age();
    EXPECT_EQ(checksOfLaterStart(), 1u);
    EXPECT_EQ(checksOfLaterStart(), 0u);

    // A record cut off, or edited to other figures that read as the same numbers, vouches for nothing.
    const auto editRecord = [&](const std::function<QByteArray(QByteArray)> &edit) {
        QFile f(record);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray text = edit(f.readAll());
        f.close();
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
    };
    editRecord([](QByteArray text) { return text.left(text.size() - 3); });
    EXPECT_EQ(checksOfLaterStart(), 1u);
    editRecord([](QByteArray text) { return text.replace("\n", "\n0"); });
    EXPECT_EQ(checksOfLaterStart(), 1u);

    // The file replaced by a copy of itself under its name (another file, the same content and path).
    EXPECT_EQ(checksOfLaterStart(), 0u);
    const QString copy = dir.filePath("copy.mdb");
    ASSERT_TRUE(QFile::copy(path, copy));
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QFile::rename(copy, path));
    age();
    EXPECT_EQ(checksOfLaterStart(), 1u);

    // Damage after the record was kept, with the modification time put back, is found.
    EXPECT_EQ(checksOfLaterStart(), 0u);
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.seek(4096);
        f.write(QByteArray(4096, '\x5a'));
    }
    age();
    dao::Database::ForgetWholeFileChecks();
    EXPECT_EQ(ErrorOf([&] { dao::Database::Open(path); }), dao::Err::DatabaseDamaged);
}

TEST_F(Files, CompactWritesACopyThatOpens)
{
    const QString copy = dir.filePath("COMPACT.MDB");
    {
        auto db = dao::Database::Open(path);
        EXPECT_EQ(ErrorOf([&] { dao::Database::CompactDatabase(path, copy); }), dao::Err::FileInUse);
    }
    const QByteArray before = Digest(path);
    dao::Database::CompactDatabase(path, copy);
    EXPECT_EQ(Digest(path), before);
    auto db = dao::Database::Open(copy);
    auto rs = db->OpenRecordset("Projects");
    EXPECT_EQ(rs->RecordCount(), 2);
    EXPECT_EQ(ErrorOf([&] { dao::Database::CompactDatabase(path, copy); }), dao::Err::DatabaseExists);
    EXPECT_EQ(ErrorOf([&] { dao::Database::CompactDatabase(dir.filePath("none.mdb"), dir.filePath("x.mdb")); }),
              dao::Err::FileNotFound);
}

// The page where a table or an index of the file begins.
qint64 PageOffset(const QString &path, const char *name)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *stmt = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT rootpage, (SELECT page_size FROM pragma_page_size) FROM sqlite_schema WHERE name = ?1",
                       -1, &stmt, nullptr);
    sqlite3_bind_text(stmt, 1, name, -1, SQLITE_STATIC);
    qint64 offset = -1;
    if (sqlite3_step(stmt) == SQLITE_ROW)
        offset = (sqlite3_column_int64(stmt, 0) - 1) * sqlite3_column_int64(stmt, 1);
    sqlite3_finalize(stmt);
    sqlite3_close_v2(db);
    return offset;
}

// A salvage mends what can be rebuilt (an index) and refuses to drop rows it cannot read: then the
// file stays exactly as it was.
TEST_F(Files, RepairMendsADamagedIndexAndNeverDropsRows)
{
    const QString extra = daotest::WriteScript(dir, "more.sql", R"(
CREATE TABLE "Kept" ("ID" LONG, "Name" TEXT(10) COLLATE NOCASE);
CREATE INDEX "Kept.ID" ON "Kept" ("ID");
INSERT INTO "Kept" VALUES (1, 'one');
INSERT INTO "Kept" VALUES (2, 'two');
)");
    const struct {
        const char *what;
        const char *damagedPage;
        bool repaired;
    } cases[] = {
        {"an index page overwritten", "Kept.ID", true},
        {"a table's rows overwritten", "Projects", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QString damaged = dir.filePath(QStringLiteral("%1.mdb").arg(c.damagedPage));
        dao::Database::Create(damaged, {daotest::WriteScript(dir, "base.sql", kProjectsSchema), extra});
        {
            const qint64 at = PageOffset(damaged, c.damagedPage);
            ASSERT_GT(at, 0);
            QFile f(damaged);
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            f.seek(at);
            f.write(QByteArray(4096, '\x5a'));
        }
        const QByteArray before = Digest(damaged);
        if (!c.repaired) {
            EXPECT_EQ(ErrorOf([&] { dao::Database::RepairDatabase(damaged); }), dao::Err::DatabaseDamaged);
            EXPECT_EQ(Digest(damaged), before);
            EXPECT_FALSE(QFile::exists(damaged + ".damaged"));
            EXPECT_FALSE(QFile::exists(damaged + ".repairing"));
            continue;
        }
        EXPECT_TRUE(dao::Database::RepairDatabase(damaged));
        EXPECT_EQ(Digest(damaged + ".damaged"), before);
        auto db = dao::Database::Open(damaged);
        auto kept = db->OpenRecordset("Kept");
        kept->SetIndex("ID");
        kept->Seek("=", {2});
        ASSERT_FALSE(kept->NoMatch());
        EXPECT_EQ(kept->Get("Name").toString(), "two");
        EXPECT_EQ(kept->RecordCount(), 2);
        EXPECT_EQ(db->OpenRecordset("Projects")->RecordCount(), 2);
    }
}

TEST_F(Files, RepairOfAFileAnotherProgramHoldsSaysSoAndChangesNothing)
{
    const QByteArray before = Digest(path);
    fixtures::LockHolder other(path, fixtures::LockHolder::Kind::Exclusive);
    EXPECT_EQ(ErrorOf([&] { dao::Database::RepairDatabase(path); }), dao::Err::Busy);
    other.Release();
    EXPECT_EQ(Digest(path), before);
    EXPECT_EQ(QDir(dir.path()).entryList({"mech.mdb*"}, QDir::Files), QStringList{"mech.mdb"});
}

TEST_F(Files, RepairOfASoundFileKeepsItsRows)
{
    EXPECT_FALSE(dao::Database::RepairDatabase(path));
    auto db = dao::Database::Open(path);
    EXPECT_EQ(db->OpenRecordset("Projects")->RecordCount(), 2);
}

} // namespace

// A structure mark vouches for the file's structure only: rows written keep it, a column added or a field
// property changed (by this program or another) loses it, and it is kept only where records are kept.
TEST_F(Files, AStructureMarkHoldsWhileOnlyRowsChange)
{
    const QByteArray wanted = QByteArrayLiteral("program and schema");
    {
        auto db = dao::Database::Open(path);
        db->StructureMark(wanted);
        EXPECT_FALSE(db->StructureMarked(wanted)) << "no folder of records: nothing is kept";
    }
    dao::Database::KeepCheckRecordsIn(dir.filePath("records"));
    const auto keepNone = qScopeGuard([] { dao::Database::KeepCheckRecordsIn(QString()); });
    auto db = dao::Database::Open(path);
    EXPECT_FALSE(db->StructureMarked(wanted));
    db->StructureMark(wanted);
    EXPECT_TRUE(db->StructureMarked(wanted));
    EXPECT_FALSE(db->StructureMarked(QByteArrayLiteral("another program")));
    EXPECT_FALSE(db->StructureMarked(QByteArray()));

    db->Execute(QStringLiteral("INSERT INTO Projects (ProjectID, PROJECTNAME) VALUES (30, 'x')"));
    db->Execute(QStringLiteral("DELETE FROM Projects WHERE ProjectID = 1"));
    EXPECT_TRUE(db->StructureMarked(wanted));

    db->SetAllowZeroLength(QStringLiteral("Projects"), QStringLiteral("PROJECTNAME"), true);
    EXPECT_FALSE(db->StructureMarked(wanted)) << "a field property changed";
    db->StructureMark(wanted);
    EXPECT_TRUE(db->StructureMarked(wanted));
    db->Close();

    sqlite3 *foreign = nullptr;
    ASSERT_EQ(sqlite3_open_v2(path.toUtf8().constData(), &foreign, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(foreign, "ALTER TABLE Projects ADD COLUMN Extra TEXT", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close_v2(foreign);
    EXPECT_FALSE(dao::Database::Open(path)->StructureMarked(wanted)) << "another program added a column";
}
