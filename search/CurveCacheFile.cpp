#include "search/CurveCacheFile.h"

#include "foundation/errors/AppError.h"
#include "platform/dao/Database.h"
#include "platform/dao/PreparedStatement.h"
#include "platform/dao/Transaction.h"
#include "database/maintenance/CurveStamp.h"

#include <QFile>
#include <QSaveFile>

#include <fcntl.h>
#include <sys/stat.h>

#include <array>
#include <cstring>
#include <optional>

namespace search {

namespace {

constexpr char kMagic[8] = {'Q', 'V', 'C', 'U', 'R', 'V', 'E', 'S'};
// Raised whenever the conversion of a point, the layout of the file or what it is keyed on changes.
constexpr std::uint32_t kFormat = 2;

const char *const kStampTable = database::kCurveStampTable;
const char *const kWatchedTables[] = {"PeakCurves", "ContinuousCurves", "UnitTypes", "Conversions"};
const char *const kOperations[] = {"INSERT", "UPDATE", "DELETE"};

QString TriggerName(const char *table, const char *operation)
{
    return QLatin1String(database::kCurveStampTriggerPrefix) + QLatin1String(table) + QLatin1Char('_') +
           QString::fromLatin1(operation).toLower();
}

// The stamp's triggers in sqlite_schema, with their statements.
QString TriggersQuery(const char *columns)
{
    return QStringLiteral("SELECT %1 FROM sqlite_schema WHERE type = 'trigger' AND name LIKE '%2' ESCAPE '\\'")
        .arg(QLatin1String(columns), QLatin1String(database::kCurveStampTriggerPattern));
}

// The statement as the catalog stores it in sqlite_schema.
QString TriggerSql(const char *table, const char *operation)
{
    return QStringLiteral("CREATE TRIGGER %1 AFTER %2 ON \"%3\" BEGIN UPDATE %4 SET stamp = random(); END")
        .arg(TriggerName(table, operation), QLatin1String(operation), QLatin1String(table), QLatin1String(kStampTable));
}

// Every trigger is there as written here and the stamp table has its one row.
std::optional<std::int64_t> SoundStamp(dao::Database &catalog)
{
    if (!database::CurveStampTableExists(catalog))
        return std::nullopt; // its triggers, if any, are put in anew with it
    dao::PreparedStatement triggers(catalog, TriggersQuery("name, sql"));
    triggers.Run();
    int found = 0;
    while (triggers.Next()) {
        bool known = false;
        for (const char *table : kWatchedTables)
            for (const char *operation : kOperations)
                known = known || (QString::fromUtf8(triggers.Utf8(0)) == TriggerName(table, operation) &&
                                  QString::fromUtf8(triggers.Utf8(1)) == TriggerSql(table, operation));
        if (!known)
            return std::nullopt;
        ++found;
    }
    if (found != static_cast<int>(std::size(kWatchedTables) * std::size(kOperations)))
        return std::nullopt;
    dao::PreparedStatement stamp(
        catalog, QStringLiteral("SELECT stamp, (SELECT count(*) FROM %1) FROM %1").arg(QLatin1String(kStampTable)));
    stamp.Run();
    if (!stamp.Next() || stamp.Get(1).toLongLong() != 1 || dao::IsNull(stamp.Get(0)))
        return std::nullopt;
    const std::int64_t value = stamp.Get(0).toLongLong();
    stamp.Finish();
    return value;
}

// Puts the stamp and its triggers into the catalog, a new stamp whatever was there.
void InstallStamp(dao::Database &catalog)
{
    dao::Transaction transaction(catalog);
    dao::PreparedStatement existing(catalog, TriggersQuery("name"));
    existing.Run();
    QStringList names;
    while (existing.Next())
        names << QString::fromUtf8(existing.Utf8(0));
    for (const QString &name : names)
        catalog.Execute(QStringLiteral("DROP TRIGGER \"%1\"").arg(name));
    catalog.Execute(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (stamp INTEGER)").arg(QLatin1String(kStampTable)));
    catalog.Execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(kStampTable)));
    catalog.Execute(QStringLiteral("INSERT INTO %1 (stamp) VALUES (random())").arg(QLatin1String(kStampTable)));
    for (const char *table : kWatchedTables)
        for (const char *operation : kOperations)
            catalog.Execute(TriggerSql(table, operation));
    transaction.Commit();
}

// The catalog's stamp, put in when it is missing; empty when it can neither be read nor put in.
std::optional<std::int64_t> Stamp(dao::Database &catalog)
{
    try {
        if (const std::optional<std::int64_t> stamp = SoundStamp(catalog))
            return stamp;
        if (catalog.IsReadOnly())
            return std::nullopt;
        InstallStamp(catalog);
        return SoundStamp(catalog);
    } catch (const errors::AppError &) {
        return std::nullopt;
    }
}

// FNV-1a over 64-bit words.
void Mix(std::uint64_t &hash, std::uint64_t word)
{
    for (int i = 0; i < 8; ++i) {
        hash ^= (word >> (8 * i)) & 0xffU;
        hash *= 0x100000001b3ULL;
    }
}

// The file's device, inode and time of birth (0 where the file system keeps none).
std::optional<std::array<std::uint64_t, 3>> FileIdentity(const QString &path)
{
    struct statx st {};
    const QByteArray name = QFile::encodeName(path);
    if (::statx(AT_FDCWD, name.constData(), 0, STATX_INO | STATX_BTIME, &st) != 0 || !(st.stx_mask & STATX_INO))
        return std::nullopt;
    const std::uint64_t born = (st.stx_mask & STATX_BTIME)
                                   ? static_cast<std::uint64_t>(st.stx_btime.tv_sec) * 1000000000ULL +
                                         st.stx_btime.tv_nsec
                                   : 0;
    return std::array<std::uint64_t, 3>{static_cast<std::uint64_t>(st.stx_dev_major) << 32 | st.stx_dev_minor,
                                        st.stx_ino, born};
}

// What a copy of the catalog, a dump of it rebuilt into a new file, or a tool that added curve or unit rows
// while the triggers were away cannot carry over unchanged, though the stamp's row goes along: the catalog
// file's own identity and the highest rowid of every watched table. (A count of the rows would also catch a
// row removed from the middle, but counting the curve tables' 430,000 rows takes 30-45 ms, a fifth of the
// first search it is to spare.) Empty when it cannot be read.
std::optional<std::uint64_t> CatalogSummary(dao::Database &catalog)
{
    const std::optional<std::array<std::uint64_t, 3>> identity = FileIdentity(catalog.Name());
    if (!identity)
        return std::nullopt;
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const std::uint64_t word : *identity)
        Mix(hash, word);
    for (const char *table : kWatchedTables) {
        dao::PreparedStatement rows(catalog, QStringLiteral("SELECT max(rowid) FROM \"%1\"").arg(QLatin1String(table)));
        rows.Run();
        if (!rows.Next())
            return std::nullopt;
        Mix(hash, dao::IsNull(rows.Get(0)) ? ~0ULL : static_cast<std::uint64_t>(rows.Get(0).toLongLong()));
    }
    return hash;
}

QString CacheFileName(const dao::Database &catalog) { return catalog.Name() + QStringLiteral(".curves"); }

// What a file is kept under: the catalog's stamp and its summary, both as they were before the tables were read.
struct CacheKey {
    std::int64_t stamp = 0;
    std::uint64_t summary = 0;
    friend bool operator==(const CacheKey &, const CacheKey &) = default;
};

// The catalog's key, its stamp put in when it is missing; empty when either part cannot be read.
std::optional<CacheKey> KeyOf(dao::Database &catalog)
{
    const std::optional<std::int64_t> stamp = Stamp(catalog);
    if (!stamp)
        return std::nullopt;
    try {
        if (const std::optional<std::uint64_t> summary = CatalogSummary(catalog))
            return CacheKey{*stamp, *summary};
    } catch (const errors::AppError &) {
    }
    return std::nullopt;
}

// The key LoadCachedCurves read last, by catalog file.
struct StampRead {
    QString catalog;
    std::optional<CacheKey> key;
};

StampRead &LastStampRead()
{
    static StampRead read;
    return read;
}

struct Header {
    char magic[8];
    std::uint32_t format;
    std::uint32_t unitBytes; // both unit codes in UTF-8, each ended by a 0
    std::int64_t stamp;
    std::uint64_t summary;
    std::uint64_t points;
    std::uint64_t curves;
    std::uint64_t readAlone;
    std::uint64_t checksum; // of everything after the header
};

struct CurveEntry {
    std::int64_t key;
    std::uint64_t begin;
    std::uint64_t count;
};

QByteArray UnitBytes(const QString &speedUnits, const QString &valueUnits)
{
    return speedUnits.toUtf8() + '\0' + valueUnits.toUtf8() + '\0';
}

std::uint64_t Checksum(const char *data, std::size_t bytes)
{
    std::uint64_t sum = 0x9e3779b97f4a7c15ULL;
    std::size_t i = 0;
    for (; i + 8 <= bytes; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, data + i, 8);
        sum = (sum ^ word) * 0x100000001b3ULL;
    }
    for (; i < bytes; ++i)
        sum = (sum ^ static_cast<unsigned char>(data[i])) * 0x100000001b3ULL;
    return sum;
}

bool ReadFile(const QString &path, const CacheKey &key, const QByteArray &units, const CurveCacheContent &content)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    Header header{};
    if (file.read(reinterpret_cast<char *>(&header), sizeof header) != static_cast<qint64>(sizeof header) ||
        std::memcmp(header.magic, kMagic, sizeof kMagic) != 0 || header.format != kFormat ||
        header.stamp != key.stamp || header.summary != key.summary ||
        header.unitBytes != static_cast<std::uint32_t>(units.size()))
        return false;
    const std::uint64_t body = file.size() - static_cast<qint64>(sizeof header);
    const std::uint64_t most = body; // every count is bounded by the bytes there are
    if (header.points > most || header.curves > most || header.readAlone > most ||
        units.size() + header.points * sizeof(CurvePointValue) + header.curves * sizeof(CurveEntry) +
                header.readAlone * sizeof(std::int64_t) !=
            body)
        return false;
    QByteArray rest(static_cast<qsizetype>(body) - units.size() - header.points * sizeof(CurvePointValue),
                    Qt::Uninitialized);
    QByteArray unitsRead(units.size(), Qt::Uninitialized);
    std::vector<CurvePointValue> points(header.points);
    const qint64 pointBytes = static_cast<qint64>(header.points * sizeof(CurvePointValue));
    if (file.read(unitsRead.data(), unitsRead.size()) != unitsRead.size() || unitsRead != units ||
        file.read(reinterpret_cast<char *>(points.data()), pointBytes) != pointBytes ||
        file.read(rest.data(), rest.size()) != rest.size())
        return false;
    std::uint64_t sum = Checksum(unitsRead.constData(), static_cast<std::size_t>(unitsRead.size()));
    sum ^= Checksum(reinterpret_cast<const char *>(points.data()), static_cast<std::size_t>(pointBytes));
    sum ^= Checksum(rest.constData(), static_cast<std::size_t>(rest.size()));
    if (sum != header.checksum)
        return false;

    std::unordered_map<std::int64_t, CurveSpan> curves;
    curves.reserve(header.curves);
    const char *at = rest.constData();
    for (std::uint64_t i = 0; i < header.curves; ++i, at += sizeof(CurveEntry)) {
        CurveEntry entry;
        std::memcpy(&entry, at, sizeof entry);
        if (entry.begin > header.points || entry.count > header.points - entry.begin ||
            !curves.try_emplace(entry.key, CurveSpan{entry.begin, entry.count}).second)
            return false;
    }
    std::unordered_set<std::int64_t> readAlone;
    for (std::uint64_t i = 0; i < header.readAlone; ++i, at += sizeof(std::int64_t)) {
        std::int64_t key;
        std::memcpy(&key, at, sizeof key);
        readAlone.insert(key);
    }
    content.points = std::move(points);
    content.curves = std::move(curves);
    content.readAlone = std::move(readAlone);
    return true;
}

void WriteFile(const QString &path, const CacheKey &key, const QByteArray &units, const CurveCacheContent &content)
{
    QByteArray rest;
    rest.reserve(static_cast<qsizetype>(content.curves.size() * sizeof(CurveEntry) +
                                        content.readAlone.size() * sizeof(std::int64_t)));
    for (const auto &[key, span] : content.curves) {
        const CurveEntry entry{key, span.begin, span.count};
        rest.append(reinterpret_cast<const char *>(&entry), sizeof entry);
    }
    for (const std::int64_t key : content.readAlone)
        rest.append(reinterpret_cast<const char *>(&key), sizeof key);
    const auto *points = reinterpret_cast<const char *>(content.points.data());
    const std::size_t pointBytes = content.points.size() * sizeof(CurvePointValue);

    Header header{};
    std::memcpy(header.magic, kMagic, sizeof kMagic);
    header.format = kFormat;
    header.unitBytes = static_cast<std::uint32_t>(units.size());
    header.stamp = key.stamp;
    header.summary = key.summary;
    header.points = content.points.size();
    header.curves = content.curves.size();
    header.readAlone = content.readAlone.size();
    header.checksum = Checksum(units.constData(), static_cast<std::size_t>(units.size())) ^
                      Checksum(points, pointBytes) ^ Checksum(rest.constData(), static_cast<std::size_t>(rest.size()));

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(reinterpret_cast<const char *>(&header), sizeof header);
    file.write(units);
    file.write(points, static_cast<qint64>(pointBytes));
    file.write(rest);
    file.commit(); // a failed write leaves the file that was there
}

} // namespace

bool LoadCachedCurves(dao::Database &catalog, const QString &speedUnits, const QString &valueUnits,
                      const CurveCacheContent &content)
{
    StampRead &read = LastStampRead();
    read = {catalog.Name(), KeyOf(catalog)};
    if (!read.key)
        return false;
    return ReadFile(CacheFileName(catalog), *read.key, UnitBytes(speedUnits, valueUnits), content);
}

void SaveCachedCurves(dao::Database &catalog, const QString &speedUnits, const QString &valueUnits,
                      const CurveCacheContent &content)
{
    StampRead &read = LastStampRead();
    if (!read.key || read.catalog != catalog.Name())
        return;
    const CacheKey key = *read.key;
    read.key.reset(); // one file for one reading of the tables
    try {
        if (SoundStamp(catalog) != key.stamp || CatalogSummary(catalog) != key.summary)
            return;
    } catch (const errors::AppError &) {
        return;
    }
    WriteFile(CacheFileName(catalog), key, UnitBytes(speedUnits, valueUnits), content);
}

} // namespace search
