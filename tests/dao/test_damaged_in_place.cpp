// A watched database whose very file another program cuts short or writes over in place while it is open (the
// same file, not another one moved to its path): whatever the program opens or runs next is told as the file
// changed under it, never as a damaged file of its own, and nothing is written to it.
#include "platform/dao/PreparedStatement.h"
#include "platform/dao/ReplacedFile.h"
#include "DaoTestSupport.h"
#include "support/FileWays.h"

#include <QFileInfo>

#include <functional>
#include <string>

using daotest::ErrorOf;

namespace {

// A catalog's shape: many tables and indexes, so that the schema itself fills several pages, and one table
// of many rows.
QString ManyTablesSchema()
{
    QString sql = QStringLiteral(R"(CREATE TABLE "Systems" ("SystemID" LONG NOT NULL, "SystemType" LONG,
                                     "Name" TEXT(80) COLLATE NOCASE);
                                    CREATE UNIQUE INDEX "Systems.Primary" ON "Systems" ("SystemID");
                                    CREATE INDEX "Systems.Type" ON "Systems" ("SystemType");)");
    for (int t = 0; t < 60; ++t)
        sql += QStringLiteral(R"(CREATE TABLE "Table%1" ("ID%1" LONG NOT NULL, "Description of the field %1" TEXT(80),
                                                          "Another rather long field name %1" DOUBLE);
                                 CREATE UNIQUE INDEX "Table%1.Primary" ON "Table%1" ("ID%1");
                                 CREATE INDEX "Table%1.Description" ON "Table%1" ("Description of the field %1");)")
                   .arg(t);
    sql += QStringLiteral(R"(WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000)
                             INSERT INTO "Systems" SELECT i, i % 40, printf('System number %d of the catalog', i)
                             FROM n;)");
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

TEST(DamagedInPlace, EveryOpeningAfterwardsIsToldAsTheChangedFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("catalog.mdb"));
    daotest::MakeDb(dir, ManyTablesSchema(), QStringLiteral("catalog.mdb"))->Close();
    const QByteArray sound = Bytes(path);
    const int page = 4096;
    ASSERT_GT(sound.size(), 20 * page);

    const struct {
        const char *what;
        QByteArray bytes;
    } damages[] = {
        {"cut to nothing", {}},
        {"cut within the first page", sound.left(1000)},
        {"cut to the first page", sound.left(page)},
        {"cut to a page boundary", sound.left(3 * page)},
        {"cut to half", sound.left(sound.size() / 2)},
        {"overwritten with other bytes", QByteArray(sound.size(), '\x5a')},
        {"overwritten behind its first page", sound.left(page) + QByteArray(sound.size() - page, '\x5a')},
        {"overwritten with text", QByteArray("A text file written over the catalog.\n")},
    };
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

} // namespace
