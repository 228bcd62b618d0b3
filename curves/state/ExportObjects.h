#pragma once
// The lasting state of the performance-curve export window and its dialogs: each is one object for the
// whole run whose values outlast its widget (the callers read a dialog's CancelFlag and choices after it
// closed, and the next opening starts from what the last one left).
#include <array>
#include <cstdint>

namespace curves {

struct ExportObject {
    std::int32_t TypeToDisplay = 4; // 1 servo, 2 step, 3 actuators, 4 slides
    std::int32_t SystemID = -1;
    std::array<std::int32_t, 4> DatasetSystemIDs{-1, -1, -1, -1}; // data sets 3 to 6
    bool SystemNameForFile = true;
    bool SystemNameForTitle = false;
    bool AltSpeedUnitsVisible = false;
    bool AltTqUnitsVisible = false;
    bool LinearMode = false;
    bool CustomMode = false;
};

// The last system type and system the user picked in the export window's lists, for the secondary
// picker to start from (0 until then). Held in 32 bits: catalog identifiers go beyond 32767.
struct LastExportChoice {
    std::int32_t SystemTypeID = 0;
    std::int32_t SystemID = 0;
};

struct DatasetPickObject {
    std::array<std::int32_t, 4> DatasetSystemIDs{-1, -1, -1, -1};
    bool CancelFlag = false;
};

struct SecondaryPickObject {
    std::int32_t TypeToDisplay = 1;
    bool ShowingSteppers = false;
    std::int32_t SystemTypeID = -1;
    std::int32_t SystemID = -1;
    bool CancelFlag = false;
};

struct DialogObject {
    bool CancelFlag = false;
};

ExportObject &ExportWindowObject();
LastExportChoice &LastExport();
DatasetPickObject &DatasetPickWindowObject();
SecondaryPickObject &SecondaryPickWindowObject();
DialogObject &FontDialogObject();
DialogObject &DatasetSettingsObject();

// Every object back to its first state (tests).
void ResetExportObjects();

} // namespace curves
