#pragma once
// What the catalog browser tells the windows it opens, and what they tell it back: whether a system,
// motor or drive window was opened for a new record, and the system type chosen last in the browser.
// The values outlive the windows (the type stays chosen after the browser closes).
#include <QString>

#include <cstdint>

namespace catalog_admin {

struct CatalogEditing {
    bool SystemAdding = false; // a definition window was opened to add a system
    bool MotorAdding = false;  // a motor window holds a new row not yet stored
    bool AmpAdding = false;    // a drive window holds a new row not yet stored
    std::int32_t CurrentSystemTypeID = 0;
    QString CurrentSystemTypeName;   // the English piece of the type's name
    QString CurrentSystemTypeStored; // the type's name as stored, one piece per language
};

CatalogEditing &CatalogEdit();

// Puts every value back to its start-up state (tests).
void ResetCatalogEdit();

} // namespace catalog_admin
