#pragma once
// The system type chosen last in the catalog browser, kept by the browser alone (it gives the definition
// windows it opens the type as values of their own). The values outlive the browser: a reopened one starts
// from the type chosen last.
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
