#pragma once
// A catalog update never turns a mechanism's selection into another system, of any kind (a system of Systems:
// servo, gearmotor, linear motor, actuator, custom; or of StepSystems). A mechanism names its system by number
// only; what the number stands for is read from the catalog in use before the update: one of the user's systems
// (carried into the new catalog, CustomSystemsPlan.h; or deleted in the browser since the update that marked it,
// whose mark stays, SystemOrigins.h), a vendor's product (known by its number and its name: the vendor's number
// is the same from catalog to catalog), or a system the catalog no longer holds (its name and number kept,
// DroppedSystems.h). So:
// - a row of the new catalog that is the user's own from another time (the way back brings it) or that it does
//   not mark never keeps a number a mechanism selects for another system: it takes a fresh one;
// - a mechanism whose vendor's product the new catalog replaces by another system under its number is moved to a
//   fresh number no row holds (and told, as its product is no longer in the catalog);
// - a mechanism whose system the catalog in use no longer holds follows it when it comes back (the user's system
//   by its identity; a vendor's product delivered again under its number and name, told), and is never left on a
//   number the new catalog gives another system: it takes a fresh number that no row holds.
// The projects file records each mechanism moved, so pointing back is exact (SelectionMoves.h).
#include "database/maintenance/DroppedSystems.h"
#include "database/maintenance/SelectionMoves.h"

#include <vector>

namespace dao {
class Database;
}

namespace database {

struct SelectionsKept {
    std::vector<SystemMove> rows;           // rows of the new catalog given a fresh id, with their curves and marks
    std::vector<SystemMove> moves;          // selections pointed at another number, beside those of the carried systems
    std::vector<DroppedSelection> returned; // selections of a vendor's product the new catalog holds again
};

// `selections` as the projects file holds them before the update, `carried` the moves of the user's systems the
// plan carries. Call once the plan has taken the user's rows out of `next` (in its transaction), before the
// user's systems are copied into it.
SelectionsKept SelectionsKeep(dao::Database &current, dao::Database &next,
                              const std::vector<MechanismSelection> &selections,
                              const std::vector<SystemMove> &carried);

} // namespace database
