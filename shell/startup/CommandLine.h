#pragma once
// The program's one argument string and the words it may hold. "GLAVIRON", "NODEGREES", "NOMU" and
// "NOSUPERS" count anywhere in it (case-sensitive); "COMPACT" and "REPAIR" only as the whole string.
#include <QString>
#include <QStringList>

namespace shell {

struct CommandLineOptions {
    bool DeveloperMode = false; // "GLAVIRON"
    bool Compact = false;       // "COMPACT": compact both databases and end
    bool Repair = false;        // "REPAIR": repair the catalog and end
    bool NoDegrees = false;     // "NODEGREES"
    bool NoMu = false;          // "NOMU"
    bool NoSupers = false;      // "NOSUPERS"

    bool operator==(const CommandLineOptions &) const = default;
};

// The arguments after the program's name, joined by blanks into the one argument string.
QString CommandLineString(const QStringList &arguments);

CommandLineOptions ParseCommandLine(const QString &commandLine);

// Sets the shared flags the command line decides and keeps the string in Program().CommandLine.
void ApplyCommandLine(const QString &commandLine, const CommandLineOptions &options);

} // namespace shell
