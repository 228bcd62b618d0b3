#pragma once
// Centring a window on its screen.
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace mdlCode {

// Top-left corner that centres a window of windowSize on screen; the halves drop their remainder,
// and a window larger than the screen gets a negative offset.
QPoint CenteredPosition(const QRect &screen, const QSize &windowSize);
// The centred corner, pushed back so that the window lies on the screen; a window larger than the
// screen keeps its top left corner (its title bar) on it.
QPoint PositionOnScreen(const QRect &screen, const QSize &windowSize);

// Moves the window (its frame, borders included) to the centre of the available area of its screen,
// on the screen. A window not shown yet is centred when it is shown, once its layout has sized it, so
// that a window loading calls this before its size is known.
void FormCenter(QWidget *window);

} // namespace mdlCode
