/*
 * Moves one curve point between its fields and a row of a curve table, and gives its force and
 * speed in fixed units. DataWrite either adds a row or finds the existing one through MoveToPoint,
 * and both ways fill the columns through SetColumns. Torque and speed are stored as entered beside
 * their unit codes; F and N convert on each call.
 */
#include "catalog/PerformanceCurvePoint.h"

#include "foundation/errors/BestEffort.h"
#include "foundation/errors/ErrorReport.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Value.h"
#include "common/units/ValueConvert.h"
#include "catalog/CurveTable.h"
#include "catalog/SavedPosition.h"

#include <optional>

namespace catalog {

float PerformanceCurvePoint::F() const
{
    return units::ValueConvert(torque_, torqueUnits_, QStringLiteral("N         "));
}

float PerformanceCurvePoint::N() const
{
    return units::ValueConvert(speed_, speedUnits_, QStringLiteral("m/s       "));
}

namespace {

void SetColumns(dao::Recordset &rs, const PerformanceCurvePoint &point)
{
    // Both unit texts are checked before the first column is set. PointID is not written: it only
    // serves to find the row.
    catalog::CheckUnitFits(rs, "sngTorqueUnits", point.sngTorqueUnits());
    catalog::CheckUnitFits(rs, "sngSpeedUnits", point.sngSpeedUnits());
    rs.Set(QStringLiteral("SystemID"), point.SystemID());
    rs.Set(QStringLiteral("sngTorque"), point.sngTorque());
    rs.Set(QStringLiteral("sngTorqueUnits"), point.sngTorqueUnits());
    rs.Set(QStringLiteral("sngSpeed"), point.sngSpeed());
    rs.Set(QStringLiteral("sngSpeedUnits"), point.sngSpeedUnits());
}

} // namespace

bool PerformanceCurvePoint::MoveToPoint(dao::Recordset &tblTmp)
{
    try {
        tblTmp.Seek(QStringLiteral("="), {pointId_});
        return !tblTmp.NoMatch();
    } catch (...) {
        errors::ReportCurrentException(QStringLiteral("MoveToPoint"));
        return false;
    }
}

bool PerformanceCurvePoint::DataWrite(dao::Recordset &tblTmp, bool add)
{
    std::optional<SavedPosition> saved;
    try {
        if (add) {
            // The new row's PointID is not read back into the point, so a later change without add
            // needs the identifier loaded or set first.
            tblTmp.AddNew();
            SetColumns(tblTmp, *this);
            tblTmp.Update();
            return true;
        }
        saved.emplace(tblTmp);
        // MoveToPoint seeks on the current index, so this must come after the position is saved
        // and before the seek. It traps its own errors, so a failed seek arrives here as false.
        tblTmp.SetIndex(QStringLiteral("PointID"));
        bool written = false;
        if (MoveToPoint(tblTmp)) {
            tblTmp.Edit();
            SetColumns(tblTmp, *this);
            tblTmp.Update();
            written = true;
        }
        saved->Restore();
        return written;
    } catch (...) {
        errors::BestEffort([&] {
            // An add or edit still open is cancelled first, so that it is not pending when the old
            // row is restored.
            if (tblTmp.EditMode() != dao::EditMode::None)
                tblTmp.CancelUpdate();
            if (saved)
                saved->Restore();
        });
        errors::ReportCurrentException(QStringLiteral("DataWrite"));
        return false;
    }
}

bool PerformanceCurvePoint::DataRead(dao::Recordset &tblTmp)
{
    try {
        if (!HasCurrentRow(tblTmp))
            return false;
        // Fields are assigned one by one, so an error at a later column leaves the earlier ones
        // with the new row's values.
        pointId_ = dao::ToLong(tblTmp.Get(QStringLiteral("PointID")));
        systemId_ = dao::ToLong(tblTmp.Get(QStringLiteral("SystemID")));
        torque_ = dao::ToSingle(tblTmp.Get(QStringLiteral("sngTorque")));
        torqueUnits_ = dao::ToText(tblTmp.Get(QStringLiteral("sngTorqueUnits")));
        speed_ = dao::ToSingle(tblTmp.Get(QStringLiteral("sngSpeed")));
        speedUnits_ = dao::ToText(tblTmp.Get(QStringLiteral("sngSpeedUnits")));
        return true;
    } catch (...) {
        errors::ReportCurrentException(QStringLiteral("DataRead in PerformanceCurvePoint"));
        return false;
    }
}

} // namespace catalog
