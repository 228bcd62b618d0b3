#pragma once
// Filter choices of the catalog browser and the sizing window, kept in the settings store under
// "Filters". Each reports a failure of the store under its own name.
#include <QString>

namespace common_files {

// Saves "Filters" / "ShowingSteppers" as "Yes" or "No".
bool ShowingSteppersCatalogFilterSave(bool showingSteppers);

// Saves the sizing window's product-family choice as "Filters" / "TypeToDisplay".
bool SystemTypeSearchFilterSave(const QString &choice);

// The stored product-family choice as it was saved ("1" when none was); the empty text after a
// reported failure.
QString SystemTypeSearchFilterGet();

} // namespace common_files
