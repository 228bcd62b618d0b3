#pragma once
// Where the user's custom systems (system types 34 and 35, made in the catalog browser with a placeholder
// motor and drive) go in a new catalog. A row keeps its id while the new catalog holds nothing delivered under
// it; a vendor's next catalog gives its new rows the same next free ids, so where it does (a system of another
// type, curve points of no system, a motor or drive that is not only its custom systems'), the custom row
// takes a fresh id above every id the new catalog's history records, and the history records the fresh id at
// once. A row the new catalog carries as the user's own (a custom system, a motor or drive that only custom
// systems use: left by an earlier update) is overwritten under its id.
#include "database/catalogcopy/SystemCopy.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace dao {
class Database;
}

namespace database {

// The custom systems of a catalog, as `SELECT * FROM Systems WHERE ...` (the copy reads every field).
extern const QString kCustomSystemsSql;

struct CarriedSystem {
    std::int32_t id = 0; // in the current catalog
    QString name;
    std::optional<std::int32_t> motor; // in the current catalog; none when the row names none (Null)
    std::optional<std::int32_t> amp;
    CarriedIds to; // in the new catalog

    bool Moved() const { return to.system != id || to.motor != motor || to.amp != amp; }
};

// The custom systems of `current` in the order of their ids, with the ids they take in `next`. `next` must keep
// its counter history, raised above what both catalogs and the projects have given or hold. Raises on engine
// errors (2147483647 ids given: 6 "Overflow").
std::vector<CarriedSystem> CustomSystemsPlan(dao::Database &current, dao::Database &next);

} // namespace database
