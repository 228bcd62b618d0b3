#pragma once
// Unit conversion in the search's inner loops. A catalog stores its curves in the units the calculations
// work in, so most conversions are between equal codes; the answer "these two codes convert one to one"
// is found once per pair through the units module and remembered, and every other conversion goes
// through the units module as it is.
#include <QString>

namespace search {

// The value converted from one unit code to another (units::ValueConvert's rules and errors).
float Convert(float value, const QString &fromUnits, const char *toUnits);
float Convert(float value, const QString &fromUnits, const QString &toUnits);

// The two codes convert one to one (the same unit, however written).
bool IsOneToOne(const QString &fromUnits, const QString &toUnits);

// Forgets what was learnt (done by itself when another catalog file is open than the one it learnt from).
void ForgetPairs();

} // namespace search
