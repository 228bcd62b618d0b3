#pragma once
// The motor's speed for a load that moves in a line through a screw (or any lead) behind the reducers,
// and for a load-side speed of either kind given with its unit.
class QString;

namespace engineering {

// RPM at the motor for `mmPerSecond` at the load, reducer ratios `ratio1` and `ratio2` and a lead in
// mm/rev. A lead of 0 raises Division by zero; a result beyond the double range raises Overflow.
double LinearSpeedToMotorRpm(double mmPerSecond, double ratio1, double ratio2, double leadMmPerRev);

// RPM at the motor for a load speed in `speedUnits`: a rotary speed (converted to RPM) times both ratios;
// a linear one (converted to mm/s) through both ratios and the lead, 0 when the lead is 0. Raises the unit
// conversion's error for a unit without a conversion, 6 for a result beyond single precision.
float LoadSpeedToMotorRpm(float speed, const QString &speedUnits, bool rotary, float ratio1, float ratio2,
                          float leadMmPerRev);

} // namespace engineering
