// Saving a profile through the shared projects database.
#include "foundation/errors/ErrorReport.h"
#include "database/Databases.h"
#include "engineering/ProfilePoints.h"
#include "engineering/RowValues.h"

bool ProfilePoints::Save()
{
    try {
        return SaveTo(engineering::row_values::Shared(Databases().dbMech),
                      engineering::row_values::Shared(Databases().tblProfilePoints));
    } catch (...) {
        errors::ReportCurrentException(QStringLiteral("Save"));
        return false;
    }
}
