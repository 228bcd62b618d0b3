#pragma once
// One system's rows of a curve table (ContinuousCurves, PeakCurves, StepCurves), read by a statement keyed
// by the system in the order of the table's "SystemID" index (row order within a system). A system has about
// twenty rows; walking them from a seek on the table's shared recordset would build the key list of every
// curve row of the catalog, which made the first curve window and the first specification sheet of a run
// wait for it.
// The shared recordset is neither used nor moved.
#include "platform/dao/PreparedStatement.h"
#include "platform/dao/Value.h"

#include <cstdint>

namespace dao {
class Recordset;
}

namespace curves {

class SystemCurveRows {
public:
    // The rows of `systemId` in the table of `curveTable` (a table recordset), read from its database.
    SystemCurveRows(dao::Recordset &curveTable, std::int32_t systemId);

    // Moves to the next row; false after the last.
    bool Next() { return rows_.Next(); }
    dao::Value Speed() const { return rows_.Get(0); }
    dao::Value SpeedUnits() const { return rows_.Get(1); }
    dao::Value Torque() const { return rows_.Get(2); }
    dao::Value TorqueUnits() const { return rows_.Get(3); }

private:
    dao::PreparedStatement rows_;
};

// How many rows the system has in the table of `curveTable`.
int SystemCurveRowCount(dao::Recordset &curveTable, std::int32_t systemId);

} // namespace curves
