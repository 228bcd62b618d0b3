#pragma once
// The tooltip timer of a window: "tmrToolTips" (500 ms, each tick windows::ToolTipTimer on the window),
// running while the window is active and the main window's Help > Tooltips is checked.
class QTimer;
class QWidget;

namespace windows {

// Makes the window's tooltip timer.
QTimer *ToolTipTimerCreate(QWidget *window);

// Whether the main window's Help > Tooltips item carries its check mark (no main window: no).
bool TooltipsChecked();

// On the window's activation change: the timer runs when active and tooltips are on, else stops; on
// deactivation the window's tip goes too (the timer's parent is the window).
void ToolTipTimerSwitch(QTimer *timer, bool active);

} // namespace windows
