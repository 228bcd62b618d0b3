// A watched database whose file another program replaces while it is open: what the layer makes of its
// recordsets and statements on the new file, the writes it refuses, the new files it cannot take over, the
// rule that refuses every use, and the changes of this process that are no replacement.
#include "platform/dao/PreparedStatement.h"
#include "platform/dao/ReplacedFile.h"
#include "DaoTestSupport.h"
#include "support/FileWays.h"

#include <QByteArrayList>
#include <QDir>

#include <sqlite3.h>

#include <optional>
#include <string>

using daotest::ErrorOf;
using file_ways::Way;

namespace {

// PartID 1 is deleted, so that the file rebuilt from a dump numbers its rows anew: PartID 4 stands at rowid 4 in
// the old file and at rowid 3 in the new one.
const char *kPartsSchema = R"(
CREATE TABLE "Parts" ("PartID" LONG NOT NULL, "Grp" TEXT(10) COLLATE NOCASE, "Weight" DOUBLE);
CREATE UNIQUE INDEX "Parts.Primary" ON "Parts" ("PartID");
CREATE INDEX "Parts.Grp" ON "Parts" ("Grp");
INSERT INTO "Parts" VALUES (1, 'a', 1), (2, 'b', 2), (3, 'b', 3), (4, 'b', 4), (5, 'c', 5), (6, 'c', 6);
DELETE FROM "Parts" WHERE "PartID" = 1;
)";

// The new file: every weight ten times what it was.
constexpr const char *kWeightsTimesTen = "UPDATE Parts SET Weight = Weight * 10";

class ReplacedFile : public ::testing::Test {
protected:
    ReplacedFile() { db->WatchFile(dao::ReplacedFileRule::Reopen); }

    std::unique_ptr<dao::Recordset> OnIndex(const QString &index, const QVariantList &key)
    {
        auto rs = db->OpenRecordset(QStringLiteral("Parts"));
        rs->SetIndex(index);
        rs->Seek(QStringLiteral("="), key);
        EXPECT_FALSE(rs->NoMatch());
        return rs;
    }

    // The file's rows as another program reads them, "rowid PartID 'Grp' Weight" in the order of `order`.
    static QStringList Rows(const QString &file, const char *order = "PartID")
    {
        QStringList rows;
        sqlite3 *other = nullptr;
        EXPECT_EQ(sqlite3_open_v2(QFile::encodeName(file).constData(), &other, SQLITE_OPEN_READONLY, nullptr),
                  SQLITE_OK);
        file_ways::EachRow(other, QByteArray("SELECT rowid, PartID, Grp, Weight FROM Parts ORDER BY ") + order,
                           [&](sqlite3_stmt *row) {
                               QByteArrayList values;
                               for (int column = 0; column < 4; ++column)
                                   values << file_ways::SqlLiteral(row, column);
                               rows << QString::fromUtf8(values.join(' '));
                           });
        sqlite3_close_v2(other);
        return rows;
    }

    // The file holds the row "PartID 'Grp' Weight".
    static bool Holds(const QString &file, const QString &row)
    {
        for (const QString &stored : Rows(file))
            if (stored.section(QLatin1Char(' '), 1) == row)
                return true;
        return false;
    }

    QTemporaryDir dir;
    std::unique_ptr<dao::Database> db = daotest::MakeDb(dir, QString::fromLatin1(kPartsSchema));
    QString path = db->Name();
};

class EveryWay : public ReplacedFile, public ::testing::WithParamInterface<Way> {};

// Rows are found again by their key, not by where they stood in the old file; nothing is written to the old one.
TEST_P(EveryWay, EveryRecordsetAndStatementIsMadeAgainOnTheNewFile)
{
    auto byId = OnIndex(QStringLiteral("Primary"), {4});
    auto byGroup = OnIndex(QStringLiteral("Grp"), {QStringLiteral("b")});
    byGroup->MoveNext(); // the second row of its key
    auto atEnd = OnIndex(QStringLiteral("Primary"), {6});
    atEnd->MoveNext();
    auto query = db->OpenRecordset(QStringLiteral("SELECT PartID, Grp FROM Parts WHERE Weight > ? ORDER BY PartID"),
                                   dao::RecordsetType::Dynaset, {2.5});
    query->MoveNext(); // PartID 4
    dao::PreparedStatement weight(*db, QStringLiteral("SELECT Weight FROM Parts WHERE PartID = ?"));

    file_ways::Replace(path, GetParam(), kWeightsTimesTen);
    const bool oldKept = QFileInfo::exists(path + QStringLiteral(".old"));
    const QStringList oldRows = oldKept ? Rows(path + QStringLiteral(".old")) : QStringList();
    if (GetParam() == Way::RebuiltFromDump) {
        ASSERT_TRUE(Rows(path).contains(QStringLiteral("3 4 'b' 40"))) << "rows numbered anew";
    }

    db->OpenRecordset(QStringLiteral("Parts"))->Close(); // any opening looks at the file

    EXPECT_EQ(byId->Get(QStringLiteral("PartID")).toInt(), 4);
    EXPECT_EQ(byId->Get(QStringLiteral("Weight")).toDouble(), 40.0);
    EXPECT_EQ(byGroup->Get(QStringLiteral("PartID")).toInt(), 3);
    EXPECT_EQ(byGroup->Get(QStringLiteral("Weight")).toDouble(), 30.0);
    byGroup->MoveNext();
    EXPECT_EQ(byGroup->Get(QStringLiteral("PartID")).toInt(), 4);
    EXPECT_TRUE(atEnd->Eof());
    EXPECT_EQ(query->Get(QStringLiteral("PartID")).toInt(), 4);
    EXPECT_EQ(query->RecordCount(), 5) << "run again: every weight is above 2.5 now";
    weight.Run({2});
    ASSERT_TRUE(weight.Next());
    EXPECT_EQ(dao::ToDouble(weight.Get(0)), 20.0);
    weight.Finish();

    // Writes go to the new file.
    byId->Edit();
    byId->Set(QStringLiteral("Weight"), 44.0);
    byId->Update();
    EXPECT_TRUE(Holds(path, QStringLiteral("4 'b' 44")));
    if (oldKept) {
        EXPECT_EQ(Rows(path + QStringLiteral(".old")), oldRows) << "the old file was written";
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, EveryWay, ::testing::ValuesIn(file_ways::kEveryWay),
                         [](const ::testing::TestParamInfo<Way> &info) {
                             return std::string(file_ways::WayName(info.param));
                         });

// A row is found again among the rows of an equal key by its place among them; a deleted row's place is where
// the row after it stands. The rows are numbered anew in the new file.
TEST(ReplacedFileKeys, ARowIsFoundAgainInItsPlaceAmongEqualKeys)
{
    QTemporaryDir dir;
    auto db = daotest::MakeDb(dir, QStringLiteral(R"(
CREATE TABLE "T" ("Size" LONG, "Tag" TEXT(5));
CREATE INDEX "T.Size" ON "T" ("Size");
INSERT INTO "T" VALUES (0, 'x'), (1, 'a'), (2, 'b'), (2, 'c'), (2, 'd'), (3, 'e');
DELETE FROM "T" WHERE "Size" = 0;
)"));
    db->WatchFile(dao::ReplacedFileRule::Reopen);
    const auto sought = [&](const char *cmp, int size) {
        auto rs = db->OpenRecordset(QStringLiteral("T"));
        rs->SetIndex(QStringLiteral("Size"));
        rs->Seek(QString::fromLatin1(cmp), {size});
        return rs;
    };
    auto last = sought("<=", 2); // d, the last of its key
    auto first = sought(">=", 2);
    auto middle = sought("=", 1);
    {
        auto walk = sought("=", 2);
        walk->MoveNext();
        middle->SetBookmark(walk->Bookmark()); // c
    }
    auto deleted = sought("=", 1);
    deleted->Delete(); // a; b follows it
    auto none = sought(">", 3);
    ASSERT_EQ(last->Get(QStringLiteral("Tag")).toString(), "d");
    ASSERT_EQ(middle->Get(QStringLiteral("Tag")).toString(), "c");

    file_ways::Replace(db->Name(), Way::RebuiltFromDump, "UPDATE T SET Tag = upper(Tag)");
    db->OpenRecordset(QStringLiteral("T"))->Close(); // any opening looks at the file

    EXPECT_EQ(last->Get(QStringLiteral("Tag")).toString(), "D");
    EXPECT_EQ(first->Get(QStringLiteral("Tag")).toString(), "B");
    EXPECT_EQ(middle->Get(QStringLiteral("Tag")).toString(), "C");
    EXPECT_EQ(ErrorOf([&] { deleted->Get(QStringLiteral("Tag")); }), dao::Err::RecordDeleted);
    deleted->MoveNext();
    EXPECT_EQ(deleted->Get(QStringLiteral("Tag")).toString(), "B");
    EXPECT_TRUE(none->Eof());
}

// A write meant for the old file is made in neither: the edit begun on it, a statement run when the file is
// found replaced, a transaction under way when the file was moved. The next write goes to the new file.
TEST_F(ReplacedFile, AWriteMeantForTheOldFileIsMadeInNeither)
{
    const auto replaced = [&] {
        QFile::remove(path + QStringLiteral(".old"));
        file_ways::Replace(path, Way::MovedOver, kWeightsTimesTen);
        return std::pair{Rows(path), Rows(path + QStringLiteral(".old"))};
    };
    const auto unchanged = [&](const std::pair<QStringList, QStringList> &files) {
        EXPECT_EQ(Rows(path), files.first) << "the new file was written";
        EXPECT_EQ(Rows(path + QStringLiteral(".old")), files.second) << "the old file was written";
    };

    {
        SCOPED_TRACE("an edit begun on the old file, the new one opened by another read meanwhile");
        auto rs = OnIndex(QStringLiteral("Primary"), {2});
        rs->Edit();
        rs->Set(QStringLiteral("Weight"), 99.0);
        const auto files = replaced();
        db->FollowFile();
        EXPECT_EQ(ErrorOf([&] { rs->Update(); }), dao::Err::FileReplaced);
        EXPECT_EQ(ErrorOf([&] { rs->Update(); }), dao::Err::FileReplaced) << "until it is cancelled";
        rs->CancelUpdate();
        unchanged(files);
        rs->Edit();
        rs->Set(QStringLiteral("Weight"), 99.0);
        rs->Update();
        EXPECT_TRUE(Holds(path, QStringLiteral("2 'b' 99")));
    }
    {
        SCOPED_TRACE("a statement run when the file is found replaced");
        const auto files = replaced();
        EXPECT_EQ(ErrorOf([&] { db->Execute(QStringLiteral("UPDATE Parts SET Weight = 0")); }), dao::Err::FileReplaced);
        unchanged(files);
        db->Execute(QStringLiteral("UPDATE Parts SET Weight = 1 WHERE PartID = 2"));
        EXPECT_TRUE(Holds(path, QStringLiteral("2 'b' 1")));
    }
    {
        SCOPED_TRACE("a transaction under way when the file was moved");
        db->BeginTrans();
        db->Execute(QStringLiteral("UPDATE Parts SET Weight = 0"));
        const auto files = replaced();
        EXPECT_EQ(ErrorOf([&] { db->CommitTrans(); }), dao::Err::FileReplaced);
        EXPECT_EQ(db->TransactionLevel(), 0);
        unchanged(files);
    }
}

// The new file is looked at as every file opened is; one the layer cannot use in place of the old one is told
// (what is wrong with it) at every look, and neither file is written.
TEST_F(ReplacedFile, ANewFileThatCannotBeUsedIsToldAndNeitherFileWritten)
{
    auto rs = OnIndex(QStringLiteral("Grp"), {QStringLiteral("c")});
    const QByteArray old = QFile::encodeName(path + QStringLiteral(".old"));
    ASSERT_EQ(::link(QFile::encodeName(path).constData(), old.constData()), 0);
    const QByteArray oldFile = file_ways::Digest(path + QStringLiteral(".old"));
    const auto writeNew = [&](const QByteArray &bytes) {
        QFile::remove(path);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    const auto sqlNew = [&](const char *sql) {
        QFile::remove(path);
        daotest::MakeDb(dir, QString::fromLatin1(sql), QStringLiteral("other.mdb"))->Close();
        ASSERT_TRUE(QFile::rename(dir.filePath(QStringLiteral("other.mdb")), path));
    };
    QFile original(path + QStringLiteral(".old"));
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    const QByteArray sound = original.readAll();

    // The kind of trouble and what the new file lacks are told apart from the layer's English words, so that
    // the program can say them in the user's language.
    using dao::NewFileTrouble;
    const struct {
        const char *what;
        std::function<void()> make;
        const char *told;
        NewFileTrouble trouble;
        const char *lacking;
    } cases[] = {
        {"removed", [&] { QFile::remove(path); }, "Could not find file", NewFileTrouble::Missing, ""},
        {"damaged", [&] { writeNew(sound.left(4096) + QByteArray(sound.size() - 4096, '\x5a')); }, "damaged",
         NewFileTrouble::Damaged, ""},
        {"not a database", [&] { writeNew("A text file."); }, "not a database", NewFileTrouble::Damaged, ""},
        {"without the table", [&] { sqlNew(R"(CREATE TABLE "Other" ("ID" LONG);)"); }, "no such table",
         NewFileTrouble::Lacking, "Parts"},
        {"without a column",
         [&] {
             sqlNew(R"(CREATE TABLE "Parts" ("PartID" LONG, "Grp" TEXT(10));
                       CREATE UNIQUE INDEX "Parts.Primary" ON "Parts" ("PartID");
                       CREATE INDEX "Parts.Grp" ON "Parts" ("Grp");)");
         },
         "no such column", NewFileTrouble::Lacking, "Weight"},
        {"without the index set",
         [&] { sqlNew(R"(CREATE TABLE "Parts" ("PartID" LONG, "Grp" TEXT(10), "Weight" DOUBLE);)"); }, "no such index",
         NewFileTrouble::Lacking, "Parts.Grp"},
    };
    std::optional<dao::ReplacedFileNotice> notice;
    struct WordingKept {
        dao::ReplacedFileWording previous;
        ~WordingKept() { dao::SetReplacedFileWording(std::move(previous)); }
    } const kept{dao::SetReplacedFileWording([&](const dao::ReplacedFileNotice &told) {
        notice = told;
        return told.reason;
    })};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        c.make();
        const QByteArray newFile = QFileInfo::exists(path) ? file_ways::Digest(path) : QByteArray();
        for (int look = 0; look < 2; ++look) {
            notice.reset();
            try {
                db->OpenRecordset(QStringLiteral("SELECT 1"));
                ADD_FAILURE() << "nothing told";
            } catch (const dao::DaoError &error) {
                EXPECT_EQ(error.Number(), dao::Err::FileReplaced);
                EXPECT_TRUE(error.Description().contains(QLatin1String(c.told))) << error.Description().toStdString();
            }
            ASSERT_TRUE(notice.has_value());
            EXPECT_EQ(notice->outcome, dao::ReplacedFileOutcome::NotTakenOver);
            EXPECT_EQ(notice->trouble, c.trouble);
            EXPECT_EQ(notice->lacking, QLatin1String(c.lacking));
        }
        EXPECT_EQ(ErrorOf([&] { db->Execute(QStringLiteral("UPDATE Parts SET Weight = 0")); }), dao::Err::FileReplaced);
        EXPECT_EQ(QFileInfo::exists(path) ? file_ways::Digest(path) : QByteArray(), newFile);
        EXPECT_EQ(file_ways::Digest(path + QStringLiteral(".old")), oldFile);
    }
    // The old file put back: the database goes on with it.
    QFile::remove(path);
    ASSERT_EQ(::link(old.constData(), QFile::encodeName(path).constData()), 0);
    db->FollowFile();
    EXPECT_EQ(rs->Get(QStringLiteral("PartID")).toInt(), 5);
    db->Execute(QStringLiteral("UPDATE Parts SET Weight = 7 WHERE PartID = 5"));
    EXPECT_TRUE(Holds(path, QStringLiteral("5 'c' 7")));
}

// What another program did to the file is told apart, so that the program can say it: deleted, changed in place
// (cut short, emptied), or replaced by another file; under either rule.
TEST_F(ReplacedFile, WhatHappenedToTheFileIsToldApart)
{
    const QString sound = path + QStringLiteral(".sound");
    ASSERT_TRUE(QFile::copy(path, sound));
    const auto cutInPlace = [&](qint64 size) {
        QFile file(path);
        ASSERT_TRUE(file.resize(size));
    };
    using dao::FileChange;
    using dao::NewFileTrouble;
    const struct {
        const char *what;
        std::function<void()> change;
        FileChange told;
        NewFileTrouble trouble; // under the rule Reopen
    } cases[] = {
        {"removed", [&] { QFile::remove(path); }, FileChange::Deleted, NewFileTrouble::Missing},
        {"cut short in place", [&] { cutInPlace(QFileInfo(sound).size() / 2); }, FileChange::ChangedInPlace,
         NewFileTrouble::Damaged},
        {"emptied in place", [&] { cutInPlace(0); }, FileChange::ChangedInPlace, NewFileTrouble::Damaged},
        {"replaced by an empty file",
         [&] {
             QFile::remove(path);
             QFile file(path);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
         },
         FileChange::Replaced, NewFileTrouble::Damaged},
    };
    std::optional<dao::ReplacedFileNotice> notice;
    struct WordingKept {
        dao::ReplacedFileWording previous;
        ~WordingKept() { dao::SetReplacedFileWording(std::move(previous)); }
    } const kept{dao::SetReplacedFileWording([&](const dao::ReplacedFileNotice &told) {
        notice = told;
        return told.reason;
    })};
    for (const dao::ReplacedFileRule rule : {dao::ReplacedFileRule::Reopen, dao::ReplacedFileRule::Refuse})
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(c.what) + (rule == dao::ReplacedFileRule::Refuse ? " (Refuse)" : " (Reopen)"));
            db->Close();
            QFile::remove(path);
            ASSERT_TRUE(QFile::copy(sound, path));
            db = dao::Database::Open(path);
            db->WatchFile(rule);
            db->OpenRecordset(QStringLiteral("Parts"));
            c.change();
            for (int look = 0; look < 2; ++look) {
                notice.reset();
                EXPECT_EQ(ErrorOf([&] { db->FollowFile(); }), dao::Err::FileReplaced);
                ASSERT_TRUE(notice.has_value());
                EXPECT_EQ(notice->change, c.told);
                if (rule == dao::ReplacedFileRule::Reopen) {
                    EXPECT_EQ(notice->outcome, dao::ReplacedFileOutcome::NotTakenOver);
                    EXPECT_EQ(notice->trouble, c.trouble);
                } else {
                    EXPECT_EQ(notice->outcome, dao::ReplacedFileOutcome::Refused);
                }
            }
        }
}

// Under the rule Refuse nothing more is read from or written to either file.
TEST_F(ReplacedFile, TheRuleRefuseReadsAndWritesNeitherFile)
{
    db->WatchFile(dao::ReplacedFileRule::Refuse);
    auto rs = OnIndex(QStringLiteral("Primary"), {3});
    file_ways::Replace(path, Way::CopiedOverWithTimes, kWeightsTimesTen);
    const QStringList newRows = Rows(path);
    for (const auto &use : std::vector<std::function<void()>>{
             [&] { db->OpenRecordset(QStringLiteral("Parts")); },
             [&] { db->FollowFile(); },
             [&] { rs->MoveFirst(); },
             [&] { db->Execute(QStringLiteral("DELETE FROM Parts")); },
             [&] {
                 rs->Edit();
                 rs->Set(QStringLiteral("Weight"), 0.0);
                 rs->Update();
             },
             [&] { db->BeginTrans(); },
         })
        EXPECT_EQ(ErrorOf(use), dao::Err::FileReplaced);
    EXPECT_EQ(Rows(path), newRows);
}

// Commits of this process's own connections, whatever times they leave, are no replacement: an edit begun before
// them is saved. Another program's file is.
TEST_F(ReplacedFile, ChangesOfThisProcessAreNoReplacementAnotherFileIs)
{
    auto other = dao::Database::Open(path);
    const struct {
        const char *what;
        std::function<void()> change;
        bool replaced;
    } cases[] = {
        {"a statement of its own", [&] { db->Execute(QStringLiteral("UPDATE Parts SET Weight = 1")); }, false},
        {"a transaction of its own",
         [&] {
             db->BeginTrans();
             db->Execute(QStringLiteral("UPDATE Parts SET Weight = 2"));
             db->CommitTrans();
         },
         false},
        {"a transaction rolled back",
         [&] {
             db->BeginTrans();
             db->Execute(QStringLiteral("UPDATE Parts SET Weight = 3"));
             db->Rollback();
         },
         false},
        {"another connection of the process", [&] { other->Execute(QStringLiteral("UPDATE Parts SET Weight = 4")); },
         false},
        {"another program's file copied over it",
         [&] {
             other->Close();
             file_ways::Replace(path, Way::CopiedOver, kWeightsTimesTen);
         },
         true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        auto rs = OnIndex(QStringLiteral("Primary"), {2});
        rs->Edit();
        rs->Set(QStringLiteral("Grp"), QStringLiteral("x"));
        c.change();
        db->FollowFile();
        EXPECT_EQ(ErrorOf([&] { rs->Update(); }), c.replaced ? dao::Err::FileReplaced : 0);
    }
}

} // namespace
