#include "common/format/NumberReading.h"

#include "platform/dao/Value.h"
#include "common/format/NumberFormat.h"
#include "common/texts/Isolated.h"
#include "common/texts/LanguageStrings.h"

#include <QRegularExpression>

#include <cmath>
#include <cstdint>
#include <limits>

namespace format::reading {

Verdict Judged(double value, Quantity quantity)
{
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max())
        return Verdict::TooLarge;
    // A single holds no number nearer 0 than this without losing its digits (1e-50 would become 0).
    if (value != 0.0 && std::fabs(value) < std::numeric_limits<float>::min())
        return Verdict::TooSmall;
    if (quantity != Quantity::Free && value < 0.0)
        return Verdict::Negative;
    if (quantity == Quantity::Positive && value == 0.0)
        return Verdict::Zero;
    return Verdict::Number;
}

Verdict Judged(double value, const Rule &rule)
{
    if (value == 0.0 && rule.zeroTaken)
        return Verdict::Number;
    if (const Verdict verdict = Judged(value, rule.quantity); verdict != Verdict::Number)
        return verdict;
    if (std::fabs(value) > rule.largest)
        return rule.range ? Verdict::OutOfRange : Verdict::TooLarge;
    if (rule.whole && value != std::trunc(value))
        return Verdict::NotWhole;
    // The ends as a single holds them: a box's figure is stored so, and read back it must stay in range.
    const auto single = [](double v) { return static_cast<double>(static_cast<float>(v)); };
    if (rule.range && !(rule.range->zeroAllowed && value == 0.0) &&
        (single(value) < single(rule.range->lowest) || single(value) > single(rule.range->highest)))
        return Verdict::OutOfRange;
    return Verdict::Number;
}

namespace {

// The text as a number, or the verdict on a text that is none.
Reading Parsed(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return {Verdict::Empty, 0.0, std::nullopt};
    double value = 0.0;
    if (!dao::ParseNumber(trimmed, &value)) {
        // A number beyond every range ("1e400") is too large, not a word.
        static const QRegularExpression huge(QStringLiteral("^[+-]?[0-9]+([.,][0-9]*)?[eE][+]?[0-9]+$"));
        return {huge.match(trimmed).hasMatch() ? Verdict::TooLarge : Verdict::NotANumber, 0.0, std::nullopt};
    }
    return {Verdict::Number, value, std::nullopt};
}

} // namespace

Reading Read(const QString &text, Quantity quantity)
{
    Reading reading = Parsed(text);
    if (reading.IsNumber())
        reading.verdict = Judged(reading.value, quantity);
    return reading;
}

Reading Read(const QString &text, const Rule &rule)
{
    Reading reading = Parsed(text);
    if (reading.IsNumber())
        reading.verdict = Judged(reading.value, rule);
    if (reading.verdict == Verdict::OutOfRange)
        reading.range = rule.range;
    return reading;
}

Reading ReadWhole(const QString &text, Quantity quantity, double largest)
{
    return Read(text, Rule{quantity, true, largest, std::nullopt, false});
}

std::optional<int> WholeNumber(const QString &text)
{
    const Reading reading = ReadWhole(text, Quantity::Free, std::numeric_limits<std::int32_t>::max());
    if (!reading.IsNumber())
        return std::nullopt;
    return static_cast<int>(reading.value);
}

QString RefusalText(const Reading &reading, const QString &typed, const QString &boxName)
{
    switch (reading.verdict) {
    case Verdict::Number:
    case Verdict::Empty: return QString();
    case Verdict::NotANumber:
        // "%1: "%2" is not a number. Decimal separator "%3", no thousands separators."
        return texts::LoadLanguageString(3420).arg(boxName, texts::Isolated(typed.trimmed()),
                                                   QString(format::DecimalSeparator()));
    case Verdict::TooLarge:
        return texts::LoadLanguageString(3421).arg(boxName, texts::Isolated(typed.trimmed())); // "%1: %2 is too large."
    case Verdict::Negative: return texts::LoadLanguageString(3422).arg(boxName); // "%1 cannot be negative."
    case Verdict::Zero: return texts::LoadLanguageString(3423).arg(boxName);     // "%1 must be greater than 0."
    case Verdict::NotWhole: return texts::LoadLanguageString(3436).arg(boxName); // "%1 must be a whole number."
    case Verdict::TooSmall:
        return texts::LoadLanguageString(3432).arg(boxName, texts::Isolated(typed.trimmed())); // "%1: %2 is too small"
    case Verdict::OutOfRange: {
        const Range range = reading.range.value_or(Range{});
        const QString lowest = format::General(static_cast<float>(range.lowest));
        const QString highest = format::General(static_cast<float>(range.highest));
        // "%1 must be between %2 and %3." / "%1 must be 0 or between %2 and %3."
        return texts::LoadLanguageString(range.zeroAllowed ? 3434 : 3433).arg(boxName, lowest, highest);
    }
    }
    return QString();
}

} // namespace format::reading
