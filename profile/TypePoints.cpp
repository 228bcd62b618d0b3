/*
 * Turns a solved profile into the list of points that describes it, in the units the form shows.
 * ShownQuantities supplies a quantity from the solution when it was computed and from the box when
 * it was entered. TrianglePoints, TrapezoidPoints and VarTrapPoints lay out the rows of their
 * shape through PointOf, then let AddDwell append a last row if there is a dwell. In these rows
 * time runs on from the start of the move, while displacement is what is covered since the
 * previous row.
 */
#include "profile/TypePoints.h"

#include "common/units/ValueConvert.h"

#include <cmath>
#include <memory>

namespace profile {

namespace {

// One point of a type profile in the units of the boxes.
struct PointValues {
    // Points are built from positional lists, so the order of these fields matters: swapping speed
    // and time would still compile and exchange their values.
    float speed = 0.0f;
    float time = 0.0f;
    float al = 0.0f;
    float dispL = 0.0f;
    QString dispLUnits;
    bool loaded = false;
    float load = 0.0f;
    QString loadUnits;
};

engineering::ProfilePoints::PointPtr PointOf(const ProfileForm &form, const PointValues &v)
{
    auto p = std::make_shared<engineering::ProfilePoint>();
    p->setSpeed(v.speed);
    p->setSpeedUnits(form.speed.units);
    p->setTime(v.time);
    p->setTimeUnits(form.moveTime.units);
    p->setAcceleration(v.al);
    p->setAccelerationUnits(form.acceleration.units);
    p->setDisplacement(v.dispL);
    p->setDisplacementUnits(v.dispLUnits);
    p->setEndSpeedGiven(true);
    p->setTimeGiven(true);
    p->setLoadTorqueRequired(v.loaded);
    // An unloaded point carries 0 whatever load was passed in; AddDwell relies on this when the
    // dwell torque is not required.
    p->setLoadTorqueValue(v.loaded ? v.load : 0.0f);
    p->setLoadTorqueValueUnits(v.loadUnits);
    return p;
}

// The dwell point after a move ending at time T (in the move time's unit), when the dwell is not 0.
void AddDwell(engineering::ProfilePoints &points, const ProfileForm &form, float T, const QString &dispLUnits,
              float load, const QString &loadUnits)
{
    const float dwell = StrictBoxNumber(form.dwell);
    if (dwell == 0.0f)
        return;
    // The dwell may have its own unit: after a move of 2 s, a dwell of 500 ms ends at 2.5 s.
    const float end = T + units::ValueConvert(dwell, form.dwell.units, form.moveTime.units);
    points.Add(PointOf(form, {0, end, 0, 0, dispLUnits, form.dwellTorqueRequired, load, loadUnits}));
}

} // namespace

// The form and the solution are held by reference and must outlive this object; the display units
// are copied.
ShownQuantities::ShownQuantities(const ProfileForm &form, const MoveSolution &solution, bool rotary,
                                 const UnitSet &display)
    : form_(form), solution_(solution), rotary_(rotary), display_(display)
{}

float ShownQuantities::Of(MoveQuantityKind kind) const
{
    if (const std::optional<float> computed = solution_.Of(kind)) {
        const UnitPair units = ShownUnits(kind, solution_, rotary_, display_);
        return units::ValueConvert(*computed, units.from, units.to);
    }
    switch (kind) {
    case MoveQuantityKind::Speed: return StrictBoxNumber(form_.speed);
    case MoveQuantityKind::Displacement: return StrictBoxNumber(form_.displacement);
    case MoveQuantityKind::MoveTime: return StrictBoxNumber(form_.moveTime);
    case MoveQuantityKind::Acceleration: return StrictBoxNumber(form_.acceleration);
    case MoveQuantityKind::AccelTime: break;
    }
    return StrictBoxNumber(form_.accelTime);
}

engineering::ProfilePoints TrianglePoints(const ProfileForm &form, const ShownQuantities &shown, float load,
                                          const QString &loadUnits)
{
    // The order of these reads decides which entered box raises the error first when several hold
    // no number.
    const float V = shown.Of(MoveQuantityKind::Speed);
    const float T = shown.Of(MoveQuantityKind::MoveTime);
    const float A = shown.Of(MoveQuantityKind::Acceleration);
    const float D = shown.Of(MoveQuantityKind::Displacement);
    const QString &dispUnits = form.displacement.units;
    engineering::ProfilePoints points;
    points.Add(PointOf(form, {0, 0, 0, 0, dispUnits, false, 0, loadUnits}));
    // Half the time and half the distance go to each ramp: 100 mm in 2 s gives rows at 1 s and 2 s
    // with 50 mm each.
    points.Add(PointOf(form, {V, T / 2.0f, A, D / 2.0f, dispUnits, true, load, loadUnits}));
    points.Add(PointOf(form, {0, T, -A, D / 2.0f, dispUnits, true, load, loadUnits}));
    AddDwell(points, form, T, dispUnits, load, loadUnits);
    return points;
}

engineering::ProfilePoints TrapezoidPoints(const ProfileForm &form, const ShownQuantities &shown, float load,
                                           const QString &loadUnits, const QString &idleUnits)
{
    const float V = shown.Of(MoveQuantityKind::Speed);
    const float T = shown.Of(MoveQuantityKind::MoveTime);
    const float A = shown.Of(MoveQuantityKind::Acceleration);
    const float D = shown.Of(MoveQuantityKind::Displacement);
    const QString &dispUnits = form.displacement.units;
    engineering::ProfilePoints points;
    points.Add(PointOf(form, {0, 0, 0, 0, dispUnits, false, 0, idleUnits}));
    // A ramp averages half the traverse speed over an equal time, so it covers half as much: 100
    // mm in 3 s splits into 25, 50 and 25 mm, ending at 1, 2 and 3 s.
    points.Add(PointOf(form, {V, T / 3.0f, A, D / 4.0f, dispUnits, false, 0, idleUnits}));
    points.Add(PointOf(form, {V, 2.0f * T / 3.0f, 0, D / 2.0f, dispUnits, true, load, loadUnits}));
    points.Add(PointOf(form, {0, T, -A, D / 4.0f, dispUnits, false, 0, idleUnits}));
    AddDwell(points, form, T, dispUnits, load, loadUnits);
    return points;
}

engineering::ProfilePoints VarTrapPoints(const ProfileForm &form, const ShownQuantities &shown,
                                         const VarTrapDisplacements &displacements, float load,
                                         const QString &loadUnits, const QString &idleUnits)
{
    const float V = shown.Of(MoveQuantityKind::Speed);
    const float T = shown.Of(MoveQuantityKind::MoveTime);
    const float A = shown.Of(MoveQuantityKind::Acceleration);
    const float ramp = displacements.ramp;
    const float traverse = displacements.traverse;
    const QString &rampUnits = form.rampDisplacementUnits;
    const float accelEnd = units::ValueConvert(shown.Of(MoveQuantityKind::AccelTime), form.accelTime.units,
                                               form.moveTime.units);
    engineering::ProfilePoints points;
    points.Add(PointOf(form, {0, 0, 0, 0, rampUnits, false, 0, idleUnits}));
    points.Add(PointOf(form, {V, accelEnd, A, ramp, rampUnits, false, 0, idleUnits}));
    // The last ramp mirrors the first, so the traverse ends one acceleration time before the end:
    // at 2.5 s for a 3 s move with 0.5 s ramps.
    points.Add(PointOf(
        form, {V, std::fabs(T - accelEnd), 0, traverse, form.traverseDisplacementUnits, true, load, loadUnits}));
    points.Add(PointOf(form, {0, T, -A, ramp, rampUnits, false, 0, idleUnits}));
    AddDwell(points, form, T, rampUnits, load, loadUnits);
    return points;
}

} // namespace profile
