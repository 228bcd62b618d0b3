#include "database/maintenance/FileSteps.h"

#include "foundation/errors/AppError.h"
#include "foundation/errors/BestEffort.h"
#include "foundation/files/RefusedWrite.h"
#include "foundation/files/WholeFile.h"
#include "platform/dao/Database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace database {
namespace {

FileSteps *&Installed()
{
    static FileSteps real;
    static FileSteps *current = &real;
    return current;
}

QString Native(const QString &path) { return QDir::toNativeSeparators(path); }

[[noreturn]] void Fail(const QString &what) { throw errors::AppError(ErrorNumbers::PathFileAccess, what); }

// A change of the folder that the file system refused (errno of the failed call): why, judged where every
// refused write is judged.
[[noreturn]] void Refused(const QString &path, int systemError, const QString &what)
{
    throw files::RefusedWriteError(files::RefusalAt(path, systemError), what);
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
    if (::unlink(QFile::encodeName(path).constData()) != 0) {
        const int systemError = errno;
        Refused(path, systemError,
                QStringLiteral("Could not delete '%1': %2")
                    .arg(Native(path), QString::fromLocal8Bit(std::strerror(systemError))));
    }
}

void FileSteps::Copy(const QString &from, const QString &to)
{
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly))
        Fail(QStringLiteral("Could not read '%1': %2").arg(Native(from), source.errorString()));
    const QByteArray content = source.readAll();
    if (source.error() != QFileDevice::NoError)
        Fail(QStringLiteral("Could not read '%1': %2").arg(Native(from), source.errorString()));
    files::WriteWholeFile(to, content, QStringLiteral("FileSteps::Copy"));
}

void FileSteps::Write(const QString &path, const QByteArray &content)
{
    files::WriteWholeFile(path, content, QStringLiteral("FileSteps::Write"));
}

void FileSteps::CopyDatabase(const QString &from, const QString &to) { dao::Database::CopyDatabase(from, to); }

void FileSteps::Rename(const QString &from, const QString &to)
{
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0) {
        const int systemError = errno;
        Refused(to, systemError,
                QStringLiteral("Could not rename '%1' to '%2': %3")
                    .arg(Native(from), Native(to), QString::fromLocal8Bit(std::strerror(systemError))));
    }
    // The new name must outlive a power cut as well: the folder's entry is written out too.
    const int folder = ::open(QFile::encodeName(QFileInfo(to).absolutePath()).constData(), O_RDONLY | O_DIRECTORY);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}

void FileSteps::Compact(const QString &from, const QString &to) { dao::Database::CompactDatabase(from, to); }

FileSteps &Files() { return *Installed(); }

ScopedFileSteps::ScopedFileSteps(FileSteps &steps) : previous_(Installed()) { Installed() = &steps; }

ScopedFileSteps::~ScopedFileSteps() { Installed() = previous_; }

void BackUpFile(const QString &file, const QString &backup) { Files().Copy(file, backup); }

void RemoveQuietly(const QString &path) noexcept
{
    errors::BestEffort([&] { Files().Remove(path); });
}

} // namespace database
