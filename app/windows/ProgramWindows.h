#pragma once
#include <QString>

// Every window of the program joins the window registry here, before the program starts; the tests that
// open every window call it too, so they see exactly the windows the program can open.

// Registers each area's windows (one line per area), and the text that tells the user a window is not
// available yet: it names the command as the user knows it, in the user's language.
void RegisterProgramWindows();

// "<caption> is not available in this version." for a window name, in the current language.
QString WindowNotAvailableText(const QString &windowName);
