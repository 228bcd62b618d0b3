/*
 * Builds a window's unit menu, conversion items first, then a separator and the default item, and
 * passes their clicks on as the menu's own signals, so the window connects to the menu alone.
 */
#include "common/windows/binding/UnitMenu.h"

#include "common/windows/binding/MenuItemArray.h"

#include <QAction>

namespace binding {

UnitMenu::UnitMenu(QWidget *window, const QString &defaultCaption) : QMenu(window)
{
    setObjectName(QStringLiteral("mnuConvert"));
    conversions_ = new binding::MenuItemArray(this, QStringLiteral("mnuConversion"), QStringLiteral("conversion"));
    addSeparator()->setObjectName(QStringLiteral("mnuseparator"));
    setAsDefault_ = addAction(defaultCaption);
    setAsDefault_->setObjectName(QStringLiteral("mnuSetAsDefaultUnit"));
    connect(conversions_, &binding::MenuItemArray::clicked, this, &UnitMenu::conversionClicked);
    // Qt drops the checked flag that triggered carries, as setAsDefaultClicked takes no argument.
    connect(setAsDefault_, &QAction::triggered, this, &UnitMenu::setAsDefaultClicked);
}

} // namespace binding
