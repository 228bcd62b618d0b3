#pragma once
// A catalog update never turns a mechanism's selection into another system. A mechanism names its system by
// number only; what the number stands for is read from the catalog in use before the update: one of the user's
// systems (carried into the new catalog, CustomSystemsPlan.h; or deleted in the browser since the update that
// marked it, whose mark stays, SystemOrigins.h), a vendor's product (the vendor's number, the same from catalog
// to catalog), or a system the catalog no longer holds. So:
// - a row of the new catalog that is the user's own from another time (the way back brings it) or that it does
//   not mark never keeps a number a mechanism selects for another system: it takes a fresh one;
// - a mechanism whose system the catalog in use no longer holds follows it when it comes back, and is never left
//   on a number the new catalog gives another system: it takes a fresh number that no row holds (a vendor's
//   product that an earlier catalog dropped, delivered again under its number and name, is the same product).
// Every target is a fresh number or one no mechanism selected before, so pointing back is exact.
#include "database/maintenance/DroppedSystems.h"
#include "database/maintenance/SelectionMoves.h"

#include <vector>

namespace dao {
class Database;
}

namespace database {

struct SelectionsKept {
    std::vector<SystemMove> rows;  // rows of the new catalog given a fresh id, with their curves and marks
    std::vector<SystemMove> moves; // selections pointed at another number, beside those of the carried systems
};

// `selections` as the projects file holds them before the update, `carried` the moves of the user's systems the
// plan carries. Call once the plan has taken the user's rows out of `next` (in its transaction), before the
// user's systems are copied into it.
SelectionsKept SelectionsKeep(dao::Database &current, dao::Database &next,
                              const std::vector<MechanismSelection> &selections,
                              const std::vector<SystemMove> &carried);

} // namespace database
