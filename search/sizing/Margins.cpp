#include "search/sizing/Margins.h"

#include "common/format/NumberFormat.h"
#include "common/format/NumberReading.h"
#include "platform/settings/Settings.h"

#include <QLocale>

namespace search {

namespace {

const QString Section = QStringLiteral("Search Criteria");

double Default(const MarginKey &margin)
{
    return QLocale::c().toDouble(QLatin1String(margin.defaultText));
}

QString Shown(double value)
{
    return format::Picture(static_cast<float>(value), QStringLiteral("0.0"));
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

QString CorrectedMargin(const MarginKey &margin, const QString &typed)
{
    const format::reading::Reading reading = format::reading::Read(typed, format::reading::Quantity::Positive);
    if (reading.IsNumber() && Shown(reading.value) != Shown(0.0))
        return Shown(reading.value);
    return Shown(margin.group == MarginGroup::ElectricCylinder ? Default(margin) : 1.0);
}

QString StoredMarginText(const MarginKey &margin)
{
    const QString stored = settings::GetSetting(Section, QLatin1String(margin.key));
    return CorrectedMargin(margin, stored.isEmpty() ? Shown(Default(margin)) : stored);
}

void SaveMargin(settings::Batch &batch, const MarginKey &margin, const QString &shown)
{
    const QString corrected = CorrectedMargin(margin, shown);
    bool ok = false;
    const double value = format::LocaleNumber(corrected, &ok);
    batch.Save(Section, QLatin1String(margin.key), format::General(static_cast<float>(value)));
}

} // namespace search
