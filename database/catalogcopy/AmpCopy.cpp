/*
 * Copies one drive row through CopyRowById, keyed by lngAmpID. Its answer for a missing source row
 * is dropped, so only a raised error makes the result false.
 */
#include "database/catalogcopy/AmpCopy.h"

#include "foundation/errors/ErrorReport.h"
#include "platform/dao/Recordset.h"
#include "database/catalogcopy/CopyFields.h"

namespace database {

bool AmpCopy(dao::Recordset &sourceAmps, dao::Recordset &targetAmps, std::int32_t ampId, std::int32_t targetAmpId)
{
    return errors::Guard(QStringLiteral("AmpCopy"), [&] {
        detail::CopyRowById(sourceAmps, targetAmps, QStringLiteral("lngAmpID"), ampId, targetAmpId);
    });
}

} // namespace database
