#pragma once
// The points of a solved profile as the boxes show it, from the start at rest to the end of the move and,
// when the dwell is not 0, the end of the dwell (loaded only when the dwell carries the load).
// Triangle: both ramps loaded. 1/3 trapezoid and variable trapezoid: only the traverse is loaded, the
// other rows carry 0 in the load list's unit `idleUnits`.
#include "engineering/ProfilePoints.h"
#include "profile/ProfileForm.h"

#include <QString>

ProfilePoints TrianglePoints(const ProfileForm &form, float load, const QString &loadUnits);
ProfilePoints TrapezoidPoints(const ProfileForm &form, float load, const QString &loadUnits, const QString &idleUnits);
ProfilePoints VarTrapPoints(const ProfileForm &form, float load, const QString &loadUnits, const QString &idleUnits);
