#pragma once
// The points of a solved profile as the boxes show it, from the start at rest to the end of the move and,
// when the dwell is not 0, the end of the dwell (loaded only when the dwell carries the load).
// Triangle: both ramps loaded. 1/3 trapezoid and variable trapezoid: only the traverse is loaded, the
// other rows carry 0 in the load list's unit `idleUnits`.
#include "engineering/ProfilePoints.h"
#include "profile/MoveSolution.h"
#include "profile/ProfileForm.h"
#include "profile/VarTrapSolver.h"

#include <QString>

namespace profile {

// The quantities of a solved type profile, each in its box's unit: a computed one is the solver's number in
// the display unit, unrounded (the box shows it to fewer digits), an entered one the box's number (text that
// is no number raises 13). Read when asked, in the order asked.
class ShownQuantities {
public:
    ShownQuantities(const ProfileForm &form, const MoveSolution &solution, bool rotary, const UnitSet &display);
    float Of(MoveQuantityKind kind) const;

private:
    const ProfileForm &form_;
    const MoveSolution &solution_;
    bool rotary_;
    UnitSet display_;
};

engineering::ProfilePoints TrianglePoints(const ProfileForm &form, const ShownQuantities &shown, float load,
                                          const QString &loadUnits);
engineering::ProfilePoints TrapezoidPoints(const ProfileForm &form, const ShownQuantities &shown, float load,
                                           const QString &loadUnits, const QString &idleUnits);
// `displacements`: the ramp and traverse displacements as their captions show them.
engineering::ProfilePoints VarTrapPoints(const ProfileForm &form, const ShownQuantities &shown,
                                         const VarTrapDisplacements &displacements, float load,
                                         const QString &loadUnits, const QString &idleUnits);

} // namespace profile
