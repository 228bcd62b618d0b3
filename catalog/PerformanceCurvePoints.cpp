/*
 * Keeps the points of one system's curve and loads, deletes or replaces their rows. setCurveType
 * chooses between the continuous and the peak table, which DataSave and DataDelete then use
 * through Bound; DataGet reads whatever recordset it is given. Both table changes run through
 * ReplaceStoredRows, which deletes first and commits only when each step has succeeded.
 */
#include "catalog/PerformanceCurvePoints.h"

#include "foundation/errors/AppError.h"
#include "foundation/errors/BestEffort.h"
#include "foundation/errors/ErrorReport.h"
#include "platform/dao/Recordset.h"
#include "database/Databases.h"
#include "catalog/CurveTable.h"
#include "catalog/SavedPosition.h"

#include <optional>

namespace catalog {

namespace {

// Runs body with the recordset's index and row put back afterwards, also after an error; a row that
// body deleted is not returned to. Errors are reported under procedure, and the result is then false.
template <class Body>
bool KeepingPosition(dao::Recordset &rs, const QString &procedure, Body body)
{
    std::optional<SavedPosition> saved;
    bool result = false;
    try {
        saved.emplace(rs);
        // The body receives the saved position so that it can drop a row it has deleted before
        // Restore runs.
        result = body(*saved);
        saved->Restore();
        return result;
    } catch (...) {
        errors::ReportCurrentException(procedure);
        errors::BestEffort([&] {
            if (saved)
                saved->Restore();
        });
        return false;
    }
}

} // namespace

void PerformanceCurvePoints::setCurveType(std::int32_t value)
{
    // A value other than 0 or 1 is stored but leaves the table chosen earlier in force.
    curveType_ = value;
    if (value == 0)
        binding_ = Binding::Continuous;
    else if (value == 1)
        binding_ = Binding::Peak;
}

const PerformanceCurvePoints::PointPtr &PerformanceCurvePoints::Add(PointPtr &objNewMember, const QString &key)
{
    // The caller's pointer is passed on as movable and may be empty afterwards; use the returned
    // one.
    return points_.Add(std::move(objNewMember), key);
}

bool PerformanceCurvePoints::DataGet(dao::Recordset &tblTmp)
{
    // The list is emptied before the table is touched, so a failed load leaves only the rows read
    // up to then.
    while (points_.Count() > 0)
        points_.Remove(points_.Count());
    return KeepingPosition(tblTmp, QStringLiteral("DataGet"), [&](SavedPosition &) {
        tblTmp.SetIndex(QStringLiteral("SystemID"));
        tblTmp.Seek(QStringLiteral("="), {systemId_});
        if (tblTmp.NoMatch())
            return true;
        // The index keeps the rows of one system together, so the first row of another system ends
        // the load.
        while (catalog::RowOfSystem(tblTmp, systemId_)) {
            auto point = std::make_shared<PerformanceCurvePoint>();
            if (!point->DataRead(tblTmp))
                return false; // a row that cannot be read is a failed load, not a point
            points_.Add(std::move(point));
            tblTmp.MoveNext();
        }
        return true;
    });
}

bool PerformanceCurvePoints::DeleteStoredRows(dao::Recordset &rs)
{
    return KeepingPosition(rs, QStringLiteral("DataDelete"), [&](SavedPosition &saved) {
        rs.SetIndex(QStringLiteral("SystemID"));
        const QList<qint64> deleted = catalog::DeleteSystemRows(rs, systemId_);
        // Restoring to a row that was just deleted would fail, so a saved bookmark among the
        // deleted ones is forgotten; otherwise the recordset returns to its old row.
        if (saved.Bookmark() && deleted.contains(*saved.Bookmark()))
            saved.ForgetRow();
        return true;
    });
}

dao::Recordset &PerformanceCurvePoints::Bound() const
{
    dao::Recordset *rs = nullptr;
    if (binding_ == Binding::Continuous)
        rs = Databases().tblContinuousCurves.get();
    else if (binding_ == Binding::Peak)
        rs = Databases().tblPeakCurves.get();
    // Reached when no table is chosen or the chosen recordset is not open; the caller gets an
    // error instead of a null reference.
    if (!rs)
        throw errors::AppError(ErrorNumbers::ObjectNotSet,
                               QStringLiteral("Object variable or With block variable not set"));
    return *rs;
}

bool PerformanceCurvePoints::DataDelete() { return ReplaceStoredRows(QStringLiteral("DataDelete"), false); }

bool PerformanceCurvePoints::DataSave() { return ReplaceStoredRows(QStringLiteral("DataSave"), true); }

bool PerformanceCurvePoints::ReplaceStoredRows(const QString &procedure, bool writePoints)
{
    dao::Recordset *rs = nullptr;
    try {
        rs = &Bound();
    } catch (...) {
        // The save deletes first: a missing table is the deletion's failure.
        errors::ReportCurrentException(QStringLiteral("DataDelete"));
        return false;
    }
    try {
        catalog::SaveTransaction transaction(*rs);
        // DeleteStoredRows has already reported its error, so only the result is passed on.
        // Leaving here or in the loop below skips Commit, and the old rows stay.
        if (!DeleteStoredRows(*rs))
            return false;
        if (writePoints) {
            for (const PointPtr &point : points_)
                if (!point->DataWrite(*rs, true))
                    return false;
        }
        transaction.Commit();
        return true;
    } catch (...) {
        errors::ReportCurrentException(procedure);
        return false;
    }
}

} // namespace catalog
