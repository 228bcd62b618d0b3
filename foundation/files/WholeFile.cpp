#include "foundation/files/WholeFile.h"

#include "foundation/errors/AppError.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace files {
namespace {

[[noreturn]] void Fail(const QString &path, bool existed, qint64 size, const QString &reason, const QString &procedure)
{
    const QString name = QDir::toNativeSeparators(path);
    const QString kept = existed ? QStringLiteral(" The earlier file is unchanged.") : QString();
    const QStorageInfo disk(QFileInfo(path).absolutePath());
    if (disk.isValid() && disk.bytesAvailable() < size)
        throw errors::AppError(
            ErrorNumbers::DiskFull,
            QStringLiteral("The disk is full: the file '%1' could not be written.%2").arg(name, kept), procedure);
    throw errors::AppError(ErrorNumbers::PathFileAccess,
                           QStringLiteral("The file '%1' could not be written: %2.%3").arg(name, reason, kept),
                           procedure);
}

} // namespace

void WriteWholeFile(const QString &path, const QByteArray &content, const QString &procedure)
{
    const bool existed = QFileInfo(path).isFile(); // a folder under the name is no earlier file
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        Fail(path, existed, content.size(), file.errorString(), procedure);
    // Every byte written, the buffer flushed and the file on the disk before the rename: commit() alone
    // can report success after its own final flush failed, with a cut file under the target's name.
    const qint64 written = file.write(content);
    QString reason;
    if (written != content.size() || file.error() != QFileDevice::NoError || !file.flush())
        reason = file.error() != QFileDevice::NoError
                     ? file.errorString()
                     : QStringLiteral("only %1 of %2 bytes could be written").arg(written).arg(content.size());
    else if (::fsync(file.handle()) != 0)
        reason = QString::fromLocal8Bit(std::strerror(errno));
    if (!reason.isEmpty()) {
        file.cancelWriting();
        Fail(path, existed, content.size(), reason, procedure);
    }
    if (!file.commit() || file.error() != QFileDevice::NoError)
        Fail(path, existed, content.size(), file.errorString(), procedure);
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
