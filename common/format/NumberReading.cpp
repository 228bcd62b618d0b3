#include "common/format/NumberReading.h"

#include "platform/dao/Value.h"
#include "common/format/NumberFormat.h"
#include "common/texts/LanguageStrings.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace format::reading {

Verdict Judged(double value, Quantity quantity)
{
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max())
        return Verdict::TooLarge;
    if (quantity != Quantity::Free && value < 0.0)
        return Verdict::Negative;
    if (quantity == Quantity::Positive && static_cast<float>(value) == 0.0f)
        return Verdict::Zero;
    return Verdict::Number;
}

Reading Read(const QString &text, Quantity quantity)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return {Verdict::Empty, 0.0};
    double value = 0.0;
    if (!dao::ParseNumber(trimmed, &value)) {
        // A number beyond every range ("1e400") is too large, not a word.
        static const QRegularExpression huge(QStringLiteral("^[+-]?[0-9]+([.,][0-9]*)?[eE][+]?[0-9]+$"));
        return {huge.match(trimmed).hasMatch() ? Verdict::TooLarge : Verdict::NotANumber, 0.0};
    }
    return {Judged(value, quantity), value};
}

Reading ReadWhole(const QString &text, Quantity quantity, double largest)
{
    Reading reading = Read(text, quantity);
    if (reading.IsNumber() && std::fabs(reading.value) > largest)
        reading.verdict = Verdict::TooLarge;
    else if (reading.IsNumber() && reading.value != std::trunc(reading.value))
        reading.verdict = Verdict::NotWhole;
    return reading;
}

QString RefusalText(const Reading &reading, const QString &typed, const QString &boxName)
{
    switch (reading.verdict) {
    case Verdict::Number:
    case Verdict::Empty: return QString();
    case Verdict::NotANumber:
        // "%1: "%2" is not a number. Decimal separator "%3", no thousands separators."
        return texts::LoadLanguageString(3420).arg(boxName, typed.trimmed(), QString(format::DecimalSeparator()));
    case Verdict::TooLarge:
        return texts::LoadLanguageString(3421).arg(boxName, typed.trimmed());    // "%1: %2 is too large."
    case Verdict::Negative: return texts::LoadLanguageString(3422).arg(boxName); // "%1 cannot be negative."
    case Verdict::Zero: return texts::LoadLanguageString(3423).arg(boxName);     // "%1 must be greater than 0."
    case Verdict::NotWhole: return texts::LoadLanguageString(3436).arg(boxName); // "%1 must be a whole number."
    }
    return QString();
}

} // namespace format::reading
