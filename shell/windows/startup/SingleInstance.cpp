#include "shell/windows/startup/SingleInstance.h"

#include "platform/ui/Dialogs.h"
#include "common/texts/LanguageStrings.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QThread>

#include <optional>

namespace shell {

namespace {

const QByteArray kRequest = QByteArrayLiteral("front\n");
const QByteArray kInFront = QByteArrayLiteral("1\n");
const QByteArray kNotInFront = QByteArrayLiteral("0\n");

} // namespace

QString SingleInstance::LockFileName() { return QStringLiteral("quarveltonix.lock"); }

QString SingleInstance::ServerName(const QString &programFolder)
{
    const QString canonical = QFileInfo(programFolder).canonicalFilePath();
    const QByteArray key = (canonical.isEmpty() ? QDir::cleanPath(programFolder) : canonical).toUtf8();
    return QStringLiteral("quarveltonix-") +
           QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(24));
}

SingleInstance::SingleInstance(const QString &programFolder)
    : folder_(programFolder), lock_(std::make_unique<QLockFile>(QDir(programFolder).filePath(LockFileName()))),
      machineLock_(std::make_unique<QLockFile>(MachineLockPath(programFolder)))
{
    // Both are held for the whole run: never stale by age, only when their owner is gone.
    lock_->setStaleLockTime(0);
    machineLock_->setStaleLockTime(0);
    // The folder's lock cannot be made while the folder takes no file, and a copy started then would not be
    // seen by one started after the folder was made writable: this machine's lock for the folder is taken too,
    // and a copy of this machine that holds it runs. One left by a copy that stopped is taken over.
    std::optional<files::LockHolder> runsHere;
    if (!machineLock_->tryLock(0) && machineLock_->error() == QLockFile::LockFailedError) {
        files::LockHolder holder = files::LockHolderOf(*machineLock_, MachineLockPath(programFolder));
        if (holder.onThisMachine)
            runsHere = std::move(holder);
        else
            files::LockTakeOver(*machineLock_);
    }
    // A copy that ends removes its lock: one that is there and can be taken was left by a copy that stopped.
    const bool lockThere = QFileInfo::exists(LockPath());
    if (lock_->tryLock(0)) {
        leftBehind_ = lockThere;
    } else {
        anotherRuns_ = lock_->error() == QLockFile::LockFailedError;
        if (anotherRuns_)
            holder_ = files::LockHolderOf(*lock_, LockPath());
        // A lock a copy that stopped left in a folder that takes no file: nobody runs, and the folder cannot be
        // written by this copy either (the start says so), as when no lock can be made there at all.
        if (anotherRuns_ && holder_.stoppedHere) {
            anotherRuns_ = false;
            leftBehind_ = true;
        }
    }
    // The running copy that holds no folder lock (it started while the folder took no file) is named by the
    // machine's lock; this copy keeps neither.
    if (runsHere && !anotherRuns_) {
        lock_->unlock();
        anotherRuns_ = true;
        leftBehind_ = false;
        holder_ = *runsHere;
    }
}

QString SingleInstance::LockPath() const { return QDir(folder_).filePath(LockFileName()); }

QString SingleInstance::MachineLockPath(const QString &programFolder)
{
    return QDir(QDir::tempPath()).filePath(ServerName(programFolder) + QStringLiteral(".lock"));
}

QString TakeOverQuestionText(const files::LockHolder &holder)
{
    return texts::LoadLanguageString(holder.processNumberReused ? 3599 : 3550)
        .arg(files::LockHolderText(holder), files::LockLeftBehindText(holder));
}

bool SingleInstance::TakeOverAfterQuestion()
{
    if (!anotherRuns_ || !files::HolderUncheckable(holder_))
        return false;
    const QString text = TakeOverQuestionText(holder_);
    if (ui::MsgBox(text, ui::Buttons::YesNo, QStringLiteral("Quarveltonix"), ui::Icon::Question) != ui::Answer::Yes)
        return false;
    if (!files::LockTakeOver(*lock_))
        return false;
    anotherRuns_ = false;
    leftBehind_ = true;
    return true;
}

QString SingleInstance::AlreadyRunningText() const
{
    return texts::LoadLanguageString(2912) + QStringLiteral("\r\n\r\n(") + files::LockHolderText(holder_) +
           QLatin1Char(')');
}

SingleInstance::~SingleInstance() = default;

void SingleInstance::Listen(std::function<bool()> bringToFront)
{
    server_ = std::make_unique<QLocalServer>();
    const QString name = ServerName(folder_);
    // This copy holds the lock, so a socket of that name is one a crashed copy left behind.
    if (!server_->listen(name)) {
        QLocalServer::removeServer(name);
        if (!server_->listen(name))
            return; // later copies then say that the program is already running
    }
    QObject::connect(server_.get(), &QLocalServer::newConnection, server_.get(), [this, bringToFront] {
        while (QLocalSocket *socket = server_->nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket, bringToFront] {
                if (!socket->canReadLine() || socket->readLine() != kRequest)
                    return;
                socket->write(bringToFront() ? kInFront : kNotInFront);
                socket->flush();
            });
        }
    });
}

bool SingleInstance::AskRunningCopyToFront(int timeoutMs) const
{
    const QDeadlineTimer deadline(timeoutMs);
    QLocalSocket socket;
    // The running copy may still be starting: it listens once its window system connection is up.
    for (;;) {
        socket.connectToServer(ServerName(folder_));
        if (socket.waitForConnected(int(std::max<qint64>(0, deadline.remainingTime()))))
            break;
        if (deadline.hasExpired())
            return false;
        QThread::msleep(50);
    }
    socket.write(kRequest);
    if (!socket.waitForBytesWritten(int(std::max<qint64>(0, deadline.remainingTime()))))
        return false;
    while (!socket.canReadLine()) {
        if (deadline.hasExpired() || !socket.waitForReadyRead(int(std::max<qint64>(0, deadline.remainingTime()))))
            return false;
    }
    return socket.readLine() == kInFront;
}

} // namespace shell
