#include "database/catalogcopy/AmpCopy.h"

#include "foundation/errors/ErrorReport.h"
#include "platform/dao/Recordset.h"
#include "database/catalogcopy/CopyFields.h"

namespace database {

bool AmpCopy(dao::Recordset &sourceAmps, dao::Recordset &targetAmps, std::int32_t ampId)
{
    bool copied = false;
    errors::Guard(QStringLiteral("AmpCopy"), [&] { copied = detail::CopyRowById(sourceAmps, targetAmps, ampId); });
    return copied;
}

} // namespace database
