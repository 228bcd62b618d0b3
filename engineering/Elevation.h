#pragma once
// The sine and cosine of an axis's elevation, exact where the axis is level or vertical.
//
// The equations turn degrees into radians with their own pi (single precision where the results have always
// been computed so); the radians of 90 degrees are then not exactly a quarter turn, and their cosine is a
// trace (-4.4e-8 with the single-precision pi) instead of 0. Multiplied into a friction that is 0 on a
// vertical axis, the trace stored a small negative friction torque. At a whole number of quarter turns these
// give 0 and 1 exactly; at every other angle the cosine and sine of the caller's radians, unchanged.
namespace engineering {

// `degrees` the elevation as stored, `radians` the same angle as the caller's equation converts it.
double ElevationCos(double degrees, double radians);
double ElevationSin(double degrees, double radians);

} // namespace engineering
