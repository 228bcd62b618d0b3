/*
 * Computes a part's inertia from box values that each carry their own unit. PartInertiaCalculate
 * converts what the chosen mode needs, hands it to the engineering calculation and multiplies by
 * the count. Its result is in the unit InertiaSourceUnit names, so the two must be called with the
 * same inputs. BoreNotInsidePart is a separate test that PartInertiaCalculate does not make
 * itself.
 */
#include "mechanisms/parts/PartInertiaInputs.h"

#include "foundation/errors/CheckedMath.h"
#include "common/format/NumberReading.h"
#include "common/format/NumberText.h"
#include "common/format/StoredFieldRules.h"
#include "common/units/UnitCodes.h"
#include "common/units/ValueConvert.h"
#include "engineering/PartInertia.h"

namespace mechanisms::part_inertia {

namespace {

float Converted(const Quantity &quantity, const char *toUnits)
{
    return units::ValueConvert(quantity.value, quantity.units.trimmed(), QLatin1String(toUnits));
}

} // namespace

float BoxNumber(const QString &text) { return format::SingleFromText(text); }

// A text that is no whole number counts as 0 parts, which makes the total inertia 0 as well.
int PartCount(const QString &typed) { return format::reading::WholeNumber(typed).value_or(0); }

bool BoreNotInsidePart(const Inputs &inputs)
{
    if (!inputs.mode || *inputs.mode == Mode::DirectEntry)
        return false;
    // A diameter whose list shows no unit (a stored figure without a unit the list holds, told as its window
    // loaded) is no length to compare: it is never read in another unit.
    if (inputs.outsideDiameter.units.trimmed().isEmpty() || inputs.insideDiameter.units.trimmed().isEmpty())
        return false;
    // Both diameters go to mm first, since their units may differ: 2 in outside is 50.8 mm, so a
    // bore of 60 mm is reported although 60 and 2 say little by themselves.
    const float outside = Converted(inputs.outsideDiameter, "mm");
    const float inside = Converted(inputs.insideDiameter, "mm");
    // Equal diameters count as a fault of the part, while a diameter of 0 or less on either side
    // is not judged.
    return inside > 0.0f && outside > 0.0f && inside >= outside;
}

float PartInertiaCalculate(const Inputs &inputs)
{
    if (!inputs.mode)
        return 0.0f;
    const int n = inputs.count;
    engineering::PartDimensions part;
    // Only the quantities of the chosen mode are converted, so a missing unit beside a box the
    // mode does not use raises no error.
    switch (*inputs.mode) {
    case mechanisms::Mode::DirectEntry:
        part.definedBy = engineering::PartDefinition::InertiaEntered;
        // Passed on without conversion; the result therefore stays in the unit of the inertia box.
        part.enteredInertia = inputs.inertia.value;
        break;
    case mechanisms::Mode::ByWeight:
        part.definedBy = engineering::PartDefinition::ByWeight;
        part.weightN = Converted(inputs.weight, "N(m)");
        part.outsideDiameterMm = Converted(inputs.outsideDiameter, "mm");
        part.insideDiameterMm = Converted(inputs.insideDiameter, "mm");
        break;
    case mechanisms::Mode::ByMaterial:
        part.definedBy = engineering::PartDefinition::ByMaterial;
        part.lengthMm = Converted(inputs.length, "mm");
        part.outsideDiameterMm = Converted(inputs.outsideDiameter, "mm");
        part.insideDiameterMm = Converted(inputs.insideDiameter, "mm");
        part.densityKgM3 = Converted(inputs.density, "kg/m^3");
        // The core has its own density and bore and is added in this mode alone; by weight, the
        // flag has no effect.
        if (inputs.coreRoll) {
            engineering::RollCore core;
            core.densityKgM3 = Converted(inputs.coreDensity, "kg/m^3");
            core.insideDiameterMm = Converted(inputs.coreInsideDiameter, "mm");
            part.core = core;
        }
        break;
    }
    // Multiplied in double and narrowed afterwards, so a total too large for a float is caught by
    // the check.
    return CheckedMath::ToSingle(static_cast<double>(engineering::PartInertia(part)) * n);
}

QString InertiaSourceUnit(const Inputs &inputs)
{
    // Without a mode the comparison is false and the answer is "kg-m^2".
    if (inputs.mode == mechanisms::Mode::DirectEntry)
        return inputs.inertia.units;
    return QStringLiteral("kg-m^2");
}

std::optional<int> RollCount(const QString &typed)
{
    const format::reading::Reading reading = format::reading::Read(
        typed, format::reading::StoredFieldRule(QStringLiteral("intCount")).value());
    // A refused text gives no number at all, unlike PartCount, so the caller can tell it from a
    // typed 0.
    if (!reading.IsNumber())
        return std::nullopt;
    return static_cast<int>(reading.value);
}

QString InertiaViewUnit()
{
    const QString shown = units::DefaultUnitDisplay(QStringLiteral("Inertia")).trimmed();
    return shown.isEmpty() ? units::DisplayUnits(QStringLiteral("kg-m^2")).trimmed() : shown;
}

} // namespace mechanisms::part_inertia
