#pragma once
// Carries one drive row between two catalogs: seeks `ampId` in the source `Amps` table recordset and writes
// it field by field over the target's row `targetAmpId` (index "AmpID"), or adds it under that id when the
// target has none. A drive the source lacks leaves the target as it is. False only after an error (reported as
// "AmpCopy").
#include <cstdint>

namespace dao {
class Recordset;
}

namespace database {

bool AmpCopy(dao::Recordset &sourceAmps, dao::Recordset &targetAmps, std::int32_t ampId, std::int32_t targetAmpId);

} // namespace database
