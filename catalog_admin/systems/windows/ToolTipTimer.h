#pragma once
// The tooltip timer of a catalog window: "tmrToolTips" (500 ms, each tick Module1::ToolTipTimer on the
// window), running while the window is active and the main window's Help > Tooltips is checked.
class QTimer;
class QWidget;

namespace catalog_admin {

QTimer *ToolTipTimerCreate(QWidget *window);

// On the window's activation change: the timer runs when active and tooltips are on, else stops.
void ToolTipTimerSwitch(QTimer *timer, bool active);

} // namespace catalog_admin
