/*
 * Works out the stroke a cylinder must cover, steps through the catalog lengths to one that covers
 * it, and derives the screw's speed and load limits from that length. The length from
 * ActuatorLength feeds MotorCriticalSpeed and ScrewColumnLoad, and the critical speed in turn
 * feeds CriticalLinearSpeed. Everything comes from the two structs passed in; sums run in double
 * and are narrowed through CheckedMath::ToSingle.
 */
#include "engineering/ScrewLimits.h"

#include "foundation/errors/CheckedMath.h"

namespace engineering {

namespace {
double LimitSwitchAdder(const StrokeRequest &request, const ActuatorScrew &screw)
{
    return request.limitSwitches ? screw.limitSwitchAdderMm : 0.0;
}

double PivotFactor(const StrokeRequest &request, const ActuatorScrew &screw)
{
    return request.trunnion ? screw.pivotEndFactor : 1.0;
}

// Steps the length up the series towards the target; false when a step makes no progress.
bool StepTowards(float &length, double target, const ActuatorScrew &screw)
{
    // From a minimum of 100 with steps of 50, a target of 220 stops at 250, the first length not
    // below it.
    while (length < target && length < screw.maxLengthMm) {
        const float next = CheckedMath::ToSingle(static_cast<double>(length) + screw.lengthStepMm);
        // A step of 0 or less, or one lost in float rounding (0.00001 added to 1000), would
        // otherwise loop for ever.
        if (!(next > length))
            return false;
        length = next;
    }
    return true;
}

float FreeLength(float actuatorLengthMm, const ActuatorScrew &screw)
{
    return CheckedMath::ToSingle(static_cast<double>(actuatorLengthMm) + screw.threadLengthAddMm);
}
} // namespace

float StrokeLength(const StrokeRequest &request, const ActuatorScrew &screw)
{
    // The switch adder joins the stroke before the pivot factor applies, so it is scaled too: (500
    // + 50) * 1.2 = 660.
    return CheckedMath::ToSingle((request.strokeMm + LimitSwitchAdder(request, screw)) * PivotFactor(request, screw));
}

float StrokeLengthDB(const StrokeRequest &request, const ActuatorScrew &screw)
{
    return CheckedMath::ToSingle(
        (static_cast<double>(request.strokeMm) + screw.strokeDBAdderMm + LimitSwitchAdder(request, screw)) *
        PivotFactor(request, screw));
}

ActuatorLengthResult ActuatorLength(const StrokeRequest &request, const ActuatorScrew &screw)
{
    ActuatorLengthResult result;
    result.lengthMm = screw.minLengthMm;
    if (!StepTowards(result.lengthMm, StrokeLength(request, screw), screw)) {
        result.stalled = true;
        return result;
    }
    // The length reached is compared, not the stroke, and the second pass goes on from it. With
    // steps of 100 and a limit of 500, a stroke of 560 gives 600; an adder of 80 makes the target
    // 640 and the length 700.
    if (result.lengthMm > screw.strokeLimitMm)
        result.stalled = !StepTowards(result.lengthMm, StrokeLengthDB(request, screw), screw);
    return result;
}

float MotorCriticalSpeed(float actuatorLengthMm, const ActuatorScrew &screw)
{
    const double free = FreeLength(actuatorLengthMm, screw);
    return CheckedMath::ToSingle(
        CheckedMath::Div(1.209e8 * screw.criticalSpeedFactor * screw.rootDiameterMm, free * free));
}

float CriticalLinearSpeed(float criticalSpeedRpm, const ActuatorScrew &screw)
{
    // Rpm times mm per turn is mm per minute, hence the 60: 1200 rpm at a lead of 10 gives 200
    // mm/s.
    return CheckedMath::ToSingle(static_cast<double>(criticalSpeedRpm) * screw.leadMmPerRev / 60.0);
}

float ScrewColumnLoad(float actuatorLengthMm, const ActuatorScrew &screw)
{
    const double free = FreeLength(actuatorLengthMm, screw);
    // A zero free length gives 0 here, where MotorCriticalSpeed lets the division raise.
    if (free == 0.0)
        return 0.0f;
    const double root = screw.rootDiameterMm;
    return CheckedMath::ToSingle(root * root * root * root * (screw.columnLoadFactor * 96730.0) / (free * free));
}

} // namespace engineering
