#include "common/windows/ActivationHandOver.h"

#include "platform/windows/ui/ApplicationFilter.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace windows {

namespace {

// The windows that give and take the activation: the program's windows and dialogs (message boxes among them),
// not tool windows, popups, tool tips or the splash.
bool Takes(const QWidget *window)
{
    const Qt::WindowType type = window->windowType();
    return window->isWindow() && (type == Qt::Window || type == Qt::Dialog) &&
           !window->testAttribute(Qt::WA_ShowWithoutActivating) &&
           !(window->windowFlags() & Qt::WindowDoesNotAcceptFocus);
}

QWidget *HandledWindow(QObject *watched)
{
    if (!watched->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(watched);
    return widget->isWindow() && Takes(widget) ? widget : nullptr;
}

bool ShowsToTakeIt(const QWidget *window)
{
    return window && window->isVisible() && !window->isMinimized() && window->windowHandle();
}

class ActivationHandOver : public QObject {
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::WindowActivate:
        case QEvent::WindowDeactivate:
        case QEvent::Show:
        case QEvent::Hide: break;
        default: return false;
        }
        QWidget *window = HandledWindow(watched);
        if (!window)
            return false;
        switch (event->type()) {
        case QEvent::WindowActivate:
            Remember(window);
            active_ = window;
            orphaned_ = false;
            break;
        case QEvent::WindowDeactivate:
            // Lost to another window while still showing (a click elsewhere, another program): the window no
            // longer has the activation to give on. A window being hidden loses it just before its Hide.
            if (active_ == window && !window->testAttribute(Qt::WA_WState_Hidden))
                active_.clear();
            break;
        case QEvent::Show:
            Remember(window);
            if (orphaned_ && !QApplication::activeWindow())
                HandOverSoon();
            break;
        case QEvent::Hide:
            // A window minimised leaves the activation where the window system puts it (its own hide comes
            // with the minimised state). The window going may hold the activation, or have asked for it last: a
            // window that closes itself before the window system told the program it had it (a print command)
            // took the keys from the window the program still counts as active.
            if (window->isMinimized() || (active_ != window && (!active_ || order_.empty() || order_.back() != window)))
                break;
            if (active_ == window)
                active_.clear();
            orphaned_ = true;
            HandOverSoon();
            break;
        default: break;
        }
        return false;
    }

    void Remember(QWidget *window)
    {
        order_.erase(std::remove_if(order_.begin(), order_.end(),
                                    [window](const QPointer<QWidget> &w) { return !w || w == window; }),
                     order_.end());
        order_.emplace_back(window);
    }

private:
    // Once the hide under way has ended (a window closing may still show its opener, or be deleted).
    void HandOverSoon()
    {
        if (!pending_) {
            pending_ = true;
            QTimer::singleShot(0, this, [this] { HandOver(); });
        }
    }

    void HandOver()
    {
        pending_ = false;
        QWidget *heir = Heir();
        if (!heir)
            return; // the next window that shows takes it
        // Another window took the activation meanwhile (the program activated the next one, a window manager
        // chose one): it keeps it. The heir asks again where it counts as active already: the window system may
        // have given the keys to a window that has gone since.
        if (const QWidget *active = QApplication::activeWindow(); ShowsToTakeIt(active) && active != heir)
            return;
        orphaned_ = false;
        if (QApplication::activeWindow() == heir)
            active_ = heir; // no new activation will tell it
        heir->activateWindow();
        // A window hidden while it was active and shown again may still be Qt's focus window: the window system's
        // answer then changes nothing in Qt, and the window would never hear it was activated.
        if (QGuiApplication::focusWindow() && QGuiApplication::focusWindow() == heir->windowHandle() &&
            QApplication::activeWindow() != heir)
            QApplication::setActiveWindow(heir);
    }

    // The modal window still showing, else the window shown or active last that still shows.
    QWidget *Heir() const
    {
        if (QWidget *modal = QApplication::activeModalWidget(); ShowsToTakeIt(modal) && Takes(modal))
            return modal;
        for (auto it = order_.rbegin(); it != order_.rend(); ++it)
            if (ShowsToTakeIt(*it))
                return *it;
        return nullptr;
    }

    std::vector<QPointer<QWidget>> order_; // shown or activated, the last last
    QPointer<QWidget> active_;             // the window holding the activation, while it shows
    bool orphaned_ = false;                // the active window went and no window has taken the activation since
    bool pending_ = false;
};

} // namespace

void ActivationHandOverInstall() { ui::ApplicationFilterInstall<ActivationHandOver>(); }

void ActivationAsk(QWidget *window)
{
    if (!window)
        return;
    if (ActivationHandOver *rule = ui::ApplicationFilter<ActivationHandOver>())
        rule->Remember(window->window());
    window->activateWindow();
}

} // namespace windows
