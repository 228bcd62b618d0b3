#include "database/catalogcopy/SystemCopy.h"

#include "foundation/errors/ErrorReport.h"
#include "platform/dao/Recordset.h"
#include "platform/settings/Settings.h"
#include "database/catalogcopy/AmpCopy.h"
#include "database/catalogcopy/CopyFields.h"
#include "database/catalogcopy/CurveCopy.h"
#include "database/catalogcopy/MotorCopy.h"

#include <QCoreApplication>

namespace database {
namespace {

// Adds the system row to the target, or overwrites the row with the same SystemID.
void SystemRowCopy(dao::Recordset &from, dao::Recordset &to, std::int32_t systemId)
{
    to.Seek(QStringLiteral("="), {systemId});
    if (to.NoMatch())
        to.AddNew();
    else
        to.Edit();
    try {
        detail::CopyFieldsByName(from, to);
        to.Update();
    } catch (...) {
        detail::CancelPendingEdit(to);
        throw;
    }
}

bool PartFailed(const QString &what, std::int32_t id, const texts::Tell &tell)
{
    tell({0, QStringLiteral("%1 = %2").arg(what).arg(id), settings::ApplicationTitle()});
    return false;
}

} // namespace

bool SystemCopy(dao::Database &, dao::Database &, dao::Recordset &sourceSystems, dao::Recordset &targetSystems,
                dao::Recordset &sourceMotors, dao::Recordset &targetMotors, dao::Recordset &sourceAmps,
                dao::Recordset &targetAmps, dao::Recordset &sourceContinuous, dao::Recordset &targetContinuous,
                dao::Recordset &sourcePeak, dao::Recordset &targetPeak, const texts::Tell &tell)
{
    std::int32_t systemId = 0;
    std::int32_t motorId = 0;
    std::int32_t ampId = 0;
    const bool saved = errors::Guard(QStringLiteral("SystemCopy"), [&] {
        systemId = dao::ToLong(sourceSystems.Get(QStringLiteral("SystemID")));
        motorId = dao::ToLong(sourceSystems.Get(QStringLiteral("MotorID")));
        ampId = dao::ToLong(sourceSystems.Get(QStringLiteral("AmpID")));
        SystemRowCopy(sourceSystems, targetSystems, systemId);
    });
    if (!saved)
        return false;
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();

    if (!MotorCopy(sourceMotors, targetMotors, motorId))
        return PartFailed(QStringLiteral("MotorCopy failed for MotorID"), motorId, tell);
    if (!AmpCopy(sourceAmps, targetAmps, ampId))
        return PartFailed(QStringLiteral("AmpCopy failed for AmpID"), ampId, tell);
    if (!CurveCopy(sourceContinuous, targetContinuous, systemId))
        return PartFailed(QStringLiteral("ContinuousCurveCopy failed for SystemID"), systemId, tell);
    if (!CurveCopy(sourcePeak, targetPeak, systemId))
        return PartFailed(QStringLiteral("PeakCurveCopy failed for SystemID"), systemId, tell);
    return true;
}

} // namespace database
