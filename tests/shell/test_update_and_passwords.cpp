// The update check against a local server (an answer, a server that never answers, no server, an
// address that is not http) and the hidden password box's hashed answers.
#include "foundation/state/AppState.h"
#include "platform/settings/Settings.h"
#include "platform/windows/webupdate/WebUpdate.h"
#include "shell/main/HiddenPasswords.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Outcome = webupdate::CheckResult::Outcome;

// A local server that answers every request with `response` (nothing at all when it is empty).
class LocalServer {
public:
    // Runs on the test's own thread and is driven by Qt signals, so a request is answered only
    // while something runs the event loop. With an empty response the request is read and the
    // connection stays open, which leaves the client to its own timeout.
    explicit LocalServer(QByteArray response) : response_(std::move(response))
    {
        // No port is given, so the system picks a free one and several servers can stand side by
        // side in one test; Base() reads the port back.
        server_.listen(QHostAddress::LocalHost);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            QTcpSocket *socket = server_.nextPendingConnection();
            // The socket is also the context object, so this handler goes away with it and never
            // runs on a deleted socket.
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                socket->readAll();
                if (!response_.isEmpty()) {
                    socket->write(response_);
                    // Closes only after the pending bytes are written, so the answer is not cut
                    // short.
                    socket->disconnectFromHost();
                }
            });
        });
    }
    QString Base() const { return QStringLiteral("http://127.0.0.1:%1/").arg(server_.serverPort()); }

private:
    QByteArray response_;
    QTcpServer server_;
};

// Content-Length is counted from the body, line end included: "Version 4.5 is available.\r\n"
// gives 27.
QByteArray HttpAnswer(const QByteArray &status, const QByteArray &body)
{
    return "HTTP/1.1 " + status + "\r\nContent-Type: text/plain\r\nContent-Length: " + QByteArray::number(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

TEST(WebUpdate, AddressComesFromTheSettingsAndOnlyHttp)
{
    QTemporaryDir store;
    // Declared after the folder it points to, so it is destroyed first, while that folder still
    // exists.
    settings::ScopedSettingsFolder scoped(store.path());
    EXPECT_TRUE(webupdate::BaseAddress().isEmpty());
    EXPECT_FALSE(webupdate::DescriptionUrl(webupdate::BaseAddress()).isValid());
    settings::SaveSetting("Update", "BaseAddress", "https://updates.example.org/files");
    // The base is saved without a closing slash and the joined address still has exactly one
    // there; LocalServer::Base() covers a base that ends with one.
    EXPECT_EQ(webupdate::DescriptionUrl(webupdate::BaseAddress()).toString(),
              "https://updates.example.org/files/Quarveltonix_AE/update.txt");
    for (const char *refused : {"file:///etc/", "ftp://host/", "not an address"})
        EXPECT_FALSE(webupdate::DescriptionUrl(QString::fromLatin1(refused)).isValid()) << refused;
}

TEST(WebUpdate, OutcomesOfTheCheck)
{
    LocalServer answers(HttpAnswer("200 OK", "Version 4.5 is available.\r\n"));
    LocalServer missing(HttpAnswer("404 Not Found", "no"));
    LocalServer silent({});
    QTcpServer closed;
    closed.listen(QHostAddress::LocalHost);
    // The port must be read before close(), since a closed server reports 0. Afterwards nobody
    // listens on it and a connection is refused.
    const QString closedBase = QStringLiteral("http://127.0.0.1:%1/").arg(closed.serverPort());
    closed.close();

    const struct {
        const char *what;
        QUrl url;
        // Milliseconds. Only the silent server uses up its whole limit, so it gets 300; for the
        // others 5000 is just an upper bound.
        int timeout;
        Outcome outcome;
    } cases[] = {
        {"answers", webupdate::DescriptionUrl(answers.Base()), 5000, Outcome::Described},
        {"not found", webupdate::DescriptionUrl(missing.Base()), 5000, Outcome::Failed},
        {"never answers", webupdate::DescriptionUrl(silent.Base()), 300, Outcome::NoConnection},
        {"no server", webupdate::DescriptionUrl(closedBase), 5000, Outcome::NoConnection},
        {"not configured", QUrl(), 5000, Outcome::NotConfigured},
    };
    for (const auto &c : cases) {
        const webupdate::CheckResult result = webupdate::DescriptionFetch(c.url, c.timeout);
        EXPECT_EQ(result.outcome, c.outcome) << c.what << ": " << result.reason.toStdString();
        // The expected text lacks the "\r\n" that the server sent, so the check has to drop the
        // line end. Every other outcome must carry a reason.
        if (c.outcome == Outcome::Described)
            EXPECT_EQ(result.description, "Version 4.5 is available.");
        else
            EXPECT_FALSE(result.reason.isEmpty()) << c.what;
    }
}

TEST(HiddenPasswords, OnlyTheConfiguredAnswerSetsItsFlag)
{
    QTemporaryDir store;
    settings::ScopedSettingsFolder scoped(store.path());
    // The flags are program-wide state: cleared here so the checks start from none set, and again
    // at the end so that ShowPreRelease does not leak into later tests.
    ResetAppState();
    EXPECT_EQ(shell::FlagsFromAnswer("anything"), 0); // nothing configured

    settings::SaveSetting("Passwords", "ShowPreRelease", shell::Hashed("s1", "early bird"));
    settings::SaveSetting("Passwords", "ShowObsolete", shell::Hashed("s2", "old stock"));
    EXPECT_FALSE(settings::GetSetting("Passwords", "ShowPreRelease").contains("early bird"));

    // Neither a different letter case nor the first argument given to Hashed counts as the answer.
    EXPECT_EQ(shell::FlagsFromAnswer("Early Bird"), 0);
    EXPECT_EQ(shell::FlagsFromAnswer("s1"), 0);
    EXPECT_FALSE(Flags().ShowPreRelease);
    EXPECT_EQ(shell::FlagsFromAnswer("early bird"), 1);
    EXPECT_TRUE(Flags().ShowPreRelease);
    EXPECT_FALSE(Flags().ShowObsolete);
    EXPECT_FALSE(Flags().ShowADProducts);
    ResetAppState();
}

} // namespace
