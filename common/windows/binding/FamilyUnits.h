#pragma once
// The units of one family, as the unit menus list them.
#include <QStringList>

namespace binding {

// The `Unit` of every row of tblUnitTypes from the first row of `unitType` (sought as given) on,
// while the row's family without surrounding blanks equals `unitType` without them; empty when the
// family has no row.
QStringList FamilyUnits(const QString &unitType);

} // namespace binding
