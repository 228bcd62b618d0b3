#include "profile/ProfileEditor.h"

#include "foundation/errors/AppError.h"
#include "foundation/errors/BestEffort.h"
#include "foundation/errors/ErrorReport.h"
#include "common/texts/Isolated.h"
#include "common/texts/RefusedWriteText.h"
#include "common/units/UnitCodes.h"
#include "common/units/ValueConvert.h"
#include "database/Databases.h"
#include "database/StoredFigures.h"
#include "search/SelectionProfile.h"
#include "profile/ProfileChartView.h"
#include "profile/ProfileMechanism.h"
#include "profile/ProfilePlotData.h"
#include "profile/ProfileStorage.h"
#include "profile/SystemRecalculation.h"
#include "profile/TrapezoidSolver.h"
#include "profile/TriangleSolver.h"
#include "profile/TypePoints.h"
#include "profile/VarTrapSolver.h"

#include <cmath>
#include <memory>
#include <optional>

namespace profile {

namespace {

constexpr int kProfileNotSaved = 3798;   // the disk refused the save
constexpr int kProfileNotDeleted = 3896; // the disk refused the deletion
constexpr int kProfileNotValidTitle = 3930;
constexpr int kNotValidOverSelection = 3981; // a valid profile with a system selected against it replaced
constexpr int kNotValidOverProfile = 3982;   // a valid profile replaced

QString MechType(dao::Recordset &mechanism) { return MechanismKindOf(mechanism); }

// The mechanism's applied force as stored (its unit does not matter to whether it is 0); none when Null.
std::optional<float> AppliedForce(dao::Recordset &mechanism)
{
    const dao::Value force = mechanism.Get(QStringLiteral("sngFt"));
    if (dao::IsNull(force))
        return std::nullopt;
    return dao::ToSingle(force);
}

bool Flag(dao::Recordset &row, const char *field)
{
    const dao::Value v = row.Get(QLatin1String(field));
    return !dao::IsNull(v) && dao::ToBool(v);
}

} // namespace

ProfileEditor::ProfileEditor(ProfileChartView &chart) : chart_(&chart) {}

void ProfileEditor::Open(std::int32_t mechId, bool newProfile)
{
    mechId_ = mechId;
    newProfile_ = newProfile;
}

dao::Recordset &ProfileEditor::Mechanism()
{
    SeekMechanism(mechId_); // wherever another window left the shared row
    return CurrentMechanismRow();
}

void ProfileEditor::setCancelFlagCurve(bool value)
{
    cancelFlagCurve_ = value;
    if (!value)
        mechanismFault_ = false;
    if (cancelFlagCurve_ && cancelFlagPoint_)
        form.caution = curveWarning + QStringLiteral("\r\n\r\n") + pointWarning;
    else if (cancelFlagPoint_)
        form.caution = pointWarning;
    else if (cancelFlagCurve_)
        form.caution = curveWarning;
    else
        form.caution.clear();
}

void ProfileEditor::setCancelFlagPoint(bool value)
{
    cancelFlagPoint_ = value;
    setCancelFlagCurve(cancelFlagCurve_);
}

bool ProfileEditor::ProfileSave(bool skipSegmentSave)
{
    // A write the disk refuses (no room left, a write the device failed) is no fault of the program: it is told in
    // one plain message in the user's language, and the window keeps what it shows. The window's loading, which
    // asked for no save, tells nothing of it.
    std::optional<errors::OneMessageScope> refusals;
    if (!loadingProfile)
        RefusalsTold(refusals, kProfileNotSaved);
    try {
        inputsFromProfile = true;
        if (chart_) {
            chart_->CaptionOnlyOff();
            // A profile that is refused draws no points: its empty chart shows these captions.
            errors::BestEffort(
                [&] { chart_->Captions(PlotRequest(), MechanismLoad(Mechanism(), thrustLoadUnits).units); });
        }
        setCancelFlagCurve(false);
        refusal_.clear();
        storedKept_ = false;
        if (form.definedByDutyCycle) {
            const bool saved = DutyCycleSave();
            if (saved && refusal_.isEmpty())
                profileChanged = false;
            return saved && refusal_.isEmpty();
        }
        switch (form.type) {
        case ProfileType::Triangle: TriangleSave(); break;
        case ProfileType::ThirdTrapezoid: TrapezoidSave(); break;
        case ProfileType::VariableTrapezoid: VarTrapSave(); break;
        case ProfileType::Custom: CustomProfileSave(skipSegmentSave); break;
        default: return false;
        }
        if (!refusal_.isEmpty() || storedKept_)
            return false; // nothing of the edit is stored: it is still to be saved
        if (cancelFlagCurve_) {
            profileChanged = false;
            return false;
        }
        SelectedSystemReevaluate();
        profileChanged = false;
        return true;
    } catch (const AlreadyReported &) {
        return false;
    } catch (...) {
        errors::ReportCurrentException(QStringLiteral("ProfileSave"));
        return false;
    }
}

void ProfileEditor::SelectedSystemReevaluate()
{
    dao::Recordset &mechanism = Mechanism();
    const std::optional<texts::Notice> notice = ReevaluateSelectedSystem(
        MechType(mechanism), mechanism.Get(QStringLiteral("SelectedSystem")), Flag(mechanism, "SavedSystemIsStepper"));
    if (notice && tell)
        tell(*notice);
}

bool ProfileEditor::DutyCycleSave()
{
    try {
        form.dutyCycle = CorrectedDutyCycle(form.dutyCycle);
        // A duty cycle without its speed or its applied force asks nothing of the motor: the user's save stores
        // nothing; a stored one solved again is stored as not valid, with the reason as its caution.
        QString missing = DutyCycleSpeedMissing(form.maxSpeedAtAppliedForce);
        if (missing.isEmpty())
            missing = DutyCycleForceMissing(AppliedForce(Mechanism()));
        if (!missing.isEmpty() && !storedResolve) {
            refusal_ = missing;
            return true;
        }
        if (!missing.isEmpty()) {
            curveWarning = missing;
            setCancelFlagCurve(true);
        }
        const bool wasValid = StoredValid();
        SaveDutyCycle(form, mechId_, !cancelFlagCurve_);
        newProfile_ = false;
        ValidityLossTell(wasValid);
        return true;
    } catch (...) {
        errors::ReportCurrentException(QStringLiteral("DutyCycleSave"));
        return false;
    }
}

void ProfileEditor::MotorSpeedCheck(dao::Recordset &mechanism, const ShownQuantities &shown)
{
    if (IsLinearKind(MechType(mechanism)))
        return;
    const float motor = MotorSpeedFromLoadSpeed(mechanism, shown.Of(MoveQuantityKind::Speed), form.speed.units,
                                                rotaryMechanism);
    ShowCaption(form.maxMotorSpeed, motor, 3);
    form.maxMotorSpeedFigure = ShownFigure{motor, form.maxMotorSpeed};
    MotorSpeedLimitCheck(mechanism, motor); // the speed itself: its caption's rounding may cross the limit
}

UnitSet ProfileEditor::ShowingUnits() const
{
    UnitSet shown = DefaultDisplayUnits(rotaryMechanism);
    if (!keepStoredUnits && !loadingProfile)
        return shown;
    const UnitSet work = WorkingUnits(rotaryMechanism);
    // A box's unit, when it is one of the quantity's units; else the default stays.
    const auto keep = [](QString &unit, const ValueBox &box, const QString &working) {
        const QString code = units::UnitCodePad(units::StandardizedUnits(box.units));
        if (!box.units.trimmed().isEmpty() && errors::BestEffort([&] { units::ValueConvert(1.0f, working, code); }))
            unit = code;
    };
    keep(shown.speed, form.speed, work.speed);
    keep(shown.displacement, form.displacement, work.displacement);
    keep(shown.acceleration, form.acceleration, work.acceleration);
    // The time computed: the move time's, or the ramp's when the move time is given (variable trapezoid).
    const bool rampTimeComputed = form.type == ProfileType::VariableTrapezoid && form.moveTime.marked;
    keep(shown.time, rampTimeComputed ? form.accelTime : form.moveTime, work.time);
    return shown;
}

void ProfileEditor::MotorSpeedLimitCheck(dao::Recordset &mechanism, float motorSpeed)
{
    const dao::Value limit = mechanism.Get(QStringLiteral("sngNmm"));
    // Results never computed (no limit stored), stored before the mechanism's last change (Null counts as
    // computed), or computed from figures their rules refuse. A limit stored without its unit is told by its
    // conversion, as every figure without a unit is.
    if (dao::IsNull(limit) || !database::ResultsStand(mechanism)) {
        curveWarning = MessageText(2541);
        setCancelFlagCurve(true);
        mechanismFault_ = true;
        return;
    }
    const dao::Value limitUnits = mechanism.Get(QStringLiteral("sngNmmUnits"));
    const QString warning = MotorSpeedLimitWarning(motorSpeed, dao::ToSingle(limit),
                                                   dao::IsNull(limitUnits) ? QString() : limitUnits.toString());
    if (!warning.isEmpty())
        curveWarning = warning;
    setCancelFlagCurve(!warning.isEmpty());
    mechanismFault_ = !warning.isEmpty(); // mended in the mechanism as well as in the profile
}

void ProfileEditor::Store(const engineering::ProfilePoints &points)
{
    // An input the user typed and the profile refused changes nothing stored: the earlier profile stays until
    // a valid one replaces it, and a new profile stays without a row. Stored as not valid, with the caution that
    // says why: a profile the mechanism refuses (its results or its speed limit), and a stored profile that no
    // longer solves.
    if (cancelFlagCurve_ && !mechanismFault_ && !storedResolve) {
        refusal_ = curveWarning;
        return;
    }
    const bool wasValid = StoredValid();
    if (cancelFlagCurve_ && wasValid && !storedResolve && !NotValidConfirmed()) {
        storedKept_ = true;
        ProfilePlot(); // the stored profile, which stays
        return;
    }
    SaveProfile(form, mechId_, !cancelFlagCurve_, cancelFlagCurve_ ? engineering::ProfilePoints() : points);
    newProfile_ = false;
    if (!cancelFlagCurve_)
        ProfilePlot();
    ValidityLossTell(wasValid);
}

bool ProfileEditor::StoredValid() { return !newProfile_ && SeekProfile(mechId_) && StoredProfileFlag("ValidProfile"); }

void ProfileEditor::ValidityLossTell(bool wasValid)
{
    // Within the window the caution tells it; once the profile is stored as not valid nothing is told again.
    if (!cancelFlagCurve_ || !wasValid || !storedResolve || !tell)
        return;
    const QString name = Mechanism().Get(QStringLiteral("MechName")).toString();
    tell(texts::Notice{3615, MessageText(3615).arg(texts::Isolated(name), curveWarning), MessageText(1441),
                       ui::Icon::Exclamation});
}

bool ProfileEditor::NotValidConfirmed()
{
    if (!confirmNotValid)
        return true;
    const QString name = Mechanism().Get(QStringLiteral("MechName")).toString();
    texts::Notice question{0, {}, MessageText(kProfileNotValidTitle), ui::Icon::Exclamation};
    if (search::SelectionWeighsProfile()) {
        question.number = kNotValidOverSelection;
        question.text = MessageText(kNotValidOverSelection).arg(texts::Isolated(name), curveWarning);
    } else {
        question.number = kNotValidOverProfile;
        question.text = MessageText(kNotValidOverProfile).arg(texts::Isolated(name), curveWarning);
    }
    return confirmNotValid(question);
}

SegmentLoad ProfileEditor::TypeSolved(const SolveOutcome &outcome)
{
    if (outcome.rejected)
        curveWarning = outcome.warning;
    setCancelFlagCurve(outcome.rejected);
    return MechanismLoad(Mechanism(), thrustLoadUnits);
}

void ProfileEditor::TriangleSave()
{
    const bool rotary = rotaryMechanism;
    const UnitSet display = ShowingUnits();
    const MoveSolution solution = SolveInBoxes({form.speed, form.displacement, form.moveTime, form.acceleration},
                                               rotary, display, BoxReading::Lenient,
                                               [rotary](const MoveInputs &in) { return TriangleMove(in, rotary); });
    const SegmentLoad load = TypeSolved(solution.outcome);
    const ShownQuantities shown(form, solution, rotary, display);
    dao::Recordset &mechanism = Mechanism();
    if (cancelFlagCurve_ && chart_)
        chart_->Clear();
    else if (!cancelFlagCurve_)
        MotorSpeedCheck(mechanism, shown);
    Store(cancelFlagCurve_ ? engineering::ProfilePoints() : TrianglePoints(form, shown, load.value, load.units));
}

void ProfileEditor::TrapezoidSave()
{
    const bool rotary = rotaryMechanism;
    const UnitSet display = ShowingUnits();
    const MoveSolution solution = SolveInBoxes(
        {form.speed, form.displacement, form.moveTime, form.acceleration}, rotary, display, BoxReading::Lenient,
        [rotary](const MoveInputs &in) { return TrapezoidMove(in, rotary); }, false); // acceleration never given
    const SegmentLoad load = TypeSolved(solution.outcome);
    const ShownQuantities shown(form, solution, rotary, display);
    dao::Recordset &mechanism = Mechanism();
    if (cancelFlagCurve_) {
        form.maxMotorSpeed = QStringLiteral("0.0");
        if (chart_)
            chart_->Clear();
    } else {
        MotorSpeedCheck(mechanism, shown);
    }
    Store(cancelFlagCurve_ ? engineering::ProfilePoints()
                           : TrapezoidPoints(form, shown, load.value, load.units, thrustLoadUnits));
}

void ProfileEditor::VarTrapSave()
{
    const bool rotary = rotaryMechanism;
    const UnitSet display = ShowingUnits();
    const VarTrapSolution solution = VarTrapSolve(
        {form.speed, form.displacement, form.moveTime, form.acceleration, form.accelTime}, rotary, display);
    const SegmentLoad load = TypeSolved(solution.move.outcome);
    const ShownQuantities shown(form, solution.move, rotary, display);
    VarTrapDisplacements shownDisplacements; // in the display unit, unrounded
    if (!cancelFlagCurve_) {
        const QString working = WorkingUnits(rotary).displacement;
        auto show = [&](QString &caption, float value) {
            const float displayed = units::ValueConvert(value, working, display.displacement);
            ShowCaption(caption, displayed, 3);
            return displayed;
        };
        shownDisplacements.ramp = show(form.rampDisplacement, solution.displacements.ramp);
        shownDisplacements.traverse = show(form.traverseDisplacement, solution.displacements.traverse);
        form.rampDisplacementUnits = form.traverseDisplacementUnits = units::DisplayUnits(display.displacement);
    }
    dao::Recordset &mechanism = Mechanism();
    if (cancelFlagCurve_) {
        form.maxMotorSpeed = QStringLiteral("0.0");
        if (chart_)
            chart_->DataReset(); // the picture keeps the last drawing
    } else {
        MotorSpeedCheck(mechanism, shown);
    }
    Store(cancelFlagCurve_ ? engineering::ProfilePoints()
                           : VarTrapPoints(form, shown, shownDisplacements, load.value, load.units, thrustLoadUnits));
}

ProfilePlotRequest ProfileEditor::PlotRequest(bool suppressGraph) const
{
    ProfilePlotRequest request;
    request.mechId = mechId_;
    request.rotaryTitle = rotaryMechanism;
    request.twoSets = form.type == ProfileType::Custom && !hideSegment && !newSegment;
    request.suppressGraph = suppressGraph;
    request.thrustLoadUnits = thrustLoadUnits;
    request.torqueLegend = torqueLegend;
    const UnitSet shown = ShowingUnits();
    request.speedUnits = shown.speed;
    request.timeUnits = shown.time;
    return request;
}

bool ProfileEditor::ProfilePlot(bool suppressGraph)
{
    try {
        const ProfilePlotResult result = ProfilePlotFill(chart_, points_, PlotRequest(suppressGraph));
        if (result.plotted) {
            chartSpeedUnits_ = result.speedUnits;
            chartTimeUnits_ = result.timeUnits;
        }
        return result.plotted;
    } catch (...) {
        errors::ReportCurrentException(QStringLiteral("ProfilePlot"));
        if (chart_) {
            errors::BestEffort([&] { chart_->PlotFailed(); });
        }
        return false;
    }
}

bool ProfileEditor::ProfileDelete()
{
    if (!SeekProfile(mechId_))
        return false;
    if (!confirmDelete || !confirmDelete())
        return false;
    DeleteProfile(mechId_);
    newProfile_ = true;
    return true;
}

void ProfileEditor::RefusalsTold(std::optional<errors::OneMessageScope> &scope, int text)
{
    if (tell)
        scope.emplace(errors::OneMessageScope::RefusalMessage(
            [this, text](const errors::WriteRefusal &refusal) { tell(texts::RefusedWriteNotice(text, {}, refusal)); }));
}

bool ProfileEditor::DeleteButton()
{
    if (newProfile_)
        return false;
    bool deleted = false;
    std::optional<errors::OneMessageScope> refusals;
    RefusalsTold(refusals, kProfileNotDeleted);
    try {
        deleted = ProfileDelete();
    } catch (const AlreadyReported &) {
    } catch (...) {
        errors::ReportCurrentException(QStringLiteral("ProfileDelete"));
    }
    ProfilePlot();
    profileChanged = false;
    return deleted;
}

} // namespace profile
