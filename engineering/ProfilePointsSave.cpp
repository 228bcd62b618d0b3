// Saving a profile through the shared projects database.
#include "engineering/ProfilePoints.h"

#include "foundation/errors/ErrorReport.h"
#include "database/Databases.h"
#include "engineering/RowValues.h"

bool ProfilePoints::Save()
{
    try {
        return SaveTo(Equations::RowValues::Shared(Databases().dbMech),
                      Equations::RowValues::Shared(Databases().tblProfilePoints));
    } catch (...) {
        errors::ReportCurrentException(QStringLiteral("Save"));
        return false;
    }
}

