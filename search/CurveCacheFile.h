#pragma once
// The converted curves of a catalog kept in a file beside it (the catalog's path + ".curves"), so that the
// first search of a process reads that file instead of the 400,000 rows of PeakCurves and ContinuousCurves.
//
// Never a stale curve: the file is keyed by a stamp the catalog itself keeps. Triggers on PeakCurves,
// ContinuousCurves, UnitTypes and Conversions (every table a converted point depends on) set the one row of
// QvCurveStamp to a new random number at every insert, update or delete, whoever writes (this program, another
// process, another tool). The result columns the search writes into Systems leave it alone. The stamp is
// read before the tables are read and checked again before a file is written, so a file never holds rows
// newer or older than its key. A catalog whose stamp, its table or its triggers are missing or changed (a new
// or rebuilt catalog, which keeps tables but not triggers) gets them anew with a new stamp.
//
// A copy or a dump carries the stamp's row along with the rows, also when they were edited on the way (a dump
// rebuilt into a new file creates the triggers after the rows). So the key also holds what neither can carry
// over unchanged: the catalog file's own identity (device, inode, time of birth) and the highest rowid of every
// watched table. A rebuilt or copied catalog, or rows added while the triggers were away, never get an old
// file; any doubt (a part of the key that cannot be read) passes the file over.
//
// A catalog that cannot take the stamp (read-only), a file that cannot be read, is damaged or belongs to
// another stamp or other units, and a file that cannot be written are passed over without a word: the
// curves are then read from the tables as before.
#include "search/SpeedCurve.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace dao {
class Database;
}

namespace search {

// Where a curve's points lie in the array of all points.
struct CurveSpan {
    std::size_t begin = 0;
    std::size_t count = 0;
};

// The converted curves of both tables as CatalogReads keeps them: the points of every curve in one array,
// each curve's span by its key (system id x 2 + table), and the curves left to be read alone.
struct CurveCacheContent {
    std::vector<CurvePointValue> &points;
    std::unordered_map<std::int64_t, CurveSpan> &curves;
    std::unordered_set<std::int64_t> &readAlone;
};

// Fills `content` from the catalog's file when it holds the curves of the catalog as it is now, in these
// units; true when it did. Call before the tables are read: the stamp read here is the one SaveCachedCurves
// writes under.
bool LoadCachedCurves(dao::Database &catalog, const QString &speedUnits, const QString &valueUnits,
                      const CurveCacheContent &content);

// Writes `content`, read from both tables after LoadCachedCurves, to the catalog's file, unless the stamp
// moved meanwhile.
void SaveCachedCurves(dao::Database &catalog, const QString &speedUnits, const QString &valueUnits,
                      const CurveCacheContent &content);

} // namespace search
