#pragma once
// Deleting a catalog system from the shared systems recordset (Systems or StepSystems) together with
// its curve points (PeakCurves, ContinuousCurves and AltTempCurves, or StepCurves), in one
// transaction: no curve row outlives its system, so an identifier given again later starts with no
// curve. The motor, drive, actuator and slide rows stay.
#include <cstdint>

namespace dao {
class Recordset;
}

namespace catalog_admin {

// The shared systems recordset of the family, on its index "Primary".
dao::Recordset &SystemsTable(bool steppers);

// Seeks the system on "Primary"; false when no row has that identifier (the recordset then has no
// current row).
bool SeekSystem(bool steppers, std::int32_t systemId);

// Where the systems recordset stands after a deletion: the row before the deleted one (the first
// row when it was the first), or the first row. An emptied table leaves it without a current row.
enum class AfterDeletion { PreviousRow, FirstRow };

// Deletes the current row of the family's systems recordset and the curve points of its SystemID.
// A failure rolls every deletion back and passes to the caller.
void DeleteCurrentSystem(bool steppers, AfterDeletion after);

} // namespace catalog_admin
