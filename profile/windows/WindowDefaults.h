#pragma once
// The block dialog's unit lists on the user's default units. Unlike the shared units::DefaultUnitsApply
// it sets lists only: the dialog's start speed unit label keeps the editor's unit.
class QWidget;

namespace profile {

// Every unit list (tag UnitType) shows the user's default unit of its type (settings section
// "Default Units 440"); a list without a default shows its first entry.
void DefaultUnitListsApply(QWidget *window);

} // namespace profile
