/*
 * Checks which documents and web addresses are passed on to the desktop. ScopedOpenRecorder
 * collects the requests, so it has to exist before the call under test, and a refused target must
 * leave its list empty.
 */
#include "platform/shell/Desktop.h"

#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

using namespace desktop;

TEST(Desktop, DocumentOpensAsALocalFileUrl)
{
    QTemporaryDir folder;
    // Blanks and a semicolon in the name must survive the trip into a URL and back.
    const QString path = folder.filePath(QStringLiteral("Mech Results; rm -rf.PDF"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    ScopedOpenRecorder recorder;
    EXPECT_TRUE(OpenDocument(path));
    ASSERT_EQ(recorder.Requests().size(), 1);
    const QUrl url(recorder.Requests()[0]);
    EXPECT_TRUE(url.isLocalFile());
    EXPECT_EQ(url.toLocalFile(), path);
}

TEST(Desktop, MissingDocumentIsNotHandedToTheDesktop)
{
    ScopedOpenRecorder recorder;
    EXPECT_FALSE(OpenDocument(QStringLiteral("/nonexistent/SideLoading.pdf")));
    // An empty path is refused like one that does not exist.
    EXPECT_FALSE(OpenDocument(QString()));
    EXPECT_TRUE(recorder.Requests().isEmpty());
}

TEST(Desktop, DesktopThatCannotOpenIsReportedAsFalse)
{
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("a.pdf")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    ScopedOpenRecorder recorder;
    // The file exists, so false can only come from the desktop's answer.
    recorder.SetResult(false);
    EXPECT_FALSE(OpenDocument(file.fileName()));
}

TEST(Desktop, OnlyWebAddressesOpenAsWebPages)
{
    const struct {
        const char *address;
        bool opens;
    } cases[] = {
        {"https://example.com/products", true}, {"http://example.com", true}, {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},         {"/usr/bin/xterm", false},    {"", false},
    };
    for (const auto &c : cases) {
        // A new recorder for each address keeps the counts apart.
        ScopedOpenRecorder recorder;
        EXPECT_EQ(OpenWebPage(QString::fromUtf8(c.address)), c.opens) << c.address;
        EXPECT_EQ(recorder.Requests().size(), c.opens ? 1 : 0) << c.address;
    }
}
