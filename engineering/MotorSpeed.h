#pragma once
// The motor's speed for a load that moves in a line through a screw (or any lead) behind the reducers.

namespace Equations {

// RPM at the motor for `mmPerSecond` at the load, reducer ratios `ratio1` and `ratio2` and a lead in
// mm/rev. A lead of 0 raises Division by zero; a result beyond the double range raises Overflow.
double LinearSpeedToMotorRpm(double mmPerSecond, double ratio1, double ratio2, double leadMmPerRev);

} // namespace Equations
