#include "charts/core/NumberFormat.h"

#include "charts/core/ChartError.h"

#include <QLocale>

#include <cmath>
#include <limits>

namespace charts {

double RoundHalfEven(double v)
{
    // The default floating-point environment rounds to nearest, ties to even.
    return std::nearbyint(v);
}

QChar UserDecimalSeparator()
{
    const QString probe = QLocale().toString(3.3f);
    if (probe.contains(u'.'))
        return u'.';
    if (probe.contains(u','))
        return u',';
    return u'.';
}

namespace {

QString WithUserSeparator(QString text)
{
    const QChar separator = UserDecimalSeparator();
    if (separator != u'.')
        text.replace(u'.', separator);
    return text;
}

// The decimal exponent of v once rounded to six significant digits.
int SixDigitExponent(double v)
{
    if (v == 0)
        return 0;
    const QString text = QString::number(v, 'e', 5);
    return text.mid(text.indexOf(u'e') + 1).toInt();
}

// "1.23e+08" -> "1.23E08", "4.56e-05" -> "4.56E-05"; a mantissa without decimals keeps its point.
QString ExponentForm(double v, int decimals)
{
    const QString text = QString::number(v, 'e', decimals);
    const qsizetype e = text.indexOf(u'e');
    QString mantissa = text.left(e);
    if (decimals == 0)
        mantissa += u'.';
    const int exponent = text.mid(e + 1).toInt();
    QString digits = QString::number(std::abs(exponent));
    if (digits.size() < 2)
        digits.prepend(u'0');
    return WithUserSeparator(mantissa) + u'E' + (exponent < 0 ? QStringLiteral("-") : QString()) + digits;
}

} // namespace

QString FormatSigDigits(float value, std::int16_t digits)
{
    const double source = value;
    const int e = SixDigitExponent(source);
    const int a = digits - e - 1;
    const double scaled = RoundHalfEven(source * std::pow(10.0, a));
    if (!(std::abs(scaled) <= double(std::numeric_limits<std::int32_t>::max())))
        Raise(ErrorNumber::Overflow);
    const double rounded = double(std::int32_t(scaled)) / std::pow(10.0, a);

    if (e < -4 || e > 6) {
        if (digits < 1)
            Raise(ErrorNumber::InvalidArgument);
        return ExponentForm(rounded, digits - 1);
    }
    const int decimals = std::max(0, digits - e - 1);
    return WithUserSeparator(QString::number(rounded, 'f', decimals));
}

QString HashFormatGet(float step)
{
    // The step as the shortest text of a single (seven significant digits), in plain notation.
    QString text = QString::number(double(step), 'g', 7);
    if (text.contains(u'e')) {
        const int magnitude = int(std::floor(std::log10(std::abs(double(step)))));
        text = QString::number(double(step), 'f', std::max(0, 6 - magnitude));
        if (text.contains(u'.')) {
            while (text.endsWith(u'0'))
                text.chop(1);
            if (text.endsWith(u'.'))
                text.chop(1);
        }
    }
    const qsizetype point = text.indexOf(u'.');
    const QString whole = point < 0 ? text : text.left(point);
    QString fraction = point < 0 ? QString() : text.mid(point + 1);

    // Keep the decimals up to the first significant one, and one more when it is a 5.
    for (qsizetype i = 0; i < fraction.size(); ++i) {
        if (fraction[i] == u'0')
            continue;
        qsizetype keep = i + 1;
        if (keep < fraction.size() && fraction[keep] == u'5')
            ++keep;
        fraction.truncate(keep);
        break;
    }

    QString pattern(whole.size(), u'0');
    if (point >= 0)
        pattern += u'.' + QString(fraction.size(), u'0');
    return pattern;
}

QString FormatWithPattern(double value, QStringView pattern)
{
    const qsizetype point = pattern.indexOf(u'.');
    const int wholeDigits = int(point < 0 ? pattern.count(u'0') : pattern.left(point).count(u'0'));
    const int decimals = int(point < 0 ? 0 : pattern.mid(point + 1).count(u'0'));

    QString text = QString::number(std::abs(value), 'f', decimals);
    const qsizetype textPoint = text.indexOf(u'.');
    const qsizetype wholeLength = textPoint < 0 ? text.size() : textPoint;
    if (wholeLength < wholeDigits)
        text.prepend(QString(wholeDigits - wholeLength, u'0'));
    if (wholeDigits == 0 && text.startsWith(u'0') && textPoint > 0)
        text.remove(0, 1); // a pattern like ".00" shows no leading zero
    const bool allZero = std::all_of(text.begin(), text.end(), [](QChar c) { return c == u'0' || c == u'.'; });
    if (value < 0 && !allZero)
        text.prepend(u'-');
    if (point >= 0 && decimals == 0)
        text += u'.'; // a pattern ending in its point keeps it
    return WithUserSeparator(text);
}

} // namespace charts
