/*
 * Opens the Projects table anew and seeks one project in it by its id.
 */
#include "database/ProjectRow.h"

#include "foundation/errors/AppError.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "database/Databases.h"

namespace database {

std::unique_ptr<dao::Recordset> ProjectRow(std::int32_t projectId)
{
    // Without an open projects database this raises error 91 instead of dereferencing a null
    // pointer.
    if (!Databases().dbMech)
        throw errors::AppError(91, QStringLiteral("Object variable or With block variable not set"));
    auto row = Databases().dbMech->OpenRecordset(QStringLiteral("Projects"));
    // Seek works on the current index, so the index is set first.
    row->SetIndex(QStringLiteral("Primary"));
    row->Seek(QStringLiteral("="), {projectId});
    if (row->NoMatch())
        return nullptr;
    return row;
}

} // namespace database
