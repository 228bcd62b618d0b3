#pragma once
// Small questions about catalog and project rows, answered on the shared recordsets. Most work on the
// system their caller names (0 or less: none), seek the shared recordsets to it themselves and leave
// them standing on the rows that the next reader shows or prints.
//
// Each procedure but SixStepDataExists and MotorFieldNonZero reports its own errors under its name and
// answers no (SystemNameFromID: the empty text).
#include "common/texts/Notice.h"
#include "catalog_lookups/MotorRow.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace catalog_lookups {

// The flags of the system's type (Systems, never StepSystems). Leave tblSystems on the system
// and tblSystemTypes on its type.
bool IsSlideSystem(std::int32_t systemId);
bool IsRodlessSystem(std::int32_t systemId);
bool IsActuatorSystem(std::int32_t systemId);

// Position the product recordset on the system's product. A product row that is missing is
// told to the user through `tell`, and the recordset is left on its first row so that a reader shows a real record:
// the slide and actuator finders then answer no, the drive and motor finders yes. With no current
// system the drive and motor finders answer yes without moving anything. `stepper` chooses
// StepSystems with StepAmps / StepMotors.
bool SlideFind(std::int32_t systemId, const texts::Tell &tell);
bool ActuatorFind(std::int32_t systemId, const texts::Tell &tell);
bool AmpFind(bool stepper, std::int32_t systemId, const texts::Tell &tell);
bool MotorFind(bool stepper, std::int32_t systemId, const texts::Tell &tell);
// As MotorFind for a servo system, without using or moving tblMotors: the motor is read by its identifier
// into `motor` (left empty when the system has none, after the message of a missing motor).
bool MotorRead(std::int32_t systemId, const texts::Tell &tell, std::optional<MotorRow> *motor);

// The name of a system of Systems; the empty text when there is none. tblSystems keeps its index and,
// when it stood on one, its row.
QString SystemNameFromID(std::int32_t systemId);

// A Profiles row of the mechanism exists; tblProfiles is left on it.
bool ProfileExists(std::int32_t mechId);

// Any of the six six-step constants of the current tblMotors row is given (neither Null nor 0).
// Raises to the caller (no current row, unknown field).
bool SixStepDataExists();
bool MotorFieldNonZero(const QString &fieldName);

} // namespace catalog_lookups
