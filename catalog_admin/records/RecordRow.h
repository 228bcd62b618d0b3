#pragma once
// One row of a catalog record window, told as one line of a table: the caption label, the value box with
// its control tag and the units label, each named as the window names its control ("name" or the element
// "name(index)"). The window makes its controls from the rows (catalog_admin/windows/records/
// RecordControls.h); the window's figures without the window read the same rows.
#include <cstdint>

namespace catalog_admin {

struct RecordRow {
    const char *captionName = nullptr; // nullptr: no caption
    int captionIndex = -1;
    std::int32_t captionText = 0; // string-table text ("RC"), or 0 for `fixedCaption`
    const char *fixedCaption = nullptr;
    const char *valueName = nullptr; // the value box
    int valueIndex = -1;
    const char *valueTag = "";
    const char *unitsName = nullptr; // nullptr: no units label
    int unitsIndex = -1;
    std::int32_t unitsText = 0;       // a fixed units label's text ("RC")
    const char *unitsFixed = nullptr; // a fixed units label's text without a number
    const char *unitsTag = nullptr;   // a units label that names its value box and unit type
};

} // namespace catalog_admin
