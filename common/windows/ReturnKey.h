#pragma once
// What Return (and Enter) does in the program's windows, kept in one place for every window:
// - on a push button that has the focus it presses that button, unless the button takes no Return (the
//   picture buttons that have no key handling, such as the blue Exit of most windows);
// - anywhere else, once the control with the focus has left the key alone (a list, a box), it presses the
//   window's default button, and does nothing in a window that has none. A button Qt would make the default
//   by itself (the first button of a dialog, or the one that last had the focus) is never pressed by it.
// A window shown again has the focus on the control it was hidden with, so that Return runs what it ran before: an
// activation of the hidden window that the window system tells late does not move it on.
// The standard dialogs of Qt (message, input and file boxes) keep their own handling.
class QAbstractButton;
class QPushButton;
class QWidget;

namespace windows {

// Makes `button` the default of its window: Return pressed away from the buttons presses it. A button made the
// default with QPushButton::setDefault before its window shows (a button box's OK) counts the same.
void DefaultButtonSet(QPushButton *button);
// The declared default of `window` (its visible, enabled default button), or nullptr.
QPushButton *DefaultButton(const QWidget *window);

// Return on `button` does nothing, also while it has the focus (or, with `ignored` false, presses it again).
void ReturnIgnoredSet(QAbstractButton *button, bool ignored = true);
bool ReturnIgnored(const QAbstractButton *button);

// Installs the handling on the application, once (RunProgram and the test main).
void ReturnKeyInstall();

} // namespace windows
