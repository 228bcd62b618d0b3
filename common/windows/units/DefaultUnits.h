#pragma once
// The user's default unit of each unit type: settings section "Default Units 440", key = the unit
// type's name, value = the 10-character unit code. Written by the default-units window.
#include "common/units/UnitCodes.h"

class QWidget;

namespace units {

// Shows the user's default unit in every control of the window whose tag names a unit type: a label
// gets the display form trimmed, a list selects the equal entry, a text box gets the 10-character
// form. Without a saved default a list with entries shows its first entry; other controls stay as
// they are. Errors reach the caller.
void DefaultUnitsApply(QWidget *window);

} // namespace units
