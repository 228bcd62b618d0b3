#pragma once
// Numbers as text for the user: number pictures ("#0.0##", "0.0##E+00"), the general form of a
// single-precision number, the user's decimal separator, and reading a typed number back.
//
// Every text uses the user's decimal separator and no thousands separators. Rounding to the
// picture's decimals goes by the value's printed digits, halves away from zero. A value that is
// not finite raises "Overflow" (6) rather than printing something that looks like a number.
#include <QChar>
#include <QString>

class QVariant;

namespace format {

// The user's decimal separator: "." when 3.3 written in the user's locale holds a ".", else ",".
QChar DecimalSeparator();

// The value printed with a picture of "0" and "#" placeholders, at most one "." and an optional
// exponent part "E+00" or "E-00" (sign always shown, or only when negative):
//   left of the point every integer digit is printed, zeros added up to the count of "0"s;
//   right of it the value is rounded to the count of placeholders, decimals printed up to the
//   last "0" always and beyond it only when not trailing zeros.
// A single-precision value is read at its own precision: pass a float, not a widened double.
// An empty picture gives the general form.
QString Picture(double value, const QString &picture);
QString Picture(float value, const QString &picture);
// A field value: a float (single column) is read as a float, any other number as a double; a
// null or empty value gives the empty text.
QString Picture(const QVariant &value, const QString &picture);

// What a box shows of a value with its picture: the picture's text, unless that would show a value that
// is not 0 as 0 ("0.0##" and 0.0000474): then the general form (4.74E-05). A stored figure never looks
// like 0 when it is not.
QString BoxPicture(double value, const QString &picture);
QString BoxPicture(const QVariant &value, const QString &picture);

// The general form of a single-precision number: at most seven significant digits, no trailing
// zeros, scientific with the shortest mantissa and a signed two-digit exponent when the exponent
// is 7 or more or -5 or less (123456789 gives 1.234568E+08, 0.00001 gives 1E-05).
QString General(float value);
// The general form and, in *shown, the number that text shows: the value at those seven digits, as the text read
// back gives it. A figure laid out from that number prints as the text read back would, without reading it.
QString General(float value, double *shown);

// A text typed by the user as a number: in the user's locale, else with a "." (a text saved under
// another locale), blanks around it ignored, never with thousands separators ("1,000" is not a number
// under a "." locale). False in *ok (and 0) when the text is empty, not a number, or not finite.
double LocaleNumber(const QString &text, bool *ok);

} // namespace format
