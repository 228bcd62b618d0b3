/*
 * Supplies the fixed filter entries, translates between window positions and stored codes, and
 * checks typed limits. Its functions keep no state, and the entry lists and code mappings depend
 * on each other by position, so reordering a list changes what a stored choice means.
 */
#include "search/sizing/SizingState.h"

#include "common/format/NumberReading.h"
#include "common/texts/LanguageStrings.h"

#include <cmath>
#include <limits>

namespace search {

QStringList ServoVoltageEntries()
{
    return {AllEntry,
            QStringLiteral("100 Vdc or less"),
            QStringLiteral("115 V"),
            QStringLiteral("230 V/240 V"),
            QStringLiteral("400 V"),
            QStringLiteral("480 V")};
}

QStringList BacklashEntries()
{
    return {AllEntry, QStringLiteral("4 arc-minutes"), QStringLiteral("13-15 arc-minutes")};
}

QStringList StepVoltageEntries()
{
    return {AllEntry,
            QStringLiteral("24 Vdc"),
            QStringLiteral("36 Vdc"),
            QStringLiteral("72 Vdc"),
            QStringLiteral("120 Vac"),
            QStringLiteral("240 Vac")};
}

QStringList NemaFrameEntries()
{
    return {AllEntry, QStringLiteral("Size 17"), QStringLiteral("Size 23"), QStringLiteral("Size 34"),
            QStringLiteral("Size 42")};
}

QStringList DriveModeEntries()
{
    return {AllEntry, QStringLiteral("Step and direction"), QStringLiteral("Oscillator drive"),
            QStringLiteral("Pivot Relay indexing"), QStringLiteral("Fully programmable")};
}

QStringList FeedbackEntries()
{
    return {AllEntry,
            QStringLiteral("Resolver"),
            QStringLiteral("Incremental Encoder"),
            QStringLiteral("Endat Sine Encoder"),
            QStringLiteral("BiSS Sine Encoder"),
            QStringLiteral("Trellis Feedback Device (TFX)")};
}

// Entries 0 to 3 equal their codes. The list shows BiSS at entry 4 and TFX at entry 5, while their
// codes are 5 and 4, so those two are swapped.
int FeedbackCodeOfEntry(int entry)
{
    if (entry == 4)
        return 5;
    if (entry == 5)
        return 4;
    return entry;
}

int FeedbackEntryOfCode(int code)
{
    return FeedbackCodeOfEntry(code); // the swap is its own inverse
}

std::int32_t FamilyOfOption(int option)
{
    switch (option) {
    case 0: return Servo;
    case 2: return Step;
    case 3: return Gearmotor;
    case 4: return AerospaceDefence;
    case 5: return DirectDrive;
    // Index 1 ends here with 0, which OptionOfFamily turns into -1 and not back into 1.
    default: return 0;
    }
}

int OptionOfFamily(std::int32_t family)
{
    switch (family) {
    case Servo: return 0;
    case Step: return 2;
    case Gearmotor: return 3;
    case AerospaceDefence: return 4;
    case DirectDrive: return 5;
    default: return -1;
    }
}

LimitReading LimitFromText(const QString &typed, const QString &defaultText, const QString &caption)
{
    // The default goes through the same checks as typed text. An empty box with the default "160"
    // gives value 160 and shows "160".
    const QString text = typed.trimmed().isEmpty() ? defaultText : typed;
    const format::reading::Reading reading = format::reading::Read(text, format::reading::Quantity::Positive);
    constexpr double highest = std::numeric_limits<std::int16_t>::max();
    if (!reading.IsNumber())
        return {0, QString(), format::reading::RefusalText(reading, text, caption)};
    // The range is tested before the fraction, so 40000.5 is refused as too large and 12.5 as not
    // whole. Only numbers that fit the 16-bit cast below get past both tests.
    if (reading.value > highest) // "%1 cannot be greater than %2."
        return {0, QString(), texts::LoadLanguageString(3439).arg(caption, QString::number(highest))};
    if (reading.value != std::trunc(reading.value)) // "%1 must be a whole number."
        return {0, QString(), texts::LoadLanguageString(3436).arg(caption)};
    return {static_cast<std::int16_t>(reading.value), text, QString()};
}

bool IsMotorOnlyName(const QString &name) { return name.startsWith(QLatin1String("WTX")); }

} // namespace search
