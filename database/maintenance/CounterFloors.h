#pragma once
// The floors of the two files' counter histories: each numbered table's history starts at the highest id
// the file's rows still name (its own key, and the columns of other tables that point at it). The
// structure check raises them at every opening, whatever state the file is in: a new file built from the
// scripts, a delivered catalog that replaced the user's, a history made anew, all start with rows no
// history knows of, and the highest of them, once deleted, would be handed out again.
#include <QString>

#include <span>
#include <vector>

namespace dao {
class Database;
}

namespace database {

struct IdColumn {
    const char *table;
    const char *column;
};

struct CounterFloor {
    const char *table;           // the table that gives the ids
    std::vector<IdColumn> inUse; // where the file's rows hold them, the table's own key first
};

// The floors of the catalog and of the projects file.
std::span<const CounterFloor> CatalogCounterFloors();
std::span<const CounterFloor> ProjectsCounterFloors();

// Raises each table's history to the highest id its columns hold. A table or column the file lacks
// counts as holding none. Writes nothing when the history knows as much already. Raises on engine errors.
void CounterFloorsRaise(dao::Database &db, std::span<const CounterFloor> floors);

} // namespace database
