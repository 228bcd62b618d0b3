// The three ways a value is read back (a table recordset, a dynaset, a prepared statement) agree on every
// column kind and every form a value can be stored in; a prepared statement re-run and writing; the table
// version that tells code keeping figures computed from a table when to drop them.
#include "platform/dao/PassingRead.h"
#include "platform/dao/PreparedStatement.h"
#include "platform/dao/Transaction.h"
#include "DaoTestSupport.h"

#include <QStringList>

using daotest::ErrorOf;

namespace {

const char *kSchema = R"(
CREATE TABLE "T" ("id" LONG, "b" BIT, "y" BYTE, "s" SHORT, "l" LONG, "f" SINGLE, "d" DOUBLE, "c" CURRENCY,
                  "t" TEXT(20) COLLATE NOCASE, "m" MEMO COLLATE NOCASE, "dt" DATETIME, "bin" LONGBINARY);
CREATE INDEX "T.id" ON "T" ("id");
CREATE TABLE "U" ("k" LONG);
)";

// Each row stores its values in another form: as the layer writes them, as numbers of the other kind, as
// text in a number column, as Null, as numbers beyond 32 bits.
const char *kRows[] = {
    "INSERT INTO T VALUES (1, -1, 200, -12, 70000, 0.1, 0.1, 1.2345, 'abc', 'long text', '2024-02-29T13:45:00', x'0102')",
    "INSERT INTO T VALUES (2, 0, 0, 0, 0, 0, 0, 0, '', '', NULL, x'')",
    "INSERT INTO T VALUES (3, 1, 7.5, 3.5, 2.5, 3, 4, 5, 12, 13, 'not a date', 'text')",
    "INSERT INTO T VALUES (4, 'Yes', 'x', '1,5', 'abc', '1.5e2', 'zz', '', 'Größe', 'ü', '2024-01-01', 'b')",
    "INSERT INTO T VALUES (5, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL)",
    "INSERT INTO T VALUES (6, 2, 300, 40000, 3000000000, 1e20, -1e300, 1e20, 'RPM       ', 'N-m', 0, 0)",
};

const QStringList kColumns = {"b", "y", "s", "l", "f", "d", "c", "t", "m", "dt", "bin"};

class ReadPaths : public ::testing::Test {
protected:
    QTemporaryDir dir;
    std::unique_ptr<dao::Database> db = daotest::MakeDb(dir, QString::fromLatin1(kSchema));

    void SetUp() override
    {
        for (const char *row : kRows)
            db->Execute(QString::fromUtf8(row));
    }
};

// dao::ToDouble of a value, or the error it raises.
struct Number {
    std::optional<double> value;
    int error = 0;
};

Number ToNumber(const dao::Value &v)
{
    Number n;
    n.error = ErrorOf([&] {
        if (!dao::IsNull(v))
            n.value = dao::ToDouble(v);
    });
    return n;
}

TEST_F(ReadPaths, EveryPathHandsBackTheSameValueOfEveryKind)
{
    auto table = db->OpenRecordset(QStringLiteral("T"));
    table->SetIndex(QStringLiteral("id"));
    auto dynaset = db->OpenRecordset(QStringLiteral("SELECT * FROM T ORDER BY id"));
    dao::PreparedStatement prepared(*db, QStringLiteral("SELECT %1 FROM T WHERE id = ?").arg(kColumns.join(", ")));

    for (int id = 1; id <= static_cast<int>(std::size(kRows)); ++id, dynaset->MoveNext()) {
        table->Seek(QStringLiteral("="), {id});
        ASSERT_FALSE(table->NoMatch());
        prepared.Run({id});
        ASSERT_TRUE(prepared.Next());
        for (int c = 0; c < kColumns.size(); ++c) {
            SCOPED_TRACE(QStringLiteral("row %1, column %2").arg(id).arg(kColumns[c]).toStdString());
            const dao::Value expected = table->Get(kColumns[c]);
            for (const dao::Value &read : {dynaset->Get(kColumns[c]), prepared.Get(c)}) {
                EXPECT_EQ(read.isValid(), expected.isValid());
                EXPECT_EQ(read.typeId(), expected.typeId()) << read.typeName() << " / " << expected.typeName();
                EXPECT_EQ(read, expected);
            }
            // Number gives what ToDouble gives, and raises what it raises.
            const Number wanted = ToNumber(expected);
            Number got;
            got.error = ErrorOf([&] { got.value = prepared.Number(c); });
            EXPECT_EQ(got.error, wanted.error);
            if (!wanted.error) {
                EXPECT_EQ(got.value, wanted.value);
            }
        }
        EXPECT_FALSE(prepared.Next());
    }
}

TEST_F(ReadPaths, ADynasetKeepsWhatItsRowsAreGivenOfEveryKind)
{
    auto dynaset = db->OpenRecordset(QStringLiteral("SELECT * FROM T WHERE id = 5"));
    const QVariantMap values = {{"b", true},
                                {"s", QVariant::fromValue<short>(-7)},
                                {"l", 123456},
                                {"f", 2.5f},
                                {"d", 0.125},
                                {"t", QStringLiteral("Größe")},
                                {"dt", QDateTime(QDate(2023, 5, 6), QTime(7, 8))},
                                {"bin", QByteArray("\x00\x01", 2)}};
    dynaset->Edit();
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        dynaset->Set(it.key(), it.value());
    dynaset->Update();
    // A text given again takes the place of the first one; Null takes any kind's place.
    dynaset->Edit();
    dynaset->Set(QStringLiteral("t"), QStringLiteral("second"));
    dynaset->Set(QStringLiteral("d"), QVariant());
    dynaset->Update();

    auto table = db->OpenRecordset(QStringLiteral("T"));
    table->SetIndex(QStringLiteral("id"));
    table->Seek(QStringLiteral("="), {5});
    for (const QString &column : kColumns) {
        SCOPED_TRACE(column.toStdString());
        EXPECT_EQ(dynaset->Get(column), table->Get(column));
        EXPECT_EQ(dynaset->Get(column).typeId(), table->Get(column).typeId());
    }
    EXPECT_EQ(dynaset->Get(QStringLiteral("t")).toString(), QStringLiteral("second"));
    EXPECT_FALSE(dynaset->Get(QStringLiteral("d")).isValid());
}

TEST_F(ReadPaths, APreparedStatementRunsAgainWithNewParametersAndSeesEveryChange)
{
    dao::PreparedStatement byType(*db, QStringLiteral("SELECT id FROM T WHERE y = ? ORDER BY id"));
    const auto ids = [&](const QVariant &y) {
        QList<int> found;
        byType.Run({y});
        while (byType.Next())
            found << byType.Get(0).toInt();
        return found;
    };
    EXPECT_EQ(ids(0), QList<int>{2});
    EXPECT_EQ(ids(200), QList<int>{1});
    db->Execute(QStringLiteral("UPDATE T SET y = 0 WHERE id = 1"));
    EXPECT_EQ(ids(0), (QList<int>{1, 2}));

    // A write through a prepared statement reaches the recordsets as Execute's do.
    auto table = db->OpenRecordset(QStringLiteral("T"));
    table->SetIndex(QStringLiteral("id"));
    table->Seek(QStringLiteral("="), {2});
    auto dynaset = db->OpenRecordset(QStringLiteral("SELECT * FROM T WHERE id = 2"));
    ASSERT_EQ(dynaset->Get(QStringLiteral("f")).toFloat(), 0.0f);
    dao::PreparedStatement update(*db, QStringLiteral("UPDATE T SET f = ? WHERE id = ?"));
    update.Run({1.5f, 2});
    EXPECT_EQ(update.RecordsAffected(), 1);
    EXPECT_FALSE(update.Next());
    EXPECT_EQ(table->Get(QStringLiteral("f")), QVariant(1.5f));
    EXPECT_EQ(dynaset->Get(QStringLiteral("f")), QVariant(1.5f));
    update.Run({2.5f, 99});
    EXPECT_EQ(update.RecordsAffected(), 0);
}

// Parameters bound without a list store what the same values given as a list store.
TEST_F(ReadPaths, AParameterBoundWithoutAListIsStoredAsTheSameValueInAList)
{
    using dao::BoundValue;
    dao::PreparedStatement update(*db, QStringLiteral("UPDATE T SET f = ?, b = ?, l = ?, d = ? WHERE id = ?"));
    update.Run({0.1f, true, dao::Null(), 2.5f, 1});
    const BoundValue row2[] = {BoundValue::OfSingle(0.1f), BoundValue::OfYesNo(true), BoundValue(),
                               BoundValue::OfSingle(2.5f), BoundValue::OfLong(2)};
    update.RunWith(row2);
    EXPECT_EQ(update.RecordsAffected(), 1);
    const auto stored = [&](int id) {
        dao::PreparedStatement read(
            *db, QStringLiteral("SELECT quote(f), quote(b), quote(l), quote(d) FROM T WHERE id = ?"));
        read.Run({id});
        EXPECT_TRUE(read.Next());
        QStringList values;
        for (int column = 0; column < read.ColumnCount(); ++column)
            values << dao::ToText(read.Get(column));
        return values;
    };
    EXPECT_EQ(stored(2), stored(1));
    EXPECT_EQ(stored(2).at(1), QStringLiteral("-1"));
    const BoundValue row3[] = {BoundValue::OfYesNo(false), BoundValue(), BoundValue(), BoundValue(),
                               BoundValue::OfLong(3)};
    update.RunWith(row3);
    EXPECT_EQ(stored(3), (QStringList{"0", "NULL", "NULL", "NULL"}));

    EXPECT_EQ(ErrorOf([&] { update.RunWith(std::span(row3).first(4)); }), dao::Err::InvalidArgument);
    dao::PreparedStatement read(*db, QStringLiteral("SELECT f FROM T WHERE id = ?"));
    const BoundValue id1[] = {BoundValue::OfLong(1)};
    read.Run({1});
    ASSERT_TRUE(read.Next());
    EXPECT_EQ(ErrorOf([&] { read.RunWith(id1); }), dao::Err::InvalidArgument); // still reading its rows
    read.Finish();
    db->Close();
    EXPECT_EQ(ErrorOf([&] { update.RunWith(row2); }), dao::Err::ObjectClosed);
}

// A read passing through many pages keeps the page cache small while it lasts, nested ones until the
// outermost ends; the cache is large again after it.
TEST_F(ReadPaths, APassingReadKeepsTheDefaultPageCacheUntilTheOutermostEnds)
{
    const auto cacheKiB = [&] {
        dao::PreparedStatement pragma(*db, QStringLiteral("PRAGMA cache_size"));
        pragma.Run();
        EXPECT_TRUE(pragma.Next());
        return -dao::ToLong(pragma.Get(0));
    };
    const int large = cacheKiB();
    EXPECT_GE(large, 16 * 1024);
    {
        const dao::PassingRead outer(*db);
        {
            const dao::PassingRead inner(*db);
            EXPECT_EQ(cacheKiB(), 2000);
        }
        EXPECT_EQ(cacheKiB(), 2000);
    }
    EXPECT_EQ(cacheKiB(), large);
}

// Many rows written in one transaction, each through the same statement: another connection's commit made
// before the transaction's first write is seen by the recordsets, every row written is seen as it is written,
// and a commit of the other connection after the transaction is seen again.
TEST_F(ReadPaths, ATransactionWritingRowAfterRowSeesWhatOthersCommittedBeforeIt)
{
    auto table = db->OpenRecordset(QStringLiteral("T"));
    table->SetIndex(QStringLiteral("id"));
    table->Seek(QStringLiteral("="), {1});
    ASSERT_EQ(table->Get(QStringLiteral("l")), QVariant(70000));
    auto second = dao::Database::Open(db->Name());
    dao::PreparedStatement update(*db, QStringLiteral("UPDATE T SET f = ? WHERE id = ?"));
    {
        dao::Transaction tx(*db);
        second->Execute(QStringLiteral("UPDATE T SET l = 33 WHERE id = 1"));
        for (int id = 1; id <= 3; ++id) {
            const dao::BoundValue values[] = {dao::BoundValue::OfSingle(static_cast<float>(id) / 2),
                                              dao::BoundValue::OfLong(id)};
            update.RunWith(values);
            table->Seek(QStringLiteral("="), {id});
            EXPECT_EQ(table->Get(QStringLiteral("f")), QVariant(static_cast<float>(id) / 2)) << id;
        }
        table->Seek(QStringLiteral("="), {1});
        EXPECT_EQ(table->Get(QStringLiteral("l")), QVariant(33));
        tx.Commit();
    }
    second->Execute(QStringLiteral("UPDATE T SET l = 44 WHERE id = 1"));
    table->Seek(QStringLiteral("="), {1});
    EXPECT_EQ(table->Get(QStringLiteral("l")), QVariant(44));
}

TEST_F(ReadPaths, APreparedStatementRefusesWhatItCannotDo)
{
    EXPECT_EQ(ErrorOf([&] { dao::PreparedStatement(*db, QStringLiteral("DROP TABLE T")); }),
              dao::Err::OperationNotSupported);
    EXPECT_EQ(ErrorOf([&] { dao::PreparedStatement(*db, QStringLiteral("SELECT 1; DELETE FROM T")); }),
              dao::Err::CharactersAfterEnd);
    dao::PreparedStatement select(*db, QStringLiteral("SELECT id FROM T WHERE id = ?"));
    EXPECT_EQ(ErrorOf([&] { select.Run({1, 2}); }), dao::Err::InvalidArgument);
    select.Run({1});
    EXPECT_EQ(ErrorOf([&] { select.Get(0); }), dao::Err::NoCurrentRecord); // before the first Next
    ASSERT_TRUE(select.Next());
    EXPECT_EQ(ErrorOf([&] { select.Get(1); }), dao::Err::ItemNotFound);
    db->Close();
    EXPECT_EQ(ErrorOf([&] { select.Get(0); }), dao::Err::ObjectClosed);
    EXPECT_EQ(ErrorOf([&] { select.Run({1}); }), dao::Err::ObjectClosed);
}

TEST_F(ReadPaths, TheTableVersionChangesWithEveryWriteAndOnlyThen)
{
    const quint64 start = db->TableVersion(QStringLiteral("T"));
    EXPECT_EQ(db->TableVersion(QStringLiteral("t")), start); // names ignore case
    auto table = db->OpenRecordset(QStringLiteral("T"));
    auto dynaset = db->OpenRecordset(QStringLiteral("SELECT * FROM T"));
    dao::PreparedStatement select(*db, QStringLiteral("SELECT * FROM T"));
    select.Run();
    while (select.Next()) {
    }
    table->MoveLast();
    EXPECT_EQ(db->TableVersion(QStringLiteral("T")), start) << "reading changes nothing";

    quint64 seen = start;
    const auto changed = [&](const char *what) {
        const quint64 now = db->TableVersion(QStringLiteral("T"));
        EXPECT_NE(now, seen) << what;
        seen = now;
    };
    table->Edit();
    table->Set(QStringLiteral("f"), 9.0f);
    table->Update();
    changed("a recordset's update");
    db->Execute(QStringLiteral("DELETE FROM T WHERE id = 6"));
    changed("Execute");
    dao::PreparedStatement(*db, QStringLiteral("INSERT INTO T (id) VALUES (7)")).Run();
    changed("a prepared statement");
    // A rollback moves the tables whose rows it undid, and no other.
    db->Execute(QStringLiteral("INSERT INTO U (k) VALUES (0)"));
    EXPECT_EQ(db->TableVersion(QStringLiteral("T")), seen) << "another table's write";
    {
        dao::Transaction tx(*db);
        db->Execute(QStringLiteral("UPDATE U SET k = 1"));
    }
    EXPECT_EQ(db->TableVersion(QStringLiteral("T")), seen) << "a rollback of another table's write";
    {
        dao::Transaction tx(*db);
        db->Execute(QStringLiteral("UPDATE T SET f = 8 WHERE id = 1"));
        seen = db->TableVersion(QStringLiteral("T"));
    }
    changed("a rollback");
    {
        dao::UnkeptChanges outer(*db);
        {
            dao::Transaction inner(*db);
            db->Execute(QStringLiteral("UPDATE T SET s = 2 WHERE id = 1"));
            inner.Commit();
        }
        seen = db->TableVersion(QStringLiteral("T"));
        {
            dao::UnkeptChanges undoneInside(*db);
            db->Execute(QStringLiteral("UPDATE U SET k = 2"));
        }
        EXPECT_EQ(db->TableVersion(QStringLiteral("T")), seen) << "a rollback inside of another table's write";
    }
    changed("a rollback of a write its committed inner level made");
    {
        dao::Transaction tx(*db);
        db->Execute(QStringLiteral("DELETE FROM U")); // all at once: the update hook is not told of the row
        seen = db->TableVersion(QStringLiteral("T"));
    }
    changed("a rollback of a write whose tables are not known");

    // Another connection's commit is seen as recordsets see it.
    auto second = dao::Database::Open(db->Name());
    second->Execute(QStringLiteral("UPDATE T SET s = 1 WHERE id = 1"));
    changed("another connection");

    // Another file never gives the same number.
    QTemporaryDir otherDir;
    auto another = daotest::MakeDb(otherDir, QString::fromLatin1(kSchema));
    EXPECT_NE(another->TableVersion(QStringLiteral("T")), db->TableVersion(QStringLiteral("T")));
    EXPECT_EQ(ErrorOf([&] { db->TableVersion(QStringLiteral("Nowhere")); }), dao::Err::TableNotFound);
}

} // namespace
