#include "common/windows/FormCenter.h"

#include "platform/windows/ui/TitleBar.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace windows {

namespace {

QScreen *ScreenOf(const QWidget *window)
{
    QScreen *screen = window->screen();
    return screen ? screen : QGuiApplication::primaryScreen();
}

// The window's frame where the window system has told it; until then Qt gives a frame of 1 x 1 at the
// window's corner, and the window's own geometry is the better guess.
QRect KnownFrame(const QWidget *window)
{
    const QRect frame = window->frameGeometry();
    return frame.width() < window->width() || frame.height() < window->height() ? window->geometry() : frame;
}

// The size of the window's frame: its borders are known once the window system has framed it.
QSize FrameSize(const QWidget *window)
{
    if (!window->isVisible())
        return window->size();
    return KnownFrame(window).size();
}

void CenterNow(QWidget *window)
{
    if (const QScreen *screen = ScreenOf(window))
        window->move(PositionOnScreen(screen->availableGeometry(), FrameSize(window)));
}

// Centres the window at its next Show, once its layout has given it the size it is mapped at: at the Show
// of its native window, after the window's own Show handler (which may still fill it and so widen it), just
// before the window system places it.
class CenterAtShow : public QObject {
public:
    explicit CenterAtShow(QWidget *window) : QObject(window), window_(window)
    {
        setObjectName(QStringLiteral("CenterAtShow"));
        window->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Show)
            return false;
        if (watched == window_ && window_->windowHandle()) {
            window_->removeEventFilter(this);
            window_->windowHandle()->installEventFilter(this);
        } else if (watched == window_->windowHandle()) {
            watched->removeEventFilter(this);
            deleteLater();
            if (window_->layout())
                window_->layout()->activate();
            CenterNow(window_);
        }
        return false;
    }

private:
    QWidget *window_;
};

// Widens a window that its layout left narrower than its title: the window manager cuts the title of
// such a window to a few letters ("Projec… ltonix"). A window whose layout fixes its size gets the room
// on its layout's right margin (worked from the margin it was built with, so that a title of another
// language sets it anew); a window given a fixed width keeps it.
void WidenForTitle(QWidget *window)
{
    const int needed = ui::TitleBarWidth(window);
    QLayout *layout = window->layout();
    if (layout && layout->sizeConstraint() == QLayout::SetFixedSize) {
        static const char *const builtRight = "TitleRoomBuiltRightMargin";
        QMargins margins = layout->contentsMargins();
        if (!window->property(builtRight).isValid())
            window->setProperty(builtRight, margins.right());
        const int right = window->property(builtRight).toInt();
        const int without = window->width() - (margins.right() - right);
        margins.setRight(right + qMax(0, needed - without));
        if (margins != layout->contentsMargins()) {
            layout->setContentsMargins(margins);
            layout->activate();
        }
        return;
    }
    if (window->minimumWidth() == window->maximumWidth())
        return;
    if (window->width() < needed)
        window->resize(qMin(needed, window->maximumWidth()), window->height());
}

// The program's placement of its windows when they show (see WindowPlacementInstall).
class WindowPlacement : public QObject {
public:
    // A window shows in two steps: the widget's Show, whose handler may still fill the window and so widen
    // it, then the Show of its native window, just before the window system maps it. The window is sized and
    // placed at the second: a window manager frames a window at the size it was mapped at and may answer a
    // resize asked for just after with that first size, below the minimum, so that what grew is cut; and a
    // window centred by a size it had before its handler widened it shows off centre.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Show || !watched->isWindowType())
            return false;
        QWidget *window = QWidget::find(static_cast<QWindow *>(watched)->winId());
        const Qt::WindowType type = window ? window->windowType() : Qt::Widget;
        if (!window || !window->isWindow() || (type != Qt::Window && type != Qt::Dialog && type != Qt::SplashScreen))
            return false;
        if (window->layout())
            window->layout()->activate();
        const QScreen *screen = ScreenOf(window);
        if (!screen)
            return false;
        WidenForTitle(window);
        const QRect area = screen->availableGeometry();
        const QSize frame = FrameSize(window);
        if (!window->testAttribute(Qt::WA_Moved)) {
            // Never placed by the program: over its owner when it has a visible one, else on the screen.
            const QWidget *owner = window->parentWidget() ? window->parentWidget()->window() : nullptr;
            const QRect over = owner && owner->isVisible() ? KnownFrame(owner) : area;
            window->move(KeptOnScreen(area, CenteredPosition(over, frame), frame));
        } else if (const QPoint place = window->frameGeometry().topLeft(); KeptOnScreen(area, place, frame) != place) {
            window->move(KeptOnScreen(area, place, frame));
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

QPoint KeptOnScreen(const QRect &screen, const QPoint &topLeft, const QSize &windowSize)
{
    return QPoint(qMax(screen.left(), qMin(topLeft.x(), screen.right() + 1 - windowSize.width())),
                  qMax(screen.top(), qMin(topLeft.y(), screen.bottom() + 1 - windowSize.height())));
}

QPoint PositionOnScreen(const QRect &screen, const QSize &windowSize)
{
    return KeptOnScreen(screen, CenteredPosition(screen, windowSize), windowSize);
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

void WindowPlacementInstall()
{
    static WindowPlacement *placement = nullptr;
    if (placement || !QCoreApplication::instance())
        return;
    placement = new WindowPlacement;
    placement->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(placement);
}

} // namespace windows
