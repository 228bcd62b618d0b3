#include "profile/ProfileUnits.h"

#include "common/errors/AppError.h"
#include "common/errors/CheckedMath.h"
#include "common/format/NumberFormat.h"
#include "common/format/NumberText.h"
#include "common/format/SigDigs.h"
#include "common/units/UnitCodes.h"
#include "common/units/ValueConvert.h"
#include "platform/settings/Settings.h"

namespace ProfileUnits {

UnitSet Working(bool rotary)
{
    if (rotary) {
        return {Units::UnitCodePad(QStringLiteral("RPM")), Units::UnitCodePad(QStringLiteral("revs")),
                Units::UnitCodePad(QStringLiteral("sec")), Units::UnitCodePad(QStringLiteral("rad/s^2"))};
    }
    return {Units::UnitCodePad(QStringLiteral("mm/s")), Units::UnitCodePad(QStringLiteral("mm")),
            Units::UnitCodePad(QStringLiteral("sec")), Units::UnitCodePad(QStringLiteral("m/s^2"))};
}

QString DefaultUnitOf(const QString &unitType)
{
    const QString text = settings::GetSetting(QStringLiteral("Default Units 440"), unitType);
    return Units::UnitCodePad(Units::StandardizedUnits(text));
}

UnitSet DefaultDisplay(bool rotary)
{
    const QString kind = rotary ? QStringLiteral("Rotary ") : QStringLiteral("Linear ");
    return {DefaultUnitOf(kind + QStringLiteral("Speed")), DefaultUnitOf(kind + QStringLiteral("Displacement")),
            DefaultUnitOf(QStringLiteral("Time")), DefaultUnitOf(kind + QStringLiteral("Acceleration"))};
}

} // namespace ProfileUnits

namespace ProfileBoxes {

float Number(const ValueBox &box)
{
    return mdlCode::SingleFromText(box.text);
}

float LenientValue(const ValueBox &box, const QString &toUnits)
{
    const float value = Number(box);
    if (box.units.trimmed().isEmpty())
        return value;
    return Units::ValueConvert(value, box.units, toUnits);
}

float StrictNumber(const ValueBox &box)
{
    bool ok = false;
    const double value = NumberFormat::LocaleNumber(box.text, &ok);
    if (!ok)
        throw AppError(ErrorNumbers::TypeMismatch, QStringLiteral("Type mismatch"));
    return CheckedMath::ToSingle(value);
}

float StrictValue(const ValueBox &box, const QString &toUnits)
{
    return Units::ValueConvert(StrictNumber(box), box.units, toUnits);
}

void Show(ValueBox &box, float value, const QString &fromUnits, const QString &displayUnits, int digits)
{
    const float shown = Units::ValueConvert(value, fromUnits, displayUnits);
    box.text = SigDigs::SigDigsFormat(shown, static_cast<std::int16_t>(digits));
    box.units = Units::DisplayUnits(displayUnits);
}

} // namespace ProfileBoxes
