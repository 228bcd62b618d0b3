/*
 * Paints a chart's back buffer into a widget and turns mouse releases into numeric button and
 * shift codes for one handler.
 */
#include "charts/core/PictureBox.h"

#include <QMouseEvent>
#include <QPainter>

namespace charts {

namespace {

// Button and shift codes of the mouse event: left 1, right 2, middle 4; shift 1, ctrl 2, alt 4.
std::int16_t ButtonCode(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
    }
}

// The codes add up as bits: shift with alt gives 1 + 4 = 5.
std::int16_t ShiftCode(Qt::KeyboardModifiers modifiers)
{
    std::int16_t code = 0;
    if (modifiers & Qt::ShiftModifier)
        code |= 1;
    if (modifiers & Qt::ControlModifier)
        code |= 2;
    if (modifiers & Qt::AltModifier)
        code |= 4;
    return code;
}

} // namespace

// The image is held by reference, so it must outlive this widget; each paint shows its current
// content.
PictureBox::PictureBox(const QImage &buffer, QWidget *parent) : QWidget(parent), buffer_(buffer)
{
    setObjectName(QStringLiteral("picGraph"));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // WA_OpaquePaintEvent stops Qt from erasing the background, so this fill must cover what a
    // null or smaller buffer leaves bare.
    painter.fillRect(rect(), Qt::white);
    painter.drawImage(0, 0, buffer_);
}

void PictureBox::mouseReleaseEvent(QMouseEvent *event)
{
    // Calling an empty std::function would throw, so releases before a handler is set are dropped.
    if (mouseUp_)
        mouseUp_(ButtonCode(event->button()), ShiftCode(event->modifiers()), float(event->position().x()),
                 float(event->position().y()));
}

} // namespace charts
