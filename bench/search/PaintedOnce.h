#pragma once
class QWidget;

namespace bench {

// Lets events run until the widget has been painted once (at most five seconds).
void PaintedOnce(QWidget *widget);

} // namespace bench
