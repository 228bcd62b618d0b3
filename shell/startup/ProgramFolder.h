#pragma once
// Where the program folder is: the folder of the executable, unless the environment variable
// QUARVELTONIX_HOME names another one. The folder text always ends in exactly one '/'.
#include <QString>

// The environment variable that points the program at another program folder.
constexpr char ProgramFolderVariable[] = "QUARVELTONIX_HOME";

// executableFolder: the folder of the running executable; overrideFolder: the variable's value
// (empty when unset). A relative override is taken from the current folder.
QString ProgramFolder(const QString &executableFolder, const QString &overrideFolder);

// The folder of the running executable, found before the application object exists; argv0 is the
// fallback where the system does not tell.
QString ExecutableFolder(const char *argv0);

// A folder text with exactly one trailing '/'.
QString WithOneTrailingSlash(const QString &folder);

namespace shell {
// The program folder, ending in '/' (Program().AppFolder).
QString AppPath();
} // namespace shell
