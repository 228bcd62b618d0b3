#pragma once
// The stamp the search's curve cache keys its file on (search/CurveCacheFile.h): one row in its own table of
// the catalog, set anew by triggers on the curve and unit tables at every write. The names are shared here
// so that the catalog's structure check can mend what the search put in.
namespace dao {
class Database;
}

namespace database {

inline constexpr char kCurveStampTable[] = "QvCurveStamp";
// Every trigger of the stamp is named with this prefix ("qv_curve_stamp_PeakCurves_update").
inline constexpr char kCurveStampTriggerPrefix[] = "qv_curve_stamp_";

// The LIKE pattern (with ESCAPE '\') that matches the triggers' names in sqlite_schema.
inline constexpr char kCurveStampTriggerPattern[] = "qv\\_curve\\_stamp\\_%";

// The stamp's table is in the catalog now (asked of the file, whoever changed it since it was opened).
bool CurveStampTableExists(dao::Database &catalog);

// Drops the stamp's triggers when its table is gone (a tool dropped it, or a copy lost it): each would make
// every write of a curve or unit row fail for want of the table. The next search puts the table and the
// triggers back with a new stamp. Yes when triggers were dropped.
bool DropOrphanCurveStampTriggers(dao::Database &catalog);

} // namespace database
