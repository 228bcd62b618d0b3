#pragma once
// The system type chosen last in the catalog browser, which the definition windows it opens show. The
// values outlive the windows (the type stays chosen after the browser closes).
#include <QString>

#include <cstdint>

namespace catalog_admin {

struct CatalogEditing {
    std::int32_t CurrentSystemTypeID = 0;
    QString CurrentSystemTypeName;   // the English piece of the type's name
    QString CurrentSystemTypeStored; // the type's name as stored, one piece per language
};

CatalogEditing &CatalogEdit();

// Puts every value back to its start-up state (tests).
void ResetCatalogEdit();

} // namespace catalog_admin
