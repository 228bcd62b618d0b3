#pragma once
// The Projects row of one project by its id, in a recordset of its own. The shared tblProjects follows
// the main window's tree: by the time a window that shows a project reads or saves, it may stand on
// another project or on a deleted row.
#include <cstdint>
#include <memory>

namespace dao {
class Recordset;
}

namespace database {

// A table recordset on the project's row; nullptr when the project is not (or no longer) there. Raises
// on a database error.
std::unique_ptr<dao::Recordset> ProjectRow(std::int32_t projectId);

} // namespace database
