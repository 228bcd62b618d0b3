/*
 * Holds the points of one curve and rewrites their stored rows as a unit: Save deletes the
 * system's old rows, then has each point add its own.
 */
#include "catalog/PerformanceCurve.h"

#include "foundation/errors/BestEffort.h"
#include "foundation/errors/ErrorReport.h"
#include "platform/dao/Recordset.h"
#include "catalog/CurveTable.h"
#include "catalog/SavedPosition.h"

#include <optional>

namespace catalog {

// The list is made on first use, so an untouched curve gives an empty list, and saving it just
// deletes the stored rows.
PerformanceCurvePoints &PerformanceCurve::Points()
{
    if (!points_)
        points_ = std::make_unique<PerformanceCurvePoints>();
    return *points_;
}

void PerformanceCurve::setSystemID(std::int32_t value)
{
    systemId_ = value;
    // Points added later are not stamped, so set the identifier after filling the list.
    for (const auto &point : Points())
        point->setSystemID(value);
}

bool PerformanceCurve::Save(dao::Recordset &tblTmp)
{
    if (systemId_ == -1)
        return false;
    std::optional<SavedPosition> saved;
    try {
        catalog::SaveTransaction transaction(tblTmp);
        saved.emplace(tblTmp);
        saved->ForgetRow(); // the recordset is left where the last write put it
        tblTmp.SetIndex(QStringLiteral("SystemID"));
        catalog::DeleteSystemRows(tblTmp, systemId_);
        saved->Restore();
        for (const auto &point : Points())
            if (!point->DataWrite(tblTmp, true))
                return false;
        transaction.Commit();
        return true;
    } catch (...) {
        errors::ReportCurrentException(QStringLiteral("Save"));
        errors::BestEffort([&] {
            if (saved)
                saved->Restore();
        });
        return false;
    }
}

} // namespace catalog
