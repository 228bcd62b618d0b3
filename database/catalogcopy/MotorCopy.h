#pragma once
// Carries one motor row between two catalogs: seeks `motorId` in the source `Motors` table recordset and
// writes it field by field over the target's row `targetMotorId` (index "MotorID"), or adds it under that id
// when the target has none. The old "sngTc60Deg" becomes the target's alternate-temperature torque:
// `sngTcAltTemp` takes its value and `sngAltTemp` becomes 60. A motor the source lacks leaves the target as
// it is. False only after an error (reported as "MotorCopy").
#include <cstdint>

namespace dao {
class Recordset;
}

namespace database {

bool MotorCopy(dao::Recordset &sourceMotors, dao::Recordset &targetMotors, std::int32_t motorId,
               std::int32_t targetMotorId);

} // namespace database
