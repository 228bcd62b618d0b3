#pragma once
// The rows a data script of the catalog says it holds, on a line of its opening comment:
//
//     -- Rows: "Systems" 96, "StepSystems" 15.
//
// A script cut right after one of its statements still runs; the database made from it then holds fewer rows than
// the line says, and the first start tells which.
#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace database {

using StatedRows = std::vector<std::pair<QString, long>>; // table, rows

// What `script` says it holds; nothing when it does not say (a script cut within its opening comment, or changed).
std::optional<StatedRows> ScriptStatedRows(const QString &script);

} // namespace database
