/*
 * Fills a profile form from stored data without the window. InitialStoredForm reads the current
 * row and supplies default units, StoredInputsShow lays a stored form's inputs and marks over
 * another form, and AppliedForceSpeedShow adds the mechanism's speed. They share one rule: a
 * default unit goes beside a missing figure, so a number stored without a unit is not silently
 * given one.
 */
#include "profile/StoredProfileForm.h"

#include "platform/dao/Recordset.h"
#include "common/format/NumberFormat.h"
#include "common/units/UnitCodes.h"
#include "profile/ProfileStorage.h"

namespace profile {

namespace {

// The lookup key is the kind and the quantity joined by a space, such as "Rotary Speed".
QString KindUnit(bool rotary, const char *quantity)
{
    return units::DefaultUnitDisplay((rotary ? QStringLiteral("Rotary ") : QStringLiteral("Linear ")) +
                                     QLatin1String(quantity));
}

// A figure stored without its unit keeps none: it is never read in the default unit.
void DefaultWhenBlank(ValueBox &box, const QString &units)
{
    if (box.units.trimmed().isEmpty() && box.text.trimmed().isEmpty())
        box.units = units;
}

} // namespace

QString DefaultLoadUnits(bool rotary)
{
    return units::DefaultUnitDisplay(rotary ? QStringLiteral("Torque") : QStringLiteral("Force"));
}

ProfileForm InitialStoredForm(bool rotary)
{
    ProfileForm form;
    ReadStoredProfile(form);
    const QString time = units::DefaultUnitDisplay(QStringLiteral("Time"));
    DefaultWhenBlank(form.speed, KindUnit(rotary, "Speed"));
    DefaultWhenBlank(form.displacement, KindUnit(rotary, "Displacement"));
    DefaultWhenBlank(form.moveTime, time);
    DefaultWhenBlank(form.acceleration, KindUnit(rotary, "Acceleration"));
    DefaultWhenBlank(form.accelTime, time);
    DefaultWhenBlank(form.dwell, time);
    // Marks are cleared so that they can be set again one at a time through SetMark. The dwell is
    // not in this list and keeps the mark it was read with.
    for (ValueBox *box : {&form.speed, &form.displacement, &form.moveTime, &form.acceleration, &form.accelTime})
        box->marked = false;
    form.caution.clear();
    form.maxSpeedAtAppliedForce = ValueBox{QString(), KindUnit(rotary, "Speed"), false};
    form.startSpeedUnits = units::DisplayUnits(rotary ? QStringLiteral("RPM") : QStringLiteral("in/min"));
    form.thrustLoad = ValueBox{QString(), DefaultLoadUnits(rotary), false};
    return form;
}

void StoredInputsShow(ProfileForm &form, const ProfileForm &stored)
{
    const std::pair<ValueBox *, const ValueBox *> rows[] = {{&form.speed, &stored.speed},
                                                            {&form.displacement, &stored.displacement},
                                                            {&form.moveTime, &stored.moveTime},
                                                            {&form.acceleration, &stored.acceleration},
                                                            {&form.accelTime, &stored.accelTime}};
    // Row order is the order in which marks are applied, so it matters when SetMark limits them.
    // The marks come from `stored`, which must still carry them; a form from InitialStoredForm has
    // them cleared.
    for (const auto &[box, row] : rows) {
        box->text = row->text;
        box->figure = row->figure;
        // A stored text of 5 with a blank unit blanks the box's unit; a row with neither leaves it
        // as it was.
        if (!row->units.trimmed().isEmpty() || !row->text.trimmed().isEmpty())
            box->units = row->units;
        SetMark(form, *box, row->marked);
    }
}

void AppliedForceSpeedShow(ProfileForm &form, dao::Recordset &mechanism, bool rotary)
{
    const dao::Value speed = mechanism.Get(QStringLiteral("sngNft"));
    if (!dao::IsNull(speed))
        form.maxSpeedAtAppliedForce.text = format::Picture(dao::ToSingle(speed), QStringLiteral("########0.0########"));
    // A speed stored without its unit keeps none (its save tells it); no speed shows in the default unit.
    const dao::Value units = mechanism.Get(QStringLiteral("strNftUnits"));
    // A stored zero counts as no speed: with a Null unit, 0 gets the default unit while 12.5 gets
    // a blank one.
    const bool speedHeld = !dao::IsNull(speed) && dao::ToSingle(speed) != 0.0f;
    form.maxSpeedAtAppliedForce.units = !dao::IsNull(units) ? units::DisplayUnits(units.toString())
                                        : speedHeld         ? QString()
                                                            : KindUnit(rotary, "Speed");
}

} // namespace profile
