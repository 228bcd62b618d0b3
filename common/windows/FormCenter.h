#pragma once
// Centring a window on its screen when it loads.
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace mdlCode {

// Top-left corner that centres a window of windowSize on screen; the halves drop their remainder,
// and a window larger than the screen gets a negative offset.
QPoint CenteredPosition(const QRect &screen, const QSize &windowSize);

// Moves the window (its frame, borders included) to the centre of the screen it is on.
void FormCenter(QWidget *window);

} // namespace mdlCode
