#pragma once
// The friction coefficient of the slide windows: its value box with the button that opens the friction
// list ("µ") and the button that makes the typed coefficient the default of new mechanisms.
class QString;
namespace mechanisms {
class SimplePartWindow;
}

namespace mechanisms {

// Adds the row "cmbCof" (bound to sngCof, printed by `format`) with `labelRc`, the list button with
// `pickRc` and "Set As Default"; a new mechanism starts with the default coefficient.
void AddFrictionRow(SimplePartWindow *window, int labelRc, int pickRc, const QString &format);

// Set As Default: the coefficient in the box becomes the default (kept in the settings). A box that
// holds no number shows "You must enter a valid number." and the default stays.
void DefaultFrictionFromBox(SimplePartWindow *window);

// After the window has loaded: a new mechanism shows the default coefficient.
void FrictionDefaultShow(SimplePartWindow *window);

} // namespace mechanisms
