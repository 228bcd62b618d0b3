#include "profile/ProfileUpdate.h"

#include "foundation/errors/ErrorReport.h"
#include "platform/dao/Recordset.h"
#include "common/units/UnitCodes.h"
#include "profile/ProfileEditor.h"
#include "profile/ProfileMechanism.h"
#include "profile/ProfileStorage.h"
#include "profile/StoredProfileForm.h"

namespace profile {

namespace {

// A unit list takes a unit it holds (its display form of a unit code); any other text leaves the list
// showing what it showed.
QString ListUnits(const QString &units, const QString &shownBefore)
{
    const QString shown = units::DisplayUnits(units);
    if (units.trimmed().isEmpty() || shown != units::DisplayUnits(units::StandardizedUnits(units)))
        return shownBefore;
    return shown;
}

// The custom segment's four marks as the segment rows show them: cleared, then set one after the other.
void SegmentMarksShow(ProfileForm &form)
{
    ValueBox *boxes[] = {&form.speed, &form.displacement, &form.moveTime, &form.acceleration};
    bool marks[4];
    for (int i = 0; i < 4; ++i) {
        marks[i] = boxes[i]->marked;
        boxes[i]->marked = false;
    }
    for (int i = 0; i < 4; ++i)
        SetMark(form, *boxes[i], marks[i]);
}

// The form as the editor window would show it and read it back after an operation: the units through
// the lists (`before` is what they showed), a custom segment's marks through its rows, and the load
// list's unit as the editor's load unit.
void ShownBack(ProfileEditor &editor, const ProfileForm &before)
{
    ProfileForm &f = editor.form;
    const std::pair<ValueBox *, const ValueBox *> boxes[] = {
        {&f.speed, &before.speed},         {&f.displacement, &before.displacement},
        {&f.moveTime, &before.moveTime},   {&f.acceleration, &before.acceleration},
        {&f.accelTime, &before.accelTime}, {&f.dwell, &before.dwell}};
    for (const auto &[box, shown] : boxes)
        box->units = ListUnits(box->units, shown->units);
    if (f.type == ProfileType::Custom) {
        f.thrustLoad.units = ListUnits(f.thrustLoad.units, before.thrustLoad.units);
        SegmentMarksShow(f);
    }
    editor.thrustLoadUnits = f.thrustLoad.units;
}

void SaveShown(ProfileEditor &editor)
{
    const ProfileForm before = editor.form;
    editor.ProfileSave();
    ShownBack(editor, before);
}

// The chosen type's layout: the variable trapezoid marks speed and displacement and the stored one of
// accel time and acceleration; the custom type starts its segment list on segment 1.
void TypeApply(ProfileEditor &editor, const ProfileForm &stored)
{
    ProfileForm &f = editor.form;
    editor.setCancelFlagCurve(false);
    if (f.type != ProfileType::Custom) {
        editor.newSegment = false;
        editor.pointWarning.clear();
        editor.setCancelFlagPoint(false);
    }
    if (f.type == ProfileType::VariableTrapezoid) {
        SetMark(f, f.speed, true);
        SetMark(f, f.displacement, true);
        if (stored.accelTime.marked)
            SetMark(f, f.accelTime, true);
        else if (stored.acceleration.marked)
            SetMark(f, f.acceleration, true);
    } else if (f.type == ProfileType::Custom) {
        const ProfileForm before = f;
        editor.CustomTypeStart();
        ShownBack(editor, before);
    }
}

// What loading the profile window does with the stored profile: the row shown in the form, the type
// applied, the stored caution and duty cycle, and one save.
void StoredProfileLoad(ProfileEditor &editor)
{
    dao::Recordset &mechanism = CurrentMechanismRow();
    const QString kind = MechanismKindOf(mechanism);
    const bool rotary = IsRotaryKind(kind);
    editor.rotaryMechanism = rotary;
    editor.loadingProfile = true;
    editor.inputsFromProfile = true;
    editor.thrustLoadUnits = DefaultLoadUnits(rotary);

    ProfileForm stored;
    ReadStoredProfile(stored);
    editor.form = InitialStoredForm(rotary);
    TypeApply(editor, stored);
    StoredInputsShow(editor.form, stored);
    editor.curveWarning = stored.caution;
    editor.setCancelFlagCurve(!StoredProfileFlag("ValidProfile"));
    AppliedForceSpeedShow(editor.form, mechanism, rotary);
    ProfileForm &f = editor.form;
    f.definedByDutyCycle = kind == QLatin1String("ACTUATOR") && stored.definedByDutyCycle;
    if (f.definedByDutyCycle && DutyCycleIsNoNumber(f.dutyCycle))
        f.dutyCycle = QStringLiteral("50"); // the page's default
    SaveShown(editor);
    editor.loadingProfile = false;
}

} // namespace

bool ProfileUpdate(std::int32_t mechId, const texts::Tell &tell)
{
    try {
        if (!SeekProfile(mechId))
            return true;
        ProfileEditor editor; // no window and no chart
        editor.Open(mechId, false);
        editor.tell = tell;
        editor.keepStoredUnits = true;
        editor.storedResolve = true;
        StoredProfileLoad(editor);
        SaveShown(editor);
        return true;
    } catch (...) {
        errors::ReportCurrentException(QStringLiteral("ProfileUpdate"));
        return false;
    }
}

} // namespace profile
