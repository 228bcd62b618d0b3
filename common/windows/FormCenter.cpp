#include "common/windows/FormCenter.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace mdlCode {

QPoint CenteredPosition(const QRect &screen, const QSize &windowSize)
{
    return QPoint(screen.left() + (screen.width() - windowSize.width()) / 2,
                  screen.top() + (screen.height() - windowSize.height()) / 2);
}

void FormCenter(QWidget *window)
{
    if (!window)
        return;
    QScreen *screen = window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QSize size = window->isVisible() ? window->frameGeometry().size() : window->size();
    window->move(CenteredPosition(screen->geometry(), size));
}

} // namespace mdlCode
