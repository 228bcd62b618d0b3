#include "common/windows/ReturnKey.h"

#include "platform/windows/ui/ApplicationFilter.h"

#include <QDialog>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>

namespace windows {

namespace {

const char *const Declared = "ReturnKeyDefault";
const char *const Ignored = "ReturnKeyIgnored";

bool IsReturn(const QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<const QKeyEvent *>(event);
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
           (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// The windows of the program: Qt's own standard dialogs keep their default buttons.
bool ProgramWindow(const QWidget *window)
{
    const Qt::WindowType type = window->windowType();
    if (type != Qt::Window && type != Qt::Dialog && type != Qt::Tool)
        return false;
    for (const char *standard : {"QMessageBox", "QInputDialog", "QFileDialog", "QColorDialog", "QFontDialog",
                                 "QProgressDialog", "QErrorMessage", "QWizard"}) {
        if (window->inherits(standard))
            return false;
    }
    return true;
}

// A button given the default in code before its window shows is the window's default. A dialog also makes a button
// its default by itself: when it shows without one (its first button that takes Return while focused), and while a
// button has the focus. Return never presses those, so no button is left to be drawn as one.
void DefaultsSettle(QWidget *window)
{
    if (!qobject_cast<QDialog *>(window))
        return;
    for (QPushButton *button : window->findChildren<QPushButton *>()) {
        if (button->window() != window)
            continue;
        if (button->isDefault() && !button->property(Declared).isValid())
            button->setProperty(Declared, true);
        if (!button->property(Declared).toBool())
            button->setAutoDefault(false);
    }
}

// The control in focus of a hidden window, kept from the moment it hides: an activation told only once the window
// is hidden (X tells one asked for before the hide after it) makes Qt move the window's focus on from the control
// it cannot show to the next one in the focus chain, which then has the focus when the window shows again (Return
// opened Margins instead of searching, or did nothing on Exit). A busy window system may tell several such
// activations, each moving the focus one control further; the control is kept from the hide, not from an
// activation, so that the focus comes back however many come.
class FocusKeeper : public QObject {
public:
    static FocusKeeper *Find(const QWidget *window)
    {
        for (QObject *child : window->children())
            if (auto *keeper = dynamic_cast<FocusKeeper *>(child))
                return keeper;
        return nullptr;
    }
    static void Keep(QWidget *window)
    {
        delete Find(window);
        if (QWidget *focus = window->focusWidget())
            new FocusKeeper(window, focus);
    }

    QPointer<QWidget> kept;    // the control in focus when the window hid
    QPointer<QWidget> movedTo; // where activations of the hidden window moved the focus last

private:
    FocusKeeper(QWidget *window, QWidget *focus) : QObject(window), kept(focus) {}
};

// Qt sends a window its activation before it gives the focus to one of its controls. A focus the program put
// elsewhere while the window was hidden is the one to come back.
void HiddenWindowActivated(QWidget *window)
{
    FocusKeeper *keeper = FocusKeeper::Find(window);
    if (!keeper)
        return;
    const QWidget *left = keeper->movedTo ? keeper->movedTo : keeper->kept;
    if (window->focusWidget() != left) {
        keeper->kept = window->focusWidget();
        keeper->movedTo = nullptr;
    }
}

void HiddenWindowFocusMoved(QWidget *control)
{
    if (FocusKeeper *keeper = FocusKeeper::Find(control->window()))
        keeper->movedTo = control != keeper->kept ? control : nullptr;
}

// As the window shows again: the focus back where it was left, unless the program moved it since.
void FocusBack(QWidget *window)
{
    FocusKeeper *keeper = FocusKeeper::Find(window);
    if (!keeper)
        return;
    if (keeper->movedTo && window->focusWidget() == keeper->movedTo && keeper->kept &&
        keeper->kept->window() == window && keeper->kept->isVisibleTo(window) && keeper->kept->isEnabled())
        keeper->kept->setFocus(Qt::OtherFocusReason);
    delete keeper;
}

// Return on a push button: presses it, unless it takes no Return.
bool ButtonReturn(QPushButton *button)
{
    if (!ReturnIgnored(button) && button->isEnabled())
        button->click();
    return true;
}

class ReturnKey : public QObject {
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!watched->isWidgetType())
            return false;
        auto *widget = static_cast<QWidget *>(watched);
        if (event->type() == QEvent::Show && widget->isWindow() && ProgramWindow(widget)) {
            DefaultsSettle(widget);
            FocusBack(widget);
            return false;
        }
        if (event->type() == QEvent::Hide && widget->isWindow() && !event->spontaneous() && ProgramWindow(widget)) {
            FocusKeeper::Keep(widget);
            return false;
        }
        if (event->type() == QEvent::WindowActivate && widget->isWindow() && !widget->isVisible()) {
            HiddenWindowActivated(widget);
            return false;
        }
        if (event->type() == QEvent::FocusIn && !widget->window()->isVisible() &&
            static_cast<const QFocusEvent *>(event)->reason() == Qt::ActiveWindowFocusReason) {
            HiddenWindowFocusMoved(widget);
            return false;
        }
        if (!IsReturn(event) || !ProgramWindow(widget->window()))
            return false;
        if (auto *button = qobject_cast<QAbstractButton *>(widget); button && ReturnIgnored(button))
            return true;
        if (auto *button = qobject_cast<QPushButton *>(widget))
            return ButtonReturn(button);
        if (!widget->isWindow())
            return false; // the control with the focus has the key first; what it leaves comes to its window
        QWidget *focus = widget->focusWidget();
        if (auto *button = qobject_cast<QPushButton *>(focus); button && focus != widget)
            return ButtonReturn(button); // the key sent to the window itself
        if ((!focus || focus == widget) && !qobject_cast<QDialog *>(widget))
            return false; // a window that is itself the control with the focus
        if (QPushButton *button = DefaultButton(widget))
            button->click();
        return true;
    }
};

} // namespace

void DefaultButtonSet(QPushButton *button)
{
    button->setProperty(Declared, true);
    button->setDefault(true);
}

QPushButton *DefaultButton(const QWidget *window)
{
    for (QPushButton *button : window->findChildren<QPushButton *>()) {
        if (button->window() == window && button->property(Declared).toBool() && button->isVisible() &&
            button->isEnabled())
            return button;
    }
    return nullptr;
}

void ReturnIgnoredSet(QAbstractButton *button, bool ignored) { button->setProperty(Ignored, ignored); }

bool ReturnIgnored(const QAbstractButton *button) { return button->property(Ignored).toBool(); }

void ReturnKeyInstall() { ui::ApplicationFilterInstall<ReturnKey>(); }

} // namespace windows
