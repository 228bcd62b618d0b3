/*
 * Turns numbers into the user's text by way of their decimal digits. A picture is parsed into a
 * PictureLayout, the value is broken into DecimalDigits and rounded, and only then is the text
 * laid out, fixed or scientific. An empty picture goes to the general form, as does a box value
 * whose picture would print nothing but zeros. The one thing kept between calls is the decimal
 * separator, remembered per thread and measured again when the default locale changes.
 */
#include "common/format/NumberFormat.h"

#include "platform/dao/Value.h"
#include "common/format/DecimalDigits.h"

#include <QLocale>
#include <QVariant>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace format {
namespace {

struct PictureLayout {
    int integerZeros = 0; // "0" placeholders left of the point
    bool hasPoint = false;
    int alwaysDecimals = 0; // decimals up to the last "0" right of the point
    int decimals = 0;       // every placeholder right of the point
    bool scientific = false;
    bool exponentSignAlways = false;
    int exponentDigits = 0;
};

// Walks the picture once; after the "E" only exponent placeholders are counted, and other
// characters are skipped. "0.0##E+00" gives integerZeros 1, decimals 3, alwaysDecimals 1 and
// exponentDigits 2.
PictureLayout ParsePicture(const QString &picture)
{
    PictureLayout layout;
    bool inExponent = false;
    for (int i = 0; i < picture.size(); ++i) {
        const QChar c = picture.at(i);
        if (inExponent) {
            if (c == u'0' || c == u'#')
                ++layout.exponentDigits;
            continue;
        }
        if (c == u'E' || c == u'e') {
            layout.scientific = true;
            inExponent = true;
            if (i + 1 < picture.size() && (picture.at(i + 1) == u'+' || picture.at(i + 1) == u'-')) {
                layout.exponentSignAlways = picture.at(i + 1) == u'+';
                ++i;
            }
        } else if (c == u'.') {
            layout.hasPoint = true;
        } else if (c == u'0' || c == u'#') {
            if (!layout.hasPoint) {
                if (c == u'0')
                    ++layout.integerZeros;
            } else {
                // Counted before the "0" is tested, so alwaysDecimals includes that "0" itself:
                // "0.0#0" ends with both counts at 3.
                ++layout.decimals;
                if (c == u'0')
                    layout.alwaysDecimals = layout.decimals;
            }
        }
    }
    return layout;
}

// The decimals from the first place on, trailing zeros dropped down to `always` of them.
QString DecimalsText(const DecimalDigits &number, int firstPlace, int count, int always)
{
    QString text;
    for (int i = 0; i < count; ++i)
        text.append(QLatin1Char(number.DigitAt(firstPlace + i)));
    while (text.size() > always && text.endsWith(u'0'))
        text.chop(1);
    return text;
}

// The magnitude is padded before the sign is added, so the sign takes none of the minDigits: -5
// with 2 digits gives "-05". A longer exponent is not cut.
QString ExponentText(int exponent, bool signAlways, int minDigits)
{
    QString text = QString::number(std::abs(exponent)).rightJustified(std::max(minDigits, 1), u'0');
    if (exponent < 0)
        return u'-' + text;
    return signAlways ? u'+' + text : text;
}

QString FixedText(const DecimalDigits &value, const PictureLayout &layout)
{
    // Rounding comes before any layout so that a carry reaches the integer part: 9.96 with one
    // decimal prints 10.0.
    const DecimalDigits rounded = RoundedToDecimals(value, layout.decimals);
    QString text;
    // Tested on the rounded digits: -0.004 with "0.00" prints 0.00, without a minus sign.
    if (rounded.negative && !rounded.IsZero())
        text.append(u'-');
    text.append(QString::fromStdString(rounded.IntegerDigits()).rightJustified(layout.integerZeros, u'0'));
    if (layout.hasPoint) {
        text.append(DecimalSeparator());
        text.append(DecimalsText(rounded, 0, layout.decimals, layout.alwaysDecimals));
    }
    return text;
}

QString ScientificText(const DecimalDigits &value, const PictureLayout &layout)
{
    // One digit before the point plus the decimals: "0.0##E+00" keeps four digits, so 12345 gives
    // 1.235E+04.
    const DecimalDigits rounded = RoundedToSignificant(value, 1 + layout.decimals);
    QString text;
    if (rounded.negative && !rounded.IsZero())
        text.append(u'-');
    // The mantissa's first digit stands at the units place once the exponent is taken out.
    DecimalDigits mantissa = rounded;
    mantissa.pointPos = rounded.IsZero() ? 0 : 1;
    text.append(QLatin1Char(mantissa.DigitAt(-1)));
    if (layout.hasPoint) {
        text.append(DecimalSeparator());
        text.append(DecimalsText(mantissa, 0, layout.decimals, layout.alwaysDecimals));
    }
    text.append(u'E');
    // The exponent comes from the rounded number, not from the mantissa, whose point has been
    // moved. It also takes in a carry: 9996 with "0.00E+00" gives 1.00E+04.
    text.append(ExponentText(rounded.Exponent(), layout.exponentSignAlways, layout.exponentDigits));
    return text;
}

QString PictureOf(const DecimalDigits &value, const QString &picture)
{
    const PictureLayout layout = ParsePicture(picture);
    return layout.scientific ? ScientificText(value, layout) : FixedText(value, layout);
}

} // namespace

QChar DecimalSeparator()
{
    // Formatting the sample costs more than most figures it is asked for (a report asks for every figure it
    // prints), so the answer is kept for the default locale it was worked out for.
    thread_local std::optional<QLocale> measuredFor;
    thread_local QChar separator;
    const QLocale locale;
    // Comparing the locale lets a changed default locale take effect at the next call.
    if (measuredFor && *measuredFor == locale)
        return separator;
    const QString sample = locale.toString(3.3);
    if (sample.contains(u'.')) {
        separator = u'.';
    } else if (sample.contains(u',')) {
        separator = u',';
    } else {
        // The sample held neither sign, so the locale's own decimal point is used, cut to one
        // character.
        const QString point = locale.decimalPoint();
        separator = point.isEmpty() ? QChar(u'.') : point.at(0);
    }
    measuredFor = locale;
    return separator;
}

QString Picture(double value, const QString &picture)
{
    if (picture.isEmpty())
        return General(static_cast<float>(value));
    return PictureOf(DigitsOf(value), picture);
}

QString Picture(float value, const QString &picture)
{
    if (picture.isEmpty())
        return General(value);
    return PictureOf(DigitsOf(value), picture);
}

QString Picture(const QVariant &value, const QString &picture)
{
    if (value.isNull() || !value.isValid())
        return QString();
    switch (value.typeId()) {
    // Read as a double, a stored 0.1 would bring its widened digits (0.10000000149...) into a
    // picture with many decimals.
    case QMetaType::Float: return Picture(value.toFloat(), picture);
    case QMetaType::QString: return value.toString();
    default: return Picture(value.toDouble(), picture);
    }
}

namespace {

// The number the digits stand for, as their text reads back (the nearest double).
double DigitsAsDouble(const DecimalDigits &number)
{
    if (number.IsZero())
        return 0.0;
    // "-0.<digits>e<point>": the digits of a single-precision value are few.
    char text[64];
    char *end = text;
    if (number.negative)
        *end++ = '-';
    *end++ = '0';
    *end++ = '.';
    // The 16 characters held back cover the sign, "0.", "e" and an exponent of up to 11
    // characters, so the buffer cannot overflow.
    const std::size_t count = std::min(number.digits.size(), sizeof text - 16);
    end = std::copy_n(number.digits.data(), count, end);
    *end++ = 'e';
    // 12.5 has the digits "125" and pointPos 2, which makes "0.125e2". from_chars reads the "." in
    // every locale.
    end = std::to_chars(end, text + sizeof text, number.pointPos).ptr;
    double value = 0.0;
    std::from_chars(text, end, value);
    return value;
}

// Looks only for a digit from 1 to 9, so signs and separators do not count. An empty text also
// gives true; callers that can get one must test for it first.
bool ShowsOnlyZeros(const QString &shown)
{
    for (const QChar c : shown)
        if (c >= u'1' && c <= u'9')
            return false;
    return true;
}

} // namespace

QString BoxPicture(double value, const QString &picture)
{
    const QString shown = Picture(value, picture);
    // 0.0004 with "0.0#" would print 0.0, so the box shows 0.0004 instead.
    return value != 0.0 && ShowsOnlyZeros(shown) ? General(static_cast<float>(value)) : shown;
}

QString BoxPicture(const QVariant &value, const QString &picture)
{
    const QString shown = Picture(value, picture);
    // A stored text stays as it is even when it reads "0", and the empty text of a null value
    // stays empty.
    if (value.typeId() == QMetaType::QString || shown.isEmpty() || !ShowsOnlyZeros(shown))
        return shown;
    const double number = value.toDouble();
    return number != 0.0 ? General(static_cast<float>(number)) : shown;
}

QString General(float value) { return General(value, nullptr); }

QString General(float value, double *shown)
{
    const DecimalDigits rounded = RoundedToSignificant(DigitsOf(value), 7);
    // Set before the return for zero, so the caller's number is filled in on every path.
    if (shown)
        *shown = DigitsAsDouble(rounded);
    if (rounded.IsZero())
        return QStringLiteral("0");
    // Made in one text, a character at a time: a report prints this for every figure it shows as it is.
    QString text;
    text.reserve(16);
    if (rounded.negative)
        text.append(u'-');
    const int exponent = rounded.Exponent();
    const int digitCount = static_cast<int>(rounded.digits.size());
    // Decided on the rounded digits: 1234567 (exponent 6) stays plain, 12345678 (exponent 7)
    // becomes 1.234568E+07.
    if (exponent >= 7 || exponent <= -5) {
        text.append(QLatin1Char(rounded.digits.front()));
        if (digitCount > 1) {
            text.append(DecimalSeparator());
            for (int i = 1; i < digitCount; ++i)
                text.append(QLatin1Char(rounded.digits[static_cast<std::size_t>(i)]));
        }
        text.append(u'E');
        text.append(ExponentText(exponent, true, 2));
        return text;
    }
    if (rounded.pointPos <= 0)
        text.append(u'0');
    // Places count from the point, -1 being the units. 1200 has the digits "12" and pointPos 4, so
    // the last two places lie past the stored digits and must read as "0".
    for (int place = -rounded.pointPos; place < 0; ++place)
        text.append(QLatin1Char(rounded.DigitAt(place)));
    // The digits have no trailing zeros: the last decimal is the last digit.
    const int decimals = digitCount - rounded.pointPos;
    // 12.5 has 3 - 2 = 1 decimal; 1200 has 2 - 4 = -2, so no separator is printed.
    if (decimals > 0) {
        text.append(DecimalSeparator());
        for (int place = 0; place < decimals; ++place)
            text.append(QLatin1Char(rounded.DigitAt(place)));
    }
    return text;
}

double LocaleNumber(const QString &text, bool *ok)
{
    double value = 0.0;
    bool parsed = dao::ParseNumber(text, &value);
    if (parsed && !std::isfinite(value))
        parsed = false;
    // Parsing may have left an infinite value here; a refused text must give 0.
    if (!parsed)
        value = 0.0;
    if (ok)
        *ok = parsed;
    return value;
}

} // namespace format
