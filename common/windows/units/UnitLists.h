#pragma once
// The drop-down unit lists of a window. A list is a non-editable combo box whose tag names a unit
// type ("UnitType=Torque;"); its entries are the display forms of the family's units, in the order of
// the catalog's table UnitTypes, each 10 characters with its trailing blanks.
class QWidget;
class QString;

namespace units {

// Fills every unit list of the window (its controls in order); a family without rows gets an empty
// list. Editable combo boxes, labels and text boxes are left alone. Database errors reach the caller.
void UnitsCombosFill(QWidget *window);

// Selects on each unit list of the default-units window the unit flagged as the family's default in
// the "English" or "Metric" set. When several rows are flagged the last one wins; a family without a
// flagged row keeps its selection; any other system text changes nothing.
void DefaultUnitsSystemSet(QWidget *defaultUnitsWindow, const QString &system);

} // namespace units
