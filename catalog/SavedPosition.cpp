#include "catalog/SavedPosition.h"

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

SavedPosition::SavedPosition(dao::Recordset &rs) : rs_(rs), index_(rs.Index())
{
    if (HasCurrentRow(rs))
        bookmark_ = rs.Bookmark();
}

void SavedPosition::Restore()
{
    if (!index_.isEmpty())
        rs_.SetIndex(index_);
    if (!bookmark_)
        return;
    try {
        rs_.SetBookmark(*bookmark_);
    } catch (const dao::DaoError &e) {
        if (e.Number() != dao::Err::InvalidBookmark && e.Number() != dao::Err::RecordDeleted)
            throw;
    }
}

} // namespace catalog
