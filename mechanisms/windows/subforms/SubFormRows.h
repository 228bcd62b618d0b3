#pragma once
// Value rows the simple part windows share.
#include "mechanisms/windows/subforms/SimplePartWindow.h"

namespace mechanisms {

// Up to nine decimals: the format of most values.
inline constexpr char LongFormat[] = "########0.0########";

// The tag of a value box with its unit list; `unitsIndex` >= 0 for an element of the array "cmbUnits".
QString ValueTag(const char *field, const char *format, const QString &units, int unitsIndex = -1);

// A value of the slide windows: txtValue(index) with the unit list cmbUnits(index), re-printed by its
// format when it is left.
SimplePartWindow::ValueRow ArrayValue(int index, int labelRc, const char *field, const char *format,
                                      const char *unitType, const char *unitField);

// The elevation (degrees; a number is required) with its suffix and the asterisk of the elevation note.
void ElevationRowAdd(SimplePartWindow *window, int labelRc, int suffixRc);

} // namespace mechanisms
