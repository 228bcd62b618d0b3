#pragma once
// What the profile editor reads of the current mechanism row (tblLeadScrews): its kind, the load its
// segments carry, the motor speed of a load speed and the mechanism's maximum motor speed.
#include "engineering/RowValues.h"

#include <QString>

#include <cstdint>

namespace dao {
class Recordset;
}

namespace profile {

// The current mechanism row: the shared tblLeadScrews (91 when it is not open) and its MechType
// ("" when Null).
dao::Recordset &CurrentMechanismRow();
// Positions tblLeadScrews on the mechanism (index "Primary"); false when no row has it.
bool SeekMechanism(std::int32_t mechId);
QString MechanismKindOf(dao::Recordset &mechanism);

// The kind is stored as an English word and compared exactly, case included.
bool IsRotaryKind(const QString &mechType);    // "Rotary" or "Direct Entry": rotary units, loads as torques
bool IsLinearKind(const QString &mechType);    // "Linear" or "ACTUATOR": no motor speed, linear re-evaluation
bool TakesTorqueLoad(const QString &mechType); // "Rotary" alone loads sngTqT; every other kind sngFt

using SegmentLoad = engineering::row_values::StoredFigure;

// The load of the loaded segments with its unit as stored (engineering::row_values::Figure): sngTqT with
// sngTqTUnits for a "Rotary" mechanism, sngFt with strFtUnits for every other kind; a Null load is 0 in
// `fallbackUnits` (the load unit list's text).
SegmentLoad MechanismLoad(dao::Recordset &mechanism, const QString &fallbackUnits);

// The motor speed in RPM of a load speed, through the mechanism's reducers and, for a linear kind, its
// lead (0 when the mechanism has no lead).
float MotorSpeedFromLoadSpeed(dao::Recordset &mechanism, float speed, const QString &speedUnits, bool rotary);

// The motor speed as the custom profile shows it: cut towards zero to whole tens. A speed that is a multiple of
// ten within the single precision it is worked in is that multiple: a move of 250 mm/s stored as 249.99998 turns
// the motor at 3000 RPM through a 10 mm lead and a 2:1 reducer, shown 3000, not 2990.
float MotorSpeedCutToTens(float motorSpeedRpm);

// The mechanism's limit against the profile's maximum motor speed (RPM, as computed, not as its caption
// rounds it). A speed equal to the limit within the single precision the limit is stored in passes; so does
// one not above it once both are rounded to whole numbers in the mechanism's unit, halves away from zero, and
// a profile speed of 0: each gives the empty text. Otherwise the warning in the program's language, whose
// figures are whole RPM rounded halves to even, named in the unit the profile window shows beside the maximum
// motor speed.
QString MotorSpeedLimitWarning(float motorSpeedRpm, float limit, const QString &limitUnits);

} // namespace profile
