#include "foundation/files/WholeFile.h"

#include "foundation/errors/AppError.h"
#include "foundation/files/RefusedWrite.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace files {
namespace {

[[noreturn]] void Fail(const QString &path, bool existed, int systemError, const QString &reason,
                       const QString &procedure)
{
    const QString name = QDir::toNativeSeparators(path);
    const QString kept = existed ? QStringLiteral(" The earlier file is unchanged.") : QString();
    throw RefusedWriteError(RefusalAt(path, systemError),
                            QStringLiteral("The file '%1' could not be written: %2.%3").arg(name, reason, kept),
                            procedure);
}

} // namespace

void WriteWholeFile(const QString &path, const QByteArray &content, const QString &procedure)
{
    const bool existed = QFileInfo(path).isFile(); // a folder under the name is no earlier file
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        Fail(path, existed, errno, file.errorString(), procedure);
    // Every byte written, the buffer flushed and the file on the disk before the rename: commit() alone
    // can report success after its own final flush failed, with a cut file under the target's name.
    const qint64 written = file.write(content);
    QString reason;
    int systemError = 0;
    if (written != content.size() || file.error() != QFileDevice::NoError || !file.flush()) {
        systemError = errno;
        reason = file.error() != QFileDevice::NoError
                     ? file.errorString()
                     : QStringLiteral("only %1 of %2 bytes could be written").arg(written).arg(content.size());
    } else if (::fsync(file.handle()) != 0) {
        systemError = errno;
        reason = QString::fromLocal8Bit(std::strerror(errno));
    }
    if (!reason.isEmpty()) {
        file.cancelWriting();
        Fail(path, existed, systemError, reason, procedure);
    }
    errno = 0;
    if (!file.commit() || file.error() != QFileDevice::NoError)
        Fail(path, existed, errno, file.errorString(), procedure);
}

void WriteWholeFile(const QString &path, const std::function<void(QIODevice &)> &write, const QString &procedure)
{
    QByteArray content;
    {
        QBuffer buffer(&content);
        buffer.open(QIODevice::WriteOnly);
        write(buffer);
    }
    WriteWholeFile(path, content, procedure);
}

} // namespace files
