#pragma once
// Copies one motor row between two catalogs: seeks `motorId` in both `Motors` table recordsets (index
// "MotorID") and overwrites the target row field by field. The old "sngTc60Deg" becomes the target's
// alternate-temperature torque: `sngTcAltTemp` takes its value and `sngAltTemp` becomes 60.
// False when either catalog lacks the motor (nothing shown) or after an error (reported as "MotorCopy").
#include <cstdint>

namespace dao {
class Recordset;
}

namespace database {

bool MotorCopy(dao::Recordset &sourceMotors, dao::Recordset &targetMotors, std::int32_t motorId);

} // namespace database
