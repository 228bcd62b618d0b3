// The custom profile's segment list: solving, storing, showing, navigating and deleting segments,
// inserting blocks given by the block dialog, and the custom branch of the profile save.
#include "foundation/errors/AppError.h"
#include "foundation/errors/CheckedMath.h"
#include "foundation/errors/ErrorReport.h"
#include "common/format/NumberFormat.h"
#include "common/format/SigDigs.h"
#include "common/units/UnitCodes.h"
#include "common/units/ValueConvert.h"
#include "database/Databases.h"
#include "profile/CustomProfile.h"
#include "profile/ProfileChartView.h"
#include "profile/ProfileEditor.h"
#include "profile/ProfileMechanism.h"
#include "profile/ProfileStorage.h"
#include "profile/SegmentSolver.h"
#include "profile/TypePoints.h"

#include <memory>

namespace profile {

namespace {

// The common unit for time arithmetic here: stored points may hold their times in other units, so
// times are converted to seconds before they are added or subtracted.
const QString kSeconds = QStringLiteral("sec");
constexpr int kNoMotionText = 3730; // "The profile never moves the load ..."

QString In(const char *procedure) { return QString::fromLatin1(procedure) + QStringLiteral(" in frmTriangleProfile"); }

// A point holds its time from the start of the profile, not the duration of its segment; a
// duration is the difference of two results of this function.
float Seconds(const engineering::ProfilePoint &point)
{
    return units::ValueConvert(point.Time(), point.TimeUnits(), kSeconds);
}

// The text is rounded to four significant digits, so steps that need the stored figure read the
// point instead of the box.
QString ShownText(float value) { return format::SigDigsFormat(value, 4); }

// Brings speeds to one unit, so that two points stored in different units can be compared
// directly.
float WorkingSpeed(const engineering::ProfilePoint &point, bool rotary)
{
    return units::ValueConvert(point.Speed(), point.SpeedUnits(), WorkingUnits(rotary).speed);
}

// The marks tell the solver which two quantities are given. With speed and time marked,
// displacement and acceleration are the ones computed.
void MarkSpeedAndTimeOnly(ProfileForm &form)
{
    form.speed.marked = true;
    form.moveTime.marked = true;
    form.displacement.marked = false;
    form.acceleration.marked = false;
}

// Restores a flag when the scope ends, however it ends.
class FlagScope {
public:
    // The old value is taken in the initializer list, before the body overwrites the flag.
    FlagScope(bool &flag, bool value) : flag_(flag), saved_(flag) { flag_ = value; }
    ~FlagScope() { flag_ = saved_; }
    FlagScope(const FlagScope &) = delete;
    FlagScope &operator=(const FlagScope &) = delete;

private:
    bool &flag_;
    bool saved_;
};

} // namespace

// Prepares the store first and reads it back afterwards: the Profiles row, then a first point if
// there is none, then ProfilePlot to fill points_, from which SegmentShow takes its figures.
void ProfileEditor::CustomTypeStart()
{
    const UnitSet units = DefaultDisplayUnits(rotaryMechanism);
    const std::int32_t mechId = mechId_;
    if (newProfile_) {
        form.type = ProfileType::Custom;
        // The row starts as not valid, because no segment has been checked yet; SegmentStore
        // writes the validity once there is one.
        SaveProfileRow(form, mechId, false);
        newProfile_ = false;
    }
    dao::Recordset &stored = RequireOpen(Databases().tblProfilePoints);
    stored.Seek(QStringLiteral("="), {mechId});
    if (stored.NoMatch()) {
        newSegment = true;
        form.segmentNumber = QStringLiteral("1");
        form.startSpeed = format::Picture(0.0f, QStringLiteral("0.0"));
        form.startSpeedUnits = units.speed;
        engineering::ProfilePoint first;
        first.setProfileID(mechId);
        first.setSpeedUnits(units.speed);
        first.setTimeUnits(units.time);
        first.setAccelerationUnits(units.acceleration);
        first.setDisplacementUnits(units.displacement);
        // Speed and time are marked as given on the start point; displacement and acceleration
        // belong to a move, and no move leads to this point.
        first.setEndSpeedGiven(true);
        first.setTimeGiven(true);
        if (!first.DataWrite(stored))
            return; // reported by the write
        stored.SetBookmark(stored.LastModified());
    } else {
        newSegment = false;
    }
    // SegmentShow indexes points_ with this number, so it must be set first. With just the start
    // point stored, segment 1 equals the point count and is shown as a new segment.
    currentSegment = 1;
    pointWarning.clear();
    setCancelFlagPoint(false);
    ProfilePlot();
    SegmentShow();
}

// Takes the start speed from the point in points_, not from the start speed box, whose text is
// rounded. points_ must therefore hold point number currentSegment; points are counted from 1.
MoveSolution ProfileEditor::SegmentSolve()
{
    // Cleared before solving, so that afterwards the flag tells the outcome of this solve and not
    // of an earlier one.
    setCancelFlagPoint(false);
    const engineering::ProfilePoint &start = *points_.Item(currentSegment);
    const float startSpeed = units::ValueConvert(start.Speed(), start.SpeedUnits(),
                                                 WorkingUnits(rotaryMechanism).speed);
    MoveSolution solution = profile::SegmentSolve({form.speed, form.displacement, form.moveTime, form.acceleration},
                                                  rotaryMechanism, ShowingUnits(), startSpeed);
    if (solution.outcome.rejected) {
        pointWarning = solution.outcome.warning;
        setCancelFlagPoint(true);
    }
    return solution;
}

bool ProfileEditor::SegmentSave() { return SegmentStore(false); }

// Solves the boxes, builds the segment's end point, puts it into points_, checks the whole profile
// and saves. A segment that crosses zero speed stores its first part here and calls this method
// once more for the second; that part starts at speed 0, so it is not split again.
bool ProfileEditor::SegmentStore(bool insert)
{
    try {
        setCancelFlagPoint(false);
        const UnitSet display = ShowingUnits();
        MoveSolution solution = SegmentSolve();
        // Both a segment appended at the end and one inserted between stored ones need a fresh end
        // point; otherwise the existing end point is changed.
        const bool added = newSegment || insert;
        if (added && cancelFlagPoint_)
            return false;
        const std::int32_t mechId = mechId_;
        const engineering::ProfilePoints::PointPtr start = points_.Item(currentSegment);

        // A segment from one direction to the other is stored as two parts meeting at zero speed.
        bool split = false;
        ValueBox restSpeed;
        float restSeconds = 0.0f;
        const float startSpeed = start->Speed();
        const ShownQuantities entered(form, solution, rotaryMechanism, display);
        const float enteredSpeed = entered.Of(MoveQuantityKind::Speed);
        // The product is -1 just when both speeds are non-zero and opposite: from 5 to -3 gives 1
        // * -1. From 0 to -3 gives 0, so a start from rest is stored as one segment.
        if (CheckedMath::Sign(startSpeed) * CheckedMath::Sign(enteredSpeed) == -1) {
            const float duration = units::ValueConvert(entered.Of(MoveQuantityKind::MoveTime), form.moveTime.units,
                                                       kSeconds);
            // The split compares both speeds, so the start speed is first brought to the unit of
            // the speed box.
            const float from = units::ValueConvert(startSpeed, form.startSpeedUnits, form.speed.units);
            SolveOutcome outcome;
            const ZeroSplit parts = SplitAtZero(from, enteredSpeed, duration, outcome);
            if (outcome.rejected) {
                pointWarning = outcome.warning;
                setCancelFlagPoint(true);
                return false;
            }
            split = true;
            // The user's end speed and the remaining time are kept before the boxes are
            // overwritten with the first part, because the second part is filled from them further
            // down.
            restSpeed = form.speed;
            restSeconds = parts.restSeconds;
            form.speed.text = QStringLiteral("0");
            form.moveTime.text = format::General(parts.firstSeconds);
            form.moveTime.units = units::DisplayUnits(kSeconds);
            MarkSpeedAndTimeOnly(form);
            // Solved again because the boxes now describe a different move, ending at zero speed;
            // its acceleration and displacement must come from this solve.
            solution = SegmentSolve();
        }

        // The segment's end point, filled with its quantities as the boxes show them.
        const ShownQuantities shown(form, solution, rotaryMechanism, display);
        // The changes are made on a separate point. An existing end point keeps its old figures
        // until the later points have been moved, so a failure there leaves it as it was.
        auto end = std::make_shared<engineering::ProfilePoint>();
        if (!added)
            end->CopyFrom(*points_.Item(currentSegment + 1));
        const float oldEnd = added ? 0.0f : Seconds(*end);
        const float oldEndSpeed = added ? 0.0f : WorkingSpeed(*end, rotaryMechanism);
        const float startSeconds = Seconds(*start);
        // The box holds a duration and the point a time from the profile's start: a segment
        // starting at 2 s with a move time of 1.5 s ends at 3.5 s.
        const float endSeconds = startSeconds + units::ValueConvert(shown.Of(MoveQuantityKind::MoveTime),
                                                                    form.moveTime.units, kSeconds);
        end->setProfileID(mechId);
        end->setSpeed(shown.Of(MoveQuantityKind::Speed));
        end->setSpeedUnits(units::StandardizedUnits(form.speed.units));
        end->setTime(units::ValueConvert(endSeconds, kSeconds, form.moveTime.units));
        end->setTimeUnits(units::StandardizedUnits(form.moveTime.units));
        end->setAcceleration(shown.Of(MoveQuantityKind::Acceleration));
        end->setAccelerationUnits(units::StandardizedUnits(form.acceleration.units));
        end->setDisplacement(shown.Of(MoveQuantityKind::Displacement));
        end->setDisplacementUnits(units::StandardizedUnits(form.displacement.units));
        end->setEndSpeedGiven(form.speed.marked);
        end->setDisplacementGiven(form.displacement.marked);
        end->setTimeGiven(form.moveTime.marked);
        end->setAccelerationGiven(form.acceleration.marked);
        end->setLoadTorqueRequired(form.thrustLoad.marked);
        end->setLoadTorqueValue(BoxNumber(form.thrustLoad));
        end->setLoadTorqueValueUnits(form.thrustLoad.units);

        // Three ways into the list: an inserted segment pushes the later points back by its full
        // duration, a new one has no later points, and a changed one moves them by the change of
        // its end time.
        if (insert) {
            // The later points make room for the segment.
            profile::SegmentTimesUpdate(points_, currentSegment, endSeconds - startSeconds);
            InsertPoint(points_, currentSegment + 1, end);
        } else if (newSegment) {
            points_.Add(end);
        } else {
            // If the end moves from 5 s to 6.5 s, the points after it move by 1.5 s, so the later
            // segments keep their durations.
            const float delta = endSeconds - oldEnd;
            if (delta != 0.0f && !SegmentTimesUpdate(delta))
                return false;
            points_.Item(currentSegment + 1)->CopyFrom(*end);
        }
        // The segments after this one start where it ends now (a split does this after its second part).
        if (!split && (insert || (!added && WorkingSpeed(*end, rotaryMechanism) != oldEndSpeed)))
            SegmentsFollow(points_, currentSegment + 1, rotaryMechanism,
                           keepStoredUnits ? std::nullopt : std::optional<UnitSet>(display));

        // The check must come before the write, since the curve flag it may set decides the
        // validity stored.
        CustomProfileCheck();
        ValidProfileWrite(!cancelFlagCurve_);
        newSegment = false;

        // When parts of 3 s and 1 s replace a stored 4 s segment, the first part pulls the later
        // points forward by 1 s and the inserted second part pushes them back by 1 s, so they end
        // where they were.
        if (split) {
            // The second part starts at the zero point, right after the first part, before any
            // stored segment that follows.
            if (!PointsSave())
                return false;
            const bool followed = currentSegment + 1 < points_.Count();
            ++currentSegment;
            const engineering::ProfilePoint &zero = *points_.Item(currentSegment);
            form.segmentNumber = QString::number(currentSegment);
            form.startSpeed = ShownText(zero.Speed());
            form.startSpeedUnits = units::DisplayUnits(zero.SpeedUnits());
            // Decides how the second part enters the list. With four points and segment 2 split,
            // point 4 follows the zero point, so the part is inserted; with segment 3 split
            // nothing follows, and it is appended as new.
            newSegment = !followed;
            form.speed = restSpeed;
            form.moveTime.text = format::General(restSeconds);
            form.moveTime.units = units::DisplayUnits(kSeconds);
            MarkSpeedAndTimeOnly(form);
            return SegmentStore(followed);
        }
        return PointsSave();
    } catch (const AlreadyReported &) {
        return false;
    } catch (...) {
        errors::ReportCurrentException(In("SegmentSave"));
        return false;
    }
}

// The checks run in order and each is skipped once the curve flag is set, so curveWarning keeps
// the first reason found. The flag is not cleared here: a caller that wants a fresh verdict clears
// it beforehand.
void ProfileEditor::CustomProfileCheck()
{
    // Segments that all stand still ask nothing of the motor: no sizing can use them.
    if (!cancelFlagCurve_ && points_.Count() > 1 &&
        profile::MaxCustomSpeed(points_, rotaryMechanism ? QStringLiteral("RPM") : QStringLiteral("m/s")) == 0.0f) {
        curveWarning = MessageText(kNoMotionText);
        setCancelFlagCurve(true);
    }
    if (!cancelFlagCurve_) {
        dao::Recordset &mechanism = Mechanism();
        if (!IsLinearKind(MechanismKindOf(mechanism))) {
            MotorSpeedLimitCheck(mechanism, CustomMotorSpeedShow(mechanism));
        }
    }
    if (!cancelFlagCurve_ && !EndsOnZero()) {
        curveWarning = MessageText(2540);
        setCancelFlagCurve(true);
    }
}

// The list is tied to the mechanism right before writing, so the points are stored under the
// mechanism the editor currently holds.
bool ProfileEditor::PointsSave()
{
    points_.setParentID(mechId_);
    return points_.Save();
}

// Does nothing when the mechanism has no Profiles row. Afterwards the shared recordset stands on
// the row just written.
void ProfileEditor::ValidProfileWrite(bool valid)
{
    if (!SeekProfile(mechId_))
        return;
    dao::Recordset &profiles = RequireOpen(Databases().tblProfiles);
    profiles.Edit();
    profiles.Set(QStringLiteral("ValidProfile"), valid);
    profiles.Update();
    profiles.SetBookmark(profiles.LastModified());
}

// The index passed is the segment's end point, which stays in place; the points behind it move.
bool ProfileEditor::SegmentTimesUpdate(float deltaSeconds)
{
    try {
        profile::SegmentTimesUpdate(points_, currentSegment + 1, deltaSeconds);
        return true;
    } catch (...) {
        errors::ReportCurrentException(In("SegmentTimesUpdate"));
        return false;
    }
}

// An error counts as not ending at rest, so CustomProfileCheck then marks the profile as not
// valid.
bool ProfileEditor::EndsOnZero()
{
    try {
        return profile::EndsOnZero(points_);
    } catch (...) {
        errors::ReportCurrentException(In("EndsOnZero"));
        return false;
    }
}

// Gives 0 after a reported error. The no-motion test in CustomProfileCheck calls the free function
// instead, so there an error reaches the caller and is not taken for a profile that stands still.
float ProfileEditor::MaxCustomSpeed(const QString &units)
{
    try {
        return profile::MaxCustomSpeed(points_, units);
    } catch (...) {
        errors::ReportCurrentException(In("MaxCustomSpeed"));
        return 0.0f;
    }
}

// The highest load speed is computed in the start speed's unit, and the same unit must go into the
// conversion to motor speed.
float ProfileEditor::CustomMotorSpeedShow(dao::Recordset &mechanism)
{
    const QString &units = form.startSpeedUnits;
    const float motor = MotorSpeedFromLoadSpeed(mechanism, MaxCustomSpeed(units), units, rotaryMechanism);
    const float cutToTens = MotorSpeedCutToTens(motor);
    ShowCaption(form.maxMotorSpeed, cutToTens, 3);
    form.maxMotorSpeedFigure = ShownFigure{cutToTens, form.maxMotorSpeed};
    return motor; // the speed itself is held to the limit, not its caption cut to tens
}

// Needs points_ filled and currentSegment between 1 and the point count. It sets newSegment past
// the last stored segment but does not clear it, so callers that move back to a stored segment
// clear it themselves.
void ProfileEditor::SegmentShow()
{
    segmentShowing = true;
    // Held as a pointer of its own, because ProfilePlot below may read points_ again while the
    // start point is still needed for the highlight.
    const engineering::ProfilePoints::PointPtr start = points_.Item(currentSegment);
    form.startSpeed = ShownText(start->Speed());
    form.startSpeedUnits = units::DisplayUnits(start->SpeedUnits());
    form.segmentNumber = QString::number(currentSegment);

    // Three points make two segments, so number 3 has a start point but no end point and is shown
    // as a new segment.
    if (currentSegment >= points_.Count()) {
        newSegment = true;
        for (ValueBox *box : {&form.speed, &form.displacement, &form.moveTime, &form.acceleration}) {
            box->text = ShownText(0.0f);
            box->marked = false;
        }
        form.thrustLoad.marked = false;
        const SegmentLoad load = MechanismLoad(Mechanism(), form.thrustLoad.units);
        form.thrustLoad.text = ShownText(load.value);
        form.thrustLoad.units = load.units;
        ProfilePlot();
        return; // segmentShowing stays set: the new segment keeps the load just shown
    }

    const engineering::ProfilePoints::PointPtr end = points_.Item(currentSegment + 1);
    const float startSeconds = Seconds(*start);
    form.speed.text = ShownText(end->Speed());
    form.speed.units = units::DisplayUnits(end->SpeedUnits());
    // A point stored without a time unit is read as seconds.
    const QString timeUnits = end->TimeUnits().trimmed().isEmpty() ? kSeconds : end->TimeUnits();
    const float endSeconds = units::ValueConvert(end->Time(), timeUnits, kSeconds);
    // Both times are subtracted in seconds and the result is turned back into the end point's
    // unit: points at 2 s and 3.5 s show a move time of 1.5 s.
    form.moveTime.text = ShownText(units::ValueConvert(endSeconds - startSeconds, kSeconds, timeUnits));
    form.moveTime.units = units::DisplayUnits(timeUnits);
    form.displacement.text = ShownText(end->Displacement());
    form.displacement.units = units::DisplayUnits(end->DisplacementUnits());
    form.acceleration.text = ShownText(end->Acceleration());
    form.acceleration.units = units::DisplayUnits(end->AccelerationUnits());
    form.speed.marked = end->EndSpeedGiven();
    form.displacement.marked = end->DisplacementGiven();
    form.moveTime.marked = end->TimeGiven();
    form.acceleration.marked = end->AccelerationGiven();
    form.thrustLoad = ValueBox{ShownText(end->LoadTorqueValue()), end->LoadTorqueValueUnits(),
                               end->LoadTorqueRequired()};

    // The highlight needs the chart units that a plot sets when it finds points, so ProfilePlot
    // runs first and its result decides whether there is anything to highlight.
    if (newSegment)
        ProfilePlot();
    else if (!hideSegment && ProfilePlot(true))
        SegmentHighlight(startSeconds, endSeconds, *start);
    // The solution itself is dropped; the call is made for the point warning, which it sets or
    // clears for the segment now shown.
    SegmentSolve();
    CustomMotorSpeedShow(Mechanism());
    segmentShowing = false;
}

// Builds a line of two points in the chart's units. The start speed comes from the stored point,
// the end speed from the speed box, so SegmentShow must have filled the box before.
void ProfileEditor::SegmentHighlight(float startSeconds, float endSeconds, const engineering::ProfilePoint &start)
{
    const std::vector<float> x{units::ValueConvert(startSeconds, kSeconds, chartTimeUnits_),
                               units::ValueConvert(endSeconds, kSeconds, chartTimeUnits_)};
    const std::vector<float> y{units::ValueConvert(start.Speed(), start.SpeedUnits(), chartSpeedUnits_),
                               units::ValueConvert(StrictBoxNumber(form.speed), form.speed.units, chartSpeedUnits_)};
    if (chart_)
        chart_->SegmentHighlight(x, y);
}

// From the last stored segment this goes on to the new one; from the new one there is nowhere
// further to go.
void ProfileEditor::SegmentNext()
{
    if (newSegment)
        return;
    setCancelFlagPoint(false);
    ++currentSegment;
    SegmentShow();
}

void ProfileEditor::SegmentPrevious()
{
    if (currentSegment < 2)
        return;
    setCancelFlagPoint(false);
    --currentSegment;
    // Cleared before SegmentShow, which would otherwise still treat the stored segment as new.
    newSegment = false;
    SegmentShow();
}

void ProfileEditor::NextButton()
{
    SegmentNext();
    // Filling the boxes with another segment is not an edit by the user, so the change mark is
    // dropped after the move.
    profileChanged = false;
}

void ProfileEditor::PreviousButton()
{
    SegmentPrevious();
    profileChanged = false;
}

// CustomProfileSave calls this method, and this method calls ProfileSave. Once the segment is
// stored the result is true, whatever the profile save then gives.
bool ProfileEditor::SaveSegmentButton()
{
    inputsFromProfile = true;
    if (!SegmentSave())
        return false; // the refused input stays in the boxes
    ProfilePlot();
    SegmentShow();
    // Sends the custom save down its loading branch, which does not store the shown segment
    // through this button again; without it the two methods would call each other without end.
    FlagScope loading(loadingProfile, true);
    ProfileSave();
    return true;
}

// Closes the gap in time, then removes the segment's end point. With points at 0, 2, 5 and 6 s,
// deleting segment 2 moves the last point to 3 s and removes the one at 5 s, leaving 0, 2 and 3 s.
void ProfileEditor::DeleteSegmentButton()
{
    if (newSegment)
        return;
    profileChanged = true;
    // The stored duration, whatever the time box shows now.
    const float duration = Seconds(*points_.Item(currentSegment + 1)) - Seconds(*points_.Item(currentSegment));
    if (!SegmentTimesUpdate(-duration))
        return;
    // Compared before the removal, because afterwards the index currentSegment + 1 names the next
    // segment's end point.
    const bool startChanges = WorkingSpeed(*points_.Item(currentSegment + 1), rotaryMechanism) !=
                              WorkingSpeed(*points_.Item(currentSegment), rotaryMechanism);
    points_.Remove(currentSegment + 1);
    // The segment after the deleted one starts where the deleted one started.
    if (startChanges)
        SegmentsFollow(points_, currentSegment, rotaryMechanism, ShowingUnits());
    // Saved before ProfilePlot, which reads the points from the store.
    PointsSave();
    // With just the start point left, segment 1 is shown as new. Otherwise the segment before the
    // deleted one is shown, or the first if that was deleted.
    if (points_.Count() == 1)
        newSegment = true;
    else if (currentSegment > 1)
        --currentSegment;
    ProfilePlot();
    SegmentShow();
    ProfileSave();
}

float ProfileEditor::CurrentSegmentEndSpeed()
{
    try {
        // With three points, segment 2 ends at point 3; the new segment 3 has no end point yet, so
        // its start, also point 3, is used.
        const int n = currentSegment < points_.Count() ? currentSegment + 1 : currentSegment;
        const engineering::ProfilePoint &p = *points_.Item(n);
        return units::ValueConvert(p.Speed(), p.SpeedUnits(),
                                   rotaryMechanism ? QStringLiteral("RPM") : QStringLiteral("m/s"));
    } catch (...) {
        errors::ReportCurrentException(QStringLiteral("CurrentSegmentEndSpeed"));
        return 0.0f;
    }
}

float ProfileEditor::CurrentSegmentEndTime()
{
    try {
        const int n = currentSegment < points_.Count() ? currentSegment + 1 : currentSegment;
        return Seconds(*points_.Item(n));
    } catch (...) {
        errors::ReportCurrentException(QStringLiteral("CurrentSegmentEndTime"));
        return 0.0f;
    }
}

bool ProfileEditor::MiniProfileAdd(int blockType)
{
    try {
        return blockDialog && blockDialog(*this, blockType);
    } catch (...) {
        errors::ReportCurrentException(QStringLiteral("MiniProfileAdd"));
        return false;
    }
}

// Makes room for the block, appends copies of its points and lets the sort bring them into place.
// The caller's block is left unchanged.
bool ProfileEditor::BlockInsert(const engineering::ProfilePoints &block, float blockStart)
{
    // A new segment has no points behind it to move. Otherwise a block starting at 4 s with a
    // total time of 6 s moves the later points by 2 s.
    if (!newSegment)
        profile::SegmentTimesUpdate(points_, currentSegment + 1, block.TotalProfileTime() - blockStart);
    points_.setParentID(mechId_);
    for (const auto &entry : block) {
        auto copy = std::make_shared<engineering::ProfilePoint>();
        copy->CopyFrom(*entry.point);
        points_.Add(copy);
    }
    if (!points_.Sort())
        return false; // reported by the sort
    // The copies carry the profile id of the block they came from, so the whole list is given this
    // profile's id before it is saved.
    for (const auto &entry : points_)
        entry.point->setProfileID(points_.ParentID());
    return true;
}

void ProfileEditor::BlockButton(int blockType)
{
    MiniProfileAdd(blockType);
    PointsSave();
    // The block's points are already stored; the argument keeps the boxes, which still show the
    // segment from before the block, from being stored over them.
    ProfileSave(true);
    // The place shown as new may now hold a segment of the block; SegmentShow sets the flag again
    // if it does not.
    newSegment = false;
    SelectedSystemReevaluate();
    profileChanged = false;
    ProfilePlot();
    SegmentShow();
}

// Works on a list of its own read from the store, so points_ still holds the old loads until
// ProfilePlot reads them again.
void ProfileEditor::ProfileLoadTorqueRefresh(float value, const QString &units, std::int32_t mechId)
{
    engineering::ProfilePoints stored;
    stored.setParentID(mechId);
    if (!stored.Populate(RequireOpen(Databases().tblProfilePoints), value, units))
        throw AlreadyReported{};
    for (const auto &entry : stored) {
        if (!entry.point->LoadTorqueRequired())
            continue;
        entry.point->setLoadTorqueValue(value);
        entry.point->setLoadTorqueValueUnits(units);
    }
    if (!stored.Save())
        throw AlreadyReported{};
}

// While loading, the stored points get the mechanism's present load and are shown again; otherwise
// the segment in the boxes is stored first. Both ways then write the Profiles row with the
// validity that the curve flag gives.
void ProfileEditor::CustomProfileSave(bool skipSegmentSave)
{
    const std::int32_t mechId = mechId_;
    bool checked = false; // the stored segments were checked again: their outcome decides the validity
    if (loadingProfile) {
        dao::Recordset &stored = RequireOpen(Databases().tblProfilePoints);
        stored.Seek(QStringLiteral("="), {mechId});
        if (!stored.NoMatch()) {
            dao::Recordset &mechanism = Mechanism();
            const SegmentLoad load = MechanismLoad(mechanism, thrustLoadUnits);
            if (!IsLinearKind(MechanismKindOf(mechanism)))
                ProfileLoadTorqueRefresh(load.value, load.units, mechId);
            // Reads the points again, so that points_ and the boxes take up the loads just stored.
            ProfilePlot();
            SegmentShow();
            // The stored segments checked again against the mechanism as it is now.
            checked = storedResolve && points_.Count() > 1;
            if (checked)
                CustomProfileCheck();
        }
    } else {
        // The verdict of an earlier save is dropped, so that the checks of this one start fresh;
        // CustomProfileCheck would skip them with the flag set.
        setCancelFlagCurve(false);
        if (!skipSegmentSave && !SaveSegmentButton()) {
            if (cancelFlagPoint_ && profileChanged)
                refusal_ = pointWarning; // the segment the user typed is not stored
            CustomProfileCheck();
        }
    }

    // Read before the save below overwrites the mark, so that ValidityLossTell can compare the
    // state before and after.
    const bool wasValid = StoredValid();
    // The order of the conditions matters: SeekProfile puts the recordset on the mechanism's row
    // before StoredProfileFlag reads from it.
    if (!checked && !newProfile_ && loadingProfile && SeekProfile(mechId) && !StoredProfileFlag("ValidProfile")) {
        curveWarning = MessageText(3022);
        ProfilePlot();
        SegmentSave();
        SegmentShow();
        // Set after SegmentSave, whose profile checks are skipped when the flag is already set.
        // The save below then stores the profile as not valid again.
        setCancelFlagCurve(true);
    }
    // The steps above may have moved the shared recordset, so it is put back on the mechanism's
    // row before saving.
    if (!newProfile_)
        SeekProfile(mechId);
    // Without points read (a failed plot) the stored points are left as they are. The segments stay stored
    // when the profile is not valid: they are the user's work, which the caution asks to mend.
    if (points_.Count() > 0)
        SaveProfile(form, mechId, !cancelFlagCurve_, points_);
    else
        SaveProfileRow(form, mechId, !cancelFlagCurve_);
    newProfile_ = false;
    ValidityLossTell(wasValid);
}

} // namespace profile
