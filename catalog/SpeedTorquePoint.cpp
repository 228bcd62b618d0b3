/*
 * Moves a speed-torque point between memory and the current row of a curve recordset. DataWrite
 * and DataInsert share StoreRow, which opens the edit, fills the columns through SetColumns,
 * commits and goes to the written row. WriteToRecordset uses SetColumns alone, inside an edit its
 * caller has begun, and DataRead goes the other way. Exceptions raised in these steps are reported
 * and become false.
 */
#include "catalog/SpeedTorquePoint.h"

#include "foundation/errors/BestEffort.h"
#include "foundation/errors/ErrorReport.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Value.h"
#include "catalog/CurveTable.h"
#include "catalog/SavedPosition.h"

#include <utility>

namespace catalog {

bool SpeedTorquePoint::CopyTo(SpeedTorquePoint &tmpCurve) const
{
    tmpCurve = *this;
    return true;
}

bool SpeedTorquePoint::Swap(SpeedTorquePoint &tmpCurve)
{
    std::swap(*this, tmpCurve);
    return true;
}

bool SpeedTorquePoint::PointIsSame(const SpeedTorquePoint &tmpPoint) const
{
    // The floats are compared without a tolerance, so a point holding a NaN does not even equal
    // itself.
    return speed_ == tmpPoint.speed_ && torque_ == tmpPoint.torque_ && systemId_ == tmpPoint.systemId_ &&
           speedUnits_ == tmpPoint.speedUnits_ && torqueUnits_ == tmpPoint.torqueUnits_;
}

namespace {

void CancelPendingEdit(dao::Recordset &rs)
{
    // Runs inside a catch block: an exception escaping from here would skip the report of the
    // original error and the false result.
    errors::BestEffort([&] {
        if (rs.EditMode() != dao::EditMode::None)
            rs.CancelUpdate();
    });
}

} // namespace

void SpeedTorquePoint::SetColumns(dao::Recordset &tblTemp) const
{
    // Both units are checked before the first Set, so a check that raises leaves all five columns
    // of the pending row untouched.
    catalog::CheckUnitFits(tblTemp, "sngTorqueUnits", torqueUnits_);
    catalog::CheckUnitFits(tblTemp, "sngSpeedUnits", speedUnits_);
    tblTemp.Set(QStringLiteral("sngTorque"), torque_);
    tblTemp.Set(QStringLiteral("sngTorqueUnits"), torqueUnits_);
    tblTemp.Set(QStringLiteral("sngSpeed"), speed_);
    tblTemp.Set(QStringLiteral("sngSpeedUnits"), speedUnits_);
    tblTemp.Set(QStringLiteral("SystemID"), systemId_);
}

bool SpeedTorquePoint::DataWrite(dao::Recordset &tblTemp)
{
    return StoreRow(tblTemp, false, QStringLiteral("DataWrite"));
}

bool SpeedTorquePoint::DataInsert(dao::Recordset &tblTemp)
{
    return StoreRow(tblTemp, true, QStringLiteral("DataInsert"));
}

bool SpeedTorquePoint::StoreRow(dao::Recordset &tblTemp, bool asNewRow, const QString &procedure)
{
    try {
        if (asNewRow) {
            tblTemp.AddNew();
        } else {
            // After a failed seek this refuses the write even if the recordset still stands on a
            // row, so an unrelated row is not overwritten.
            if (!HasCurrentRow(tblTemp))
                return false;
            tblTemp.Edit();
        }
        SetColumns(tblTemp);
        tblTemp.Update();
        // In DAO, an Update that ends an AddNew leaves the earlier row current, so the new row has
        // to be selected explicitly.
        tblTemp.SetBookmark(tblTemp.LastModified());
        return true;
    } catch (...) {
        CancelPendingEdit(tblTemp);
        errors::ReportCurrentException(procedure);
        return false;
    }
}

bool SpeedTorquePoint::DataRead(dao::Recordset &tblTemp)
{
    try {
        // The fields are filled one by one: a failure at sngTorque leaves the new speed and its
        // unit beside the old torque and SystemID.
        speed_ = dao::ToSingle(tblTemp.Get(QStringLiteral("sngSpeed")));
        speedUnits_ = dao::ToText(tblTemp.Get(QStringLiteral("sngSpeedUnits")));
        torque_ = dao::ToSingle(tblTemp.Get(QStringLiteral("sngTorque")));
        torqueUnits_ = dao::ToText(tblTemp.Get(QStringLiteral("sngTorqueUnits")));
        systemId_ = dao::ToLong(tblTemp.Get(QStringLiteral("SystemID")));
        return true;
    } catch (...) {
        errors::ReportCurrentException(QStringLiteral("DataRead"));
        return false;
    }
}

bool SpeedTorquePoint::WriteToRecordset(dao::Recordset &tblTemp) const
{
    try {
        SetColumns(tblTemp);
        return true;
    } catch (...) {
        errors::ReportCurrentException(QStringLiteral("WriteToRecordset"));
        return false;
    }
}

} // namespace catalog
