#pragma once
// The project a mechanism was saved in, by its own ProjectID: never the project row that happens to be
// current, so a mechanism saved without a project names none.
#include <QString>

#include <cstdint>

namespace dao {
class Recordset;
}

namespace database {

// PROJECTNAME of the project of the mechanism row `mechanism` is on; the empty text when the row has no
// project or its project is gone. The shared tblProjects keeps its position. Raises on a database error.
QString MechanismProjectName(const dao::Recordset &mechanism);

// The ProjectID of the stored mechanism `mechId`; 0 when it has none or the mechanism is gone. Raises on a database
// error.
std::int32_t MechanismProjectId(std::int32_t mechId);

} // namespace database
