#include "catalog/SavedPosition.h"

#include "foundation/errors/AppError.h"
#include "foundation/errors/BestEffort.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/Recordset.h"

namespace catalog {

namespace {

// A row deleted under the recordset (by another recordset, window or program) can be neither noted nor
// stood on again: that is no fault, the recordset has no row of its own to go back to.
bool RowGone(const errors::AppError &e)
{
    return e.Number() == dao::Err::RecordDeleted || e.Number() == dao::Err::InvalidBookmark;
}

} // namespace

bool HasCurrentRow(dao::Recordset &rs)
{
    const bool noMatch = rs.NoMatch();
    return !noMatch && rs.StandsOnRow();
}

SavedPosition::SavedPosition(dao::Recordset &rs) : rs_(rs), index_(rs.Index())
{
    // A failed seek leaves NoMatch set after the recordset was moved or put back on a row: the row itself
    // is asked.
    if (!rs.StandsOnRow())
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

KeptPosition::~KeptPosition()
{
    errors::BestEffort([&] { saved_.Restore(); });
}

} // namespace catalog
