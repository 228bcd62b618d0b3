#include "shell/windows/startup/SingleInstance.h"

#include "platform/ui/Dialogs.h"
#include "common/texts/LanguageStrings.h"
#include "shell/windows/startup/FrontRequests.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QLockFile>
#include <QSysInfo>
#include <QThread>

#include <unistd.h>

#include <utility>

namespace shell {

QString SingleInstance::LockFileName() { return QStringLiteral("quarveltonix.lock"); }

QString SingleInstance::ServerName(const QString &programFolder)
{
    // The folder by what it is, whatever path reaches it; one of this user only, so that a copy another user starts
    // on the folder says that the program runs rather than bringing a window of someone else's to the front.
    QString folder = FolderIdentity(programFolder);
    if (folder.isEmpty()) {
        const QString canonical = QFileInfo(programFolder).canonicalFilePath();
        folder = canonical.isEmpty() ? QDir::cleanPath(programFolder) : canonical;
    }
    const QByteArray key = folder.toUtf8() + '/' + QByteArray::number(quint64(::getuid()));
    return QStringLiteral("quarveltonix-") +
           QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(24));
}

SingleInstance::SingleInstance(const QString &programFolder)
    : folder_(programFolder), hold_(std::make_unique<FolderHold>(programFolder)),
      lock_(std::make_unique<QLockFile>(QDir(programFolder).filePath(LockFileName())))
{
    // Held for the whole run: never stale by age, only when its owner is gone.
    lock_->setStaleLockTime(0);
    // A live copy of this machine holds the folder itself, however it reached it, even when it could make no lock
    // file there (it started while the folder took no file) and even when it is frozen: it runs, and the lock file
    // is not touched.
    if (hold_->Outcome() == FolderHold::State::HeldByAnother) {
        anotherRuns_ = true;
        if (QFileInfo::exists(LockPath()))
            holder_ = files::LockHolderOf(*lock_, LockPath());
        holder_.lockFile = QDir::toNativeSeparators(QFileInfo(LockPath()).absoluteFilePath());
        holder_.machine = QSysInfo::machineHostName();
        holder_.onThisMachine = true;
        holder_.processNumberReused = false;
        holder_.stoppedHere = false;
        return;
    }
    // The lock file tells copies of other computers that share the folder. A copy that ends removes it: one that
    // is there and can be taken was left by a copy that stopped.
    const bool lockThere = QFileInfo::exists(LockPath());
    if (lock_->tryLock(0)) {
        leftBehind_ = lockThere;
        return;
    }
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

QString SingleInstance::LockPath() const { return QDir(folder_).filePath(LockFileName()); }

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
    server_ = std::make_unique<FrontRequests>(std::move(bringToFront));
    // Nobody else listens under the name while this copy holds the folder; when someone does all the same, later
    // copies say that the program is already running.
    server_->Listen(ServerName(folder_));
}

bool SingleInstance::AskRunningCopyToFront(int timeoutMs) const
{
    const QDeadlineTimer deadline(timeoutMs);
    QLocalSocket socket;
    socket.setSocketOptions(QLocalSocket::AbstractNamespaceOption);
    // The running copy may still be starting: it listens once its window system connection is up.
    for (;;) {
        socket.connectToServer(ServerName(folder_));
        if (socket.waitForConnected(int(std::max<qint64>(0, deadline.remainingTime()))))
            break;
        if (deadline.hasExpired())
            return false;
        QThread::msleep(50);
    }
    socket.write(FrontRequests::Request());
    if (!socket.waitForBytesWritten(int(std::max<qint64>(0, deadline.remainingTime()))))
        return false;
    while (!socket.canReadLine()) {
        if (deadline.hasExpired() || !socket.waitForReadyRead(int(std::max<qint64>(0, deadline.remainingTime()))))
            return false;
    }
    return socket.readLine() == FrontRequests::InFront();
}

} // namespace shell
