/*
 * Turns the arguments into one string, reads the start options from it and copies the string and
 * four of the options into shared program state.
 */
#include "shell/startup/CommandLine.h"

#include "foundation/state/AppState.h"

namespace shell {

QString CommandLineString(const QStringList &arguments) { return arguments.mid(1).join(QLatin1Char(' ')); }

CommandLineOptions ParseCommandLine(const QString &commandLine)
{
    const QString whole = commandLine.trimmed();
    CommandLineOptions options;
    // A plain substring test, so the word also counts inside a longer one.
    options.DeveloperMode = commandLine.contains(QLatin1String("GLAVIRON"), Qt::CaseSensitive);
    // Blanks around the word are ignored, but "COMPACT NOMU" sets only NoMu.
    options.Compact = whole == QLatin1String("COMPACT");
    options.Repair = whole == QLatin1String("REPAIR");
    options.NoDegrees = commandLine.contains(QLatin1String("NODEGREES"), Qt::CaseSensitive);
    options.NoMu = commandLine.contains(QLatin1String("NOMU"), Qt::CaseSensitive);
    options.NoSupers = commandLine.contains(QLatin1String("NOSUPERS"), Qt::CaseSensitive);
    return options;
}

void ApplyCommandLine(const QString &commandLine, const CommandLineOptions &options)
{
    // Compact and Repair are not stored here; the caller has to act on them from the options.
    Program().CommandLine = commandLine;
    Flags().DeveloperMode = options.DeveloperMode;
    Flags().NoDegrees = options.NoDegrees;
    Flags().NoMu = options.NoMu;
    Flags().NoSupers = options.NoSupers;
}

} // namespace shell
