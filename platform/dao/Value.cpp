#include "platform/dao/Value.h"

#include "platform/dao/DaoError.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>
#include <QString>

#include <cmath>
#include <limits>
#include <optional>

namespace dao {
namespace {

[[noreturn]] void RaiseNull() { Raise(Err::InvalidUseOfNull, QStringLiteral("Invalid use of Null")); }
[[noreturn]] void RaiseMismatch() { Raise(Err::TypeMismatch, QStringLiteral("Type mismatch")); }
[[noreturn]] void RaiseOverflow() { Raise(Err::Overflow, QStringLiteral("Overflow")); }

// The decimal separator the user's numbers are written with: the one 3.3 shows in the default locale.
// Formatting the sample costs more than the rest of a parse, so the answer is kept for the default locale it
// was worked out for and worked out again when the default locale changes.
QChar UserDecimalSeparator()
{
    thread_local std::optional<QLocale> measuredFor;
    thread_local QChar separator;
    const QLocale current;
    if (!measuredFor || *measuredFor != current) {
        const QString sample = current.toString(3.3);
        separator = sample.contains(u',') && !sample.contains(u'.') ? QChar(u',') : QChar(u'.');
        measuredFor = current;
    }
    return separator;
}

// A text whose point stands where the comma locale's group separator would: "1.500", "-12.345".
bool LooksGrouped(const QString &text)
{
    static const QRegularExpression grouped(QStringLiteral("^[+-]?[1-9][0-9]{0,2}\\.[0-9]{3}$"));
    return grouped.match(text).hasMatch();
}

// Sign, digits with at most one decimal mark, optional exponent; nothing else.
bool PlainNumberShape(const QString &text, QChar mark)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    int digits = 0;
    bool seenMark = false;
    for (; i < n; ++i) {
        if (text[i].isDigit() && text[i].unicode() < 128)
            ++digits;
        else if (text[i] == mark && !seenMark)
            seenMark = true;
        else
            break;
    }
    if (digits == 0)
        return false;
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        ++i;
        if (i < n && (text[i] == u'+' || text[i] == u'-'))
            ++i;
        int exponentDigits = 0;
        for (; i < n && text[i].isDigit() && text[i].unicode() < 128; ++i)
            ++exponentDigits;
        if (exponentDigits == 0)
            return false;
    }
    return i == n;
}

bool IsNumericType(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Float:
    case QMetaType::Double: return true;
    default: return false;
    }
}

double RoundedWhole(double d)
{
    if (!std::isfinite(d))
        RaiseOverflow();
    return std::nearbyint(d); // halves to even in the default rounding mode
}

} // namespace

bool ParseNumber(const QString &text, double *out)
{
    QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    // The user's decimal separator or a point, never a group separator: where the comma is the decimal
    // separator, a point is read as a decimal point only when it cannot be a thousands group ("1.5" is
    // 1.5, "1.500" is refused rather than guessed).
    const QChar separator = UserDecimalSeparator();
    QChar mark = u'.';
    if (separator == u',' && t.contains(u',')) {
        if (t.contains(u'.'))
            return false;
        mark = u',';
    } else if (separator == u',' && LooksGrouped(t)) {
        return false;
    }
    if (!PlainNumberShape(t, mark))
        return false;
    t.replace(mark, u'.');
    bool ok = false;
    const double d = QLocale::c().toDouble(t, &ok);
    if (!ok || !std::isfinite(d))
        return false;
    *out = d;
    return true;
}

double ToDouble(const Value &v)
{
    if (IsNull(v))
        RaiseNull();
    // The kinds a column hands back, read directly (QVariant's general conversion costs more than the rest of
    // a typical read).
    switch (v.typeId()) {
    case QMetaType::Bool: return *static_cast<const bool *>(v.constData()) ? -1.0 : 0.0;
    case QMetaType::Float: return *static_cast<const float *>(v.constData());
    case QMetaType::Double: return *static_cast<const double *>(v.constData());
    case QMetaType::Int: return *static_cast<const int *>(v.constData());
    case QMetaType::Short: return *static_cast<const short *>(v.constData());
    case QMetaType::LongLong: return static_cast<double>(*static_cast<const qlonglong *>(v.constData()));
    default: break;
    }
    if (IsNumericType(v))
        return v.toDouble();
    if (v.typeId() == QMetaType::QString) {
        double d = 0;
        if (!ParseNumber(v.toString(), &d))
            RaiseMismatch();
        return d;
    }
    RaiseMismatch();
}

float ToSingle(const Value &v) { return ToSingle(ToDouble(v)); }

float ToSingle(double d)
{
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max())
        RaiseOverflow();
    return static_cast<float>(d);
}

std::int32_t ToLong(const Value &v)
{
    const double r = RoundedWhole(ToDouble(v));
    if (r < std::numeric_limits<std::int32_t>::min() || r > std::numeric_limits<std::int32_t>::max())
        RaiseOverflow();
    return static_cast<std::int32_t>(r);
}

std::int16_t ToInteger(const Value &v)
{
    const double r = RoundedWhole(ToDouble(v));
    if (r < std::numeric_limits<std::int16_t>::min() || r > std::numeric_limits<std::int16_t>::max())
        RaiseOverflow();
    return static_cast<std::int16_t>(r);
}

bool ToBool(const Value &v)
{
    if (IsNull(v))
        RaiseNull();
    if (v.typeId() == QMetaType::Bool)
        return v.toBool();
    if (IsNumericType(v))
        return v.toDouble() != 0.0;
    if (v.typeId() == QMetaType::QString) {
        const QString t = v.toString().trimmed();
        if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 ||
            t.compare(QLatin1String("yes"), Qt::CaseInsensitive) == 0 ||
            t.compare(QLatin1String("on"), Qt::CaseInsensitive) == 0)
            return true;
        if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0 ||
            t.compare(QLatin1String("no"), Qt::CaseInsensitive) == 0 ||
            t.compare(QLatin1String("off"), Qt::CaseInsensitive) == 0)
            return false;
        double d = 0;
        if (ParseNumber(t, &d))
            return d != 0.0;
    }
    RaiseMismatch();
}

QString ToText(const Value &v)
{
    if (IsNull(v))
        RaiseNull();
    switch (v.typeId()) {
    case QMetaType::Bool: return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Float: return QString::number(static_cast<double>(v.toFloat()), 'g', 7);
    case QMetaType::Double: return QString::number(v.toDouble(), 'g', 15);
    case QMetaType::QDateTime: return v.toDateTime().toString(Qt::ISODate);
    case QMetaType::QByteArray: return QString::fromUtf8(v.toByteArray());
    default: return v.toString();
    }
}

} // namespace dao
