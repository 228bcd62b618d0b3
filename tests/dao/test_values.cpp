// What a column stores for a value written to it, and the checked conversions of read values.
#include "DaoTestSupport.h"

#include <QLocale>

using daotest::ErrorOf;

namespace {

// The one row has a value in "l" alone, so a column reads Null until a test writes it. "t" is just
// five characters wide, so a sixth character already shows how text is cut.
const char *kValuesSchema = R"(
CREATE TABLE "T" ("b" BIT, "y" BYTE, "s" SHORT, "l" LONG, "f" SINGLE, "d" DOUBLE, "c" CURRENCY,
                  "t" TEXT(5) COLLATE NOCASE, "m" MEMO COLLATE NOCASE, "dt" DATETIME, "bin" LONGBINARY);
INSERT INTO "T" ("l") VALUES (1);
)";

// Swaps the process-wide default locale for the life of the object. The destructor puts the old
// one back even when a failed assertion leaves the test early, so later tests do not inherit the
// foreign decimal sign.
class ScopedLocale {
public:
    explicit ScopedLocale(const QLocale &l) { QLocale::setDefault(l); }
    ~ScopedLocale() { QLocale::setDefault(previous_); }

private:
    // A member initializer runs before the constructor's body, so this copies the default that was
    // in force before setDefault() replaces it.
    QLocale previous_ = QLocale();
};

struct WriteCase {
    const char *field;
    QVariant input;
    QVariant expected; // invalid: Null
    int error;         // expected error number, 0 for none
};

// Members are built in this order and destroyed in reverse: the recordset goes before its
// database, and the database before the folder that holds its file.
class ColumnWrites : public ::testing::Test {
protected:
    QTemporaryDir dir;
    std::unique_ptr<dao::Database> db = daotest::MakeDb(dir, QString::fromLatin1(kValuesSchema));
    std::unique_ptr<dao::Recordset> rs = db->OpenRecordset("T");

    // Set() and Update() run under one ErrorOf(), so a case passes whichever of the two raises the
    // error. The cases of a test edit the same row one after another. After an error the edit is
    // therefore cancelled, so the next case starts with a fresh Edit().
    void Check(const WriteCase &c)
    {
        SCOPED_TRACE(QStringLiteral("%1 <- %2").arg(c.field, c.input.toString()).toStdString());
        rs->Edit();
        const int error = ErrorOf([&] {
            rs->Set(c.field, c.input);
            rs->Update();
        });
        EXPECT_EQ(error, c.error);
        if (error) {
            rs->CancelUpdate();
            return;
        }
        // Read through a fresh recordset: what the file holds, not the edit buffer.
        auto fresh = db->OpenRecordset("T");
        const QVariant stored = fresh->Get(c.field);
        EXPECT_EQ(stored.isValid(), c.expected.isValid());
        if (c.expected.isValid()) {
            // The type is compared by itself because QVariant's equality converts between numeric
            // types: an int 2 would equal a short 2 and hide a wrong type.
            EXPECT_EQ(stored.typeId(), c.expected.typeId()) << stored.typeName();
            EXPECT_EQ(stored, c.expected);
        }
    }
};

TEST_F(ColumnWrites, NumberColumns)
{
    // The expected value also fixes the type read back: short for SHORT, int for BYTE and LONG,
    // float for SINGLE, double for DOUBLE and CURRENCY. Currency keeps four decimals, so 1.23456
    // becomes 1.2346. Range limits are tried on both sides, such as 32767 stored and 32768
    // refused.
    const WriteCase cases[] = {
        {"s", 32767, QVariant::fromValue<short>(32767), 0},
        {"s", 32768, {}, dao::Err::Overflow},
        {"s", -32769, {}, dao::Err::Overflow},
        {"s", 2.5, QVariant::fromValue<short>(2), 0}, // halves to even
        {"s", 3.5, QVariant::fromValue<short>(4), 0},
        {"l", 2147483647.0, 2147483647, 0},
        {"l", 2147483648.0, {}, dao::Err::Overflow},
        {"y", 255, 255, 0},
        {"y", 256, {}, dao::Err::Overflow},
        {"y", -1, {}, dao::Err::Overflow},
        {"f", 0.1, QVariant(0.1f), 0}, // a single holds a 32-bit float
        {"f", 1e39, {}, dao::Err::Overflow},
        {"d", 0.1, QVariant(0.1), 0},
        {"d", std::numeric_limits<double>::infinity(), {}, dao::Err::Overflow},
        {"c", 1.23456, QVariant(1.2346), 0},
        {"l", "12", 12, 0},
        {"l", "abc", {}, dao::Err::TypeMismatch},
        {"f", "1.5", QVariant(1.5f), 0},
        {"f", "  ", {}, 0},                         // blank text is no value
        {"f", "1,000", {}, dao::Err::TypeMismatch}, // no group separators
        {"b", true, QVariant(true), 0},
        {"b", -1, QVariant(true), 0},
        {"b", 0, QVariant(false), 0},
        {"b", "No", QVariant(false), 0},
        {"b", "maybe", {}, dao::Err::TypeMismatch},
        {"l", QVariant(), {}, 0},
    };
    for (const WriteCase &c : cases)
        Check(c);
}

TEST_F(ColumnWrites, TextAndOtherColumns)
{
    // Width is not counted in UTF-16 units. Four letters and the joined emoji pair are 4 + 5 = 9
    // units but five characters, so they fit TEXT(5) whole. The flag after them would be the sixth
    // character and is dropped with both of its code points.
    const WriteCase cases[] = {
        {"t", "abcdefgh", QVariant(QStringLiteral("abcde")), 0}, // cut to the declared width
        // ... counted in the characters a reader sees, and never cut through one: a surrogate pair, a letter with
        // its accent, an emoji sequence each count one, at the end of the width and across it
        {"t", QString::fromUtf8("abcd\U0001F600"), QVariant(QString::fromUtf8("abcd\U0001F600")), 0},
        {"t", QString::fromUtf8("abcd\U0001F600e"), QVariant(QString::fromUtf8("abcd\U0001F600")), 0},
        {"t", QString::fromUtf8("abcde\u0301"), QVariant(QString::fromUtf8("abcde\u0301")), 0},
        {"t", QString::fromUtf8("abcde\u0301f"), QVariant(QString::fromUtf8("abcde\u0301")), 0},
        {"t", QString::fromUtf8("abcd\U0001F469\u200D\U0001F467"),
         QVariant(QString::fromUtf8("abcd\U0001F469\u200D\U0001F467")), 0},
        {"t", QString::fromUtf8("abcd\U0001F469\u200D\U0001F467\U0001F1E9\U0001F1EA"),
         QVariant(QString::fromUtf8("abcd\U0001F469\u200D\U0001F467")), 0},
        {"t", "", QVariant(QString()), 0},
        {"t", 2.5, QVariant(QStringLiteral("2.5")), 0},
        {"t", true, QVariant(QStringLiteral("True")), 0},
        {"m", QString(300, QLatin1Char('x')), QVariant(QString(300, QLatin1Char('x'))), 0},
        {"dt", "2024-02-29T13:45:00", QVariant(QDateTime(QDate(2024, 2, 29), QTime(13, 45))), 0},
        {"dt", "not a date", {}, dao::Err::TypeMismatch},
        {"bin", QByteArray("\x01\x02", 2), QVariant(QByteArray("\x01\x02", 2)), 0},
    };
    for (const WriteCase &c : cases)
        Check(c);
}

TEST_F(ColumnWrites, CommaDecimalUnderACommaLocale)
{
    // Must stand before the checks, since text is converted while they run. "2,5" is first read as
    // 2.5 and then rounded to the even 2, as a number written to a SHORT would be.
    ScopedLocale german(QLocale(QLocale::German, QLocale::Germany));
    const WriteCase cases[] = {
        {"f", "1,5", QVariant(1.5f), 0},
        {"d", "1.5", QVariant(1.5), 0}, // the program's own texts still read
        {"s", "2,5", QVariant::fromValue<short>(2), 0},
    };
    for (const WriteCase &c : cases)
        Check(c);
}

TEST(ValueConversions, CheckedConversionsRaiseTheClassicErrors)
{
    EXPECT_EQ(ErrorOf([] { dao::ToDouble(dao::Null()); }), dao::Err::InvalidUseOfNull);
    EXPECT_EQ(ErrorOf([] { dao::ToLong(QStringLiteral("x")); }), dao::Err::TypeMismatch);
    EXPECT_EQ(ErrorOf([] { dao::ToInteger(40000); }), dao::Err::Overflow);
    EXPECT_EQ(ErrorOf([] { dao::ToSingle(1e300); }), dao::Err::Overflow);
    EXPECT_EQ(dao::ToInteger(QVariant(-2.5)), -2);
    EXPECT_EQ(dao::ToDouble(true), -1.0);
    // The text comes from the float's own precision; widened to a double first, 0.1f would show as
    // 0.10000000149.
    EXPECT_EQ(dao::ToText(QVariant(0.1f)), "0.1");
    EXPECT_EQ(dao::ValueOr(dao::Null(), 7).toInt(), 7);
    // The fallback replaces Null, not zero: a stored 0 stays 0.
    EXPECT_EQ(dao::ValueOr(0, 7).toInt(), 0);
}

TEST(ValueConversions, DeclaredTypesReportTheirCodes)
{
    struct Case {
        const char *declared;
        int type;
        int size;
        int attributes;
    };
    // The names do not map one to one: INTEGER gives the code Long while SHORT gives Integer, and
    // FLOAT is a double while REAL is a single. A TEXT without a width gets 255, and types other
    // than TEXT report size 0.
    const Case cases[] = {
        {"TEXT(20)", dao::FieldType::Text, 20, 0},
        {"text ( 7 )", dao::FieldType::Text, 7, 0},
        {"TEXT", dao::FieldType::Text, 255, 0},
        {"INTEGER", dao::FieldType::Long, 0, 0},
        {"SHORT", dao::FieldType::Integer, 0, 0},
        {"BIT", dao::FieldType::Boolean, 0, 0},
        {"YESNO", dao::FieldType::Boolean, 0, 0},
        {"SINGLE", dao::FieldType::Single, 0, 0},
        {"REAL", dao::FieldType::Single, 0, 0},
        {"FLOAT", dao::FieldType::Double, 0, 0},
        {"COUNTER", dao::FieldType::Long, 0, dao::FieldAttribute::AutoIncrement},
        {"DATETIME", dao::FieldType::Date, 0, 0},
        {"MEMO", dao::FieldType::Memo, 0, 0},
    };
    for (const Case &c : cases) {
        // A new definition for each case, so nothing left by the previous parse can satisfy a
        // check.
        dao::FieldDef f;
        ASSERT_TRUE(dao::ParseDeclaredType(c.declared, &f)) << c.declared;
        EXPECT_EQ(f.Type, c.type) << c.declared;
        EXPECT_EQ(f.Size, c.size) << c.declared;
        EXPECT_EQ(f.Attributes, c.attributes) << c.declared;
    }
    dao::FieldDef f;
    // Refused are an unknown name, a width of 300 for TEXT, and a width on a type that takes none.
    EXPECT_FALSE(dao::ParseDeclaredType("WIDGET", &f));
    EXPECT_FALSE(dao::ParseDeclaredType("TEXT(300)", &f));
    EXPECT_FALSE(dao::ParseDeclaredType("LONG(4)", &f));
}

} // namespace

namespace {

TEST_F(ColumnWrites, YesIsStoredAsMinusOneLikeTheCatalogFiles)
{
    rs->Edit();
    rs->Set("b", true);
    rs->Update();
    // Adding 0 makes the column an expression, so the stored number comes back and not the Boolean
    // made from it.
    auto raw = db->OpenRecordset("SELECT b + 0 AS n FROM T", dao::RecordsetType::Snapshot);
    EXPECT_EQ(raw->Get("n").toInt(), -1);
    // A bound true has to become -1 as well: bound as 1 it would match no row, and the affected
    // count would be 0.
    db->Execute("UPDATE T SET l = 2 WHERE b = ?", {true});
    EXPECT_EQ(db->RecordsAffected(), 1);
    db->Execute("UPDATE T SET l = 3 WHERE b <> 0");
    EXPECT_EQ(db->RecordsAffected(), 1);
}

} // namespace
