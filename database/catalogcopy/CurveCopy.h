#pragma once
// Replaces a system's curve in the target catalog by its curve in the source catalog: the target's
// points of `targetSystemId` are deleted, then the source's points of `systemId` are appended in index order
// under `targetSystemId`, with `sngTorque`, `sngSpeed`, their two unit fields and the fields `alsoCopied`
// names (the alternate-temperature curves' `AltTemp`). The target numbers `PointID` from its own history.
// Both recordsets are table recordsets of a curve table with index "SystemID". False after an error
// (reported as "CurveCopy").
#include <QStringList>

#include <cstdint>

namespace dao {
class Recordset;
}

namespace database {

bool CurveCopy(dao::Recordset &sourceCurves, dao::Recordset &targetCurves, std::int32_t systemId,
               std::int32_t targetSystemId, const QStringList &alsoCopied = {});

} // namespace database
