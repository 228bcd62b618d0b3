#pragma once
// The profile editor's operations apart from its window: saving the profile by its type (and having the
// selected system evaluated again), the triangle save, deleting the profile and drawing the stored
// profile. The window copies its controls into `form` before an operation and shows `form` afterwards.
//
// All of it works on the mechanism its opener names (Open): its Profiles row and points, and the row of tblLeadScrews
// the opener positioned on it.
#include "foundation/errors/ErrorReport.h"
#include "common/texts/Notice.h"
#include "engineering/ProfilePoints.h"
#include "profile/ProfileForm.h"
#include "profile/ProfileMechanism.h"
#include "profile/SolveOutcome.h"
#include "profile/TypePoints.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

namespace dao {
class Recordset;
}

namespace profile {

class ProfileChartView;
struct ProfilePlotRequest;

class ProfileEditor {
public:
    explicit ProfileEditor(ProfileChartView &chart);
    // An editor without a chart: it reads the stored points as the plots do and draws nothing.
    ProfileEditor() = default;

    ProfileForm form;

    // The mechanism whose profile the editor holds, and whether that profile has no Profiles row yet: given by the
    // opener and kept by the editor, which updates it as it stores (no longer new) or deletes (new again).
    void Open(std::int32_t mechId, bool newProfile);
    std::int32_t MechId() const { return mechId_; }
    bool NewProfile() const { return newProfile_; }

    // Window state.
    bool rotaryMechanism = false;
    bool loadingProfile = false;
    bool inputsFromProfile = false;
    bool profileChanged = false;
    bool hideSegment = false;    // logHideSegment: the report draws the stored profile alone
    bool newSegment = false;     // the custom segment shown is not stored yet
    int currentSegment = 0;      // the custom segment shown: it runs from point n to point n + 1
    bool segmentShowing = false; // SegmentShow is filling the inputs
    QString thrustLoadUnits;     // the load unit list's text
    // A stored profile solved and stored again without the user (after its mechanism was saved): each computed
    // figure keeps the unit it is stored in, as does every figure of a stored profile the window loads, so that
    // no figure is rounded again through other display units. Otherwise computed figures are shown in the
    // user's default units.
    bool keepStoredUnits = false;
    // The stored profile is being solved again without the user (the window loading it, the mechanism saved):
    // a refusal then stores it as not valid, and the user is told once when a valid profile became not valid.
    bool storedResolve = false;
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
    // skipSegmentSave: a custom profile is stored without first storing the segment shown.
    // An input the profile refuses is stored nowhere: profileChanged stays set and Refusal() says why.
    bool ProfileSave(bool skipSegmentSave = false);
    // The last ProfileSave stored nothing because the user chose to keep the stored valid profile.
    bool StoredKept() const { return storedKept_; }
    // Why the last ProfileSave stored nothing of what the user gave (a type's inputs that do not solve, a custom
    // segment refused, a duty cycle without its speed); empty when it stored it, or failed with a reported error.
    const QString &Refusal() const { return refusal_; }

    // Draws the stored profile; true when it has a stored point. Errors are reported under "ProfilePlot".
    bool ProfilePlot(bool suppressGraph = false);

    // The Delete button: asks through confirmDelete, deletes the stored profile, draws the chart again and
    // clears profileChanged. True when the profile was deleted (the window then shows a new Triangle profile).
    bool DeleteButton();
    // The question before a stored profile is deleted, which the window side installs; true to delete.
    // Without it nothing is deleted.
    std::function<bool()> confirmDelete;
    // The question before the user's save replaces a stored valid profile with one stored as not valid (the
    // notice says why and what becomes of the system selected against the stored profile); true to store it,
    // false to keep the stored profile as it is. Without it the profile is stored.
    std::function<bool(const texts::Notice &question)> confirmNotValid;
    // Told what the selected system's evaluation after a save has to tell; the window side installs it.
    // Without it nothing is told.
    texts::Tell tell;

    // --- The custom profile's segment list (ProfileEditorSegments.cpp) ---
    // Points holds the profile's points as last read by ProfilePlot and edited by the operations below.
    engineering::ProfilePoints &Points() { return points_; }

    // Choosing the Custom type: a new profile gets its row, a profile without points its first point at
    // rest; then segment 1 is shown.
    void CustomTypeStart();
    // Completes the segment shown from its two marked quantities (a refusal sets CancelFlagPoint) and
    // gives what was computed. Text that is no number raises.
    MoveSolution SegmentSolve();
    // Stores the segment shown; a segment whose speed changes sign is stored as two, meeting at zero
    // speed. False when nothing was stored (a refused new segment, or an error, which is reported).
    bool SegmentSave();
    // Moves every point after the current segment's end point by deltaSeconds; false on a reported error.
    bool SegmentTimesUpdate(float deltaSeconds);
    bool EndsOnZero();
    float MaxCustomSpeed(const QString &units);
    // Fills form with the segment currentSegment (stored or new) and draws it highlighted.
    void SegmentShow();
    void SegmentNext();
    void SegmentPrevious();
    // The buttons of the segment list.
    void NextButton();
    void PreviousButton();
    // False when the segment was not stored (its refused input stays in the boxes).
    bool SaveSegmentButton();
    void DeleteSegmentButton();
    void BlockButton(int blockType);
    // The end speed of the current segment in RPM (rotary) or m/s, its end time in seconds; for a new
    // segment its start. 0 after a reported error.
    float CurrentSegmentEndSpeed();
    float CurrentSegmentEndTime();
    // Inserts a block built in the block dialog after the current segment; false when cancelled, and
    // without a block dialog. Errors are reported under "MiniProfileAdd".
    bool MiniProfileAdd(int blockType);
    // The block dialog, which the window side installs: it asks for a block of the type that starts at
    // the current segment's end, inserts it with BlockInsert and gives its result; false when cancelled.
    std::function<bool(ProfileEditor &editor, int blockType)> blockDialog;
    // Inserts a block's points after the current segment; blockStart is the time (seconds) they start at.
    // Errors raise.
    bool BlockInsert(const engineering::ProfilePoints &block, float blockStart);
    // Gives every stored point that carries the load the mechanism's load, and stores the points.
    void ProfileLoadTorqueRefresh(float value, const QString &units, std::int32_t mechId);

    // The units of the chart set by the last plot that found points.
    const QString &ChartSpeedUnits() const { return chartSpeedUnits_; }
    const QString &ChartTimeUnits() const { return chartTimeUnits_; }

private:
    // The mechanism's row: the shared tblLeadScrews positioned on it.
    dao::Recordset &Mechanism();
    // The units computed figures are shown and stored in (see keepStoredUnits).
    UnitSet ShowingUnits() const;
    // What ProfilePlot asks of the chart for the current mechanism and form.
    ProfilePlotRequest PlotRequest(bool suppressGraph = false) const;
    bool DutyCycleSave();
    // The common start of the three type saves after their solve: a refusal becomes the curve warning
    // (CancelFlagCurve set), an accepted solve clears it; the result is the load of the loaded rows.
    SegmentLoad TypeSolved(const SolveOutcome &outcome);
    void SelectedSystemReevaluate();
    void TriangleSave();
    void TrapezoidSave();
    void VarTrapSave();
    // After a solved type: shows the maximum motor speed and checks it against the mechanism (not for
    // "Linear" and "ACTUATOR" mechanisms).
    void MotorSpeedCheck(dao::Recordset &mechanism, const ShownQuantities &shown);
    // Checks the motor speed (RPM, as computed) against the mechanism's limit (no results: message 2541).
    void MotorSpeedLimitCheck(dao::Recordset &mechanism, float motorSpeed);
    void CustomProfileSave(bool skipSegmentSave);
    // The profile checks of a segment save, unless CancelFlagCurve is already set: the maximum motor
    // speed (not for "Linear" and "ACTUATOR" mechanisms) and the zero speed at the end.
    void CustomProfileCheck();
    // Shows the maximum motor speed of the custom profile, cut to whole tens; gives it as computed.
    float CustomMotorSpeedShow(dao::Recordset &mechanism);
    // SegmentSave's work; `insert`: the segment goes in right after its start point, before stored ones.
    bool SegmentStore(bool insert);
    void SegmentHighlight(float startSeconds, float endSeconds, const engineering::ProfilePoint &start);
    // Writes ValidProfile of the mechanism's Profiles row.
    void ValidProfileWrite(bool valid);
    bool PointsSave();
    // Stores the row and the points (none when the profile is not valid) and draws a valid profile.
    void Store(const engineering::ProfilePoints &points);
    // Whether the mechanism's Profiles row is stored and marked valid.
    bool StoredValid();
    // After a refused re-solve stored the profile as not valid: tells the user, when it was valid before.
    void ValidityLossTell(bool wasValid);
    // Before the user's save stores the profile as not valid over the stored valid one: asks through
    // confirmNotValid; false when the user keeps the stored profile.
    bool NotValidConfirmed();
    bool ProfileDelete();
    // While `scope` lives, a write the disk refuses is told through tell in string-table text `text`, not in the
    // error report.
    void RefusalsTold(std::optional<errors::OneMessageScope> &scope, int text);

    ProfileChartView *chart_ = nullptr;
    std::int32_t mechId_ = 0;
    bool newProfile_ = true;
    QString refusal_;
    bool storedKept_ = false;
    engineering::ProfilePoints points_;
    bool cancelFlagCurve_ = false;
    bool mechanismFault_ = false; // the curve warning comes from the mechanism's results or limit
    bool cancelFlagPoint_ = false;
    QString chartSpeedUnits_;
    QString chartTimeUnits_;
};

} // namespace profile
