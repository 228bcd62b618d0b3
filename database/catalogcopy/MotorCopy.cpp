#include "database/catalogcopy/MotorCopy.h"

#include "foundation/errors/ErrorReport.h"
#include "platform/dao/Recordset.h"
#include "database/catalogcopy/CopyFields.h"

namespace database {
namespace {

// Older catalogs kept the torque at 60 degrees in "sngTc60Deg" (the name compared exactly); newer
// ones keep it as the alternate-temperature torque with its temperature beside it.
bool AltTempRule(const QString &name, const dao::Value &value, dao::Recordset &to)
{
    if (name != QLatin1String("sngTc60Deg"))
        return false;
    to.Set(QStringLiteral("sngTcAltTemp"), value);
    to.Set(QStringLiteral("sngAltTemp"), 60);
    return true;
}

} // namespace

bool MotorCopy(dao::Recordset &sourceMotors, dao::Recordset &targetMotors, std::int32_t motorId,
               std::int32_t targetMotorId)
{
    return errors::Guard(QStringLiteral("MotorCopy"), [&] {
        detail::CopyRowById(sourceMotors, targetMotors, QStringLiteral("lngMotorID"), motorId, targetMotorId,
                            &AltTempRule);
    });
}

} // namespace database
