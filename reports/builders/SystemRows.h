#pragma once
// The selected system's catalog row, for the recalculations and names of the mechanism report.
#include <QString>

#include <cstdint>
#include <memory>

namespace dao {
class Recordset;
}

namespace reports {

// An updatable recordset on the system's row of Systems or (stepper) StepSystems, for the search
// engine's calculations; at its end when the system is gone.
std::unique_ptr<dao::Recordset> SystemRowOpen(std::int32_t systemId, bool stepper);

// The system's name; empty when it is gone. tblSystems / tblStepSystems keep index and row.
QString SystemNameOf(std::int32_t systemId, bool stepper);

// The shared system recordset (tblSystems or tblStepSystems) on the system's row, on its primary index;
// false when the system is gone.
bool SystemSeek(std::int32_t systemId, bool stepper);

} // namespace reports
