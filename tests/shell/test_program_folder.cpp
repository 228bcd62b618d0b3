/*
 * Checks how the program's folder is formed: an override that holds more than blanks wins over the
 * executable's folder, a relative one is resolved against the current directory, and the result
 * ends in one slash, which AppPath also adds to a stored folder without it.
 */
#include "foundation/state/AppState.h"
#include "shell/startup/ProgramFolder.h"

#include <QDir>

#include <gtest/gtest.h>

TEST(ProgramFolder, EndsInExactlyOneSlash)
{
    const struct {
        const char *folder;
        const char *expected;
    } cases[] = {
        {"/opt/q", "/opt/q/"},
        {"/opt/q/", "/opt/q/"},
        {"/opt/q//", "/opt/q/"},
        {"/", "/"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(WithOneTrailingSlash(QString::fromUtf8(c.folder)), QString::fromUtf8(c.expected)) << c.folder;
}

TEST(ProgramFolder, VariableOverridesTheExecutableFolder)
{
    EXPECT_EQ(ProgramFolder(QStringLiteral("/opt/q/bin"), QString()), QStringLiteral("/opt/q/bin/"));
    // An override of blanks counts as not set.
    EXPECT_EQ(ProgramFolder(QStringLiteral("/opt/q/bin"), QStringLiteral("  ")), QStringLiteral("/opt/q/bin/"));
    EXPECT_EQ(ProgramFolder(QStringLiteral("/opt/q/bin"), QStringLiteral("/data/q/")), QStringLiteral("/data/q/"));
    EXPECT_EQ(ProgramFolder(QStringLiteral("/opt/q/bin"), QStringLiteral("rel")),
              QDir::current().absoluteFilePath(QStringLiteral("rel")) + QLatin1Char('/'));
}

TEST(ProgramFolder, AppPathIsTheProgramFolderWithItsSlash)
{
    // AppFolder is global state, hence the reset on both sides of the test.
    ResetAppState();
    Program().AppFolder = QStringLiteral("/data/q");
    EXPECT_EQ(shell::AppPath(), QStringLiteral("/data/q/"));
    ResetAppState();
}
