#include "database/maintenance/FileSteps.h"

#include "common/errors/AppError.h"
#include "common/errors/BestEffort.h"
#include "platform/dao/Database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace database {
namespace {

FileSteps *&Installed()
{
    static FileSteps real;
    static FileSteps *current = &real;
    return current;
}

QString Native(const QString &path) { return QDir::toNativeSeparators(path); }

[[noreturn]] void Fail(const QString &what)
{
    throw AppError(ErrorNumbers::PathFileAccess, what);
}

// Why a write into `target` stopped short: a short write leaves no error text of its own.
QString WriteFailure(const QFile &target)
{
    const QStorageInfo disk(QFileInfo(target.fileName()).absolutePath());
    if (disk.isValid() && disk.bytesAvailable() < (1 << 20))
        return QStringLiteral("the disk is full");
    return QStringLiteral("only part of it could be written (the disk may be full, or the file too large for it)");
}

} // namespace

qint64 FileSteps::Size(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        Fail(QStringLiteral("Could not find file '%1'.").arg(Native(path)));
    return info.size();
}

void FileSteps::Remove(const QString &path)
{
    if (!QFileInfo::exists(path))
        return;
    QFile file(path);
    if (!file.remove())
        Fail(QStringLiteral("Could not delete '%1': %2").arg(Native(path), file.errorString()));
}

void FileSteps::Copy(const QString &from, const QString &to)
{
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly))
        Fail(QStringLiteral("Could not read '%1': %2").arg(Native(from), source.errorString()));
    if (QFileInfo::exists(to))
        Fail(QStringLiteral("Could not copy to '%1': the file already exists.").arg(Native(to)));
    QFile target(to);
    if (!target.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        Fail(QStringLiteral("Could not create '%1': %2").arg(Native(to), target.errorString()));
    bool ok = true;
    QString error;
    while (ok && !source.atEnd()) {
        const QByteArray block = source.read(1 << 20);
        if (block.isEmpty() && source.error() != QFileDevice::NoError) {
            ok = false;
            error = source.errorString();
        } else if (target.write(block) != block.size()) {
            ok = false;
            error = WriteFailure(target);
        }
    }
    if (ok && !target.flush()) {
        ok = false;
        error = WriteFailure(target);
    }
    if (ok && ::fsync(target.handle()) != 0) {
        ok = false;
        error = QString::fromLocal8Bit(std::strerror(errno));
    }
    target.close();
    if (!ok) {
        QFile::remove(to);
        Fail(QStringLiteral("Could not copy '%1' to '%2': %3").arg(Native(from), Native(to), error));
    }
}

void FileSteps::CopyDatabase(const QString &from, const QString &to)
{
    dao::Database::CopyDatabase(from, to);
}

void FileSteps::Rename(const QString &from, const QString &to)
{
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        Fail(QStringLiteral("Could not rename '%1' to '%2': %3")
                 .arg(Native(from), Native(to), QString::fromLocal8Bit(std::strerror(errno))));
    // The new name must outlive a power cut as well: the folder's entry is written out too.
    const int folder = ::open(QFile::encodeName(QFileInfo(to).absolutePath()).constData(), O_RDONLY | O_DIRECTORY);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}

void FileSteps::Compact(const QString &from, const QString &to)
{
    dao::Database::CompactDatabase(from, to);
}

FileSteps &Files() { return *Installed(); }

ScopedFileSteps::ScopedFileSteps(FileSteps &steps) : previous_(Installed()) { Installed() = &steps; }

ScopedFileSteps::~ScopedFileSteps() { Installed() = previous_; }

void BackUpFile(const QString &file, const QString &backup)
{
    const QString building = backup + QStringLiteral(".tmp");
    RemoveQuietly(building);
    try {
        Files().Copy(file, building);
        Files().Rename(building, backup);
    } catch (...) {
        RemoveQuietly(building);
        throw;
    }
}

void RemoveQuietly(const QString &path) noexcept
{
    mdlErrorHandling::BestEffort([&] {
        Files().Remove(path);
    });
}

} // namespace database
