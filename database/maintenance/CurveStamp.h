#pragma once
// Earlier versions of the program kept the search's converted curves in a file beside the catalog
// ("<catalog>.curves"), keyed by a stamp in the catalog: the one row of its own table, set anew by triggers on
// the curve and unit tables at every write. A copy of the catalog, a dump rebuilt or rows written while the
// triggers were away kept the stamp with other curves, so the file could serve curves the catalog no longer
// held. Neither is used now; the catalog's structure check takes out what such a version left.
namespace dao {
class Database;
}

namespace database {

inline constexpr char kCurveStampTable[] = "QvCurveStamp";

// The LIKE pattern (with ESCAPE '\') that matches the stamp triggers' names in sqlite_schema
// ("qv_curve_stamp_PeakCurves_update").
inline constexpr char kCurveStampTriggerPattern[] = "qv\\_curve\\_stamp\\_%";

// Drops the stamp's triggers (each one also makes every write of a curve or unit row write the stamp, or
// fail when its table is gone) and its table, and removes the curves' file beside the catalog. Yes when
// triggers or the table were dropped.
bool DropCurveStamp(dao::Database &catalog);

} // namespace database
