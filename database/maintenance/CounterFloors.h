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

// Ids of one file's table that the other file's rows hold: a mechanism names its selected system by id, and
// a system deleted from the catalog must not lend that id to a new one. One column may name rows of
// several tables; a flag of the same row tells which (`kindColumn` = `kind`). A row whose flag is Null, and a
// file without the flag, count the column's ids for every table they may name.
struct HeldElsewhere {
    const char *table; // the table that gives the ids
    IdColumn where;    // where the other file's rows hold them
    const char *kindColumn;
    bool kind;
};

// The catalog's ids the projects file holds.
std::span<const HeldElsewhere> CatalogIdsInProjects();

// Raises each table's history to the highest id its columns hold. A table or column the file lacks
// counts as holding none. Writes nothing when the history knows as much already. Raises on engine errors.
void CounterFloorsRaise(dao::Database &db, std::span<const CounterFloor> floors);

// Raises the histories of `db`'s tables to the highest ids `holder` holds of them, as CounterFloorsRaise.
void CounterFloorsRaise(dao::Database &db, dao::Database &holder, std::span<const HeldElsewhere> held);

// Raises the histories of `db`'s tables above every id `earlier` (another version of the same file: the catalog a
// new one replaces) has given or still holds, so that a row given a new id in `db` takes none of them.
void CounterFloorsRaiseAbove(dao::Database &db, dao::Database &earlier, std::span<const CounterFloor> floors);

} // namespace database
