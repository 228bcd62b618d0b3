#pragma once
// Carries one catalog system into another catalog: the `Systems` row (same `SystemID`: overwritten
// or added), its motor and drive rows (which the target must already hold), and its continuous and
// peak curves (replaced). The caller opens every recordset:
//   sourceSystems   positioned on the row to copy
//   targetSystems   `Systems` table recordset, index "Primary"
//   *Motors         `Motors`, index "MotorID";  *Amps `Amps`, index "AmpID"
//   *Continuous     `ContinuousCurves`, index "SystemID";  *Peak `PeakCurves`, index "SystemID"
// When a part fails, a notice told through `tell` (the application's title) names it and its identifier, e.g.
// "MotorCopy failed for MotorID = 12", and the result is false; an error of this routine itself is
// reported as "SystemCopy". Rows saved before a failure stay; the caller decides whether to keep them.
// The two databases are taken for the callers' sake and not used.
#include "common/texts/Notice.h"

namespace dao {
class Database;
class Recordset;
} // namespace dao

namespace database {

bool SystemCopy(dao::Database &sourceDb, dao::Database &targetDb, dao::Recordset &sourceSystems,
                dao::Recordset &targetSystems, dao::Recordset &sourceMotors, dao::Recordset &targetMotors,
                dao::Recordset &sourceAmps, dao::Recordset &targetAmps, dao::Recordset &sourceContinuous,
                dao::Recordset &targetContinuous, dao::Recordset &sourcePeak, dao::Recordset &targetPeak,
                const texts::Tell &tell);

} // namespace database
