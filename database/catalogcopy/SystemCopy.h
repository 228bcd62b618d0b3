#pragma once
// Carries one catalog system into another catalog: the `Systems` row, its motor and drive rows, and its
// continuous, peak and alternate-temperature curves (replaced), each under the id `to` gives it (the system's
// own, or a fresh one where the target holds a delivered row under it; the caller decides). A motor or drive
// row the target lacks is added; one the source lacks is not carried (the system names its id as before). The
// caller opens every recordset:
//   sourceSystems   positioned on the row to copy
//   targetSystems   `Systems` table recordset, index "Primary"
//   *Motors         `Motors`, index "MotorID";  *Amps `Amps`, index "AmpID"
//   *Continuous     `ContinuousCurves`, index "SystemID";  *Peak `PeakCurves`, index "SystemID"
//   *AltTemp        `AltTempCurves`, index "SystemID"; none when the source catalog has no such table (an
//                   older structure), and then no alternate-temperature curve is carried
// When a part fails (an error, reported under the part's routine), a notice told through `tell` (the
// application's title) names it and its identifier, e.g. "MotorCopy failed for MotorID = 12", and the result is
// false; an error of this routine itself is reported as "SystemCopy". Rows saved before a failure stay; the
// caller decides whether to keep them. The two databases are taken for the callers' sake and not used.
#include "common/texts/Notice.h"

#include <cstdint>
#include <optional>

namespace dao {
class Database;
class Recordset;
} // namespace dao

namespace database {

// The ids a carried system's rows take in the target catalog. A system that names no motor or drive (Null)
// has none to carry.
struct CarriedIds {
    std::int32_t system = 0;
    std::optional<std::int32_t> motor;
    std::optional<std::int32_t> amp;
};

bool SystemCopy(dao::Database &sourceDb, dao::Database &targetDb, dao::Recordset &sourceSystems,
                dao::Recordset &targetSystems, dao::Recordset &sourceMotors, dao::Recordset &targetMotors,
                dao::Recordset &sourceAmps, dao::Recordset &targetAmps, dao::Recordset &sourceContinuous,
                dao::Recordset &targetContinuous, dao::Recordset &sourcePeak, dao::Recordset &targetPeak,
                const CarriedIds &to, const texts::Tell &tell, dao::Recordset *sourceAltTemp = nullptr,
                dao::Recordset *targetAltTemp = nullptr);

} // namespace database
