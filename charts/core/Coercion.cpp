/*
 * Turns loosely typed automation values into the C++ types that chart members declare. The numeric
 * conversions share one route: ToNumber yields a double or raises, and the target type then
 * rounds, range-checks or tests it, while ToText switches on the value type by itself. Both
 * switches rely on Raise not returning, since a missing argument would otherwise fall into the
 * integer case.
 */
#include "charts/core/Coercion.h"

#include "charts/core/ChartError.h"
#include "charts/core/NumberFormat.h"

#include <QLocale>

#include <cmath>
#include <limits>

namespace charts {

namespace {

double TextToNumber(const QString &text)
{
    const QString trimmed = text.trimmed();
    bool ok = false;
    // The user's locale is tried first, so under German settings "1,5" is 1.5 and "1.500" is 1500;
    // the C locale is only the fallback.
    double value = QLocale().toDouble(trimmed, &ok);
    if (!ok)
        value = QLocale::c().toDouble(trimmed, &ok);
    if (!ok) {
        // True counts as -1, so ToShort of the text "true" gives -1; blank text matches neither
        // word and raises.
        if (trimmed.compare(u"True", Qt::CaseInsensitive) == 0)
            return -1;
        if (trimmed.compare(u"False", Qt::CaseInsensitive) == 0)
            return 0;
        Raise(ErrorNumber::TypeMismatch);
    }
    return value;
}

double ToNumber(const AutoValue &v)
{
    switch (v.type) {
    case ValueType::Empty: return 0;
    case ValueType::Missing: Raise(ErrorNumber::ArgumentNotOptional);
    case ValueType::I2:
    case ValueType::I4:
    case ValueType::Bool: return v.i;
    case ValueType::R4:
    case ValueType::R8: return v.r;
    case ValueType::Str: return TextToNumber(v.s);
    }
    Raise(ErrorNumber::TypeMismatch);
}

template <typename Int>
Int ToInteger(const AutoValue &v)
{
    const double rounded = RoundHalfEven(ToNumber(v));
    // Tested after rounding: 32767.4 fits a short, while 32767.5 becomes 32768 and overflows. The
    // negated form also catches NaN, which fails both comparisons.
    if (!(rounded >= double(std::numeric_limits<Int>::min()) && rounded <= double(std::numeric_limits<Int>::max())))
        Raise(ErrorNumber::Overflow);
    return Int(rounded);
}

} // namespace

std::int16_t ToShort(const AutoValue &v) { return ToInteger<std::int16_t>(v); }
std::int32_t ToLong(const AutoValue &v) { return ToInteger<std::int32_t>(v); }

float ToSingle(const AutoValue &v)
{
    const double value = ToNumber(v);
    // Nothing non-finite ever reaches a chart table or setting.
    if (!std::isfinite(value) || std::abs(value) > double(std::numeric_limits<float>::max()))
        Raise(ErrorNumber::Overflow);
    return float(value);
}

bool ToBool(const AutoValue &v) { return ToNumber(v) != 0; }

QString ToText(const AutoValue &v)
{
    switch (v.type) {
    case ValueType::Empty: return QString();
    case ValueType::Missing: Raise(ErrorNumber::ArgumentNotOptional);
    case ValueType::I2:
    case ValueType::I4: return QString::number(v.i);
    case ValueType::Bool: return v.i ? QStringLiteral("True") : QStringLiteral("False");
    // Seven digits show a single 0.1 as 0.1, without the noise of its widening to double.
    case ValueType::R4: return QLocale().toString(float(v.r), 'g', 7).remove(QLocale().groupSeparator());
    case ValueType::R8: return QLocale().toString(v.r, 'g', 15).remove(QLocale().groupSeparator());
    case ValueType::Str: return v.s;
    }
    return QString();
}

} // namespace charts
