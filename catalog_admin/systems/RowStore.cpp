/*
 * Writes single rows through a recordset and numbers new ones. StoreRow opens the edit and lets
 * the caller's function set the fields; TakeNewIdentifier needs that open edit, and its false,
 * passed on by the function, makes StoreRow cancel.
 */
#include "catalog_admin/systems/RowStore.h"

#include "platform/dao/DaoError.h"
#include "platform/dao/Recordset.h"
#include "database/Databases.h"
#include "database/RecordHelpers.h"

namespace catalog_admin {

bool StoreRow(dao::Recordset &rs, bool adding, const std::function<bool()> &write)
{
    if (adding)
        rs.AddNew();
    else
        rs.Edit();
    try {
        if (!write()) {
            rs.CancelUpdate();
            return false;
        }
        rs.Update();
    } catch (...) {
        // The edit may already be closed when the error arrives, so it is cancelled only while
        // still open.
        if (rs.EditMode() != dao::EditMode::None)
            rs.CancelUpdate();
        throw;
    }
    // After adding, DAO stays on the row that was current before, so the bookmark moves to the
    // written one.
    rs.SetBookmark(rs.LastModified());
    return true;
}

bool TakeNewIdentifier(dao::Recordset &rs, const QString &table, const QString &field, std::int32_t *id)
{
    const std::int32_t next = database::NextIDValue(*Databases().dbSystems, table, field);
    if (next == -1)
        return false;
    rs.Set(field, next);
    if (id)
        *id = next;
    return true;
}

bool OnStoredRow(const dao::Recordset &rs)
{
    if (rs.Bof() || rs.Eof())
        return false;
    try {
        // Bof and Eof do not reveal a deleted current row; reading a field does.
        rs.Get(0);
    } catch (const dao::DaoError &error) {
        if (error.Number() == dao::Err::RecordDeleted || error.Number() == dao::Err::NoCurrentRecord)
            return false;
        throw;
    }
    return true;
}

texts::Notice EditedRecordGone()
{
    return texts::TableNotice(3733, 3734, ui::Icon::Exclamation); // "... no longer in the catalog ..."
}

} // namespace catalog_admin
