/*
 * One process-wide state, made on first use; resetting assigns defaults, so references stay valid.
 */
#include "catalog_admin/systems/CatalogEditState.h"

namespace catalog_admin {

CatalogEditing &CatalogEdit()
{
    static CatalogEditing state;
    return state;
}

void ResetCatalogEdit() { CatalogEdit() = CatalogEditing(); }

} // namespace catalog_admin
