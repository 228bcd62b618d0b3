// A watched database whose very file another program cuts short or writes over in place while it is open (the
// same file, not another one moved to its path): whatever the program opens or runs next is told as the file
// changed under it, never as a damaged file of its own, and nothing is written to it.
#include "platform/dao/PreparedStatement.h"
#include "platform/dao/ReplacedFile.h"
#include "platform/dao/Transaction.h"
#include "DaoTestSupport.h"
#include "support/FileWays.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

using daotest::ErrorOf;

namespace {

// A catalog's shape: many tables and indexes, so that the schema itself fills several pages, and one table
// of many rows.
QString ManyTablesSchema(int tables = 60, int systems = 3000)
{
    QString sql = QStringLiteral(R"(CREATE TABLE "Systems" ("SystemID" LONG NOT NULL, "SystemType" LONG,
                                     "Name" TEXT(80) COLLATE NOCASE);
                                    CREATE UNIQUE INDEX "Systems.Primary" ON "Systems" ("SystemID");
                                    CREATE INDEX "Systems.Type" ON "Systems" ("SystemType");)");
    for (int t = 0; t < tables; ++t)
        sql += QStringLiteral(R"(CREATE TABLE "Table%1" ("ID%1" LONG NOT NULL, "Description of the field %1" TEXT(80),
                                                          "Another rather long field name %1" DOUBLE);
                                 CREATE UNIQUE INDEX "Table%1.Primary" ON "Table%1" ("ID%1");
                                 CREATE INDEX "Table%1.Description" ON "Table%1" ("Description of the field %1");)")
                   .arg(t);
    sql += QStringLiteral(R"(WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1)
                             INSERT INTO "Systems" SELECT i, i % 40, printf('System number %d of the catalog', i)
                             FROM n;)")
               .arg(systems);
    return sql;
}

QByteArray Bytes(const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// Writes `bytes` over the file in place from its start, as `cp` or an editor does: the same file, its length
// then `bytes`' length.
void WriteInPlace(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_EQ(file.write(bytes), bytes.size());
    ASSERT_TRUE(file.resize(bytes.size()));
}

struct Damage {
    const char *what;
    QByteArray bytes;
};

// What other programs leave of the sound file `sound` when they cut it short or write over it in place.
std::vector<Damage> Damages(const QByteArray &sound)
{
    const int page = 4096;
    return {
        {"cut to nothing", {}},
        {"cut within the first page", sound.left(1000)},
        {"cut to the first page", sound.left(page)},
        {"cut to a page boundary", sound.left(3 * page)},
        {"cut to half", sound.left(sound.size() / 2)},
        {"overwritten with other bytes", QByteArray(sound.size(), '\x5a')},
        {"overwritten behind its first page", sound.left(page) + QByteArray(sound.size() - page, '\x5a')},
        {"overwritten with text", QByteArray("A text file written over the catalog.\n")},
    };
}

TEST(DamagedInPlace, EveryOpeningAfterwardsIsToldAsTheChangedFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("catalog.mdb"));
    daotest::MakeDb(dir, ManyTablesSchema(), QStringLiteral("catalog.mdb"))->Close();
    const QByteArray sound = Bytes(path);
    ASSERT_GT(sound.size(), 20 * 4096);
    const std::vector<Damage> damages = Damages(sound);
    const struct {
        const char *what;
        std::function<void(dao::Database &)> use;
    } roads[] = {
        {"a query by its text", [](dao::Database &db) { db.OpenRecordset(QStringLiteral("SELECT * FROM Table7")); }},
        {"a query recordset",
         [](dao::Database &db) {
             db.OpenRecordset(QStringLiteral("SELECT Name FROM Systems WHERE SystemType = ?"),
                              dao::RecordsetType::Dynaset, {3});
         }},
        {"a table by its name", [](dao::Database &db) { db.OpenRecordset(QStringLiteral("Table42")); }},
        {"a table recordset",
         [](dao::Database &db) { db.OpenRecordset(QStringLiteral("Table59"), dao::RecordsetType::Table); }},
        {"a prepared statement",
         [](dao::Database &db) {
             dao::PreparedStatement statement(db, QStringLiteral("SELECT * FROM Table33 WHERE ID33 = ?"));
             statement.Run({1});
         }},
        {"a statement", [](dao::Database &db) { db.Execute(QStringLiteral("DELETE FROM Table12")); }},
    };
    for (const dao::ReplacedFileRule rule : {dao::ReplacedFileRule::Reopen, dao::ReplacedFileRule::Refuse})
        for (const auto &damage : damages)
            for (const auto &road : roads) {
                SCOPED_TRACE(std::string(damage.what) + ", " + road.what +
                             (rule == dao::ReplacedFileRule::Refuse ? " (Refuse)" : " (Reopen)"));
                WriteInPlace(path, sound);
                auto db = dao::Database::Open(path);
                db->WatchFile(rule);
                // The program has been reading: the schema and some pages are known to the connection.
                auto systems = db->OpenRecordset(QStringLiteral("Systems"), dao::RecordsetType::Table);
                systems->MoveLast();
                db->OpenRecordset(QStringLiteral("SELECT count(*) FROM Table5"));

                WriteInPlace(path, damage.bytes);
                for (int again = 0; again < 2; ++again)
                    EXPECT_EQ(ErrorOf([&] { road.use(*db); }), dao::Err::FileReplaced) << "use " << again + 1;
                EXPECT_EQ(Bytes(path), damage.bytes) << "nothing written to the damaged file";
                db->Close();
            }
}

// The user's next gesture: the events of the program run (a watched database looks at its file once in each).
void NextGesture() { QCoreApplication::processEvents(); }

// The program's shared recordsets, open and read before the file is damaged.
struct OpenReads {
    explicit OpenReads(dao::Database &db)
        : systems(db.OpenRecordset(QStringLiteral("Systems"), dao::RecordsetType::Table)),
          names(db.OpenRecordset(QStringLiteral("SELECT SystemID, Name FROM Systems WHERE SystemType = ?"),
                                 dao::RecordsetType::Dynaset, {3}))
    {
        systems->SetIndex(QStringLiteral("Primary"));
        systems->Seek(QStringLiteral("="), {7});
        systems->Get(QStringLiteral("Name"));
        names->MoveNext();
        names->Get(QStringLiteral("Name"));
    }
    std::unique_ptr<dao::Recordset> systems;
    std::unique_ptr<dao::Recordset> names;
};

// A sound copy put back in place of a file another program damaged in place, in whichever way, is read again on
// every road at the next gesture: the database opens the file now at the path, as it does a replaced one.
TEST(DamagedInPlace, ASoundCopyPutBackIsReadAgainOnEveryRoad)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("catalog.mdb"));
    daotest::MakeDb(dir, ManyTablesSchema(15, 400), QStringLiteral("catalog.mdb"))->Close();
    const QByteArray sound = Bytes(path);
    const QString copy = dir.filePath(QStringLiteral("sound copy.mdb"));
    ASSERT_TRUE(QFile::copy(path, copy));
    struct stat opened {};

    const auto renamed = [&](const QString &from) {
        ASSERT_EQ(std::rename(QFile::encodeName(from).constData(), QFile::encodeName(path).constData()), 0);
    };
    const auto copied = [&](const QString &to) {
        QFile::remove(to);
        ASSERT_TRUE(QFile::copy(copy, to));
    };
    const struct {
        const char *what;
        std::function<void()> putBack;
    } ways[] = {
        {"written back over it (dd)", [&] { WriteInPlace(path, sound); }},
        {"copied over it (cp)", [&] { file_ways::CopyOver(copy, path, false); }},
        {"copied over it with the copy's times (cp -p)", [&] { file_ways::CopyOver(copy, path, true); }},
        {"copied over it, the times it was opened with set again",
         [&] {
             file_ways::CopyOver(copy, path, false);
             const struct timespec times[2] = {opened.st_atim, opened.st_mtim};
             ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
         }},
        {"moved over it (mv)",
         [&] {
             copied(path + QStringLiteral(".new"));
             renamed(path + QStringLiteral(".new"));
         }},
        {"removed and copied anew (rm, cp)",
         [&] {
             QFile::remove(path);
             copied(path);
         }},
    };
    // The first use of the database in a gesture, reading what the file holds, or writing (`writes`). The user has
    // been told that the file cannot be read and asked for a sound copy: a write that finds the copy is made on it.
    const struct {
        const char *what;
        std::function<QVariant(dao::Database &, OpenReads &)> read;
        bool writes = false;
    } roads[] = {
        {"a query opened",
         [](dao::Database &db, OpenReads &) {
             return db.OpenRecordset(QStringLiteral("SELECT count(*) FROM Systems"))->Get(0);
         }},
        {"a table opened",
         [](dao::Database &db, OpenReads &) {
             auto table = db.OpenRecordset(QStringLiteral("Table14"));
             return QVariant(table->RecordCount());
         }},
        {"a statement prepared",
         [](dao::Database &db, OpenReads &) {
             dao::PreparedStatement statement(db, QStringLiteral("SELECT Name FROM Systems WHERE SystemID = ?"));
             statement.Run({290});
             return statement.Next() ? statement.Get(0) : QVariant();
         }},
        {"a statement run",
         [](dao::Database &db, OpenReads &) {
             db.Execute(QStringLiteral("UPDATE Systems SET SystemType = SystemType + 100 WHERE SystemID = 5"));
             return QVariant(db.RecordsAffected());
         },
         true},
        {"a transaction committed",
         [](dao::Database &db, OpenReads &) {
             dao::Transaction transaction(db);
             db.Execute(QStringLiteral("DELETE FROM Systems WHERE SystemType = 9"));
             const QVariant deleted(db.RecordsAffected());
             transaction.Commit();
             return deleted;
         },
         true},
        {"a prepared statement's write",
         [](dao::Database &db, OpenReads &) {
             dao::PreparedStatement statement(db, QStringLiteral("UPDATE Systems SET Name = ? WHERE SystemID = ?"));
             statement.Run({QStringLiteral("renamed"), 17});
             return QVariant(db.RecordsAffected());
         },
         true},
        {"a row added through an open table",
         [](dao::Database &, OpenReads &open) {
             open.systems->AddNew();
             open.systems->Set(QStringLiteral("SystemID"), 5000);
             open.systems->Set(QStringLiteral("Name"), QStringLiteral("added"));
             open.systems->Update();
             return QVariant(open.systems->RecordCount());
         },
         true},
        {"a row of an open table edited",
         [](dao::Database &, OpenReads &open) {
             open.systems->Seek(QStringLiteral("="), {250});
             open.systems->Edit();
             open.systems->Set(QStringLiteral("Name"), QStringLiteral("edited"));
             open.systems->Update();
             return open.systems->Get(QStringLiteral("Name"));
         },
         true},
        {"a transaction begun",
         [](dao::Database &db, OpenReads &) {
             dao::UnkeptChanges unkept(db);
             db.Execute(QStringLiteral("DELETE FROM Systems WHERE SystemType = 3"));
             return QVariant(db.RecordsAffected());
         }},
        {"a table's definition",
         [](dao::Database &db, OpenReads &) {
             return QVariant(db.TableDefinition(QStringLiteral("Table12")).Fields.size());
         }},
        {"a table's version", [](dao::Database &db, OpenReads &) { return QVariant(db.TableVersion("Table3") > 0); }},
        {"an open table's index set",
         [](dao::Database &, OpenReads &open) {
             open.systems->SetIndex(QStringLiteral("Type"));
             open.systems->SetIndex(QStringLiteral("Primary"));
             return open.systems->Get(QStringLiteral("Name"));
         }},
        {"an open table's seek",
         [](dao::Database &, OpenReads &open) {
             open.systems->Seek(QStringLiteral("="), {123});
             return open.systems->Get(QStringLiteral("Name"));
         }},
        {"an open table's move",
         [](dao::Database &, OpenReads &open) {
             open.systems->MoveNext();
             return open.systems->Get(QStringLiteral("Name"));
         }},
        {"an open table's row read",
         [](dao::Database &, OpenReads &open) { return open.systems->Get(QStringLiteral("Name")); }},
        {"an open table's rows read",
         [](dao::Database &, OpenReads &open) { return QVariant(open.systems->GetRows(3).Data.size()); }},
        {"an open query's row read",
         [](dao::Database &, OpenReads &open) { return open.names->Get(QStringLiteral("Name")); }},
        {"an open query's move",
         [](dao::Database &, OpenReads &open) {
             open.names->MoveNext();
             return open.names->Get(QStringLiteral("Name"));
         }},
    };
    for (const Damage &damage : Damages(sound))
        for (const auto &way : ways)
            for (const auto &road : roads) {
                SCOPED_TRACE(std::string(damage.what) + ", " + way.what + ", " + road.what);
                QFile::remove(path);
                copied(path);
                ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &opened), 0);
                auto db = dao::Database::Open(path);
                db->WatchFile(dao::ReplacedFileRule::Reopen);
                {
                    OpenReads open(*db);
                    const QVariant before = road.read(*db, open);
                    OpenReads again(*db); // the road moved the shared recordsets
                    auto walk = db->OpenRecordset(QStringLiteral("Systems"), dao::RecordsetType::Table);
                    // Another connection of the program wrote: the database reads the tables' descriptions anew
                    // when it next sees what other connections committed.
                    dao::Database::Open(path)->Execute(QStringLiteral("UPDATE Table5 SET ID5 = ID5"));
                    NextGesture();

                    WriteInPlace(path, damage.bytes);
                    EXPECT_EQ(ErrorOf([&] { road.read(*db, again); }), dao::Err::FileReplaced) << "the damage met";
                    // The gesture goes on reading, as a window does after the box: a read that looks no more.
                    const std::int32_t later = ErrorOf([&] { walk->MoveLast(); });
                    EXPECT_TRUE(later == 0 || later == dao::Err::FileReplaced) << later;
                    NextGesture();
                    EXPECT_EQ(ErrorOf([&] { road.read(*db, again); }), dao::Err::FileReplaced) << "and met again";
                    NextGesture();

                    way.putBack();
                    ASSERT_EQ(Bytes(path), sound);
                    NextGesture();
                    QVariant read;
                    EXPECT_EQ(ErrorOf([&] { read = road.read(*db, again); }), 0) << "the sound copy read";
                    EXPECT_EQ(read, before);
                }
                db->Close();
                if (road.writes) {
                    EXPECT_NE(Bytes(path), sound) << "the write is in the sound copy";
                }
            }
}

} // namespace
