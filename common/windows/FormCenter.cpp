#include "common/windows/FormCenter.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace mdlCode {

namespace {

QScreen *ScreenOf(const QWidget *window)
{
    QScreen *screen = window->screen();
    return screen ? screen : QGuiApplication::primaryScreen();
}

// The size of the window's frame: its borders are known once the window system has framed it.
QSize FrameSize(const QWidget *window)
{
    if (!window->isVisible())
        return window->size();
    return window->frameGeometry().size();
}

void CenterNow(QWidget *window)
{
    if (const QScreen *screen = ScreenOf(window))
        window->move(PositionOnScreen(screen->availableGeometry(), FrameSize(window)));
}

// Centres the window at its next Show: the layout has sized it then, and the window system has not yet
// placed it.
class CenterAtShow : public QObject {
public:
    explicit CenterAtShow(QWidget *window) : QObject(window)
    {
        setObjectName(QStringLiteral("CenterAtShow"));
        window->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched == parent()) {
            auto *window = static_cast<QWidget *>(watched);
            window->removeEventFilter(this);
            deleteLater();
            CenterNow(window);
        }
        return false;
    }
};

} // namespace

QPoint CenteredPosition(const QRect &screen, const QSize &windowSize)
{
    return QPoint(screen.left() + (screen.width() - windowSize.width()) / 2,
                  screen.top() + (screen.height() - windowSize.height()) / 2);
}

QPoint PositionOnScreen(const QRect &screen, const QSize &windowSize)
{
    const QPoint centred = CenteredPosition(screen, windowSize);
    // Pushed back into the screen; a window larger than the screen keeps its top left corner (title bar)
    // on the screen.
    return QPoint(qMax(screen.left(), qMin(centred.x(), screen.right() + 1 - windowSize.width())),
                  qMax(screen.top(), qMin(centred.y(), screen.bottom() + 1 - windowSize.height())));
}

void FormCenter(QWidget *window)
{
    if (!window)
        return;
    if (window->isVisible()) {
        CenterNow(window);
        return;
    }
    if (!window->findChild<QObject *>(QStringLiteral("CenterAtShow"), Qt::FindDirectChildrenOnly))
        new CenterAtShow(window);
}

} // namespace mdlCode
