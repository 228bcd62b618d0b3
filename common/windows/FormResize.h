#pragma once
// Moving and sizing a window's controls when the window is resized, driven by tags.
//
// The window's tag "ReSize" holds the size at the last call ("7200|9600", height first, twips),
// optionally followed by a minimum ("!7000|9000"). Before the first call it is absent, empty, or
// "!" with an optional minimum ("!" alone: the size at the first call). "NoReSize=Y" turns it off.
// A control's "Resize" holds letters T, L, H, W, each with an optional share in percent ("T",
// "HW", "H50"): T moves its top, L its left edge, H changes its height and W its width by the
// share of the window's change (the whole change without a share). The computed height and width
// are kept in the control's tag as "H" and "W" before clamping at 0, so a control squeezed to
// nothing regains its exact size when the window grows back.
class QWidget;

namespace windows {

// Call once when the window loads (after its captions) and again from its resize handler. The
// first call only records the size. Below the minimum (normal state only) the window is set back
// to it and nothing else is done: the resize this raises does the work. Returns the window's state:
// 0 normal, 1 minimised (nothing done), 2 maximised.
int FormResize(QWidget *window);

} // namespace windows
