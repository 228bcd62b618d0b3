/*
 * Keeps a growing and shrinking run of actions in a menu, placing each new one right behind the
 * last, and forwards their triggers as one numbered signal.
 */
#include "common/windows/binding/MenuItemArray.h"

#include "common/windows/binding/Controls.h"

#include <QAction>
#include <QMenu>

namespace binding {

MenuItemArray::MenuItemArray(QMenu *menu, const QString &name, const QString &caption)
    : QObject(menu), menu_(menu), name_(name)
{
    items_.append(Make(0, caption, nullptr));
}

QAction *MenuItemArray::Make(int n, const QString &caption, QAction *before)
{
    auto *item = new QAction(caption, menu_);
    item->setObjectName(name_);
    item->setProperty(ControlIndexProperty, n);
    // The number is fixed here, but the caption is read at the trigger, so text set after creation
    // is what gets sent.
    connect(item, &QAction::triggered, this, [this, item, n] { emit clicked(n, item->text()); });
    menu_->insertAction(before, item);
    return item;
}

QAction *MenuItemArray::Ensure(int n)
{
    if (n < Count())
        return items_.at(n);
    const QList<QAction *> actions = menu_->actions();
    const qsizetype after = actions.indexOf(items_.last());
    // A null `before` makes insertAction append at the menu's end.
    QAction *before = after + 1 < actions.size() ? actions.at(after + 1) : nullptr;
    QAction *item = Make(n, QString(), before);
    items_.append(item);
    return item;
}

void MenuItemArray::RemoveCreated()
{
    while (items_.size() > 1) {
        QAction *item = items_.takeLast();
        menu_->removeAction(item);
        item->deleteLater();
    }
}

} // namespace binding
