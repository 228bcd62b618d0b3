#pragma once
// Where the activation goes when the active window goes.
//
// A window manager gives the activation to another window when the active one is hidden or closed; without one
// the X server gives the keyboard to no window at all, so the window that shows again under a closed part window,
// message box or chooser takes no keys: its Alt+letters open no menu and run no button, and the box it was in
// is not edited. This rule gives the activation on, the same way with or without a window manager.

class QWidget;

namespace windows {

// Installs the rule on the application, once: when the active window hides or closes (the program hides or
// closes it, not the window system minimising it), the activation goes to the modal window still showing, else
// to the window of the program shown or active last that still shows, whose focus goes back to the control it
// was in. When none shows (the main window comes back only once the window that stood in its place is gone),
// the next window that shows while none is active takes it. Tool windows (the progress window) and popups
// neither give nor take it; a minimised window never takes it.
void ActivationHandOverInstall();

// Activates the window as the program's own choice: a hand-over under way (a message box that has just closed)
// gives it the activation too, rather than the window active before.
void ActivationAsk(QWidget *window);

} // namespace windows
