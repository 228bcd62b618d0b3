#pragma once
// Where the user's custom systems (made in the catalog browser with a placeholder motor and drive; which rows
// those are, SystemOrigins.h) go in a new catalog. The new catalog may hold one of them already, as the user's
// own row: the kept previous catalog put back as the new one holds them as they stood then, perhaps under
// other ids. Such a row (with its curves, and the motor and drive only it names) is taken out of the new
// catalog, and the system comes over as the user has it now, once. Every other row of the new catalog is
// delivered, whatever its type, and stays as it is: a system keeps its id while the new catalog holds nothing
// under it; where it does (a system, curve points, a motor or a drive), the row takes a fresh id above every
// id the new catalog's history records, and the history records the fresh id at once. A catalog kept by an
// earlier version carries no marks; its rows equal in everything to one of the user's systems are the user's
// too (UnmarkedOwnRows.h).
#include "database/catalogcopy/SystemCopy.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace dao {
class Database;
}

namespace database {

// The condition that selects the systems of the custom types.
extern const QString kCustomTypes;

struct CarriedSystem {
    std::int32_t id = 0; // in the current catalog
    QString name;
    std::optional<std::int32_t> motor; // in the current catalog; none when the row names none (Null)
    std::optional<std::int32_t> amp;
    QString identity;                   // the user's system's own, carried from catalog to catalog
    CarriedIds to;                      // in the new catalog
    std::vector<std::int32_t> replaced; // the new catalog's rows that were this system, taken out

    bool Moved() const { return to.system != id || to.motor != motor || to.amp != amp; }
};

// An id of `table` above every id the catalog's history records, which the history records at once. Raises 6
// "Overflow" when 2147483647 ids were given.
std::int32_t FreshId(dao::Database &next, const QString &table);

// The user's systems of `current` in the order of their ids, with their identities (a new one for a system
// made since the last update) and the ids they take in `next`; the rows of `next` that are the user's own are
// taken out. `next` must keep its counter history, raised above what both catalogs and the projects have given
// or hold, and be in a transaction. Raises on engine errors (2147483647 ids given: 6 "Overflow").
std::vector<CarriedSystem> CustomSystemsPlan(dao::Database &current, dao::Database &next);

} // namespace database
