// When the engine itself fails (another program holds the file, the disk is full), a transaction's
// changes go back whole, the error reaches the caller, and the next transaction is a real one whose
// changes reach the file. A busy answer is never read as "no such table".
#include "platform/dao/Transaction.h"
#include "DaoTestSupport.h"
#include "fixtures/EngineFaults.h"
#include "fixtures/FileChangeCounter.h"

#include <QStringList>

#include <sqlite3.h>

#include <functional>

using daotest::ErrorOf;

namespace {

const char *kFailuresSchema = R"(
CREATE TABLE "Names" ("ID" COUNTER, "Name" TEXT(20) COLLATE NOCASE);
CREATE UNIQUE INDEX "Names.Primary" ON "Names" ("ID");
)";

// What the file holds, read by a connection of its own.
QStringList NamesInFile(const QString &path)
{
    QStringList names;
    sqlite3 *db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *stmt = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT Name FROM Names ORDER BY rowid", -1, &stmt, nullptr) == SQLITE_OK)
        while (sqlite3_step(stmt) == SQLITE_ROW)
            names << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0)));
    sqlite3_finalize(stmt);
    sqlite3_close_v2(db);
    return names;
}

class EngineFailures : public ::testing::Test {
protected:
    fixtures::EngineFaults faults;
    QTemporaryDir dir;
    std::unique_ptr<dao::Database> db = daotest::MakeDb(dir, QString::fromLatin1(kFailuresSchema));
    QString path = dir.filePath("test.mdb");

    void Insert(const QString &name) { db->Execute("INSERT INTO Names (Name) VALUES (?)", {name}); }

    // One transaction adding `name`; the error number it raised, 0 when it was saved.
    int SaveInTransaction(const QString &name)
    {
        return ErrorOf([&] {
            dao::Transaction transaction(*db);
            Insert(name);
            transaction.Commit();
        });
    }
};

TEST_F(EngineFailures, AFailedSaveGoesBackWholeAndTheNextSaveReachesTheFile)
{
    const struct {
        const char *what;
        void (fixtures::EngineFaults::*arm)(const QString &);
        int error;
    } cases[] = {
        {"another program holds the file at the first write", &fixtures::EngineFaults::BusyAtWrite, dao::Err::Busy},
        {"another program reads the file at commit", &fixtures::EngineFaults::BusyAtCommit, dao::Err::Busy},
        {"the disk is full at commit", &fixtures::EngineFaults::DiskFullAtCommit, dao::Err::DiskFull},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        db->Execute("DELETE FROM Names");
        auto names = db->OpenRecordset("Names");

        (faults.*c.arm)(path);
        EXPECT_EQ(SaveInTransaction("lost"), c.error);
        EXPECT_GT(faults.Hits(), 0);
        EXPECT_EQ(db->TransactionLevel(), 0);
        faults.Clear();

        EXPECT_EQ(SaveInTransaction("kept"), 0);
        EXPECT_EQ(NamesInFile(path), QStringList{"kept"});
        // The recordsets of the connection show what the file holds.
        ASSERT_FALSE(names->Eof());
        names->MoveFirst();
        EXPECT_EQ(names->Get("Name").toString(), "kept");
        EXPECT_EQ(names->RecordCount(), 1);
    }
}

TEST_F(EngineFailures, AFailedCommitOfAnInnerTransactionLeavesTheOuterOneToItsCaller)
{
    dao::Transaction outer(*db);
    Insert("outer");
    {
        dao::Transaction inner(*db);
        Insert("inner");
        inner.Rollback();
    }
    EXPECT_EQ(db->TransactionLevel(), 1);
    faults.BusyAtCommit(path);
    EXPECT_EQ(ErrorOf([&] { outer.Commit(); }), dao::Err::Busy);
    EXPECT_EQ(db->TransactionLevel(), 0);
    faults.Clear();
    EXPECT_EQ(SaveInTransaction("next"), 0);
    EXPECT_EQ(NamesInFile(path), QStringList{"next"});
}

// A transaction rolled back, by its owner or by its guard going, leaves the file as it was: not a commit that
// writes the same rows again. Changes made only to be undone do not write even their journal, so a full disk
// does not fail them; afterwards the journal is on disk again, and a save cut off leaves it to undo the save.
TEST_F(EngineFailures, ChangesRolledBackNeverReachTheFile)
{
    Insert("before");
    const long long counter = fixtures::FileChangeCounter(path);
    ASSERT_GT(counter, 0);
    const auto change = [&] { db->Execute("UPDATE Names SET Name = 'changed'"); };
    const struct {
        const char *what;
        std::function<void()> changeAndUndo;
    } ways[] = {
        {"rolled back",
         [&] {
             dao::Transaction t(*db);
             change();
             t.Rollback();
         }},
        {"guard gone",
         [&] {
             dao::Transaction t(*db);
             change();
         }},
        {"inner and outer rolled back",
         [&] {
             dao::Transaction outer(*db);
             change();
             dao::Transaction inner(*db);
             Insert("inner");
             inner.Rollback();
             outer.Rollback();
         }},
        {"unkept, read back first",
         [&] {
             dao::UnkeptChanges unkept(*db);
             change();
             EXPECT_EQ(db->OpenRecordset("SELECT Name FROM Names")->Get("Name").toString(), "changed");
         }},
    };
    for (const auto &way : ways) {
        SCOPED_TRACE(way.what);
        way.changeAndUndo();
        EXPECT_EQ(db->TransactionLevel(), 0);
        EXPECT_EQ(fixtures::FileChangeCounter(path), counter);
        EXPECT_EQ(NamesInFile(path), QStringList{"before"});
    }

    faults.DiskFullAtWrite(path);
    EXPECT_EQ(SaveInTransaction("no room"), dao::Err::DiskFull); // its journal cannot be written
    EXPECT_EQ(ErrorOf([&] {
                  dao::UnkeptChanges unkept(*db);
                  change();
                  Insert("unkept");
              }),
              0);
    EXPECT_EQ(faults.Hits(), 1);
    faults.Clear();
    EXPECT_EQ(fixtures::FileChangeCounter(path), counter);
    EXPECT_FALSE(QFile::exists(path + "-journal"));

    faults.DiskFullAtCommit(path);
    EXPECT_EQ(SaveInTransaction("cut off"), dao::Err::DiskFull);
    EXPECT_TRUE(QFile::exists(path + "-journal"));
}

TEST_F(EngineFailures, AnotherProgramReadingAtCommitTimeLosesNothingButThatSave)
{
    {
        fixtures::LockHolder reader(path, fixtures::LockHolder::Kind::Reading);
        EXPECT_EQ(SaveInTransaction("while read"), dao::Err::Busy);
        EXPECT_EQ(db->TransactionLevel(), 0);
    }
    EXPECT_EQ(SaveInTransaction("after"), 0);
    EXPECT_EQ(NamesInFile(path), QStringList{"after"});
}

// A commit cut off by a full disk while the file was being written leaves the journal that undoes it.
// A read-only opening cannot undo it and says so (not "damaged"); the next opening for writing does.
TEST_F(EngineFailures, AChangeCutOffWhileWritingTheFileIsUndoneByTheNextOpening)
{
    Insert("before");
    faults.DiskFullAtCommit(path);
    EXPECT_EQ(SaveInTransaction("cut off"), dao::Err::DiskFull);
    db->Close();
    faults.Clear();
    ASSERT_TRUE(QFile::exists(path + "-journal"));

    EXPECT_EQ(ErrorOf([&] { dao::Database::Open(path, dao::OpenMode::Shared, true); }), dao::Err::ReadOnly);
    dao::Database::Open(path)->Close();
    EXPECT_FALSE(QFile::exists(path + "-journal"));
    EXPECT_EQ(NamesInFile(path), QStringList{"before"});
    EXPECT_NO_THROW(dao::Database::Open(path, dao::OpenMode::Shared, true));
}

TEST_F(EngineFailures, AFileLockedByAnotherProgramIsReportedAsLockedNeverAsMissing)
{
    Insert("one");
    auto reopened = dao::Database::Open(path);
    fixtures::LockHolder writer(path, fixtures::LockHolder::Kind::Exclusive);
    const struct {
        const char *what;
        std::function<void()> call;
    } reads[] = {
        {"table recordset", [&] { reopened->OpenRecordset("Names"); }},
        {"table test", [&] { reopened->HasTable("Names"); }},
        {"definition", [&] { reopened->TableDefinition("Names"); }},
        {"query", [&] { reopened->OpenRecordset("SELECT * FROM Names", dao::RecordsetType::Snapshot); }},
        {"statement", [&] { reopened->Execute("UPDATE Names SET Name = 'x'"); }},
    };
    for (const auto &r : reads)
        EXPECT_EQ(ErrorOf(r.call), dao::Err::Busy) << r.what;
    writer.Release();
    EXPECT_TRUE(reopened->HasTable("Names"));
}

} // namespace
