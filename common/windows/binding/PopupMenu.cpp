/*
 * Shows a menu at the pointer, or lets the one shared presenter choose when it is set.
 */
#include "common/windows/binding/PopupMenu.h"

#include <QAction>
#include <QCursor>
#include <QMenu>

namespace binding {
namespace {

PopupPresenter &Presenter()
{
    static PopupPresenter presenter;
    return presenter;
}

} // namespace

PopupPresenter SetPopupPresenter(PopupPresenter presenter)
{
    // After the swap the parameter holds the previous presenter.
    std::swap(Presenter(), presenter);
    return presenter;
}

QAction *PopupMenu(QMenu *menu)
{
    if (!Presenter())
        return menu->exec(QCursor::pos());
    QAction *chosen = Presenter()(menu);
    if (chosen)
        chosen->trigger();
    return chosen;
}

} // namespace binding
