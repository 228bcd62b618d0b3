#pragma once
// What the building and applying steps share: the line end of the status text, the trap every step
// runs its body in, and the empty-recordset test.
#include "foundation/errors/ErrorReport.h"
#include "platform/dao/Recordset.h"

#include <QString>

namespace catalog_mods {

inline const QString kCrLf = QStringLiteral("\r\n");

// Runs a step's body; anything it throws is reported under the step's name and gives false.
template <class Body>
bool Trapped(const char *procedure, Body body)
{
    try {
        return body();
    } catch (...) {
        errors::ReportCurrentException(QString::fromLatin1(procedure));
        return false;
    }
}

inline bool IsEmpty(dao::Recordset &rs) { return rs.Bof() && rs.Eof(); }

// Where a file is built before it takes `finalName` in one rename.
inline QString BuildingName(const QString &finalName) { return finalName + QStringLiteral(".building"); }

} // namespace catalog_mods
