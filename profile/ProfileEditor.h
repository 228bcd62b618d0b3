#pragma once
// The profile editor's operations apart from its window: saving the profile by its type (and having the
// selected system evaluated again), the triangle save, deleting the profile and drawing the stored
// profile. The window copies its controls into `form` before an operation and shows `form` afterwards.
//
// All of it works on the current mechanism: Current().CurrentMechID and the current row of tblLeadScrews.
#include "engineering/ProfilePoints.h"
#include "profile/ProfileForm.h"

#include <QString>

namespace Charts {
class ChartObject;
}
namespace dao {
class Recordset;
}

class ProfileEditor {
public:
    explicit ProfileEditor(Charts::ChartObject &chart);

    ProfileForm form;

    // Window state.
    bool rotaryMechanism = false;
    bool loadingProfile = false;
    bool inputsFromProfile = false;
    bool profileChanged = false;
    bool hideSegment = false;        // logHideSegment: the report draws the stored profile alone
    bool newSegment = false;
    QString thrustLoadUnits;         // the load unit list's text
    QString torqueLegend = QStringLiteral("Thrust Load");

    // The warnings: setting a flag refreshes form.caution (the caution label's caption).
    bool CancelFlagCurve() const { return cancelFlagCurve_; }
    void setCancelFlagCurve(bool value);
    bool CancelFlagPoint() const { return cancelFlagPoint_; }
    void setCancelFlagPoint(bool value);
    QString curveWarning;
    QString pointWarning;
    bool CautionVisible() const { return cancelFlagCurve_ || cancelFlagPoint_; }

    // Solves and stores the profile by its type, redraws it and has the selected system evaluated again;
    // false when nothing valid was stored (no type, a warning, or an error, which is reported).
    bool ProfileSave();

    // Draws the stored profile; true when it has a stored point. Errors are reported under "ProfilePlot".
    bool ProfilePlot(bool suppressGraph = false);

    // The Delete button: asks, deletes the stored profile, draws the chart again and clears
    // profileChanged. True when the profile was deleted (the window then shows a new Triangle profile).
    bool DeleteButton();

    // The units of the chart set by the last plot that found points.
    const QString &ChartSpeedUnits() const { return chartSpeedUnits_; }
    const QString &ChartTimeUnits() const { return chartTimeUnits_; }

private:
    bool DutyCycleSave();
    void TriangleSave();
    void TrapezoidSave();
    void VarTrapSave();
    // After a solved type: shows the maximum motor speed and checks it against the mechanism (not for
    // "Linear" and "ACTUATOR" mechanisms).
    void MotorSpeedCheck(dao::Recordset &mechanism);
    // Stores the row and the points (none when the profile is not valid) and draws a valid profile.
    void Store(const ProfilePoints &points);
    bool ProfileDelete();

    Charts::ChartObject &chart_;
    ProfilePoints points_;
    bool cancelFlagCurve_ = false;
    bool cancelFlagPoint_ = false;
    QString chartSpeedUnits_;
    QString chartTimeUnits_;
};

// The points of a solved profile as the boxes show it, from the start at rest to the end of the move and,
// when the dwell is not 0, the end of the dwell (loaded only when the dwell carries the load).
// Triangle: both ramps loaded. 1/3 trapezoid and variable trapezoid: only the traverse is loaded, the
// other rows carry 0 in the load list's unit `idleUnits`.
ProfilePoints TrianglePoints(const ProfileForm &form, float load, const QString &loadUnits);
ProfilePoints TrapezoidPoints(const ProfileForm &form, float load, const QString &loadUnits, const QString &idleUnits);
ProfilePoints VarTrapPoints(const ProfileForm &form, float load, const QString &loadUnits, const QString &idleUnits);
