#pragma once
// Replaces a system's curve in the target catalog by its curve in the source catalog: the target's
// points of `targetSystemId` are deleted, then the source's points of `systemId` are appended in index order
// under `targetSystemId`, with `sngTorque`, `sngSpeed` and their two unit fields (the target numbers `PointID`).
// Both recordsets are table recordsets of a curve table with index "SystemID". False after an error
// (reported as "CurveCopy").
#include <cstdint>

namespace dao {
class Recordset;
}

namespace database {

bool CurveCopy(dao::Recordset &sourceCurves, dao::Recordset &targetCurves, std::int32_t systemId,
               std::int32_t targetSystemId);

} // namespace database
