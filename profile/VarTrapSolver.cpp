/*
 * Solves a trapezoid with equal ramps of free length, from speed, displacement and one of move
 * time, acceleration or acceleration time, taken in that order of preference. VarTrapMove
 * calculates with magnitudes, puts the sign of the speed back on its directed results, and refuses
 * a displacement that leaves no room for the ramps or the traverse. For such a refusal it records
 * the limit without a text. VarTrapSolve reads the boxes, adds that text through
 * VarTrapLimitMessage, and shows the results if the move was accepted.
 */
#include "profile/VarTrapSolver.h"

#include "common/format/NumberFormat.h"
#include "common/units/ValueConvert.h"
#include "engineering/Kinematics.h"

#include <cmath>

namespace profile {

using namespace engineering;

QString VarTrapLimitMessage(const ValueBox &typed, VarTrapLimit limit, float limitValue, bool rotary)
{
    const QString unit = typed.units.trimmed();
    // The limit comes in the working displacement unit and is quoted in the unit of the typed
    // figure.
    const QString quoted = format::General(
        units::ValueConvert(limitValue, WorkingUnits(rotary).displacement, typed.units));
    const QString start = MessageText(2542) + typed.text + QLatin1Char(' ') + unit;
    if (limit == VarTrapLimit::Maximum) {
        return start + MessageText(2543) + QStringLiteral(" (") + quoted + QLatin1Char(' ') + unit + QLatin1Char(')') +
               MessageText(2544);
    }
    return start + MessageText(2545) + QLatin1Char('(') + quoted + QLatin1Char(' ') + unit + QStringLiteral("). ") +
           MessageText(limit == VarTrapLimit::MinimumForTime ? 2546 : 2547);
}

VarTrapSolution VarTrapMove(const MoveInputs &in, bool rotary)
{
    const float V = in.speed.value;
    const float D = in.displacement.value;
    const float T = in.moveTime.value;
    const float A = in.acceleration.value;
    const float TA = in.accelTime.value;

    // Direction comes from the speed alone; the sign of the displacement is dropped.
    const float sign = V < 0.0f ? -1.0f : 1.0f;
    const float v = std::fabs(V);
    const float d = std::fabs(D);
    auto accelFrom = [&](float ta) {
        return rotary ? eqnAccelFromSpeedAccelTimeRotary(v, ta) : eqnAccelFromSpeedAccelTimeLinear(v, ta);
    };
    auto refusedAt = [](VarTrapLimit limit, float value) {
        VarTrapSolution refused;
        // The warning stays empty because the typed text and unit are not known here; a direct
        // caller must look at limit and limitValue.
        refused.move.outcome = SolveOutcome::Rejected({});
        refused.limit = limit;
        refused.limitValue = value;
        return refused;
    };

    using K = MoveQuantityKind;
    VarTrapSolution s;
    // A move of no displacement or no speed, or ramps of no acceleration or no time, make no trapezoid: the
    // caution names the box (the limits below would quote a minimum of infinity, or pass a jump in speed).
    const auto refusedFor = [&s](int first, int second) {
        s.move = MoveSolution::Refused(MessagePair(first, second));
        return s;
    };
    if (D == 0.0f)
        return refusedFor(2530, 2531);
    if (V == 0.0f)
        return refusedFor(2535, 2536);
    // These tests follow the branch order below, so a zero in a box that would not be used does
    // not refuse the move.
    if (!in.moveTime.given && in.acceleration.given && A == 0.0f)
        return refusedFor(2532, 2533);
    if (!in.moveTime.given && !in.acceleration.given && in.accelTime.given && TA == 0.0f)
        return refusedFor(3715, 3716);
    float ta = std::fabs(TA);
    if (in.moveTime.given) {
        const float dMax = eqnDispFromSpeedTime(v, T, rotary);
        // At 100 mm/s for 3 s the limits are 300 mm (no ramps) and 150 mm (a triangle). A
        // displacement of 250 mm lies between and gives ramps of (300 - 250) / 100 = 0.5 s. The
        // negated comparison also refuses equality and NaN.
        if (!(d < dMax))
            return refusedAt(VarTrapLimit::Maximum, dMax);
        const float dMin = eqnTriDispFromSpeedTime(T, v, rotary);
        if (!(d > dMin))
            return refusedAt(VarTrapLimit::MinimumForTime, dMin);
        ta = eqnVarTrapAccelTime(dMax, d, v, rotary);
        s.move.Add(K::AccelTime, ta);
        s.move.Add(K::Acceleration, sign * accelFrom(ta));
    } else if (in.acceleration.given) {
        const float a = std::fabs(A);
        const float ramps = eqnRampsDispFromSpeedAccel(v, a, rotary);
        if (!(d > ramps))
            return refusedAt(VarTrapLimit::MinimumForRamps, ramps);
        ta = eqnAccelTimeFromSpeedAccel(v, a, rotary);
        s.move.Add(K::AccelTime, ta);
        s.move.Add(K::MoveTime, std::fabs(eqnVarTrapMoveTime(ta, d, v, rotary)));
    } else if (in.accelTime.given) {
        // Two ramps at half the speed on average cover together what full speed covers in one ramp
        // time: 50 mm at 100 mm/s for 0.5 s.
        const float ramps = eqnDispFromSpeedTime(v, ta, rotary);
        if (!(d > ramps))
            return refusedAt(VarTrapLimit::MinimumForRamps, ramps);
        s.move.Add(K::Acceleration, sign * accelFrom(ta));
        s.move.Add(K::MoveTime, std::fabs(eqnVarTrapMoveTime(ta, d, v, rotary)));
    } else {
        s.move = MoveSolution::Refused(MessageText(2652));
        return s;
    }

    const float ramp = rotary ? eqnRampDispRotary(v, ta) : eqnRampDispLinear(v, ta);
    s.displacements.ramp = sign * ramp;
    // Of 250 mm, two ramps of 25 mm leave a traverse of 200 mm; the sign goes on after the
    // subtraction.
    s.displacements.traverse = sign * eqnTraverseDisp(d, ramp);
    return s;
}

VarTrapSolution VarTrapSolve(VarTrapBoxes boxes, bool rotary, const UnitSet &display)
{
    const MoveBoxes move{boxes.speed, boxes.displacement, boxes.moveTime, boxes.acceleration, &boxes.accelTime};
    VarTrapSolution solution = VarTrapMove(ReadMove(move, rotary, BoxReading::Strict), rotary);
    if (solution.limit != VarTrapLimit::None)
        solution.move.outcome.warning = VarTrapLimitMessage(boxes.displacement, solution.limit, solution.limitValue,
                                                            rotary);
    // A refused move writes no results, so the boxes stay as typed.
    if (!solution.move.outcome.rejected)
        ShowMove(move, solution.move, rotary, display);
    return solution;
}

} // namespace profile
