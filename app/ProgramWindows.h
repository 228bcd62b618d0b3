#pragma once
// Every window of the program joins the window registry here, before the program starts; the tests that
// open every window call it too, so they see exactly the windows the program can open.

// Registers each area's windows (one line per area).
void RegisterProgramWindows();
