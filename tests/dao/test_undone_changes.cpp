// What a recordset shows after its changes were undone: the rows the file holds again and the row it stood on,
// whatever the undone transaction did (a row added, edited or deleted, through the recordset or another path) and
// however it was undone (alone, as a level of another transaction, with the level around it, past the rows a
// rollback names one by one, by a commit the engine refused); for table recordsets and dynasets alike.
#include "platform/dao/Transaction.h"
#include "DaoTestSupport.h"
#include "fixtures/EngineFaults.h"

#include <sqlite3.h>

#include <functional>
#include <string>

using daotest::ErrorOf;

namespace {

// Runs every pairing of a recordset kind, a way of undoing and a change, 2 x 7 x 9 = 126 cases,
// each in a fresh database with these five parts. The recordset starts on PartID 3, the change is
// made inside a transaction that ends undone, and the file is compared with its rows from before.
// Only then is the recordset checked, first its current row and then its count and all its rows,
// because Shown moves it. FileRows and Shown write rows in the same form, so their results compare
// directly.
const char *kPartsSchema = R"(
CREATE TABLE "Parts" ("PartID" LONG NOT NULL, "Grp" TEXT(10) COLLATE NOCASE, "Weight" DOUBLE);
CREATE UNIQUE INDEX "Parts.Primary" ON "Parts" ("PartID");
INSERT INTO "Parts" VALUES (1, 'a', 1), (2, 'b', 2), (3, 'b', 3), (4, 'c', 4), (5, 'c', 5);
CREATE TABLE "Other" ("ID" LONG);
INSERT INTO "Other" VALUES (1);
)";

// The file's rows as another program reads them, "PartID:Weight" in the order of PartID.
std::string FileRows(const QString &path)
{
    QStringList rows;
    sqlite3 *db = nullptr;
    // A separate read-only SQLite connection sees only what is committed in the file, not what the
    // Database or its recordsets still hold in memory.
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *stmt = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT PartID, Weight FROM Parts ORDER BY PartID", -1, &stmt, nullptr) == SQLITE_OK)
        while (sqlite3_step(stmt) == SQLITE_ROW)
            rows << QStringLiteral("%1:%2").arg(sqlite3_column_int64(stmt, 0)).arg(sqlite3_column_double(stmt, 1));
    // Both calls accept a null pointer, so a failed open or prepare needs no path of its own.
    sqlite3_finalize(stmt);
    sqlite3_close_v2(db);
    return rows.join(QLatin1Char(' ')).toStdString();
}

// The rows a recordset shows from its first to its last, "PartID:Weight", or the error a row raised.
std::string Shown(dao::Recordset &rs)
{
    QStringList rows;
    // MoveFirst raises an error without rows, so no rows gives an empty string.
    if (rs.RecordCount() == 0)
        return {};
    // The walk ends at Eof, so the caller has to look at the current row before it.
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        QString row;
        if (const std::int32_t error = ErrorOf([&] {
                row = QStringLiteral("%1:%2").arg(rs.Get("PartID").toLongLong()).arg(rs.Get("Weight").toDouble());
            }))
            row = QStringLiteral("error %1").arg(error);
        rows << row;
    }
    return rows.join(QLatin1Char(' ')).toStdString();
}

// The recordset's current row, or the error reading it raises.
std::string Current(dao::Recordset &rs)
{
    std::string id;
    if (const std::int32_t error = ErrorOf([&] { id = rs.Get("PartID").toString().toStdString(); }))
        return "error " + std::to_string(error);
    return id;
}

TEST(UndoneChanges, EveryRecordsetShowsWhatTheFileHoldsAndStandsOnItsRowAgain)
{
    using Change = std::function<void(dao::Database &, dao::Recordset &)>;
    const struct {
        const char *what;
        Change make;
    } changes[] = {
        {"a row added through the recordset",
         [](dao::Database &, dao::Recordset &rs) {
             rs.AddNew();
             rs.Set("PartID", 9);
             rs.Set("Weight", 9.0);
             rs.Update();
         }},
        {"a row added elsewhere",
         [](dao::Database &db, dao::Recordset &) { db.Execute("INSERT INTO Parts VALUES (9, 'z', 9)"); }},
        {"a row added elsewhere and the rows selected again",
         [](dao::Database &db, dao::Recordset &rs) {
             db.Execute("INSERT INTO Parts VALUES (9, 'z', 9)");
             // Selecting the rows again inside the transaction takes the added row into the
             // recordset. FindFirst then puts it back on 3, where the final check expects it.
             rs.Requery();
             rs.FindFirst("PartID = 3");
         }},
        {"its row edited through it",
         [](dao::Database &, dao::Recordset &rs) {
             rs.Edit();
             rs.Set("Weight", 33.0);
             rs.Update();
         }},
        {"its row's key edited through it",
         [](dao::Database &, dao::Recordset &rs) {
             rs.Edit();
             // The new key puts the row behind 5, so the undo has to restore its place in the
             // order as well as its value.
             rs.Set("PartID", 33);
             rs.Update();
         }},
        {"its row edited elsewhere and read",
         [](dao::Database &db, dao::Recordset &rs) {
             db.Execute("UPDATE Parts SET Weight = 33 WHERE PartID = 3");
             // Reading makes the recordset take up the uncommitted 33, which it must give up again
             // after the undo.
             EXPECT_EQ(rs.Get("Weight").toDouble(), 33.0);
         }},
        {"its row deleted through it", [](dao::Database &, dao::Recordset &rs) { rs.Delete(); }},
        {"its row deleted elsewhere and met",
         [](dao::Database &db, dao::Recordset &rs) {
             db.Execute("DELETE FROM Parts WHERE PartID = 3");
             // The failed read makes the recordset notice the deletion; after the undo the same
             // row has to be readable again.
             EXPECT_EQ(ErrorOf([&] { rs.Get("Weight"); }), dao::Err::RecordDeleted);
         }},
        {"another row deleted elsewhere and counted",
         [](dao::Database &db, dao::Recordset &rs) {
             db.Execute("DELETE FROM Parts WHERE PartID = 4");
             // Counting here gives 4, a number that must not survive the undo.
             EXPECT_EQ(rs.RecordCount(), 4);
         }},
    };
    // Each arrangement makes the change (`make`) in a transaction and leaves it undone.
    using Undo = std::function<void(dao::Database &, dao::Recordset &, fixtures::EngineFaults &,
                                    const std::function<void()> &make)>;
    const struct {
        const char *what;
        Undo undo;
    } arrangements[] = {
        {"undone alone",
         [](dao::Database &db, dao::Recordset &, fixtures::EngineFaults &, const std::function<void()> &make) {
             dao::Transaction tx(db);
             make();
         }},
        {"undone as a level inside a transaction kept",
         [](dao::Database &db, dao::Recordset &, fixtures::EngineFaults &, const std::function<void()> &make) {
             dao::Transaction outer(db);
             {
                 // The inner level ends without Commit and is undone, while the outer one commits,
                 // so the change is gone although the transaction as a whole is kept.
                 dao::Transaction inner(db);
                 make();
             }
             outer.Commit();
         }},
        {"kept by its level, undone with the level around it",
         [](dao::Database &db, dao::Recordset &, fixtures::EngineFaults &, const std::function<void()> &make) {
             dao::Transaction outer(db);
             // Destroyed before outer, being declared after it. Its Commit leaves the change in
             // the outer level, which is then undone.
             dao::Transaction inner(db);
             make();
             inner.Commit();
         }},
        {"undone after a level inside it undid a change of another row, the recordset read between",
         [](dao::Database &db, dao::Recordset &rs, fixtures::EngineFaults &, const std::function<void()> &make) {
             dao::Transaction outer(db);
             make();
             // Starts after the change, so its rollback takes back only the weight of part 1 and
             // the change has to stay in force in the outer level.
             dao::Transaction inner(db);
             db.Execute("UPDATE Parts SET Weight = 11 WHERE PartID = 1");
             inner.Rollback();
             rs.RecordCount();
             // The row may be deleted at this point, so an error is accepted; the read only makes
             // the recordset look at the table between the two undos.
             ErrorOf([&] { rs.Get("Weight"); });
         }},
        {"undone with more rows changed than a rollback names one by one",
         [](dao::Database &db, dao::Recordset &, fixtures::EngineFaults &, const std::function<void()> &make) {
             dao::Transaction tx(db);
             make();
             // Adds the keys 1001 to 6000, clear of the keys the changes use.
             db.Execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 5000) "
                        "INSERT INTO Parts (PartID, Weight) SELECT 1000 + i, 0 FROM n");
         }},
        {"undone by a commit the engine refused",
         [](dao::Database &db, dao::Recordset &, fixtures::EngineFaults &faults, const std::function<void()> &make) {
             dao::Transaction tx(db);
             make();
             // Set after the change, so that the change itself succeeds and the commit is what
             // fails.
             faults.BusyAtCommit(db.Name());
             EXPECT_EQ(ErrorOf([&] { tx.Commit(); }), dao::Err::Busy);
             // Cleared before the checks, which have to read the database normally.
             faults.Clear();
         }},
        {"undone whole by the engine when the disk filled up",
         [](dao::Database &db, dao::Recordset &, fixtures::EngineFaults &faults, const std::function<void()> &make) {
             dao::Transaction tx(db);
             make();
             faults.DiskFullAtWrite(db.Name());
             // The failing statement writes to Other, so the recordset's own table is not touched
             // by it. SQLite can end the whole transaction on a full disk, which leaves tx in
             // scope with its transaction already gone; the level is checked to be 0 afterwards.
             EXPECT_EQ(ErrorOf([&] { db.Execute("UPDATE Other SET ID = 2"); }), dao::Err::DiskFull);
             faults.Clear();
         }},
    };
    const struct {
        const char *what;
        std::function<std::unique_ptr<dao::Recordset>(dao::Database &)> open; // standing on PartID 3
    } kinds[] = {
        {"table recordset",
         [](dao::Database &db) {
             auto rs = db.OpenRecordset("Parts", dao::RecordsetType::Table);
             rs->SetIndex("Primary");
             rs->Seek("=", {3});
             return rs;
         }},
        {"dynaset",
         [](dao::Database &db) {
             // Ordered by PartID like the Primary index, so both kinds are compared with the same
             // list of rows.
             auto rs = db.OpenRecordset("SELECT PartID, Grp, Weight FROM Parts ORDER BY PartID",
                                        dao::RecordsetType::Dynaset);
             rs->FindFirst("PartID = 3");
             return rs;
         }},
    };
    fixtures::EngineFaults faults;
    for (const auto &kind : kinds)
        for (const auto &arrangement : arrangements)
            for (const auto &change : changes) {
                SCOPED_TRACE(std::string(kind.what) + ": " + change.what + ", " + arrangement.what);
                QTemporaryDir dir;
                auto db = daotest::MakeDb(dir, QString::fromLatin1(kPartsSchema));
                const std::string before = FileRows(db->Name());
                auto rs = kind.open(*db);
                ASSERT_EQ(Current(*rs), "3");
                rs->Get("Weight"); // read, as a window shows it

                arrangement.undo(*db, *rs, faults, [&] { change.make(*db, *rs); });
                // No level may be left open; otherwise the file could look unchanged merely
                // because nothing was committed yet.
                ASSERT_EQ(db->TransactionLevel(), 0);
                ASSERT_EQ(FileRows(db->Name()), before) << "the file as it was";

                // Checked before Shown, which moves the recordset.
                EXPECT_EQ(Current(*rs), "3") << "the row it stood on";
                EXPECT_EQ(rs->RecordCount(), 5);
                EXPECT_EQ(Shown(*rs), before);
            }
}

} // namespace
