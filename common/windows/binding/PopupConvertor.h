#pragma once
// The quick unit convertor of a value field: releasing the left button over the field with Shift
// held pops up the field's value in every unit of its family ("value<TAB>unit"); picking an entry
// puts that value into the field, re-formatted by its tag, and the unit into its units control.
//
// The field's tag names its units control (`UnitsControl`, `UnitsControlIndex`); the units control's
// tag names the family (`UnitType`). A window offers the convertor by holding a UnitsPopupMenu and
// installing it on its value fields:
//
//     new UnitsPopupMenu(this);
//     binding::InstallUnitsPopup(ui.txtLoad);
#include <QMenu>

class QAction;


namespace binding {
class MenuItemArray;


// The menu pair "mnuUnitsPopup" / "mnuUnitsPopupSub" of a window. A picked entry goes to
// binding::UnitsPopupPick for the field the menu was shown for.
class UnitsPopupMenu : public QMenu {
    Q_OBJECT
public:
    explicit UnitsPopupMenu(QWidget *window);

    binding::MenuItemArray *Entries() const { return entries_; }
    // The field the menu is showing for (set by UnitsPopupShow while it shows).
    void SetField(QWidget *field) { field_ = field; }

private:
    binding::MenuItemArray *entries_;
    QWidget *field_ = nullptr;
};


// Shows the convertor for a field on the release of a mouse button: only the left button with
// Shift alone counts. Nothing is shown when the field names no units control of its window, the
// units control has no `UnitType`, the family has no unit, or the window holds no UnitsPopupMenu.
// A field text that is no number converts as 0. A unit that does not convert is reported (error
// dialog, "UnitsPopupShow") and no menu is shown.
void UnitsPopupShow(QWidget *field, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);

// Puts a picked entry ("number<TAB>unit") into the field and its units control.
void UnitsPopupPick(QWidget *field, const QString &caption);

// Calls UnitsPopupShow on every mouse-button release over the field.
void InstallUnitsPopup(QWidget *field);


} // namespace binding
