#pragma once
// The unit menu of a window that shows catalog numbers beside units controls: the pop-up menu
// "mnuConvert" with the item array "mnuConversion" (one item per unit of a family, element 0
// designed), a separator and the item "mnuSetAsDefaultUnit". The window creates one, connects its
// signals, and calls binding::UnitsMenuShow from the click on a units control.
//
//     auto *units = new UnitMenu(this);
//     connect(units, &UnitMenu::conversionClicked, this, [this](int, const QString &caption) {
//         binding::FieldUnitsChange(currentUnits_, this, caption);
//     });
#include <QMenu>

class QAction;


namespace binding {
class MenuItemArray;


class UnitMenu : public QMenu {
    Q_OBJECT
public:
    // `defaultCaption`: "Set as default unit" in the specification windows, "Set as default units"
    // in the details windows (or loaded from the item's "RC" tag with the window's captions).
    explicit UnitMenu(QWidget *window, const QString &defaultCaption = QStringLiteral("Set as default unit"));

    binding::MenuItemArray *Conversions() const { return conversions_; }
    QAction *SetAsDefaultItem() const { return setAsDefault_; }

signals:
    void conversionClicked(int index, const QString &caption);
    void setAsDefaultClicked();

private:
    binding::MenuItemArray *conversions_;
    QAction *setAsDefault_;
};

} // namespace binding
