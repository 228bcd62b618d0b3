// Table recordsets: index order, Seek, moves, edits and how they stay live.
#include "platform/dao/Transaction.h"
#include "DaoTestSupport.h"

#include <functional>
#include <string>

using daotest::ErrorOf;

namespace {

// Checks the rows, positions and errors a table recordset gives after seeks, moves, edits and
// transactions, mostly against this small database. A test opens a recordset on a table, usually
// sets an index, changes data through the recordset, SQL or a second connection, then reads what
// the recordset shows. Errors are caught with ErrorOf and compared as numbers. Walk reads a whole
// table in the current order and leaves the recordset past its last row, so checks on the current
// row have to come before it. Systems is filled in the order 10, 30, 20, which keeps insertion
// order and index order apart.
const char *kConversionsSchema = R"(
CREATE TABLE "Conversions" ("UnitsFrom" TEXT(10) COLLATE NOCASE, "UnitsTo" TEXT(10) COLLATE NOCASE, "xfactor" DOUBLE);
CREATE INDEX "Conversions.UnitsFrom" ON "Conversions" ("UnitsFrom");
CREATE TABLE "Systems" ("SystemID" LONG NOT NULL, "SystemName" TEXT(70) COLLATE NOCASE, "sngRatioTp" SINGLE,
                        "logMarratSvTp" BIT, "IntSortOrder" SHORT);
CREATE UNIQUE INDEX "Systems.Primary" ON "Systems" ("SystemID");
CREATE TABLE "Actuators" ("lngActuatorID" COUNTER, "strModelNumber" TEXT(20) COLLATE NOCASE);
CREATE INDEX "Actuators.lngActuatorID" ON "Actuators" ("lngActuatorID");
CREATE TABLE "Empty" ("ID" LONG);
CREATE INDEX "Empty.ID" ON "Empty" ("ID");
INSERT INTO "Conversions" VALUES ('RPM       ', 'rev/s     ', 0.0166666);
INSERT INTO "Conversions" VALUES ('N-m       ', 'oz-in     ', 141.6);
INSERT INTO "Conversions" VALUES ('RPM       ', 'rad/s     ', 0.10472);
INSERT INTO "Conversions" VALUES ('mm        ', 'm         ', 0.001);
INSERT INTO "Conversions" VALUES ('N-m       ', 'lb-ft     ', 0.7376);
INSERT INTO "Systems" VALUES (10, 'Ten', 1.5, 1, 3);
INSERT INTO "Systems" VALUES (30, 'Thirty', 2.5, 0, 1);
INSERT INTO "Systems" VALUES (20, 'Twenty', 0.5, 0, 2);
)";

// GoogleTest builds a new fixture object for every test, so the edits one test makes are not there
// for the next.
class TableRecordset : public ::testing::Test {
protected:
    // Declared before db because members are built in this order and destroyed in reverse: the
    // directory exists when MakeDb runs and is removed only after the Database is gone.
    QTemporaryDir dir;
    std::unique_ptr<dao::Database> db = daotest::MakeDb(dir, QString::fromLatin1(kConversionsSchema));

    // Sets the index before the recordset is used, since Seek without one raises NoIndexSet. An
    // index is named without its table: "Primary" here is "Systems.Primary" in the schema.
    std::unique_ptr<dao::Recordset> Open(const QString &table, const QString &index)
    {
        auto rs = db->OpenRecordset(table);
        rs->SetIndex(index);
        return rs;
    }

    // Collects one field from the first row to the last in the recordset's present order. The
    // recordset ends at Eof, so a caller needs a seek or a move before it reads a row again.
    static QStringList Walk(dao::Recordset &rs, const QString &field)
    {
        QStringList out;
        // MoveFirst raises NoCurrentRecord on an empty table, so the count is asked first and an
        // empty list returned.
        if (rs.RecordCount() == 0)
            return out;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
            out << rs.Get(field).toString();
        return out;
    }
};

TEST_F(TableRecordset, IndexOrderKeepsInsertionOrderForEqualKeysAndIgnoresCase)
{
    auto rs = Open("Conversions", "UnitsFrom");
    // Ignoring case, mm sorts before N-m and RPM; compared byte by byte it would come last, as
    // lower-case letters follow capitals. Within N-m, oz-in was inserted before lb-ft, and within
    // RPM, rev/s before rad/s.
    EXPECT_EQ(Walk(*rs, "UnitsTo"),
              (QStringList{"m         ", "oz-in     ", "lb-ft     ", "rev/s     ", "rad/s     "}));
}

TEST_F(TableRecordset, SeekComparisons)
{
    struct Case {
        const char *cmp;
        QVariantList keys;
        bool noMatch;
        // Read only when noMatch is false; the 0 in the other cases is a filler.
        int systemId;
    };
    // With keys 10, 20 and 30, ">= 21" goes up to 30 and "<= 29" comes down to 20, while "= 25"
    // finds nothing. The text "30" is accepted for a LONG key because it converts to a number;
    // BadSeeksAreErrors has the text that does not.
    const Case cases[] = {
        {"=", {20}, false, 20}, {"=", {25}, true, 0}, {">=", {20}, false, 20},  {">=", {21}, false, 30},
        {">", {20}, false, 30}, {">", {30}, true, 0}, {"<=", {20}, false, 20},  {"<=", {29}, false, 20},
        {"<", {20}, false, 10}, {"<", {10}, true, 0}, {"=", {"30"}, false, 30}, {"<=", {1000}, false, 30},
    };
    // One recordset serves all the cases, so a seek also has to work from wherever the one before
    // it ended, including after a seek without a match.
    auto rs = Open("Systems", "Primary");
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.cmp, c.keys.first().toString()).toStdString());
        rs->Seek(c.cmp, c.keys);
        EXPECT_EQ(rs->NoMatch(), c.noMatch);
        if (c.noMatch) {
            // A failed seek leaves no current row, not the row that was current before it, so
            // reading a field raises an error.
            EXPECT_EQ(ErrorOf([&] { rs->Get("SystemID"); }), dao::Err::NoCurrentRecord);
            EXPECT_TRUE(rs->Eof());
        } else {
            EXPECT_EQ(rs->Get("SystemID").toInt(), c.systemId);
        }
    }
}

// A seek lands where the index order puts it: Null before every number, equal keys in the order they were
// added, fewer keys than the index has comparing its first parts. Each seek is the first use of its recordset,
// which finds the row in the file; the position is then counted in the whole index.
TEST(TableRecordsetSeek, LandsWhereTheIndexOrderSaysAmongNullsAndEqualKeys)
{
    QTemporaryDir dir;
    // A and B repeat and hold Nulls, so neither can name a row; Tag is different in each row and
    // tells which one a seek reached.
    auto db = daotest::MakeDb(dir, QStringLiteral(R"(
CREATE TABLE "Pairs" ("A" LONG, "B" DOUBLE, "Tag" TEXT(5));
CREATE INDEX "Pairs.AB" ON "Pairs" ("A", "B");
INSERT INTO "Pairs" VALUES (2, 1.5, 'p'), (NULL, 7, 'q'), (2, NULL, 'r'), (1, 3, 's'), (2, 1.5, 't'), (3, 0, 'u'),
                           (NULL, NULL, 'v'), (2, 4, 'w');
)"));
    // Index order: v (Null, Null), q (Null, 7), s (1, 3), r (2, Null), p (2, 1.5), t (2, 1.5), w (2, 4), u (3, 0).
    const QVariant null;
    // One key compares A alone: "= 2" takes the first of the four rows with A = 2, r at position
    // 3, and "> 2" passes all four to reach u at 7. With both parts, "<= 2, 1.5" takes the last of
    // the equal rows, t at 5, not p at 4. Null counts as a key that equals Null, so "= Null" finds
    // v, and "< 2, Null" goes back to s because nothing with A = 2 sorts below Null.
    const struct {
        const char *cmp;
        QVariantList keys;
        const char *tag; // nullptr: no match
        // Counted from zero in index order; the -1 of a case without a match is not compared.
        int position;
    } cases[] = {
        // clang-format off
        {"=",   {2},         "r",     3},
        {"=",   {2, 1.5},    "p",     4},
        {"<=",  {2, 1.5},    "t",     5},
        {"<",   {2, 1.5},    "r",     3},
        {"<",   {2},         "s",     2},
        {">",   {2},         "u",     7},
        {">=",  {2, 2},      "w",     6},
        {">",   {2, 1.5},    "w",     6},
        {"=",   {null},      "v",     0},
        {"=",   {null, 7},   "q",     1},
        {">=",  {null},      "v",     0},
        {">",   {null},      "s",     2},
        {"<=",  {null},      "q",     1},
        {"<",   {1},         "q",     1},
        {"<=",  {0},         "q",     1},
        {"<",   {2, null},   "s",     2},
        {"<=",  {2, null},   "r",     3},
        {">",   {2, null},   "p",     4},
        {">=",  {2, null},   "r",     3},
        {"=",   {2, 9},      nullptr, -1},
        {"<",   {null},      nullptr, -1},
        {">",   {3},         nullptr, -1},
        {">=",  {3, 0.5},    nullptr, -1},
        // clang-format on
    };
    for (const auto &c : cases) {
        QStringList keys;
        // A null QVariant turns into an empty string, so it is spelled out to keep the trace
        // readable.
        for (const QVariant &k : c.keys)
            keys << (k.isNull() ? QStringLiteral("Null") : k.toString());
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.cmp, keys.join(QLatin1String(", "))).toStdString());
        auto rs = db->OpenRecordset("Pairs");
        rs->SetIndex("AB");
        rs->Seek(c.cmp, c.keys);
        EXPECT_EQ(rs->NoMatch(), c.tag == nullptr);
        if (c.tag) {
            EXPECT_EQ(rs->Get("Tag").toString(), c.tag);
            EXPECT_FALSE(rs->Eof() || rs->Bof());
            EXPECT_EQ(rs->AbsolutePosition(), c.position);
        } else {
            EXPECT_TRUE(rs->Eof());
            EXPECT_FALSE(rs->Bof());
            EXPECT_EQ(ErrorOf([&] { rs->Get("Tag"); }), dao::Err::NoCurrentRecord);
            // Whatever comparison failed, the recordset stands after the last row, so one step
            // back reads u. That holds for "< Null" too, although the place it asks for lies
            // before the first row.
            rs->MovePrevious();
            EXPECT_EQ(rs->Get("Tag").toString(), "u");
        }
    }
}

TEST_F(TableRecordset, TextSeekIgnoresCaseWhileTheValueReadBackIsExact)
{
    auto rs = Open("Conversions", "UnitsFrom");
    rs->Seek("=", {"rpm       "});
    ASSERT_FALSE(rs->NoMatch());
    // The found row is the first "RPM" row in insertion order, and reads back as stored.
    EXPECT_EQ(rs->Get("UnitsFrom").toString(), "RPM       ");
    EXPECT_EQ(rs->Get("UnitsTo").toString(), "rev/s     ");
    // QString compares with regard to case, so this shows that the column's NOCASE collation
    // affects the search and not the value returned.
    EXPECT_NE(rs->Get("UnitsFrom").toString(), QStringLiteral("rpm       "));
}

TEST_F(TableRecordset, BadSeeksAreErrors)
{
    // Opened without SetIndex, so there is no key order to seek in.
    auto plain = db->OpenRecordset("Systems");
    EXPECT_EQ(ErrorOf([&] { plain->Seek("=", {10}); }), dao::Err::NoIndexSet);
    auto rs = Open("Systems", "Primary");
    EXPECT_EQ(ErrorOf([&] { rs->Seek("==", {10}); }), dao::Err::InvalidArgument);
    // The Primary index has a single column, so a second key has nothing to be compared with.
    // Fewer keys than columns are allowed, as the seeks on Pairs show.
    EXPECT_EQ(ErrorOf([&] { rs->Seek("=", {10, 11}); }), dao::Err::InvalidArgument);
    EXPECT_EQ(ErrorOf([&] { rs->Seek("=", {"ten"}); }), dao::Err::TypeMismatch);
    EXPECT_EQ(ErrorOf([&] { rs->SetIndex("NoSuchIndex"); }), dao::Err::ItemNotFound);
}

TEST_F(TableRecordset, EmptyTableIsAtBofAndEofWithNoCurrentRow)
{
    auto rs = Open("Empty", "ID");
    EXPECT_TRUE(rs->Bof());
    EXPECT_TRUE(rs->Eof());
    EXPECT_EQ(rs->RecordCount(), 0);
    EXPECT_EQ(ErrorOf([&] { rs->Get("ID"); }), dao::Err::NoCurrentRecord);
    EXPECT_EQ(ErrorOf([&] { rs->MoveFirst(); }), dao::Err::NoCurrentRecord);
    // With rows, the first MoveNext past the last one is allowed and gives Eof. An empty table is
    // already at Eof, so here the first move fails.
    EXPECT_EQ(ErrorOf([&] { rs->MoveNext(); }), dao::Err::NoCurrentRecord);
    EXPECT_EQ(ErrorOf([&] { rs->Edit(); }), dao::Err::NoCurrentRecord);
}

TEST_F(TableRecordset, MovingPastTheEndsGivesBofEofThenErrors)
{
    auto rs = Open("Systems", "Primary");
    rs->MoveLast();
    EXPECT_EQ(rs->Get("SystemID").toInt(), 30);
    rs->MoveNext();
    EXPECT_TRUE(rs->Eof());
    EXPECT_FALSE(rs->Bof());
    // Only one step past the end is allowed. The refused move leaves the position as it was, so
    // the MovePrevious below comes back to 30 and not to 20.
    EXPECT_EQ(ErrorOf([&] { rs->MoveNext(); }), dao::Err::NoCurrentRecord);
    rs->MovePrevious();
    EXPECT_EQ(rs->Get("SystemID").toInt(), 30);
    rs->MoveFirst();
    // The start mirrors the end: the first step before the first row gives Bof, the second raises
    // an error.
    rs->MovePrevious();
    EXPECT_TRUE(rs->Bof());
    EXPECT_EQ(ErrorOf([&] { rs->MovePrevious(); }), dao::Err::NoCurrentRecord);
}

TEST_F(TableRecordset, DeleteThenMoveNextReachesTheFollowingRow)
{
    auto rs = Open("Conversions", "UnitsFrom");
    rs->Seek("=", {"N-m       "});
    ASSERT_EQ(rs->Get("UnitsTo").toString(), "oz-in     ");
    rs->Delete();
    // Delete does not move on by itself. The recordset stays where the row was, and reading there
    // raises RecordDeleted until the next move.
    EXPECT_EQ(ErrorOf([&] { rs->Get("UnitsTo"); }), dao::Err::RecordDeleted);
    // Goes on from the place of the deleted row, so the second N-m row comes next and none is
    // skipped.
    rs->MoveNext();
    EXPECT_EQ(rs->Get("UnitsTo").toString(), "lb-ft     ");
    EXPECT_EQ(rs->RecordCount(), 4);
    // The last row in index order is RPM with rad/s. Nothing follows it once it is deleted, so
    // MoveNext gives Eof and no error.
    rs->MoveLast();
    rs->Delete();
    rs->MoveNext();
    EXPECT_TRUE(rs->Eof());
}

TEST_F(TableRecordset, EditUpdateWritesAndKeepsThePosition)
{
    auto rs = Open("Systems", "Primary");
    rs->Seek("=", {20});
    rs->Edit();
    rs->Set("sngRatioTp", 0.1);
    rs->Set("SystemName", "Renamed");
    EXPECT_EQ(rs->Get("SystemName").toString(), "Renamed"); // the pending edit reads back
    rs->Update();
    EXPECT_EQ(rs->Get("SystemID").toInt(), 20);
    // LastModified names the row the last Update wrote. After an Edit that is the current row;
    // after AddNew it is not, as the counter test shows.
    EXPECT_EQ(rs->LastModified(), rs->Bookmark());
    // Reads through a separate snapshot, so values held only in the edited recordset would not
    // pass.
    auto other = db->OpenRecordset("SELECT sngRatioTp, SystemName FROM Systems WHERE SystemID = 20",
                                   dao::RecordsetType::Snapshot);
    EXPECT_EQ(other->Get("SystemName").toString(), "Renamed");
    // The column is SINGLE, so both sides are compared as floats: 0.1 rounded to a float and
    // widened again is about 0.1000000015, which is not equal to the double 0.1.
    EXPECT_EQ(other->Get("sngRatioTp").toFloat(), 0.1f);
}

TEST_F(TableRecordset, CancelUpdateAndMovesDropThePendingEdit)
{
    auto rs = Open("Systems", "Primary");
    rs->Seek("=", {10});
    rs->Edit();
    rs->Set("SystemName", "Lost");
    rs->CancelUpdate();
    EXPECT_EQ(rs->Get("SystemName").toString(), "Ten");
    rs->Edit();
    rs->Set("SystemName", "Lost too");
    // Leaving the row without Update drops the edit silently. Coming back shows the stored name,
    // and the recordset is no longer in edit mode, so both Update and Set are refused below.
    rs->MoveNext();
    rs->MovePrevious();
    EXPECT_EQ(rs->Get("SystemName").toString(), "Ten");
    EXPECT_EQ(ErrorOf([&] { rs->Update(); }), dao::Err::UpdateWithoutEdit);
    EXPECT_EQ(ErrorOf([&] { rs->Set("SystemName", "x"); }), dao::Err::UpdateWithoutEdit);
}

TEST_F(TableRecordset, ChangingTheKeyMovesTheRowInIndexOrder)
{
    auto rs = Open("Systems", "Primary");
    rs->Seek("=", {10});
    rs->Edit();
    rs->Set("SystemID", 40);
    rs->Update();
    // The recordset stays on the edited row at its new place. With 40 as the largest key that is
    // the end of the index, so the next move gives Eof, not 20, which followed the old key.
    EXPECT_EQ(rs->Get("SystemID").toInt(), 40);
    rs->MoveNext();
    EXPECT_TRUE(rs->Eof());
    EXPECT_EQ(Walk(*rs, "SystemID"), (QStringList{"20", "30", "40"}));
}

TEST_F(TableRecordset, UniqueIndexRefusesADuplicateAndLeavesTheTableAlone)
{
    auto rs = Open("Systems", "Primary");
    rs->AddNew();
    rs->Set("SystemID", 20);
    EXPECT_EQ(ErrorOf([&] { rs->Update(); }), dao::Err::DuplicateKey);
    // The refused Update adds nothing, so the count is still the three rows of the schema.
    EXPECT_EQ(rs->RecordCount(), 3);
}

TEST_F(TableRecordset, AddNewNumbersCounterColumnsAndKeepsTheCurrentRow)
{
    auto rs = Open("Actuators", "lngActuatorID");
    // Update fills the counter column when it was not set. In the empty table these two rows get 1
    // and 2.
    for (const char *model : {"A-1", "A-2"}) {
        rs->AddNew();
        rs->Set("strModelNumber", model);
        rs->Update();
    }
    // An explicit number is kept; the next automatic one follows the largest.
    rs->AddNew();
    // The index on the counter column is not unique, so a second 2 is accepted. The largest number
    // is still 2, so A-3 gets 3; a number taken from the count of rows would be 4.
    rs->Set("lngActuatorID", 2);
    rs->Set("strModelNumber", "dup");
    rs->Update();
    rs->AddNew();
    rs->Set("strModelNumber", "A-3");
    rs->Update();
    // Update after AddNew does not move to the new row, so its bookmark is the way to reach it.
    rs->SetBookmark(rs->LastModified());
    EXPECT_EQ(rs->Get("lngActuatorID").toInt(), 3);
    EXPECT_EQ(rs->Get("strModelNumber").toString(), "A-3");
    // A-2 and dup share the number 2 and come in the order they were added.
    EXPECT_EQ(Walk(*rs, "strModelNumber"), (QStringList{"A-1", "A-2", "dup", "A-3"}));

    rs->MoveFirst();
    rs->AddNew();
    rs->Set("strModelNumber", "A-4");
    rs->Update();
    EXPECT_EQ(rs->Get("strModelNumber").toString(), "A-1");
}

TEST_F(TableRecordset, SeesRowsChangedThroughOtherPaths)
{
    auto rs = Open("Systems", "Primary");
    rs->Seek("=", {20});
    // A second recordset on the same Database: its Update has to reach rs, which already stands on
    // that row, without a new seek.
    auto other = Open("Systems", "Primary");
    other->Seek("=", {20});
    other->Edit();
    other->Set("SystemName", "Changed");
    other->Update();
    EXPECT_EQ(rs->Get("SystemName").toString(), "Changed");

    // SQL run on the database bypasses the recordset, yet the new key is found at once and takes
    // its place between 20 and 30.
    db->Execute("INSERT INTO Systems (SystemID, SystemName) VALUES (?, ?)", {25, "New"});
    rs->Seek("=", {25});
    EXPECT_FALSE(rs->NoMatch());
    rs->MoveNext();
    EXPECT_EQ(rs->Get("SystemID").toInt(), 30);

    db->Execute("UPDATE Systems SET SystemID = 5 WHERE SystemID = 30");
    EXPECT_EQ(Walk(*rs, "SystemID"), (QStringList{"5", "10", "20", "25"}));

    db->Execute("DELETE FROM Systems");
    EXPECT_EQ(rs->RecordCount(), 0);
    // Seeking in a table that has become empty is a plain miss and raises nothing, unlike
    // MoveFirst there.
    rs->Seek("=", {5});
    EXPECT_TRUE(rs->NoMatch());
}

// A recordset that sought a row stands on it until its first move, whatever happens to the row meanwhile; the
// move then goes on from where the row stands in the index now, or from where a deleted row stood.
TEST_F(TableRecordset, ASoughtRowIsFollowedUntilTheFirstMove)
{
    using Change = std::function<void(dao::Database &, dao::Recordset &)>;
    // The recordset stands on 20 among 10, 20 and 30 when the change is made. The number 3167 is
    // the error a read raises on a deleted row, checked elsewhere as RecordDeleted. The next row
    // shows which place the recordset kept: 30 follows the old key 20, while 10 follows a key
    // changed to 5.
    const struct {
        const char *what;
        Change change;
        const char *read; // SystemID, or the error reading it raises; nullptr: either
        bool standsOnRow;
        const char *next; // SystemID after MoveNext, or EOF
    } cases[] = {
        {"nothing", [](dao::Database &, dao::Recordset &) {}, "20", true, "30"},
        {"deleted through it", [](dao::Database &, dao::Recordset &rs) { rs.Delete(); }, "error 3167", false, "30"},
        {"deleted elsewhere",
         [](dao::Database &db, dao::Recordset &) { db.Execute("DELETE FROM Systems WHERE SystemID = 20"); },
         "error 3167", false, "30"},
        {"deleted and its rowid given to a row added",
         [](dao::Database &db, dao::Recordset &rs) {
             // SQLite normally gives a new row the largest rowid plus one. Row 20 was inserted
             // last, so deleting it frees the largest rowid and the row with key 35 takes it. The
             // recordset must still report its own row as deleted and not show 35.
             const qint64 rowid = rs.Bookmark();
             db.Execute("DELETE FROM Systems WHERE SystemID = 20");
             db.Execute("INSERT INTO Systems (SystemID) VALUES (35)");
             auto added = db.OpenRecordset("SELECT rowid FROM Systems WHERE SystemID = 35",
                                           dao::RecordsetType::Snapshot);
             ASSERT_EQ(added->Get(0).toLongLong(), rowid) << "the rowid taken again";
         },
         "error 3167", false, "30"},
        // Seen at the next move: a read before it may show the row as the seek read it.
        {"deleted by another connection",
         [](dao::Database &db, dao::Recordset &) {
             // The temporary database object is destroyed at the end of this statement, so the
             // other connection is gone before the checks run.
             dao::Database::Open(db.Name())->Execute("DELETE FROM Systems WHERE SystemID = 20");
         },
         nullptr, true, "30"},
        {"its key changed elsewhere",
         [](dao::Database &db, dao::Recordset &) { db.Execute("UPDATE Systems SET SystemID = 5 WHERE SystemID = 20"); },
         "5", true, "10"},
        {"its key changed elsewhere, its old key sought again",
         [](dao::Database &db, dao::Recordset &rs) {
             db.Execute("UPDATE Systems SET SystemID = 25 WHERE SystemID = 20");
             rs.Seek("=", {20});
             EXPECT_TRUE(rs.NoMatch());
             // The index now holds 10, 25 and 30, so nothing equals 20 and the first key from 20
             // upwards is 25, the same row under its new key.
             rs.Seek(">=", {20});
         },
         "25", true, "30"},
        {"its key changed elsewhere, read, then deleted elsewhere",
         [](dao::Database &db, dao::Recordset &rs) {
             db.Execute("UPDATE Systems SET SystemID = 5 WHERE SystemID = 20");
             // Reading the row takes the recordset along to key 5. When the row is then deleted,
             // the move goes on from 5 to 10, not from the old 20 to 30.
             rs.Get("SystemID");
             db.Execute("DELETE FROM Systems WHERE SystemID = 5");
         },
         "error 3167", false, "10"},
        {"its key changed through it, then deleted through it",
         [](dao::Database &, dao::Recordset &rs) {
             rs.Edit();
             rs.Set("SystemID", 5);
             // This Update moves the current row to key 5, and the Delete below happens there, so
             // the next row is 10.
             rs.Update();
             rs.Delete();
         },
         "error 3167", false, "10"},
        {"a row added through it",
         [](dao::Database &, dao::Recordset &rs) {
             rs.AddNew();
             rs.Set("SystemID", 25);
             // The new row does not become current. Key 25 falls between 20 and 30, so the next
             // move from 20 meets it.
             rs.Update();
         },
         "20", true, "25"},
        {"sought again and again first",
         [](dao::Database &, dao::Recordset &rs) {
             // The seeks alternate between 30 and 10 and end on 10 (i = 199), so the last seek
             // really has to come back to 20.
             for (int i = 0; i < 200; ++i)
                 rs.Seek("=", {i % 2 ? 10 : 30});
             rs.Seek("=", {20});
         },
         "20", true, "30"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case changes the table, so each gets a database of its own.
        QTemporaryDir caseDir;
        auto caseDb = daotest::MakeDb(caseDir, QString::fromLatin1(kConversionsSchema));
        auto rs = caseDb->OpenRecordset("Systems");
        rs->SetIndex("Primary");
        rs->Seek("=", {20});
        c.change(*caseDb, *rs);
        std::string read;
        // ErrorOf gives zero when nothing was raised. The variable read then holds the key;
        // otherwise it is replaced by the error text the table of cases expects.
        if (const std::int32_t error = ErrorOf([&] { read = rs->Get("SystemID").toString().toStdString(); }))
            read = "error " + std::to_string(error);
        if (c.read) {
            EXPECT_EQ(read, c.read);
        }
        EXPECT_EQ(rs->StandsOnRow(), c.standsOnRow);
        // The move has to work from a deleted row too, so it follows the read in every case.
        rs->MoveNext();
        EXPECT_EQ(rs->Eof() ? std::string("EOF") : rs->Get("SystemID").toString().toStdString(), c.next);
    }
}

TEST_F(TableRecordset, SeesCommitsOfAnotherConnection)
{
    // Opened before the other connection writes, so the rows it shows at the end cannot simply
    // come from opening late.
    auto rs = Open("Systems", "Primary");
    auto second = dao::Database::Open(db->Name());
    second->Execute("DELETE FROM Systems WHERE SystemID = 10");
    second->Execute("INSERT INTO Systems (SystemID) VALUES (15)");
    EXPECT_EQ(Walk(*rs, "SystemID"), (QStringList{"15", "20", "30"}));
}

TEST_F(TableRecordset, RollbackRestoresRowsAndTheRecordsetFollows)
{
    auto rs = Open("Systems", "Primary");
    {
        // A Transaction that goes out of scope without Commit is rolled back, so the closing brace
        // of this block does the undoing.
        dao::Transaction tx(*db);
        rs->Seek("=", {30});
        rs->Delete();
        rs->AddNew();
        rs->Set("SystemID", 99);
        rs->Update();
        // Inside the transaction the recordset already shows its own uncommitted changes: 30 is
        // gone and 99 added.
        EXPECT_EQ(Walk(*rs, "SystemID"), (QStringList{"10", "20", "99"}));
    } // not committed
    EXPECT_EQ(Walk(*rs, "SystemID"), (QStringList{"10", "20", "30"}));
    // A key changed and rows added in a committed inner level: a few, and more than a rollback notes one by one.
    for (const int added : {2, 5000}) {
        {
            dao::Transaction tx(*db);
            rs->Seek("=", {20});
            rs->Edit();
            rs->Set("SystemID", 5);
            rs->Update();
            {
                dao::Transaction inner(*db);
                // Generates the keys 1001 to 1000 + added, which are 1001 and 1002 for 2. They all
                // lie above the existing keys and cannot collide with them.
                db->Execute(
                    QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                                   "INSERT INTO Systems (SystemID) SELECT 1000 + i FROM n"),
                    {added});
                // Committing the inner level only passes its rows to the outer one, which is then
                // undone, so these rows have to vanish as well.
                inner.Commit();
            }
            // The edit made 20 into 5, now the smallest key, so the first row is the changed one
            // and the count is 3 + added.
            rs->MoveFirst();
            EXPECT_EQ(rs->Get("SystemID").toInt(), 5);
            EXPECT_EQ(rs->RecordCount(), 3 + added);
        }
        EXPECT_EQ(Walk(*rs, "SystemID"), (QStringList{"10", "20", "30"})) << added;
    }
    {
        dao::Transaction tx(*db);
        rs->Seek("=", {10});
        rs->Edit();
        rs->Set("SystemName", "Kept");
        rs->Update();
        tx.Commit();
    }
    rs->Seek("=", {10});
    EXPECT_EQ(rs->Get("SystemName").toString(), "Kept");
}

TEST_F(TableRecordset, BookmarksReturnToARowAndFailForGoneRows)
{
    auto rs = Open("Systems", "Primary");
    rs->Seek("=", {20});
    // A bookmark is the row's rowid, as the case with the reused rowid confirms, so it names the
    // row wherever the recordset moves.
    const qint64 mark = rs->Bookmark();
    rs->MoveFirst();
    rs->SetBookmark(mark);
    EXPECT_EQ(rs->Get("SystemID").toInt(), 20);
    rs->Delete();
    EXPECT_EQ(ErrorOf([&] { rs->SetBookmark(mark); }), dao::Err::InvalidBookmark);
}

TEST_F(TableRecordset, SettingAnIndexKeepsTheCurrentRow)
{
    auto rs = db->OpenRecordset("Conversions");
    rs->MoveLast(); // insertion order without an index: the last row added
    EXPECT_EQ(rs->Get("UnitsTo").toString(), "lb-ft     ");
    // The row stays current but its neighbours change. It was last in insertion order; by
    // UnitsFrom it is the second N-m row, followed by the first RPM row.
    rs->SetIndex("UnitsFrom");
    EXPECT_EQ(rs->Get("UnitsTo").toString(), "lb-ft     ");
    rs->MoveNext();
    EXPECT_EQ(rs->Get("UnitsTo").toString(), "rev/s     ");
}

// A table recordset reads its rows at its first use: until then it stands on the first row added, and an
// index set at once keeps that row, as does a change made meanwhile through another path.
TEST_F(TableRecordset, ATableOpensOnItsFirstRowAddedWhichAnIndexSetAtOnceKeeps)
{
    auto rs = db->OpenRecordset("Systems");
    const qint64 first = rs->Bookmark();
    rs->SetIndex("Primary");
    EXPECT_EQ(rs->Get("SystemID").toInt(), 10);
    EXPECT_EQ(rs->Bookmark(), first);
    rs->MoveNext();
    EXPECT_EQ(rs->Get("SystemID").toInt(), 20);

    auto later = db->OpenRecordset("Systems");
    db->Execute("INSERT INTO Systems (SystemID, SystemName) VALUES (5, 'Five')");
    later->SetIndex("Primary");
    // Key 5 now comes first in the index, but it was added after this recordset opened, so 10
    // stays current until MoveFirst.
    EXPECT_EQ(later->Get("SystemID").toInt(), 10) << "the row it opened on";
    EXPECT_EQ(later->RecordCount(), 4);
    later->MoveFirst();
    EXPECT_EQ(later->Get("SystemID").toInt(), 5);

    auto gone = db->OpenRecordset("Systems");
    db->Execute("DELETE FROM Systems WHERE SystemID = 10"); // the row it opened on
    gone->SetIndex("Primary");
    // The row was deleted before the recordset read anything, so the error is NoCurrentRecord and
    // not RecordDeleted. MoveNext then starts at the first row of the index, 5.
    EXPECT_EQ(ErrorOf([&] { gone->Get("SystemID"); }), dao::Err::NoCurrentRecord);
    gone->MoveNext();
    EXPECT_EQ(gone->Get("SystemID").toInt(), 5);
}

TEST_F(TableRecordset, FieldsByNameIgnoreCaseAndUnknownNamesAreErrors)
{
    auto rs = Open("Systems", "Primary");
    EXPECT_EQ(rs->Fields("systemname").Value().toString(), "Ten");
    // The lookup ignores case, but the field reports its name as the table spells it.
    EXPECT_EQ(rs->Fields("SYSTEMNAME").Name(), "SystemName");
    EXPECT_EQ(ErrorOf([&] { rs->Fields("Nope"); }), dao::Err::ItemNotFound);
    // FieldIndex answers an unknown name with -1, where Fields raises ItemNotFound.
    EXPECT_EQ(rs->FieldIndex("Nope"), -1);
}

TEST_F(TableRecordset, GetRowsReadsFromTheCurrentRowAndMovesOn)
{
    auto rs = Open("Systems", "Primary");
    const dao::Rows first = rs->GetRows(2);
    ASSERT_EQ(first.RowCount(), 2);
    // The field comes first and the row second: At(0, 1) is SystemID of the second row. The two
    // rows read are behind the recordset now, so 30 is current.
    EXPECT_EQ(first.At(0, 0).toInt(), 10);
    EXPECT_EQ(first.At(0, 1).toInt(), 20);
    EXPECT_EQ(rs->Get("SystemID").toInt(), 30);
    // Asking for more rows than remain is no error: one of the five is left, and the recordset
    // ends at Eof.
    EXPECT_EQ(rs->GetRows(5).RowCount(), 1);
    EXPECT_TRUE(rs->Eof());
}

TEST_F(TableRecordset, ClosingTheDatabaseClosesItsRecordsets)
{
    auto rs = Open("Systems", "Primary");
    db->Close();
    EXPECT_FALSE(rs->IsOpen());
    // The recordset object outlives the closed database, so using it raises ObjectClosed.
    EXPECT_EQ(ErrorOf([&] { rs->MoveNext(); }), dao::Err::ObjectClosed);
    db->Close(); // twice is fine
}

} // namespace
