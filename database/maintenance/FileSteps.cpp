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
#include <openssl/evp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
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

FileVersion VersionOf(const struct stat &st)
{
    return {quint64(st.st_dev), quint64(st.st_ino), qint64(st.st_size),
            qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec,
            qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec};
}

std::optional<FileVersion> VersionOf(const QFile &file)
{
    struct stat st {};
    if (::fstat(file.handle(), &st) != 0)
        return std::nullopt;
    return VersionOf(st);
}

// A file whose last change lies this far before a read began is told apart from any change made after it: file
// times advance in ticks of milliseconds.
constexpr qint64 kSettledNs = 2LL * 1000000000;

qint64 NowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void OpenToRead(QFile &source)
{
    if (!source.open(QIODevice::ReadOnly))
        Fail(QStringLiteral("Could not read '%1': %2").arg(Native(source.fileName()), source.errorString()));
}

QByteArray ReadAll(QFile &source)
{
    const QByteArray content = source.readAll();
    if (source.error() != QFileDevice::NoError)
        Fail(QStringLiteral("Could not read '%1': %2").arg(Native(source.fileName()), source.errorString()));
    return content;
}

} // namespace

std::optional<FileVersion> VersionRead(const std::optional<FileVersion> &before,
                                       const std::optional<FileVersion> &after, qint64 readFromNs)
{
    if (!before || after != before || readFromNs - before->changedNs <= kSettledNs)
        return std::nullopt;
    return after;
}

std::optional<FileVersion> FileVersionAt(const QString &path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return std::nullopt;
    return VersionOf(st);
}

QByteArray ContentDigest(const QByteArray &content)
{
    // SHA-256 through the crypto library, which uses the processor's own instructions for it where it has them
    // (Qt's portable code took sixteen times as long: seconds for a large catalog).
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(content.constData(), static_cast<size_t>(content.size()), digest, &size, EVP_sha256(), nullptr) != 1)
        throw errors::AppError(ErrorNumbers::OutOfMemory, QStringLiteral("The digest of a file could not be made."));
    return QByteArray(reinterpret_cast<const char *>(digest), static_cast<qsizetype>(size)).toHex();
}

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

// A copy of a database this process checked whole is not read whole again (dao::Database::CopyKeepingCheck).
void FileSteps::Copy(const QString &from, const QString &to)
{
    dao::Database::CopyKeepingCheck(from, to, [&] {
        QFile source(from);
        OpenToRead(source);
        files::WriteWholeFile(to, ReadAll(source), QStringLiteral("FileSteps::Copy"));
    });
}

CopiedFrom FileSteps::DigestedCopy(const QString &from, const QString &to)
{
    CopiedFrom copied;
    dao::Database::CopyKeepingCheck(from, to, [&] {
        QFile source(from);
        OpenToRead(source);
        const std::optional<FileVersion> before = VersionOf(source);
        const qint64 readFrom = NowNs();
        const QByteArray content = ReadAll(source);
        copied = {ContentDigest(content), VersionRead(before, VersionOf(source), readFrom)};
        files::WriteWholeFile(to, content, QStringLiteral("FileSteps::Copy"));
    });
    return copied;
}

void FileSteps::Write(const QString &path, const QByteArray &content)
{
    files::WriteWholeFile(path, content, QStringLiteral("FileSteps::Write"));
}

void FileSteps::CopyDatabase(const QString &from, const QString &to) { dao::Database::CopyDatabase(from, to); }

void FileSteps::Rename(const QString &from, const QString &to)
{
    // A database checked whole in this process is still the file it was under its new name.
    dao::Database::RenameKeepingCheck(from, to, [&] {
        if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0) {
            const int systemError = errno;
            Refused(to, systemError,
                    QStringLiteral("Could not rename '%1' to '%2': %3")
                        .arg(Native(from), Native(to), QString::fromLocal8Bit(std::strerror(systemError))));
        }
    });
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
