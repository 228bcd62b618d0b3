#include "common/windows/FormCenter.h"

#include "platform/windows/ui/ApplicationFilter.h"
#include "platform/windows/ui/TitleBar.h"
#include "common/windows/ScreenFit.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLayout>
#include <QMessageBox>
#include <QResizeEvent>
#include <QScopedValueRollback>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace windows {

namespace {

QScreen *ScreenOf(const QWidget *window)
{
    QScreen *screen = window->screen();
    return screen ? screen : QGuiApplication::primaryScreen();
}

// The frame the window system is still to put around the window: none once Qt knows the window's frame (it then
// tells it in the window's frame geometry), else the frame it is likely to add.
QMargins FrameToCome(const QWidget *window)
{
    return window->frameGeometry().size() == window->size() ? FrameMarginsGuess(window) : QMargins();
}

// The window's frame where the window system has told it; until then Qt gives the window's own geometry (or a
// frame of 1 x 1 at its corner), and that geometry with the frame the window system is likely to add is the
// better guess.
QRect KnownFrame(const QWidget *window)
{
    QRect frame = window->frameGeometry();
    if (frame.width() < window->width() || frame.height() < window->height())
        frame = window->geometry();
    return frame.marginsAdded(FrameToCome(window));
}

// The size of the window's frame: its borders are known once the window system has framed it.
QSize FrameSize(const QWidget *window) { return KnownFrame(window).size(); }

// Moves the window's frame to `corner`. Until Qt knows the frame, a window is placed by its inside.
void FrameMove(QWidget *window, const QPoint &corner)
{
    const QMargins toCome = FrameToCome(window);
    window->move(corner + QPoint(toCome.left(), toCome.top()));
}

void CenterNow(QWidget *window)
{
    if (const QScreen *screen = ScreenOf(window))
        FrameMove(window, PositionOnScreen(screen->availableGeometry(), FrameSize(window)));
}

// Centres the window at its next Show, once its layout has given it the size it is mapped at: at the Show
// of its native window, after the window's own Show handler (which may still fill it and so widen it), just
// before the window system places it.
class CenterAtShow : public QObject {
public:
    explicit CenterAtShow(QWidget *window) : QObject(window), window_(window)
    {
        setObjectName(QStringLiteral("CenterAtShow"));
        // Asked from the window's own Show handler, the native window's Show is still to come.
        if (window->isVisible() && window->windowHandle())
            window->windowHandle()->installEventFilter(this);
        else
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
        window->resize(std::min({needed, window->maximumWidth(), ScreenRoom(window).width()}), window->height());
}

// A message box sizes itself by its own layout, again after it was placed: one whose controls were put in a scroll
// area would fix itself at the size of that area's least. It keeps its text and itself on the screen
// (ui::MessageBoxFor).
bool SizesItself(const QWidget *window) { return qobject_cast<const QMessageBox *>(window) != nullptr; }

bool Placed(const QWidget *window)
{
    const Qt::WindowType type = window->windowType();
    return window->isWindow() && (type == Qt::Window || type == Qt::Dialog || type == Qt::SplashScreen);
}

// The program's placement of its windows when they show (see WindowPlacementInstall).
class WindowPlacement : public QObject {
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->isWindowType()) {
            if (QWidget *window = QWidget::find(static_cast<QWindow *>(watched)->winId()); window && Placed(window))
                Place(window);
        } else if (event->type() == QEvent::Hide && watched->isWidgetType()) {
            // A window that goes: framed, it tells the frame the window system put around it.
            if (auto *window = static_cast<QWidget *>(watched); Placed(window))
                FrameMarginsLearn(window);
        } else if (event->type() == QEvent::Resize && !event->spontaneous() && watched->isWidgetType() && !fitting_) {
            // A window that grows by itself (a page it shows needs more room: the program resizes it, where the
            // window system's own resizes come spontaneous) stays on its screen.
            auto *window = static_cast<QWidget *>(watched);
            const auto *resize = static_cast<QResizeEvent *>(event);
            const bool grew = resize->oldSize().isValid() && (resize->size().width() > resize->oldSize().width() ||
                                                              resize->size().height() > resize->oldSize().height());
            if (grew && Placed(window) && window->isVisible() && window->windowHandle() &&
                window->windowHandle()->isVisible()) {
                const QScopedValueRollback<bool> fitting(fitting_, true);
                const QSize room = ScreenRoom(window);
                if ((window->width() > room.width() || window->height() > room.height()) && !SizesItself(window))
                    FitToScreen(window);
                KeepOnScreen(window);
            }
        }
        return false;
    }

private:
    // A window shows in two steps: the widget's Show, whose handler may still fill the window and so widen
    // it, then the Show of its native window, just before the window system maps it. The window is sized and
    // placed at the second: a window manager frames a window at the size it was mapped at and may answer a
    // resize asked for just after with that first size, below the minimum, so that what grew is cut; and a
    // window centred by a size it had before its handler widened it shows off centre.
    void Place(QWidget *window)
    {
        const QScopedValueRollback<bool> fitting(fitting_, true);
        if (window->layout())
            window->layout()->activate();
        const QScreen *screen = ScreenOf(window);
        if (!screen)
            return;
        WidenForTitle(window);
        if (!SizesItself(window))
            FitToScreen(window);
        const QRect area = screen->availableGeometry();
        const QSize frame = FrameSize(window);
        if (!window->testAttribute(Qt::WA_Moved)) {
            // Never placed by the program: over its owner when it has a visible one, else on the screen.
            const QWidget *owner = window->parentWidget() ? window->parentWidget()->window() : nullptr;
            const QRect over = owner && owner->isVisible() ? KnownFrame(owner) : area;
            FrameMove(window, KeptOnScreen(area, CenteredPosition(over, frame), frame));
        } else {
            KeepOnScreen(window);
        }
    }

    static void KeepOnScreen(QWidget *window)
    {
        const QScreen *screen = ScreenOf(window);
        if (!screen)
            return;
        const QRect frame = KnownFrame(window);
        if (const QPoint kept = KeptOnScreen(screen->availableGeometry(), frame.topLeft(), frame.size());
            kept != frame.topLeft())
            FrameMove(window, kept);
    }

    bool fitting_ = false;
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
    if (window->isVisible() && window->windowHandle() && window->windowHandle()->isVisible()) {
        CenterNow(window);
        return;
    }
    if (!window->findChild<QObject *>(QStringLiteral("CenterAtShow"), Qt::FindDirectChildrenOnly))
        new CenterAtShow(window);
}

void WindowPlacementInstall() { ui::ApplicationFilterInstall<WindowPlacement>(); }

} // namespace windows
