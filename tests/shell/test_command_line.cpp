/*
 * Checks the path from program arguments to one string, from that string to option flags, and from
 * those into the shared state behind Flags() and Program().
 */
#include "foundation/state/AppState.h"
#include "shell/startup/CommandLine.h"

#include <gtest/gtest.h>

TEST(CommandLine, WordsAnywhereOrWholeStringAsEachWordRequires)
{
    // The values are positional, so their order must be that of CommandLineOptions; two swapped
    // bools would still compile.
    auto opts = [](bool dev, bool compact, bool repair, bool noDeg, bool noMu, bool noSup) {
        return shell::CommandLineOptions{dev, compact, repair, noDeg, noMu, noSup};
    };
    const struct {
        const char *line;
        shell::CommandLineOptions expected;
    } cases[] = {
        {"", opts(false, false, false, false, false, false)},
        {"GLAVIRON", opts(true, false, false, false, false, false)},
        {"x GLAVIRONy", opts(true, false, false, false, false, false)}, // anywhere, even inside a word
        {"glaviron", opts(false, false, false, false, false, false)},   // case matters
        {"COMPACT", opts(false, true, false, false, false, false)},
        {" COMPACT ", opts(false, true, false, false, false, false)},        // blanks around the string
        {"COMPACT GLAVIRON", opts(true, false, false, false, false, false)}, // not the whole string
        {"compact", opts(false, false, false, false, false, false)},
        {"REPAIR", opts(false, false, true, false, false, false)},
        {"REPAIR NOMU", opts(false, false, false, false, true, false)},
        {"NODEGREES NOMU NOSUPERS", opts(false, false, false, true, true, true)},
    };
    // EXPECT_EQ goes on after a failure, so the streamed line tells which row failed. "REPAIR
    // NOMU" expects noMu alone, because REPAIR counts only as the whole string.
    for (const auto &c : cases)
        EXPECT_EQ(shell::ParseCommandLine(QString::fromUtf8(c.line)), c.expected) << c.line;
}

TEST(CommandLine, ArgumentsAfterTheProgramNameMakeTheString)
{
    EXPECT_EQ(shell::CommandLineString(
                  {QStringLiteral("/opt/q/quarveltonix"), QStringLiteral("NOMU"), QStringLiteral("GLAVIRON")}),
              QStringLiteral("NOMU GLAVIRON"));
    // With the program name alone nothing is left to join; QString compares null and empty as
    // equal, so either result passes.
    EXPECT_EQ(shell::CommandLineString({QStringLiteral("quarveltonix")}), QString());
}

TEST(CommandLine, ApplySetsTheSharedFlags)
{
    // The flags outlive a test, so they are reset here and again at the end.
    ResetAppState();
    const QString line = QStringLiteral("GLAVIRON NOSUPERS");
    ApplyCommandLine(line, shell::ParseCommandLine(line));
    EXPECT_TRUE(Flags().DeveloperMode);
    EXPECT_TRUE(Flags().NoSupers);
    EXPECT_FALSE(Flags().NoMu);
    EXPECT_EQ(Program().CommandLine, line);
    ResetAppState();
}
