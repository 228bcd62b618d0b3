#pragma once
// A window's tooltip watch ("tmrToolTips"): while it runs, the pointer's arrival at or departure from any of
// the window's widgets takes one windows::ToolTipUpdate step, and so do the window's activation, deactivation,
// hiding and its blocking by a modal window. Nothing runs while the pointer rests, so an idle program stays
// idle. The window starts the watch while it is active and the main window's Help > Tooltips is checked.
#include <QObject>
#include <QTimer>

class QWidget;

namespace windows {

class ToolTipWatch : public QObject {
public:
    explicit ToolTipWatch(QWidget *window);

    // Starting takes one step at once, for a pointer already resting on a control.
    void start();
    void stop();
    bool isActive() const { return active_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *window_;
    // Single shot, 0 ms: the leave and enter events of one pointer move make one step, after both.
    QTimer step_;
    bool active_ = false;
};

// Makes the window's tooltip watch (stopped).
ToolTipWatch *ToolTipWatchCreate(QWidget *window);

// Whether the main window's Help > Tooltips item carries its check mark (no main window: no).
bool TooltipsChecked();

// On the window's activation change: the watch runs when active and tooltips are on, else stops; on
// deactivation the window's tip goes too (the watch's parent is the window).
void ToolTipWatchSwitch(ToolTipWatch *watch, bool active);

} // namespace windows
