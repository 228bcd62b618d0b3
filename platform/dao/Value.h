#pragma once
// Field values. A value is a QVariant; the invalid QVariant is Null (the database's missing value).
// What a column hands back, by its declared type:
//   BIT -> bool, BYTE -> int, SHORT -> short (16-bit), LONG/COUNTER -> int (32-bit),
//   SINGLE -> float (32-bit: reading 0.1 gives 0.1f, whose double is 0.100000001490116),
//   DOUBLE and CURRENCY -> double, DATETIME -> QDateTime, TEXT/MEMO -> QString, LONGBINARY -> QByteArray.
// Columns computed by an SQL query come back by their stored kind: integers as int (qlonglong when they
// do not fit in 32 bits), reals as double, texts as QString.
// The conversions below are the checked ones code should use on values it reads.
#include <QVariant>

#include <cstdint>

class QString;

namespace dao {

using Value = QVariant;

inline Value Null() { return QVariant(); }
inline bool IsNull(const Value &v) { return !v.isValid(); }

// Checked conversions: Null raises 94 "Invalid use of Null"; text that is not a number raises
// 13 "Type mismatch"; a value outside the target's range raises 6 "Overflow". Text numbers are read
// with the user's decimal separator ("1,5" is 1.5 where it is a comma) or a point ("1.5"); group
// separators are never accepted, and a text is never read as another number than the one written
// ("1.500" under a comma locale could be 1500 or 1.5: it is no number). Whole-number targets round
// halves to even.
double ToDouble(const Value &v);
float ToSingle(const Value &v);
float ToSingle(double v); // 6 when the number does not fit a single
std::int32_t ToLong(const Value &v);
std::int16_t ToInteger(const Value &v);
bool ToBool(const Value &v);    // numbers: non-zero is true; texts "True"/"False"/"Yes"/"No"/numbers
QString ToText(const Value &v); // Null raises 94; numbers print in the C locale, singles with 7 digits

// Reads text as a number as ToDouble does; false (and *out untouched) when it is not one or not finite
// (a number beyond the double range, "inf", "nan").
bool ParseNumber(const QString &text, double *out);

// The value, or `fallback` when it is Null. (database::NullCheck takes a field; this takes a value.)
inline Value ValueOr(const Value &v, const Value &fallback) { return IsNull(v) ? fallback : v; }

} // namespace dao
