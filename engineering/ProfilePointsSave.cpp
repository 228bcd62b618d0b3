// Saving a profile through the shared projects database.
#include "foundation/errors/ErrorReport.h"
#include "database/Databases.h"
#include "engineering/ProfilePoints.h"
#include "engineering/RowValues.h"

namespace engineering {

bool ProfilePoints::Save()
{
    try {
        return SaveTo(row_values::Shared(Databases().dbMech), row_values::Shared(Databases().tblProfilePoints));
    } catch (...) {
        errors::ReportCurrentException(QStringLiteral("Save"));
        return false;
    }
}

} // namespace engineering
