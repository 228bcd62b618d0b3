// Files written for the user: whole or not at all, and an earlier file stays as it was when a write fails.
#include "foundation/errors/AppError.h"
#include "foundation/files/WholeFile.h"
#include "fixtures/DiskLimit.h"

#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The marker keeps a missing file apart from an empty one, which would also read as no bytes.
QByteArray Read(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// A failed ASSERT_TRUE leaves only this helper, not the calling test. The content is flushed when
// f closes at the end of the scope.
void Write(const QString &path, const QByteArray &content)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
}

// The error number the write raised, or 0.
int ErrorOf(const QString &path, const QByteArray &content)
{
    try {
        files::WriteWholeFile(path, content, QStringLiteral("Test"));
    } catch (const errors::AppError &e) {
        EXPECT_EQ(e.Source(), "Test");
        // The user has to learn which file failed, so the message must hold the path, in the
        // platform's own separators.
        EXPECT_TRUE(e.Description().contains(QDir::toNativeSeparators(path))) << e.Description().toStdString();
        return e.Number();
    }
    return 0;
}

class WholeFile : public ::testing::Test {
protected:
    // Must stay ahead of path, whose initializer uses it. The folder is removed together with the
    // fixture.
    QTemporaryDir dir;
    QString path = dir.filePath("export.txt");
    const QByteArray earlier = QByteArray(3000, 'o');

    // Hidden files are included so that a temporary file left behind is noticed; folders are not
    // listed.
    QStringList Leftovers() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden); }
};

TEST_F(WholeFile, ReplacesAnEarlierFileWhole)
{
    Write(path, earlier);
    const QByteArray content = "line 1\r\nline 2\r\n";
    EXPECT_EQ(ErrorOf(path, content), 0);
    EXPECT_EQ(Read(path), content);
    EXPECT_EQ(Leftovers(), QStringList{"export.txt"});

    files::WriteWholeFile(
        path, [](QIODevice &out) { out.write("from a writer"); }, QStringLiteral("Test"));
    EXPECT_EQ(Read(path), "from a writer");
}

TEST_F(WholeFile, AFullDiskLeavesTheEarlierFileAsItWas)
{
    Write(path, earlier);
    // With 5000 bytes the write call itself can succeed and the failure comes only at the flush,
    // so a writer that checked only the write call would miss it.
    const struct {
        const char *what;
        qsizetype size;
    } cases[] = {
        {"content that stays in the write buffer until the last flush", 5000},
        {"content larger than the write buffer", 200000},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        {
            // The inner scope ends the limit before the file is read back.
            fixtures::DiskLimit full(1000);
            EXPECT_NE(ErrorOf(path, QByteArray(c.size, 'n')), 0);
        }
        EXPECT_EQ(Read(path), earlier);
        EXPECT_EQ(Leftovers(), QStringList{"export.txt"});
    }
}

TEST_F(WholeFile, AFolderThatCannotTakeTheFileIsReportedAndNothingIsMade)
{
    EXPECT_EQ(ErrorOf(dir.filePath("no/such/folder/export.txt"), "x"), ErrorNumbers::PathFileAccess);
    // A folder already holds this name, so no file can take its place. Leftovers stays empty
    // because it lists files only.
    QDir(dir.path()).mkdir("taken");
    EXPECT_EQ(ErrorOf(dir.filePath("taken"), "x"), ErrorNumbers::PathFileAccess);
    EXPECT_EQ(Leftovers(), QStringList{});
}

// The message speaks of an earlier file only where there was one: a folder under the file's name is none.
TEST_F(WholeFile, AFailureSpeaksOfTheEarlierFileOnlyWhereThereWasOne)
{
    const struct {
        const char *what;
        std::function<void(const QString &)> make;
        bool earlierKept;
    } cases[] = {
        {"no file", [](const QString &) {}, false},
        {"an earlier file", [&](const QString &at) { Write(at, earlier); }, true},
        {"a folder", [](const QString &at) { QDir().mkpath(at + "/inside"); }, false},
    };
    int made = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own name, so what one case made cannot pass for the earlier file of
        // the next.
        const QString at = dir.filePath(QStringLiteral("export-%1.txt").arg(++made));
        // Runs before the limit is set, since the 3000 bytes of the earlier file would not fit in
        // 1000.
        c.make(at);
        try {
            fixtures::DiskLimit full(1000);
            files::WriteWholeFile(at, QByteArray(200000, 'n'), QStringLiteral("Test"));
            // ADD_FAILURE records the miss and lets the remaining cases run, where FAIL would end
            // the test.
            ADD_FAILURE() << "no error raised";
        } catch (const errors::AppError &e) {
            EXPECT_EQ(e.Description().contains("The earlier file is unchanged"), c.earlierKept)
                << e.Description().toStdString();
        }
    }
}

TEST_F(WholeFile, AWriterThatFailsChangesNothing)
{
    Write(path, earlier);
    EXPECT_THROW(files::WriteWholeFile(
                     path,
                     [](QIODevice &out) {
                         // Four bytes are already written when the error is thrown; they must not
                         // show up under path, and the error must still reach the caller.
                         out.write("half");
                         throw errors::AppError(13, QStringLiteral("Type mismatch"));
                     },
                     QStringLiteral("Test")),
                 errors::AppError);
    EXPECT_EQ(Read(path), earlier);
    EXPECT_EQ(Leftovers(), QStringList{"export.txt"});
}

} // namespace
