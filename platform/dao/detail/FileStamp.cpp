/*
 * Takes a database file's stamp from the file system and its header, and keeps stamps and
 * structure marks as small text records in one folder. A record is named by a digest of the file's
 * path and repeats the path inside. Reading one parses it, builds the text again from what was
 * parsed and compares the two, so a damaged or foreign record counts as none. KeepStampsIn must
 * name the folder first; until then nothing is written or found.
 */
#include "platform/dao/detail/FileStamp.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dao::detail {
namespace {

constexpr QByteArrayView kRecordHeader = "quarveltonix whole-file check 1";
constexpr QByteArrayView kMarkHeader = "quarveltonix structure mark 1";
constexpr qint64 kMaxRecordSize = 8192;

// One folder for the whole process; as a local static it is constructed at the first call,
// whatever the order in which other statics start.
QString &RecordFolder()
{
    static QString folder;
    return folder;
}

// The record of a file by a digest of its path; empty while no folder is named.
QString RecordPath(const QString &path, QLatin1StringView kind = QLatin1StringView(".checked"))
{
    if (RecordFolder().isEmpty())
        return QString();
    // 24 hex digits are 96 bits of the digest. Should two paths still share a name, the path
    // written inside the record tells them apart.
    const QByteArray digest = QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha1).toHex().left(24);
    return RecordFolder() + QLatin1Char('/') + QString::fromLatin1(digest) + kind;
}

// Replaces the record whole; a folder that cannot be written keeps nothing.
void RecordWrite(const QString &recordPath, const QByteArray &text)
{
    if (recordPath.isEmpty() || !QDir().mkpath(RecordFolder()))
        return;
    // QSaveFile writes to a temporary file and renames it at commit, so a reader meets the old
    // record or the new one, not half of one.
    QSaveFile record(recordPath);
    if (!record.open(QIODevice::WriteOnly))
        return;
    record.write(text);
    record.commit();
}

QByteArray MarkText(const QString &path, const QByteArray &mark)
{
    return kMarkHeader.toByteArray() + '\n' + path.toUtf8() + '\n' + mark.toHex() + '\n';
}

constexpr QLatin1StringView kMarkKind(".structure");

QByteArray RecordText(const QString &path, const FileStamp &s)
{
    QByteArray text = kRecordHeader.toByteArray() + '\n' + path.toUtf8() + '\n';
    // The order here is the order KeptStampOf reads back; the two must change together, and the
    // header text with them.
    for (const qint64 field :
         {qint64(s.device), qint64(s.inode), s.size, s.modifiedNs, s.changedNs, qint64(s.changeCounter)})
        text += QByteArray::number(field) + '\n';
    return text;
}

} // namespace

std::optional<FileStamp> StampOf(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat st {};
    unsigned char counter[4] = {};
    constexpr off_t kChangeCounterAt = 24;
    // Both reads use one descriptor, so they describe the same file even if the path is replaced
    // meanwhile. A file shorter than 28 bytes has no whole counter and gives no stamp.
    const bool read = ::fstat(fd, &st) == 0 && ::pread(fd, counter, sizeof counter, kChangeCounterAt) == sizeof counter;
    ::close(fd);
    if (!read)
        return std::nullopt;
    constexpr qint64 ns = 1000000000;
    // SQLite stores the counter with its highest byte first: bytes 0, 0, 1, 2 give 258.
    return FileStamp{quint64(st.st_dev),
                     quint64(st.st_ino),
                     qint64(st.st_size),
                     qint64(st.st_mtim.tv_sec) * ns + st.st_mtim.tv_nsec,
                     qint64(st.st_ctim.tv_sec) * ns + st.st_ctim.tv_nsec,
                     quint32(counter[0]) << 24 | quint32(counter[1]) << 16 | quint32(counter[2]) << 8 | counter[3]};
}

std::optional<FileIdentity> IdentityAt(const QString &path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return std::nullopt;
    constexpr qint64 ns = 1000000000;
    return FileIdentity{quint64(st.st_dev), quint64(st.st_ino), qint64(st.st_size),
                        qint64(st.st_mtim.tv_sec) * ns + st.st_mtim.tv_nsec,
                        qint64(st.st_ctim.tv_sec) * ns + st.st_ctim.tv_nsec};
}

void KeepStampsIn(const QString &folder) { RecordFolder() = folder; }

std::optional<FileStamp> KeptStampOf(const QString &path)
{
    const QString recordPath = RecordPath(path);
    if (recordPath.isEmpty())
        return std::nullopt;
    QFile record(recordPath);
    if (!record.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QList<QByteArray> lines = record.read(kMaxRecordSize).split('\n');
    // Nine pieces: the header, the path, six numbers and the empty piece after the last line
    // break. A record cut short has another count or a last piece that is not empty.
    if (lines.size() != 9 || lines.at(0) != kRecordHeader || !lines.at(8).isEmpty())
        return std::nullopt;
    qint64 fields[6] = {};
    for (int i = 0; i < 6; ++i) {
        bool ok = false;
        fields[i] = lines.at(i + 2).toLongLong(&ok);
        if (!ok)
            return std::nullopt;
    }
    const FileStamp stamp{quint64(fields[0]), quint64(fields[1]), fields[2], fields[3], fields[4], quint32(fields[5])};
    // A record of another file, or one that does not read back as written (cut off, edited), is not one.
    if (RecordText(path, stamp) != lines.join('\n'))
        return std::nullopt;
    return stamp;
}

void KeepStamp(const QString &path, const FileStamp &stamp) { RecordWrite(RecordPath(path), RecordText(path, stamp)); }

QByteArray KeptStructureMarkOf(const QString &path)
{
    const QString recordPath = RecordPath(path, kMarkKind);
    if (recordPath.isEmpty())
        return {};
    QFile record(recordPath);
    if (!record.open(QIODevice::ReadOnly))
        return {};
    const QByteArray text = record.read(kMaxRecordSize);
    const QList<QByteArray> lines = text.split('\n');
    // Header, path, mark and the empty piece after the last line break.
    if (lines.size() != 4)
        return {};
    // fromHex passes over characters that are not hex digits, so an altered mark may still decode;
    // the comparison with the rebuilt text refuses it.
    const QByteArray mark = QByteArray::fromHex(lines.at(2));
    // A record of another file, or one that does not read back as written (cut off, edited), is not one.
    if (mark.isEmpty() || MarkText(path, mark) != text)
        return {};
    return mark;
}

void KeepStructureMark(const QString &path, const QByteArray &mark)
{
    RecordWrite(RecordPath(path, kMarkKind), MarkText(path, mark));
}

} // namespace dao::detail
