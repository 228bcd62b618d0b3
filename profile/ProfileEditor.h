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
    void TriangleSave();
    bool ProfileDelete();

    Charts::ChartObject &chart_;
    ProfilePoints points_;
    bool cancelFlagCurve_ = false;
    bool cancelFlagPoint_ = false;
    QString chartSpeedUnits_;
    QString chartTimeUnits_;
};

// The three or four points of a solved triangle as the boxes show it: start, end of acceleration, end of
// deceleration and, when the dwell is not 0, end of dwell (loaded only when the dwell carries the load).
ProfilePoints TrianglePoints(const ProfileForm &form, float load, const QString &loadUnits);
