/*
 * Converts values between the layer's Value and SQLite's storage, in both directions. On the way
 * in, NormalizeForColumn shapes a value to the column's declared type, or raises, and Bind then
 * hands it to a statement by the kind the variant holds, knowing nothing of the column. On the way
 * out, ReadColumn weighs the stored kind against the declared type and passes the result to a
 * ColumnSink; the overload that returns a Value goes through a sink of its own. No state is kept
 * between calls.
 */
#include "platform/dao/detail/Convert.h"

#include "foundation/text/WholeCharacters.h"
#include "platform/dao/DaoError.h"

#include <QDateTime>
#include <QLocale>

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace dao::detail {
namespace {

[[noreturn]] void RaiseOverflow() { Raise(Err::Overflow, QStringLiteral("Overflow")); }

// Only text can be blank here: a number or a date never counts, whatever its value.
bool IsBlankText(const Value &v) { return v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty(); }

// Takes dates and text only; a number or any other kind raises a type mismatch.
Value ToDate(const Value &v)
{
    if (v.typeId() == QMetaType::QDateTime)
        return v;
    if (v.typeId() == QMetaType::QDate)
        return QDateTime(v.toDate(), QTime(0, 0));
    if (v.typeId() == QMetaType::QString) {
        const QString t = v.toString().trimmed();
        // ISO comes first, so text in the form Bind writes reads the same under every locale.
        // After it come the locale's short date with time, then its short date alone, taken as
        // midnight.
        QDateTime dt = QDateTime::fromString(t, Qt::ISODate);
        if (!dt.isValid())
            dt = QLocale().toDateTime(t, QLocale::ShortFormat);
        if (!dt.isValid()) {
            const QDate d = QLocale().toDate(t, QLocale::ShortFormat);
            if (d.isValid())
                dt = QDateTime(d, QTime(0, 0));
        }
        if (!dt.isValid())
            Raise(Err::TypeMismatch, QStringLiteral("Type mismatch"));
        return dt;
    }
    Raise(Err::TypeMismatch, QStringLiteral("Type mismatch"));
}

} // namespace

// Null is settled first, so no conversion below sees it. Blank text becomes null for dates and
// numbers, but stays as it is for Text and Memo, and as its bytes for LongBinary.
Value NormalizeForColumn(const FieldDef &field, const Value &v)
{
    if (IsNull(v))
        return Value();
    switch (field.Type) {
    case FieldType::Text:
    case FieldType::Memo: {
        QString s = ToText(v);
        // Too long text is cut, not refused. A Size of 0 or less sets no limit, and Memo is never
        // cut.
        if (field.Type == FieldType::Text && field.Size > 0)
            return text::CutToWidth(s, field.Size);
        return s;
    }
    case FieldType::LongBinary:
        if (v.typeId() == QMetaType::QByteArray)
            return v;
        return ToText(v).toUtf8();
    case FieldType::Date:
        if (IsBlankText(v))
            return Value();
        return ToDate(v);
    default: break;
    }
    // Number kinds: blank text is "no value".
    if (IsBlankText(v))
        return Value();
    switch (field.Type) {
    case FieldType::Boolean: return ToBool(v);
    case FieldType::Byte: {
        // Converted at full width first, so that -1 or 256 raises an overflow instead of wrapping
        // round to a valid byte.
        const std::int32_t n = ToLong(v);
        if (n < 0 || n > 255)
            RaiseOverflow();
        return n;
    }
    case FieldType::Integer: return QVariant::fromValue<short>(ToInteger(v));
    case FieldType::Long: return ToLong(v);
    case FieldType::Single: return ToSingle(v);
    case FieldType::Currency: {
        const double d = ToDouble(v);
        // The test for finite numbers is needed for NaN, which compares false with the limit and
        // would otherwise pass.
        if (!std::isfinite(d) || std::fabs(d) > 922337203685477.0)
            RaiseOverflow();
        // Rounds to four decimals: 1.23456 becomes 12345.6, then 12346, then 1.2346. Under the
        // default rounding mode an exact half goes to the even neighbour.
        return std::nearbyint(d * 10000.0) / 10000.0;
    }
    case FieldType::Double: {
        const double d = ToDouble(v);
        if (!std::isfinite(d))
            RaiseOverflow();
        return d;
    }
    default: return v;
    }
}

// `index` counts from 1, as SQLite numbers its parameters. The kind held by the variant alone
// decides the storage, so a value meant for a typed column should have gone through
// NormalizeForColumn before.
void Bind(sqlite3_stmt *stmt, int index, const Value &v)
{
    if (IsNull(v)) {
        sqlite3_bind_null(stmt, index);
        return;
    }
    // The kinds columns hand back are read directly: QVariant's general conversion costs more than the binding.
    switch (v.typeId()) {
    case QMetaType::Bool: // True is -1, as the catalog files hold it
        sqlite3_bind_int(stmt, index, *static_cast<const bool *>(v.constData()) ? -1 : 0);
        return;
    case QMetaType::Int: sqlite3_bind_int64(stmt, index, *static_cast<const int *>(v.constData())); return;
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::UChar:
    case QMetaType::SChar:
    case QMetaType::Char:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong: sqlite3_bind_int64(stmt, index, v.toLongLong()); return;
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        // SQLite's integers are signed 64-bit. A larger unsigned number is bound as a double,
        // which may lose its last digits but keeps its size; as an integer it would turn negative.
        if (v.toULongLong() > static_cast<qulonglong>(std::numeric_limits<qint64>::max()))
            sqlite3_bind_double(stmt, index, v.toDouble());
        else
            sqlite3_bind_int64(stmt, index, v.toLongLong());
        return;
    case QMetaType::Float:
        sqlite3_bind_double(stmt, index, static_cast<double>(*static_cast<const float *>(v.constData())));
        return;
    case QMetaType::Double: sqlite3_bind_double(stmt, index, *static_cast<const double *>(v.constData())); return;
    case QMetaType::QByteArray: {
        // The bytes live only until this block ends; SQLITE_TRANSIENT makes SQLite take its own
        // copy during the call. The text bindings below rely on the same.
        const QByteArray b = v.toByteArray();
        sqlite3_bind_blob64(stmt, index, b.constData(), static_cast<sqlite3_uint64>(b.size()), SQLITE_TRANSIENT);
        return;
    }
    case QMetaType::QDateTime: {
        // Milliseconds and the time zone are not written: 12:30:15.750 is stored as 12:30:15. The
        // fixed order from year to second lets four-digit years sort as text in order of time.
        const QByteArray t = v.toDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")).toUtf8();
        sqlite3_bind_text64(stmt, index, t.constData(), static_cast<sqlite3_uint64>(t.size()), SQLITE_TRANSIENT,
                            SQLITE_UTF8);
        return;
    }
    // Written with midnight as its time, so dates and date-times have one form in a column and
    // compare correctly.
    case QMetaType::QDate: {
        const QByteArray t =
            QDateTime(v.toDate(), QTime(0, 0)).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")).toUtf8();
        sqlite3_bind_text64(stmt, index, t.constData(), static_cast<sqlite3_uint64>(t.size()), SQLITE_TRANSIENT,
                            SQLITE_UTF8);
        return;
    }
    default: {
        // The length is in bytes, two for each UTF-16 unit: a text of 4 units is given as 8.
        const QString s = v.toString();
        sqlite3_bind_text16(stmt, index, s.utf16(), static_cast<int>(s.size() * 2), SQLITE_TRANSIENT);
        return;
    }
    }
}

void BindAll(sqlite3_stmt *stmt, const QVariantList &params)
{
    // SQLite reads a parameter that was not bound as NULL, so a missing value would silently
    // change the statement's meaning; the counts must match exactly. A numbered or named parameter
    // used twice counts once.
    const int expected = sqlite3_bind_parameter_count(stmt);
    if (params.size() != expected)
        Raise(Err::InvalidArgument, QStringLiteral("The statement has %1 parameter(s) but %2 value(s) were given.")
                                        .arg(expected)
                                        .arg(params.size()));
    for (int i = 0; i < params.size(); ++i)
        Bind(stmt, i + 1, params.at(i));
}

namespace {

// The column's value is read once (sqlite3_column_value) and then through the value accessors, which cost
// a fraction of a column accessor each.
QString ValueText(sqlite3_value *value)
{
    // Text of plain ASCII, as most names and unit codes are, is the same in every encoding: taken as it is
    // stored, without SQLite's conversion to UTF-16 (a copy it allocates and keeps with the value).
    const auto *ascii = reinterpret_cast<const char *>(sqlite3_value_text(value));
    // Asked after the text call, so that it is the length of the UTF-8 form, also when the value
    // was a number.
    const int length = sqlite3_value_bytes(value);
    if (ascii && std::all_of(ascii, ascii + length, [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return QString::fromLatin1(ascii, length);
    // This call may convert the value in place, so `ascii` must not be used after it.
    const void *p = sqlite3_value_text16(value);
    const int bytes = sqlite3_value_bytes16(value);
    return QString(reinterpret_cast<const QChar *>(p), bytes / 2);
}

// The reading without a declared type, and the fallback when the stored kind does not fit the
// declared one.
void ByStorage(sqlite3_value *value, int storage, ColumnSink &to)
{
    switch (storage) {
    case SQLITE_INTEGER: {
        const qint64 n = sqlite3_value_int64(value);
        // The kind depends on the number, not the column: 2147483647 arrives as an int, 2147483648
        // as a long long.
        if (n >= std::numeric_limits<std::int32_t>::min() && n <= std::numeric_limits<std::int32_t>::max())
            return to.Int(static_cast<int>(n));
        return to.LongLong(n);
    }
    case SQLITE_FLOAT: return to.Double(sqlite3_value_double(value));
    case SQLITE_BLOB: {
        const auto *p = static_cast<const char *>(sqlite3_value_blob(value));
        // For an empty blob SQLite gives a null pointer and length 0, which makes an empty array.
        return to.Other(QByteArray(p, sqlite3_value_bytes(value)));
    }
    case SQLITE_NULL: return to.Null();
    default: return to.Other(ValueText(value));
    }
}

// Keeps what it is given as a Value.
class ValueSink : public ColumnSink {
public:
    void Null() override { value = Value(); }
    void Bool(bool v) override { value = v; }
    // Plain assignment would promote the short to int, and TypeOfValue would then answer Long
    // instead of Integer.
    void Short(short v) override { value = QVariant::fromValue<short>(v); }
    void Int(int v) override { value = v; }
    void LongLong(qlonglong v) override { value = v; }
    void Float(float v) override { value = v; }
    void Double(double v) override { value = v; }
    void Other(Value v) override { value = std::move(v); }
    Value value;
};

} // namespace

// A stored value that does not fit its declared type is not an error: it leaves the switch and is
// handed over as it is stored. `field` may be null, for a column with no definition.
void ReadColumn(sqlite3_stmt *stmt, int col, const FieldDef *field, ColumnSink &to)
{
    sqlite3_value *value = sqlite3_column_value(stmt, col);
    // The kind must be asked before any text is read, since SQLite leaves it undefined after a
    // conversion.
    const int storage = sqlite3_value_type(value);
    if (storage == SQLITE_NULL)
        return to.Null();
    if (!field)
        return ByStorage(value, storage, to);
    const bool number = storage == SQLITE_INTEGER || storage == SQLITE_FLOAT;
    switch (field->Type) {
    case FieldType::Boolean:
        // Any number but 0 is true, so both the -1 that Bind writes and a 1 read as true.
        if (number)
            return to.Bool(sqlite3_value_double(value) != 0.0);
        break;
    // Both go by storage, so a Byte column hands back an int.
    case FieldType::Byte:
    case FieldType::Long: break;
    case FieldType::Integer:
        // A number too large for a short is not cut: 40000 falls through and arrives as an int.
        if (storage == SQLITE_INTEGER) {
            const qint64 n = sqlite3_value_int64(value);
            if (n >= std::numeric_limits<short>::min() && n <= std::numeric_limits<short>::max())
                return to.Short(static_cast<short>(n));
        }
        break;
    case FieldType::Single:
        if (number)
            return to.Float(static_cast<float>(sqlite3_value_double(value)));
        break;
    case FieldType::Double:
    case FieldType::Currency:
        if (number)
            return to.Double(sqlite3_value_double(value));
        break;
    case FieldType::Date:
        // Text that is no ISO date is handed over as text, and a number as a number.
        if (storage == SQLITE_TEXT) {
            const QDateTime dt = QDateTime::fromString(ValueText(value), Qt::ISODate);
            if (dt.isValid())
                return to.Other(dt);
        }
        break;
    case FieldType::Text:
    case FieldType::Memo:
        // A number stored in a text column is read as its text, 12 as "12"; a blob stays bytes.
        if (storage != SQLITE_BLOB)
            return to.Other(ValueText(value));
        break;
    default: break;
    }
    ByStorage(value, storage, to);
}

Value ReadColumn(sqlite3_stmt *stmt, int col, const FieldDef *field)
{
    ValueSink sink;
    ReadColumn(stmt, col, field, sink);
    // A member of a local is not moved on its own; without std::move the value would be copied.
    return std::move(sink.value);
}

// Judges by the kind held, not by a column: a value read from a Byte column is an int and counts
// as Long. Null and the kinds not listed count as Text.
int TypeOfValue(const Value &v)
{
    switch (v.typeId()) {
    case QMetaType::Bool: return FieldType::Boolean;
    case QMetaType::Short: return FieldType::Integer;
    case QMetaType::Int:
    case QMetaType::LongLong: return FieldType::Long;
    case QMetaType::Float: return FieldType::Single;
    case QMetaType::Double: return FieldType::Double;
    case QMetaType::QDateTime: return FieldType::Date;
    case QMetaType::QByteArray: return FieldType::LongBinary;
    default: return FieldType::Text;
    }
}

} // namespace dao::detail
