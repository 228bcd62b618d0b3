#pragma once
// Centring a window on its screen.
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace windows {

// Top-left corner that centres a window of windowSize on screen; the halves drop their remainder,
// and a window larger than the screen gets a negative offset.
QPoint CenteredPosition(const QRect &screen, const QSize &windowSize);
// A window's top left corner pushed back so that the window lies on the screen; a window larger than the
// screen keeps its top left corner (its title bar) on it.
QPoint KeptOnScreen(const QRect &screen, const QPoint &topLeft, const QSize &windowSize);
// The centred corner, kept on the screen.
QPoint PositionOnScreen(const QRect &screen, const QSize &windowSize);

// Moves the window (its frame, borders included) to the centre of the available area of its screen,
// on the screen. A window not shown yet (or showing: asked from its Show handler) is centred when the window
// system is about to map it, once its layout and its screen have sized it, so that a window loading calls
// this before its size is known.
void FormCenter(QWidget *window);

// Installs the program's placement of its windows on the application, once: a window (dialog, splash) the
// program never placed is centred over its visible owner, or on the screen, when it shows, by the size
// its layout has given it; every window that shows is kept on the screen, and one that its layout
// left narrower than its title (as the title bar shows it) is widened to show the title whole. A window is
// sized within its screen when it shows and whenever it grows (windows::FitToScreen), frame included.
void WindowPlacementInstall();

} // namespace windows
