#pragma once
// Tooltips drawn by the program in a window of its own (frmHelp), driven by each control's tag
// "Tooltip" (a text, or the number of a resource text). A window with tooltips has a watch named
// "tmrToolTips" (common/windows/ToolTipSwitch.h) that calls ToolTipUpdate when the pointer enters or
// leaves one of its widgets: the tip is placed once when the pointer enters a control, and changes only
// when the pointer reaches another control.
#include <QFrame>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class QLabel;
class QWidget;

namespace windows {

// The tooltip window: no title bar, a one-pixel border, one label that takes the size of its text.
class frmHelp : public QFrame {
    Q_OBJECT
public:
    // Loaded at its first use; stays loaded, shown or hidden.
    static frmHelp &Instance();
    explicit frmHelp(QWidget *parent = nullptr);
    QLabel *Label1() const { return label_; }

private:
    QLabel *label_;
};


// Hides the tip for an empty text; otherwise shows the text (a numeric text is replaced by the
// resource text of that number) on yellow, 18 pixels below and 2 pixels left of the pointer, kept
// inside the calling window at its bottom and right, without taking the focus from it.
void ToolTipShow(QString &text, QWidget *window);

// One step of a window: unless it is the active window, only its own tip is taken away (one
// left shown would float over the window now in front, or alone on the screen); then the control
// under the pointer decides (its "Tooltip", or none over the window itself or another program).
void ToolTipUpdate(QWidget *window);

// Hides the tip when `window` showed it, and forgets the control seen last, so that the tip comes back
// when the pointer is over that control again: for a window that is hidden or no longer active.
void ToolTipWindowLeft(QWidget *window);

// The step with the widget under the pointer given; ToolTipUpdate calls it with the real one.
void ToolTipStep(QWidget *window, QWidget *underPointer);

// Where the tip window goes: its label of `labelSize` pixels, the pointer at `pointer`, the calling
// window's outer rectangle `caller` (all in global pixels).
QRect ToolTipPlacement(QPoint pointer, QSize labelSize, const QRect &caller);

// Forgets the control seen last (tests; the program keeps it for its whole run).
void ToolTipReset();


} // namespace windows
