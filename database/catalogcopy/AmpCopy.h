#pragma once
// Copies one drive row between two catalogs: seeks `ampId` in both `Amps` table recordsets (index
// "AmpID") and overwrites the target row field by field. False when either catalog lacks the drive
// (nothing shown) or after an error (reported as "AmpCopy").
#include <cstdint>

namespace dao {
class Recordset;
}

namespace database {

bool AmpCopy(dao::Recordset &sourceAmps, dao::Recordset &targetAmps, std::int32_t ampId);

} // namespace database
