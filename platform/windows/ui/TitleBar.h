#pragma once
// The room a window's title needs in the title bar the window manager draws.
#include <QWidget>

namespace ui {

// The width a window needs for the window manager to show its title whole (with the program's name); 0
// without a title. A window of fixed size makes room for it in its layout.
int TitleBarWidth(const QWidget *window);

} // namespace ui
