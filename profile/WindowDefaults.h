#pragma once
// The profile window's unit lists on the user's default units.
class QWidget;

namespace ProfileWindowDefaults {

// Every unit list (tag UnitType) shows the user's default unit of its type (settings section
// "Default Units 440"); a list without a default shows its first entry.
void DefaultUnitsApply(QWidget *window);

} // namespace ProfileWindowDefaults
