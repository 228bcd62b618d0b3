#pragma once
// One main window at a time: a window that stands in for another (a mechanism window for the main window, the
// profile editor or a sizing window for the window that opened it, a results window for its sizing window) hides
// that window while it shows. However the stand-in goes (its Exit, the close box, Escape, No to its question, a
// close or hide from code, its deletion), the window it stood in for shows again, or the main window when that
// one is gone: the program is never left running without a window. A hide the window system makes (the window
// minimised) is no going. Every road that opens such a window opens it through these functions. A window shown in
// another's place, or again when its stand-in goes, comes up as a new window would: above the program's other
// windows, with the keyboard (without a window manager a window mapped again keeps its old place in the stack,
// under the windows opened since, and takes no keys).
#include <QString>

class QWidget;

namespace ui {

// The window that shows when a stand-in goes and the window it stood in for is gone: the program's main window,
// which names itself here when it is made.
void SetMainWindow(QWidget *window);
QWidget *MainWindow();

// Shows `window` in place of `caller`, which hides (null: the main window is the one to come back to). A window
// that declares the property frmCallingForm is given the caller in it. Showing a window that stands in already
// again puts it in place of the new caller.
void ShowInsteadOf(QWidget *window, QWidget *caller);

// Shows the window above the program's other windows and gives it the keyboard.
void BringUp(QWidget *window);

// `next` takes the place of `window`: it stands in for the window `window` stood in for (the main window when
// none), and `window` hides without that window showing again.
void HandOver(QWidget *window, QWidget *next);

// The window of that name from the window registry, shown in place of `caller`; nullptr when the registry has
// none (the user is told).
QWidget *OpenInsteadOf(const QString &name, QWidget *caller);

// The window `window` stands in for now; nullptr when it stands in for none or that window is gone.
QWidget *StoodInFor(const QWidget *window);

} // namespace ui
