#pragma once
// Units on bound fields: a value text box names its units control (`UnitsControl`,
// `UnitsControlIndex`) and the unit its field is stored in (`StoredUnits`); the units control (a
// label, or a unit list) names its value control (`ValueControl`, `ValueControlIndex`) and its unit
// family (`UnitType`), and shows the unit the number is shown in. The user's default unit of a
// family is the setting "Default Units 440" / family name.
#include <QString>

class QWidget;
namespace dao {
class Recordset;
}

namespace binding {

// Shows the window's unit menu (UnitMenu) for a units control: one item per unit of its family, the
// shown unit checked (blanks around it ignored), and the default item checked when the shown unit
// is the family's default. Nothing is shown when the units control names no value control of its
// window, has no `UnitType`, the family has no unit, or the window has no unit menu. The chosen
// item's handler runs before the call returns; afterwards only element 0 of the items remains.
void UnitsMenuShow(QWidget *unitsControl);

// The same for a label without a value control; the checks compare the 10-character display forms
// exactly. True when the menu was shown, whether or not the user chose an item.
bool DisplayUnitsMenuShow(QWidget *unitsLabel, QWidget *window);

// Converts the value control's number into `newUnit` and shows it by its `Digits` or `Format`, then
// shows `newUnit` in the units control. Without a recordset the number is the text shown, in the
// unit shown; with one it is the value control's field of the current row (Null as 0) in its
// `StoredUnits`. Raises when the value control is missing (91), its text is no number (13), or the
// units do not convert.
void FieldUnitsChange(QWidget *unitsControl, QWidget *window, const QString &newUnit, dao::Recordset *rs = nullptr);

// Every units control shows the stored unit of its value control; value controls whose units
// control is missing are skipped.
void StoredUnitsShow(QWidget *window);

// Every control that names a value control is drawn bold.
void UnitsControlsBold(QWidget *window);

// Every control of the window whose `UnitType` equals the units control's exactly shows the user's
// default unit of that family (ten blanks when none is saved).
void DefaultUnitsShow(QWidget *unitsControl, QWidget *window);

} // namespace binding
