#pragma once
// Start-up of the program: program folder, one running copy, command line, databases, settings,
// splash and main window; the databases are closed when the program ends.

// Runs the program and returns its exit code. A second copy started while one runs in the same
// program folder brings the running copy's window to the front and ends with 0; when the window system
// does not let it, it says that the program is already running.
int RunProgram(int &argc, char **argv);

// Registers the windows of the shell with the window registry (the default-units window, ...).
void RegisterShellWindows();
