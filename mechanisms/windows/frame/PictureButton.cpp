/*
 * Draws picture-only buttons and swaps their picture on mouse and focus events. The factories set
 * a button's fields before the first Paint, because Paint branches on them: a part button is
 * painted from its state, a tool-bar button from its picture numbers. The event handlers then
 * choose the face, and paintEvent draws whatever the icon holds at that moment.
 */
#include "mechanisms/windows/frame/PictureButton.h"

#include "common/texts/LanguageStrings.h"
#include "common/windows/StateButtons.h"
#include "common/windows/texts/FormCaptions.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace mechanisms {

namespace {
constexpr int kPressedPartPicture = 233;
}

PictureButton::PictureButton(QWidget *parent) : QAbstractButton(parent) { setFocusPolicy(Qt::StrongFocus); }

PictureButton *PictureButton::PartButton(QWidget *parent, const QString &name, bool pressedLook)
{
    auto *button = windows::NamedControl<PictureButton>(parent, name, {.tag = QStringLiteral("State=Default;")});
    button->partButton_ = true;
    button->pressedLook_ = pressedLook;
    button->takesEnter_ = true;
    button->Paint(false);
    return button;
}

PictureButton *PictureButton::ToolBarButton(QWidget *parent, const QString &name, int normal, int pressed, int focused,
                                            int tooltip)
{
    auto *button = windows::NamedControl<PictureButton>(
        parent, name, {.tag = tooltip ? QStringLiteral("Tooltip=%1;").arg(tooltip) : QString()});
    button->normal_ = normal;
    button->pressed_ = pressed;
    button->focused_ = focused;
    button->Paint(false);
    return button;
}

void PictureButton::Paint(bool focused)
{
    if (partButton_)
        windows::ButtonPaint(this, window(), focused);
    else
        texts::PictureLoad(focused ? focused_ : normal_, this);
    update();
}

QSize PictureButton::sizeHint() const { return icon().isNull() ? QSize(25, 25) : iconSize(); }

void PictureButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QPixmap face = icon().pixmap(iconSize());
    painter.drawPixmap(0, 0, face);
}

void PictureButton::focusInEvent(QFocusEvent *event)
{
    QAbstractButton::focusInEvent(event);
    // Focus that arrives while the left button is held must not cover the pressed face; the
    // release paints the next one.
    if (!mouseDown_)
        Paint(true);
}

void PictureButton::focusOutEvent(QFocusEvent *event)
{
    QAbstractButton::focusOutEvent(event);
    Paint(false);
}

void PictureButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        mouseDown_ = true;
        if (!partButton_)
            texts::PictureLoad(pressed_, this);
        else if (pressedLook_)
            texts::PictureLoad(kPressedPartPicture, this);
        update();
    }
    QAbstractButton::mousePressEvent(event);
}

void PictureButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && mouseDown_) {
        mouseDown_ = false;
        // A part button without the pressed look goes back to its normal face, the others to the
        // focused one. This comes before the base class call, which emits clicked, so the face is
        // already restored when a slot opens a window.
        Paint(!partButton_ || pressedLook_);
    }
    QAbstractButton::mouseReleaseEvent(event);
}

void PictureButton::keyPressEvent(QKeyEvent *event)
{
    // Returning here leaves the event accepted, so Enter does not travel on to the parent window
    // as well.
    if (takesEnter_ && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

} // namespace mechanisms
