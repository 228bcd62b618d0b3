#include "catalog/SavedPosition.h"

#include "platform/dao/Recordset.h"

namespace catalog {

bool HasCurrentRow(dao::Recordset &rs)
{
    // Read in this order: before the first row, after the last, last seek failed.
    const bool bof = rs.Bof();
    const bool eof = rs.Eof();
    const bool noMatch = rs.NoMatch();
    return !bof && !eof && !noMatch;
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
    if (bookmark_)
        rs_.SetBookmark(*bookmark_);
}

} // namespace catalog
