/*
 * A temporary event filter notes the widget's first paint event while a loop processes the
 * application's events.
 */
#include "bench/search/PaintedOnce.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QWidget>

namespace bench {

void PaintedOnce(QWidget *widget)
{
    struct Paints : QObject {
        bool painted = false;
        bool eventFilter(QObject *, QEvent *event) override
        {
            painted = painted || event->type() == QEvent::Paint;
            // False passes the event on, so the widget still paints itself.
            return false;
        }
    } paints;
    widget->installEventFilter(&paints);
    QElapsedTimer waited;
    waited.start();
    // A widget that is never shown gets no paint event; the time limit then ends the loop.
    while (!paints.painted && waited.elapsed() < 5000)
        QApplication::processEvents();
    widget->removeEventFilter(&paints);
}

} // namespace bench
