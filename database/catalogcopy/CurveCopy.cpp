/*
 * Replaces one system's curve points in two passes: the target's old points are deleted, then the
 * source's are appended under the target id. Both passes seek the first point of the system and
 * walk on until the id changes, which relies on the SystemID index keeping a system's points
 * together.
 */
#include "database/catalogcopy/CurveCopy.h"

#include "foundation/errors/ErrorReport.h"
#include "platform/dao/Recordset.h"
#include "database/catalogcopy/CopyFields.h"

namespace database {
namespace {

const QString kSystemId = QStringLiteral("SystemID");

void DeletePoints(dao::Recordset &curves, std::int32_t systemId)
{
    curves.Seek(QStringLiteral("="), {systemId});
    if (curves.NoMatch())
        return;
    while (!curves.Eof() && detail::SameId(curves.Get(kSystemId), systemId)) {
        // Delete leaves the position on the deleted row, so MoveNext is needed before the next id
        // can be read.
        curves.Delete();
        curves.MoveNext();
    }
}

void AppendPoints(dao::Recordset &from, dao::Recordset &to, std::int32_t systemId, std::int32_t targetSystemId,
                  const QStringList &alsoCopied)
{
    static const QStringList pointFields{kSystemId, QStringLiteral("sngTorque"), QStringLiteral("sngSpeed"),
                                         QStringLiteral("sngTorqueUnits"), QStringLiteral("sngSpeedUnits")};
    const QStringList copied = pointFields + alsoCopied;
    from.Seek(QStringLiteral("="), {systemId});
    if (from.NoMatch())
        return;
    while (!from.Eof() && detail::SameId(from.Get(kSystemId), systemId)) {
        to.AddNew();
        try {
            for (const QString &field : copied)
                to.Set(field, from.Get(field));
            // Overwrites the source's id, which the loop above has just copied because SystemID is
            // among the point fields.
            to.Set(kSystemId, targetSystemId);
            to.Update();
        } catch (...) {
            detail::CancelPendingEdit(to);
            throw;
        }
        from.MoveNext();
    }
}

} // namespace

bool CurveCopy(dao::Recordset &sourceCurves, dao::Recordset &targetCurves, std::int32_t systemId,
               std::int32_t targetSystemId, const QStringList &alsoCopied)
{
    return errors::Guard(QStringLiteral("CurveCopy"), [&] {
        // Deleting has to come first: the other way round it would remove the points just appended
        // whenever the curve is copied. A source without points therefore leaves the target with
        // none.
        DeletePoints(targetCurves, targetSystemId);
        AppendPoints(sourceCurves, targetCurves, systemId, targetSystemId, alsoCopied);
    });
}

} // namespace database
