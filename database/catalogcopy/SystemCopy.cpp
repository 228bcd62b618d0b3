/*
 * Carries a whole system between two catalogs: first its own row, then its motor, its drive, and
 * its continuous, peak and optional alternate-temperature curves. The source systems recordset
 * must already stand on the system, since it is read without a seek. The source ids find the rows
 * to read and the carried ids say where they are written. The first failure ends the copy, and
 * what was written before it stays in the target.
 */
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

// A part without a carried id is stored as Null, so the system row names no motor or drive instead
// of keeping an id of the source catalog.
dao::Value IdOrNull(const std::optional<std::int32_t> &id) { return id ? dao::Value(*id) : dao::Value(); }

// Adds the system row to the target under its carried id, or overwrites the row of that id; it names its
// motor and drive by their carried ids.
void SystemRowCopy(dao::Recordset &from, dao::Recordset &to, const CarriedIds &ids)
{
    to.Seek(QStringLiteral("="), {ids.system});
    if (to.NoMatch())
        to.AddNew();
    else
        to.Edit();
    try {
        detail::CopyFieldsByName(from, to);
        // These three ids replace the source's values that the copy by name has just written, so
        // they must come after it.
        to.Set(QStringLiteral("SystemID"), ids.system);
        to.Set(QStringLiteral("MotorID"), IdOrNull(ids.motor));
        to.Set(QStringLiteral("AmpID"), IdOrNull(ids.amp));
        to.Update();
    } catch (...) {
        detail::CancelPendingEdit(to);
        throw;
    }
}

bool PartFailed(const QString &what, std::int32_t id, const texts::Tell &tell)
{
    // Gives a text such as "MotorCopy failed for MotorID = 7", with the source's id and not the
    // carried one.
    tell({0, QStringLiteral("%1 = %2").arg(what).arg(id), settings::ApplicationTitle()});
    return false;
}

} // namespace

bool SystemCopy(dao::Database &, dao::Database &, dao::Recordset &sourceSystems, dao::Recordset &targetSystems,
                dao::Recordset &sourceMotors, dao::Recordset &targetMotors, dao::Recordset &sourceAmps,
                dao::Recordset &targetAmps, dao::Recordset &sourceContinuous, dao::Recordset &targetContinuous,
                dao::Recordset &sourcePeak, dao::Recordset &targetPeak, const CarriedIds &to, const texts::Tell &tell,
                dao::Recordset *sourceAltTemp, dao::Recordset *targetAltTemp)
{
    std::int32_t systemId = 0;
    std::optional<std::int32_t> motorId;
    std::optional<std::int32_t> ampId;
    const bool saved = errors::Guard(QStringLiteral("SystemCopy"), [&] {
        const auto idOf = [&](const char *field) -> std::optional<std::int32_t> {
            const dao::Value value = sourceSystems.Get(QString::fromLatin1(field));
            return dao::IsNull(value) ? std::nullopt : std::optional<std::int32_t>(dao::ToLong(value));
        };
        // The source ids are kept in locals outside the guarded block, because the part copies
        // further down need them after the system row is saved.
        systemId = dao::ToLong(sourceSystems.Get(QStringLiteral("SystemID")));
        motorId = idOf("MotorID");
        ampId = idOf("AmpID");
        SystemRowCopy(sourceSystems, targetSystems, to);
    });
    // No message is told here, since Guard has already dealt with the error under the name
    // SystemCopy.
    if (!saved)
        return false;
    // Lets waiting events run between the system row and its parts; without an application object
    // there is no event loop to serve.
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();

    // Both ids are needed. With source motor 7 carried as 31, row 7 is written over or added as
    // row 31, the id the new system row already names; if either is absent, no motor is copied and
    // that is no failure.
    if (motorId && to.motor && !MotorCopy(sourceMotors, targetMotors, *motorId, *to.motor))
        return PartFailed(QStringLiteral("MotorCopy failed for MotorID"), *motorId, tell);
    if (ampId && to.amp && !AmpCopy(sourceAmps, targetAmps, *ampId, *to.amp))
        return PartFailed(QStringLiteral("AmpCopy failed for AmpID"), *ampId, tell);
    if (!CurveCopy(sourceContinuous, targetContinuous, systemId, to.system))
        return PartFailed(QStringLiteral("ContinuousCurveCopy failed for SystemID"), systemId, tell);
    if (!CurveCopy(sourcePeak, targetPeak, systemId, to.system))
        return PartFailed(QStringLiteral("PeakCurveCopy failed for SystemID"), systemId, tell);
    // The alternate-temperature curve is copied only when both recordsets are given, and its
    // points carry AltTemp as an extra field.
    if (sourceAltTemp && targetAltTemp &&
        !CurveCopy(*sourceAltTemp, *targetAltTemp, systemId, to.system, {QStringLiteral("AltTemp")}))
        return PartFailed(QStringLiteral("AltTempCurveCopy failed for SystemID"), systemId, tell);
    return true;
}

} // namespace database
