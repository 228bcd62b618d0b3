/*
 * Copies one speed-torque point between the object and the current row of a curve recordset.
 * DataWrite and DataInsert share StoreRow, which opens the edit, fills the columns through
 * SetColumns, saves, and moves to the saved row. WriteToRecordset only fills the columns, so
 * opening the edit before it and calling Update after it are left to its caller. DataRead goes the
 * other way, from row to object.
 */
#include "catalog/CurvePoint.h"

#include "foundation/errors/BestEffort.h"
#include "foundation/errors/ErrorReport.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Value.h"
#include "catalog/CurveTable.h"
#include "catalog/SavedPosition.h"

#include <utility>

bool CurvePoint::CopyTo(CurvePoint &tmpCurve) const
{
    tmpCurve = *this;
    return true;
}

bool CurvePoint::Swap(CurvePoint &tmpCurve)
{
    std::swap(*this, tmpCurve);
    return true;
}

bool CurvePoint::PointIsSame(const CurvePoint &tmpPoint) const
{
    // The comparison is exact, with no tolerance and no unit conversion: the same speed stored in
    // two different units counts as two different points.
    return speed_ == tmpPoint.speed_ && torque_ == tmpPoint.torque_ && systemId_ == tmpPoint.systemId_ &&
           speedUnits_ == tmpPoint.speedUnits_ && torqueUnits_ == tmpPoint.torqueUnits_;
}

namespace {

void CancelPendingEdit(dao::Recordset &rs)
{
    errors::BestEffort([&] {
        // StoreRow can fail before AddNew or Edit has taken effect, for example in HasCurrentRow,
        // and then there is nothing to cancel.
        if (rs.EditMode() != dao::EditMode::None)
            rs.CancelUpdate();
    });
}

} // namespace

void CurvePoint::SetColumns(dao::Recordset &tblTemp) const
{
    // Both units are checked before the first Set, so a unit that is too long is refused while the
    // row's columns are still untouched.
    catalog::CheckUnitFits(tblTemp, "sngTorqueUnits", torqueUnits_);
    catalog::CheckUnitFits(tblTemp, "sngSpeedUnits", speedUnits_);
    tblTemp.Set(QStringLiteral("sngTorque"), torque_);
    tblTemp.Set(QStringLiteral("sngTorqueUnits"), torqueUnits_);
    tblTemp.Set(QStringLiteral("sngSpeed"), speed_);
    tblTemp.Set(QStringLiteral("sngSpeedUnits"), speedUnits_);
    // PointID is left out on purpose of the layout: the table numbers it.
    tblTemp.Set(QStringLiteral("SystemID"), systemId_);
}

bool CurvePoint::DataWrite(dao::Recordset &tblTemp) { return StoreRow(tblTemp, false, QStringLiteral("DataWrite")); }

bool CurvePoint::DataInsert(dao::Recordset &tblTemp) { return StoreRow(tblTemp, true, QStringLiteral("DataInsert")); }

bool CurvePoint::StoreRow(dao::Recordset &tblTemp, bool asNewRow, const QString &procedure)
{
    try {
        if (asNewRow) {
            tblTemp.AddNew();
        } else {
            // Without a current row there is nothing to edit; the answer is false and no error is
            // reported.
            if (!HasCurrentRow(tblTemp))
                return false;
            tblTemp.Edit();
        }
        SetColumns(tblTemp);
        tblTemp.Update();
        // After AddNew and Update a DAO recordset does not stand on the new row, so the bookmark
        // of the last modified row is used to make the saved row current.
        tblTemp.SetBookmark(tblTemp.LastModified());
        return true;
    } catch (...) {
        // The pending edit is dropped before the report, so the recordset is no longer in edit
        // mode when the user sees the message.
        CancelPendingEdit(tblTemp);
        errors::ReportCurrentException(procedure);
        return false;
    }
}

bool CurvePoint::DataRead(dao::Recordset &tblTemp)
{
    try {
        // The members are assigned one by one: if sngTorque fails, the speed and its unit are
        // already those of the new row while the torque and SystemID are still the old ones.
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

bool CurvePoint::WriteToRecordset(dao::Recordset &tblTemp) const
{
    try {
        SetColumns(tblTemp);
        return true;
    } catch (...) {
        errors::ReportCurrentException(QStringLiteral("WriteToRecordset"));
        return false;
    }
}
