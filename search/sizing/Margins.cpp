/*
 * Converts the selection margins between settings text, dialog text and number. CheckMargin is the
 * one gate: StoredMarginText sends stored text through it on the way in, and SaveMargin sends the
 * box's text through it on the way out. Accepted values are rounded to single precision by Shown,
 * so the text in the box reads back as the number that is saved.
 */
#include "search/sizing/Margins.h"

#include "platform/settings/Settings.h"
#include "common/format/NumberFormat.h"
#include "common/format/NumberReading.h"
#include "common/texts/LanguageStrings.h"

#include <QLocale>

namespace search {

namespace {

const QString Section = QStringLiteral("Search Criteria");

// The defaults are written with a decimal point, so they are read in the C locale whatever the
// user's locale is.
double Default(const MarginKey &margin) { return QLocale::c().toDouble(QLatin1String(margin.defaultText)); }

// One decimal place, or as many digits as the single-precision number needs: what is shown is what is stored.
QString Shown(double value)
{
    // The one-decimal text is kept only if it reads back as the same single: 1.2 stays as it is,
    // while 1.25 would lose a digit and takes the general format.
    const float single = static_cast<float>(value);
    const QString oneDecimal = format::Picture(single, QStringLiteral("0.0"));
    bool ok = false;
    if (static_cast<float>(format::LocaleNumber(oneDecimal, &ok)) == single && ok)
        return oneDecimal;
    return format::General(single);
}

// This differs from the default: a cleared stepper speed box becomes 1.0, although 1.2 is shown
// when nothing is stored.
double Fallback(const MarginKey &margin)
{
    return margin.group == MarginGroup::ElectricCylinder ? Default(margin) : 1.0;
}

} // namespace

const std::vector<MarginKey> &MarginKeys()
{
    static const std::vector<MarginKey> keys = {
        {"txtMarginSvTc", "Servo Cont. Torque Margin", "1", MarginGroup::Servo},
        {"txtMarginSvTp", "Servo Peak Torque Margin", "1", MarginGroup::Servo},
        {"txtMarginSvN", "Servo Speed Margin", "1", MarginGroup::Servo},
        {"txtMarginSvJ", "Servo Inertia Margin", "5", MarginGroup::Servo},
        {"txtMarginStTp", "Stepper Peak Torque", "2.0", MarginGroup::Stepper},
        {"txtMarginStN", "Stepper Speed", "1.2", MarginGroup::Stepper},
        {"txtMarginStJ", "Stepper Inertia", "5.0", MarginGroup::Stepper},
        {"txtMarginActTc", "Actuator Continuous Thrust", "1.2", MarginGroup::ElectricCylinder},
        {"txtMarginActTp", "Actuator Peak Thrust", "1.2", MarginGroup::ElectricCylinder},
        {"txtMarginActN", "Actuator Speed", "1.2", MarginGroup::ElectricCylinder},
    };
    return keys;
}

MarginCheck CheckMargin(const MarginKey &margin, const QString &typed, const QString &caption)
{
    using format::reading::Verdict;
    const format::reading::Reading reading = format::reading::Read(typed, format::reading::Quantity::Positive);
    if (reading.verdict == Verdict::Empty)
        return {Shown(Fallback(margin)), QString()};
    if (!reading.IsNumber())
        return {QString(), format::reading::RefusalText(reading, typed, caption)};
    // The limit itself is accepted.
    if (reading.value > MarginLimit) // "%1 cannot be greater than %2."
        return {QString(), texts::LoadLanguageString(3439).arg(caption, Shown(MarginLimit))};
    return {Shown(reading.value), QString()};
}

QString StoredMarginText(const MarginKey &margin)
{
    // CheckMargin accepts an empty text and returns the fallback, so emptiness is tested
    // separately to get the default instead. The caption is empty because the refusal text is
    // discarded.
    const QString stored = settings::GetSetting(Section, QLatin1String(margin.key));
    const MarginCheck check = CheckMargin(margin, stored, QString());
    return check.Accepted() && !stored.trimmed().isEmpty() ? check.shown : Shown(Default(margin));
}

void SaveMargin(settings::Batch &batch, const MarginKey &margin, const QString &shown)
{
    const MarginCheck check = CheckMargin(margin, shown, QString());
    if (!check.Accepted())
        return; // the dialog refused it with its message; the stored margin stays
    bool ok = false;
    // check.shown is in the user's locale, so it is read with LocaleNumber before being formatted
    // for storage.
    const double value = format::LocaleNumber(check.shown, &ok);
    batch.Save(Section, QLatin1String(margin.key), format::General(static_cast<float>(value)));
}

} // namespace search
