#include "profile/ProfileEditor.h"

#include "charts/host/ChartObject.h"
#include "common/errors/AppError.h"
#include "common/errors/ErrorReport.h"
#include "common/format/SigDigs.h"
#include "common/state/AppState.h"
#include "common/units/ValueConvert.h"
#include "database/Databases.h"
#include "platform/ui/Dialogs.h"
#include "profile/ProfileChart.h"
#include "profile/ProfileMechanism.h"
#include "profile/ProfileStorage.h"
#include "profile/SystemRecalculation.h"
#include "profile/TriangleSolver.h"

#include <memory>

namespace {

dao::Recordset &Mechanism()
{
    auto &rs = Databases().tblLeadScrews;
    if (!rs || !rs->IsOpen())
        throw AppError(ErrorNumbers::ObjectNotSet, QStringLiteral("Object variable or With block variable not set"));
    return *rs;
}

QString MechType(dao::Recordset &mechanism)
{
    const dao::Value v = mechanism.Get(QStringLiteral("MechType"));
    return dao::IsNull(v) ? QString() : v.toString();
}

bool Flag(dao::Recordset &row, const char *field)
{
    const dao::Value v = row.Get(QLatin1String(field));
    return !dao::IsNull(v) && dao::ToBool(v);
}

ProfilePoints::PointPtr TrianglePoint(const ProfileForm &form, float speed, float time, float al, float dispL,
                                      bool loaded, float load, const QString &loadUnits)
{
    auto p = std::make_shared<ProfilePoint>();
    p->setSpeed(speed);
    p->setSpeedUnits(form.speed.units);
    p->setTime(time);
    p->setTimeUnits(form.moveTime.units);
    p->setSngAl(al);
    p->setSngALUnits(form.acceleration.units);
    p->setSngDispL(dispL);
    p->setSngDispLUnits(form.displacement.units);
    p->setLogEndSpeed(true);
    p->setLogTime(true);
    p->setLoadTorqueRequired(loaded);
    p->setLoadTorqueValue(loaded ? load : 0.0f);
    p->setLoadTorqueValueUnits(loadUnits);
    return p;
}

} // namespace

ProfilePoints TrianglePoints(const ProfileForm &form, float load, const QString &loadUnits)
{
    const float V = ProfileBoxes::StrictNumber(form.speed);
    const float T = ProfileBoxes::StrictNumber(form.moveTime);
    const float A = ProfileBoxes::StrictNumber(form.acceleration);
    const float D = ProfileBoxes::StrictNumber(form.displacement);
    const float dwell = ProfileBoxes::StrictNumber(form.dwell);
    ProfilePoints points;
    points.Add(TrianglePoint(form, 0, 0, 0, 0, false, 0, loadUnits));
    points.Add(TrianglePoint(form, V, T / 2.0f, A, D / 2.0f, true, load, loadUnits));
    points.Add(TrianglePoint(form, 0, T, -A, D / 2.0f, true, load, loadUnits));
    if (dwell != 0.0f) {
        const float end = T + Units::ValueConvert(dwell, form.dwell.units, form.moveTime.units);
        points.Add(TrianglePoint(form, 0, end, 0, 0, form.dwellTorqueRequired, load, loadUnits));
    }
    return points;
}

ProfileEditor::ProfileEditor(Charts::ChartObject &chart) : chart_(chart) {}

void ProfileEditor::setCancelFlagCurve(bool value)
{
    cancelFlagCurve_ = value;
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

bool ProfileEditor::ProfileSave()
{
    try {
        inputsFromProfile = true;
        chart_.Let(QStringLiteral("CaptionOnly"), false);
        setCancelFlagCurve(false);
        if (form.definedByDutyCycle) {
            ProfileStorage::SaveRow(form, Current().CurrentMechID, true, true);
            profileChanged = false;
            return true;
        }
        switch (form.type) {
        case ProfileType::Triangle:
            TriangleSave();
            break;
        default:
            return false;
        }
        if (cancelFlagCurve_) {
            profileChanged = false;
            return false;
        }
        dao::Recordset &mechanism = Mechanism();
        SystemRecalculation::ReevaluateSelectedSystem(MechType(mechanism), mechanism.Get(QStringLiteral("SelectedSystem")),
                                                      Flag(mechanism, "SavedSystemIsStepper"));
        profileChanged = false;
        return true;
    } catch (const AlreadyReported &) {
        return false;
    } catch (...) {
        mdlErrorHandling::ReportCurrentException(QStringLiteral("ProfileSave"));
        return false;
    }
}

void ProfileEditor::TriangleSave()
{
    setCancelFlagCurve(false);
    const SolveOutcome outcome =
        TriangleSolve({form.speed, form.displacement, form.moveTime, form.acceleration}, rotaryMechanism,
                      ProfileUnits::DefaultDisplay(rotaryMechanism), BoxReading::Lenient);
    if (outcome.rejected) {
        curveWarning = outcome.warning;
        setCancelFlagCurve(true);
    }

    dao::Recordset &mechanism = Mechanism();
    const QString mechType = MechType(mechanism);
    const ProfileMechanism::Load load = ProfileMechanism::MechanismLoad(mechanism, thrustLoadUnits);
    if (cancelFlagCurve_) {
        ProfileChartClear(chart_);
    } else if (!ProfileMechanism::IsLinearKind(mechType)) {
        const float motor = ProfileMechanism::MotorSpeedFromLoadSpeed(mechanism, ProfileBoxes::StrictNumber(form.speed),
                                                                      form.speed.units, rotaryMechanism);
        form.maxMotorSpeed = SigDigs::SigDigsFormat(motor, 3);
        const dao::Value limitUnits = mechanism.Get(QStringLiteral("sngNmmUnits"));
        if (dao::IsNull(limitUnits)) {
            curveWarning = ProfileMessages::Text(2541);
            setCancelFlagCurve(true);
        } else {
            const dao::Value limit = mechanism.Get(QStringLiteral("sngNmm"));
            const QString warning = ProfileMechanism::MotorSpeedLimitWarning(
                ProfileBoxes::StrictNumber(ValueBox{form.maxMotorSpeed, {}, false}),
                dao::IsNull(limit) ? 0.0f : dao::ToSingle(limit), limitUnits.toString());
            if (!warning.isEmpty())
                curveWarning = warning;
            setCancelFlagCurve(!warning.isEmpty());
        }
    }

    const ProfilePoints points = cancelFlagCurve_ ? ProfilePoints() : TrianglePoints(form, load.value, load.units);
    ProfileStorage::Save(form, Current().CurrentMechID, !cancelFlagCurve_, points);
    if (!cancelFlagCurve_)
        ProfilePlot();
}

bool ProfileEditor::ProfilePlot(bool suppressGraph)
{
    try {
        ProfilePlotRequest request;
        request.mechId = Current().CurrentMechID;
        request.rotaryTitle = rotaryMechanism;
        request.twoSets = form.type == ProfileType::Custom && !hideSegment && !newSegment;
        request.suppressGraph = suppressGraph;
        request.thrustLoadUnits = thrustLoadUnits;
        request.torqueLegend = torqueLegend;
        const ProfilePlotResult result = ProfilePlotFill(chart_, points_, request);
        if (result.plotted) {
            chartSpeedUnits_ = result.speedUnits;
            chartTimeUnits_ = result.timeUnits;
        }
        return result.plotted;
    } catch (...) {
        mdlErrorHandling::ReportCurrentException(QStringLiteral("ProfilePlot"));
        try {
            chart_.Call(QStringLiteral("DataReset"));
            chart_.Call(QStringLiteral("GraphClear"));
        } catch (...) {
        }
        return false;
    }
}

bool ProfileEditor::ProfileDelete()
{
    const dao::Value mechId = Mechanism().Get(QStringLiteral("MechID"));
    if (dao::IsNull(mechId))
        return false;
    const std::int32_t id = dao::ToLong(mechId);
    if (!ProfileStorage::SeekProfile(id))
        return false;
    if (ui::MsgBox(ProfileMessages::Text(2650), ui::Buttons::YesNo, ProfileMessages::Text(2625), ui::Icon::Question) !=
        ui::Answer::Yes)
        return false;
    ProfileStorage::Delete(id);
    Flags().NewProfile = true;
    return true;
}

bool ProfileEditor::DeleteButton()
{
    if (Flags().NewProfile)
        return false;
    bool deleted = false;
    try {
        deleted = ProfileDelete();
    } catch (const AlreadyReported &) {
    } catch (...) {
        mdlErrorHandling::ReportCurrentException(QStringLiteral("ProfileDelete"));
    }
    ProfilePlot();
    profileChanged = false;
    return deleted;
}
