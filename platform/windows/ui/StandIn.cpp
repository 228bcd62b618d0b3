#include "platform/windows/ui/StandIn.h"

#include "platform/windows/ui/WindowRegistry.h"

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QWidget>

#include <map>

namespace ui {

namespace {

QPointer<QWidget> &MainWindowHeld()
{
    static QPointer<QWidget> main;
    return main;
}

// Watches one window that stands in for another, from its showing in that place to its going.
class StandInWatch : public QObject {
public:
    StandInWatch(QWidget *window, QWidget *caller) : window_(window), caller_(caller)
    {
        window->installEventFilter(this);
        connect(window, &QObject::destroyed, this, [this] { Gone(); });
    }

    QWidget *Caller() const { return caller_.data(); }
    // The window hides for a stand-in of its own: it has not gone, and comes back with that one's going.
    void StepAside() { aside_ = true; }
    // No longer watched: its going brings no window back.
    void End();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (ended_ || watched != window_)
            return false;
        if (event->type() == QEvent::Show) {
            showing_ = true;
            aside_ = false;
        } else if (event->type() == QEvent::Hide && !event->spontaneous()) {
            const bool went = showing_ && !aside_;
            showing_ = false;
            if (went)
                Return();
        }
        return false;
    }

private:
    // Deleted while it showed in its place (a window hidden before, or aside, brings nothing back).
    void Gone()
    {
        if (ended_)
            return;
        if (showing_ && !aside_)
            Return();
        else
            End();
    }
    void Return()
    {
        QWidget *back = caller_ ? caller_.data() : MainWindow();
        End();
        if (back && !back->isVisible())
            BringUp(back);
    }

    QPointer<QWidget> window_;
    QPointer<QWidget> caller_;
    bool showing_ = false;
    bool aside_ = false;
    bool ended_ = false;
};

std::map<const QWidget *, StandInWatch *> &Watches()
{
    static std::map<const QWidget *, StandInWatch *> watches;
    return watches;
}

StandInWatch *WatchOf(const QWidget *window)
{
    const auto found = Watches().find(window);
    return found == Watches().end() ? nullptr : found->second;
}

void StandInWatch::End()
{
    if (ended_)
        return;
    ended_ = true;
    for (auto it = Watches().begin(); it != Watches().end(); ++it) {
        if (it->second == this) {
            Watches().erase(it);
            break;
        }
    }
    if (window_) {
        window_->removeEventFilter(this);
        disconnect(window_, nullptr, this, nullptr);
    }
    deleteLater();
}

// `window` is watched as the stand-in of `caller` from now on, told it in frmCallingForm where it declares it.
void Place(QWidget *window, QWidget *caller)
{
    if (StandInWatch *old = WatchOf(window))
        old->End();
    if (window->metaObject()->indexOfProperty("frmCallingForm") >= 0)
        window->setProperty("frmCallingForm", QVariant::fromValue<QObject *>(caller));
    Watches()[window] = new StandInWatch(window, caller);
}

} // namespace

void SetMainWindow(QWidget *window) { MainWindowHeld() = window; }

QWidget *MainWindow() { return MainWindowHeld().data(); }

void BringUp(QWidget *window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

void ShowInsteadOf(QWidget *window, QWidget *caller)
{
    if (!window)
        return;
    if (caller == window)
        caller = StoodInFor(window);
    Place(window, caller);
    if (caller)
        if (StandInWatch *watch = WatchOf(caller))
            watch->StepAside();
    // Shown before the caller hides, so that some window of the program always shows.
    BringUp(window);
    if (caller)
        caller->hide();
}

void HandOver(QWidget *window, QWidget *next)
{
    if (!window || !next)
        return;
    QWidget *caller = StoodInFor(window);
    if (StandInWatch *watch = WatchOf(window))
        watch->End();
    Place(next, caller);
    BringUp(next);
    window->hide();
}

QWidget *OpenInsteadOf(const QString &name, QWidget *caller)
{
    QWidget *window = OpenWindow(name);
    ShowInsteadOf(window, caller);
    return window;
}

QWidget *StoodInFor(const QWidget *window)
{
    const StandInWatch *watch = WatchOf(window);
    return watch ? watch->Caller() : nullptr;
}

} // namespace ui
