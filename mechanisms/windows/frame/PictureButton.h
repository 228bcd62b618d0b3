#pragma once
// The picture buttons of a mechanism window: the part buttons over the mechanism picture, whose face
// shows the state of their part, and the tool-bar buttons with a normal, a pressed and a focused
// picture. A button shows its picture and nothing else; its face changes with the mouse and the focus:
// pressed while the left button is down, focused while it has the focus (not between press and release),
// normal otherwise.
#include "common/windows/NamedControl.h"

#include <QAbstractButton>

namespace mechanisms {

class PictureButton : public QAbstractButton {
    Q_OBJECT

public:
    // A part button (25 x 25): its face follows the "State" of its tag (mdlButtons). `pressedLook`:
    // the sunken face 233 while pressed; without it the button keeps its normal face.
    static PictureButton *PartButton(QWidget *parent, const QString &name, bool pressedLook);
    // A tool-bar button of three pictures; `tooltip` is the text number in its "Tooltip" tag.
    static PictureButton *ToolBarButton(QWidget *parent, const QString &name, int normal, int pressed, int focused,
                                        int tooltip);

    // Enter (as well as Space) clicks the button.
    void setTakesEnter(bool takes) { takesEnter_ = takes; }

    // Paints the normal face, or the focused one (part buttons: from their state).
    void Paint(bool focused);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    explicit PictureButton(QWidget *parent);
    friend PictureButton *windows::NamedControl<PictureButton>(QWidget *, const QString &,
                                                               const windows::ControlNaming &);

    bool partButton_ = false;
    bool pressedLook_ = true;
    int normal_ = 0, pressed_ = 0, focused_ = 0;
    bool mouseDown_ = false;
    bool takesEnter_ = false;
};

} // namespace mechanisms
