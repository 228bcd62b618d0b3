#pragma once
// Bringing the running program to the front when a second copy is started.

namespace shell {

// Brings the window the user works in to the front (a modal dialog when one is open, else the main
// window, else any shown window of the program; when none shows, the main window is shown again) and
// waits for the window system to activate it, at most `waitMs` (the second start waits 5 s for the answer,
// so the running copy answers within 3 s); true when that window is the active one now, or when the program
// is still starting and shows no window yet (its first window comes up in front by itself); false when the
// window system refused or did not answer in time.
bool ProgramToFront(int waitMs = 3000);

} // namespace shell
