#include "shell/windows/startup/FrontRequests.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>

#include <utility>

namespace shell {

namespace {

// Longer than any request: a caller that sends more without ending its line is cut off.
constexpr qint64 kLongestLine = 64;

} // namespace

QByteArray FrontRequests::Request() { return QByteArrayLiteral("front\n"); }
QByteArray FrontRequests::InFront() { return QByteArrayLiteral("1\n"); }
QByteArray FrontRequests::NotInFront() { return QByteArrayLiteral("0\n"); }

FrontRequests::FrontRequests(std::function<bool()> bringToFront)
    : bringToFront_(std::move(bringToFront)), server_(std::make_unique<QLocalServer>())
{
    server_->setSocketOptions(QLocalServer::AbstractNamespaceOption);
    QObject::connect(server_.get(), &QLocalServer::newConnection, this, [this] { Accept(); });
}

FrontRequests::~FrontRequests() = default;

bool FrontRequests::Listen(const QString &name) { return server_->listen(name); }

void FrontRequests::Accept()
{
    while (QLocalSocket *caller = server_->nextPendingConnection()) {
        QObject::connect(caller, &QLocalSocket::disconnected, caller, &QObject::deleteLater);
        QObject::connect(caller, &QLocalSocket::readyRead, this, [this, caller] { Read(caller); });
        QTimer::singleShot(kCallerMilliseconds, caller, [caller] { caller->abort(); });
    }
}

void FrontRequests::Read(QLocalSocket *caller)
{
    while (caller->canReadLine()) {
        if (caller->readLine(kLongestLine + 1) != Request()) {
            caller->abort();
            return;
        }
        waiting_.emplace_back(caller);
    }
    if (caller->bytesAvailable() > kLongestLine) {
        caller->abort();
        return;
    }
    Answer();
}

void FrontRequests::Answer()
{
    if (answering_)
        return; // the bringing under way answers them after it ends
    answering_ = true;
    while (!waiting_.empty()) {
        const std::vector<QPointer<QLocalSocket>> callers = std::exchange(waiting_, {});
        // Brings the window to the front while the events go on: a caller may leave meanwhile, and its socket is
        // gone then.
        const bool inFront = bringToFront_();
        for (const QPointer<QLocalSocket> &caller : callers) {
            if (!caller || caller->state() != QLocalSocket::ConnectedState)
                continue;
            caller->write(inFront ? InFront() : NotInFront());
            caller->flush();
        }
    }
    answering_ = false;
}

} // namespace shell
