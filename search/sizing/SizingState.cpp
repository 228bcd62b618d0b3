#include "search/sizing/SizingState.h"

#include "platform/dao/Value.h"

#include <QLocale>
#include <cmath>
#include <limits>

namespace search {

QStringList ServoVoltageEntries()
{
    return {AllEntry, QStringLiteral("100 Vdc or less"), QStringLiteral("115 V"), QStringLiteral("230 V/240 V"),
            QStringLiteral("400 V"), QStringLiteral("480 V")};
}

QStringList BacklashEntries()
{
    return {AllEntry, QStringLiteral("4 arc-minutes"), QStringLiteral("13-15 arc-minutes")};
}

QStringList StepVoltageEntries()
{
    return {AllEntry, QStringLiteral("24 Vdc"), QStringLiteral("36 Vdc"), QStringLiteral("72 Vdc"),
            QStringLiteral("120 Vac"), QStringLiteral("240 Vac")};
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
    return {AllEntry, QStringLiteral("Resolver"), QStringLiteral("Incremental Encoder"),
            QStringLiteral("Endat Sine Encoder"), QStringLiteral("BiSS Sine Encoder"),
            QStringLiteral("Trellis Feedback Device (TFX)")};
}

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
    return FeedbackCodeOfEntry(code);   // the swap is its own inverse
}

std::int32_t FamilyOfOption(int option)
{
    switch (option) {
    case 0: return Servo;
    case 2: return Step;
    case 3: return Gearmotor;
    case 4: return AerospaceDefence;
    case 5: return DirectDrive;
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

std::int16_t LimitFromText(QString *text, const QString &defaultText)
{
    QString typed = text->trimmed();
    double value = 0.0;
    if (!dao::ParseNumber(typed, &value)) {   // the user's decimal separator, as every box reads it
        typed = defaultText;
        bool ok = false;
        value = QLocale::c().toDouble(typed, &ok);
    }
    const double rounded = std::nearbyint(value);   // the default rounding mode: halves to even
    constexpr double lowest = std::numeric_limits<std::int16_t>::min();
    constexpr double highest = std::numeric_limits<std::int16_t>::max();
    if (rounded > highest || rounded < lowest) {
        const auto clamped = static_cast<std::int16_t>(rounded > highest ? highest : lowest);
        *text = QString::number(clamped);
        return clamped;
    }
    *text = typed;
    return static_cast<std::int16_t>(rounded);
}

bool IsMotorOnlyName(const QString &name)
{
    return name.startsWith(QLatin1String("WTX"));
}

} // namespace search
