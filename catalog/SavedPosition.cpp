#include "catalog/SavedPosition.h"

#include "foundation/errors/AppError.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/Recordset.h"

namespace catalog {

bool HasCurrentRow(dao::Recordset &rs)
{
    // Read in this order: before the first row, after the last, last seek failed. A deleted current row is
    // neither before the first nor after the last, and has no position.
    const bool bof = rs.Bof();
    const bool eof = rs.Eof();
    const bool noMatch = rs.NoMatch();
    return !bof && !eof && !noMatch && rs.AbsolutePosition() >= 0;
}

namespace {

// A row deleted under the recordset (by another recordset, window or program) can be neither noted nor
// stood on again: that is no fault, the recordset has no row of its own to go back to.
bool RowGone(const errors::AppError &e)
{
    return e.Number() == dao::Err::RecordDeleted || e.Number() == dao::Err::InvalidBookmark;
}

} // namespace

SavedPosition::SavedPosition(dao::Recordset &rs) : rs_(rs), index_(rs.Index())
{
    if (!HasCurrentRow(rs))
        return;
    try {
        bookmark_ = rs.Bookmark();
    } catch (const errors::AppError &e) {
        if (!RowGone(e))
            throw;
    }
}

void SavedPosition::Restore()
{
    if (!index_.isEmpty())
        rs_.SetIndex(index_);
    if (!bookmark_)
        return;
    try {
        rs_.SetBookmark(*bookmark_);
    } catch (const errors::AppError &e) {
        if (!RowGone(e))
            throw;
    }
}

} // namespace catalog
