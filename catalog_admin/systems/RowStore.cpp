#include "catalog_admin/systems/RowStore.h"

#include "platform/dao/Recordset.h"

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
        if (rs.EditMode() != dao::EditMode::None)
            rs.CancelUpdate();
        throw;
    }
    rs.SetBookmark(rs.LastModified());
    return true;
}

} // namespace catalog_admin
