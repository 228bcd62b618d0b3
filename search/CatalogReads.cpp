#include "search/CatalogReads.h"

#include "foundation/errors/AppError.h"
#include "platform/dao/Database.h"
#include "platform/dao/PassingRead.h"
#include "platform/dao/PreparedStatement.h"
#include "platform/dao/Value.h"
#include "catalog/CurveRowUnit.h"
#include "search/RowSoundness.h"
#include "search/UnitCache.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace search {

namespace {

// A number column of the current row; Null gives `whenNull`. Values convert as a recordset field's do.
float SingleAt(const dao::PreparedStatement &row, int column, float whenNull)
{
    const std::optional<double> number = row.Number(column);
    return number ? dao::ToSingle(*number) : whenNull;
}

constexpr const char *kMotorColumns = "sngJm, sngResJ, sngBrakeJ, sngStSlFric, sngNMax, sngRatedPower, "
                                      "sngBrakeDerate100C, sngEncodDerate100C, sngBrakeEncodDerate100C, sngKt, sngRm, "
                                      "sngHeatF";
constexpr const char *kDriveColumns = "sngDc, sngDp, sngDpt";

// The motor figures of a row whose kMotorColumns start at `first`.
MotorFigures MotorAt(const dao::PreparedStatement &row, int first)
{
    MotorFigures m;
    m.rotorInertia = SingleAt(row, first, 0.0f);
    m.resolverInertia = SingleAt(row, first + 1, 0.0f);
    m.brakeInertia = SingleAt(row, first + 2, 0.0f);
    m.sealFriction = SingleAt(row, first + 3, 0.0f);
    m.maxSpeed = SingleAt(row, first + 4, 0.0f);
    m.ratedPower = SingleAt(row, first + 5, 0.0f);
    m.deratings = {SingleAt(row, first + 6, 0.0f), SingleAt(row, first + 7, 0.0f), SingleAt(row, first + 8, 0.0f)};
    m.torqueConstant = SingleAt(row, first + 9, 0.0f);
    m.resistance = SingleAt(row, first + 10, 0.0f);
    m.heatFactor = SingleAt(row, first + 11, 1.41f);
    return m;
}

// The current limits of a row whose kDriveColumns start at `first`.
DriveCurrentLimits DriveAt(const dao::PreparedStatement &row, int first)
{
    DriveCurrentLimits limits;
    limits.continuousCurrent = SingleAt(row, first, 0.0f);
    if (row.Number(first + 1))
        limits.peakCurrent = SingleAt(row, first + 1, 0.0f);
    if (row.Number(first + 2))
        limits.peakTime = SingleAt(row, first + 2, 0.0f);
    return limits;
}

// The row a key column finds with "column = id": the id it equals as a whole number; empty for a value no
// id finds (Null, a fraction, a text).
std::optional<std::int32_t> WholeNumberKey(const dao::PreparedStatement &row, int column)
{
    std::optional<double> id;
    try {
        id = row.Number(column);
    } catch (const errors::AppError &) {
        return std::nullopt;
    }
    if (!id || *id != std::floor(*id) || *id < std::numeric_limits<std::int32_t>::min() ||
        *id > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(*id);
}

// Values by key in key order, for look-ups a search makes nearly in key order (its candidates', and for
// each candidate its peak curve, then its continuous one): the entry last found and the one after it are tried
// first. A hash table's nodes lie scattered through memory, a cache miss at nearly every look-up of a search.
template <typename Key, typename Value>
class KeyOrdered {
public:
    using Entry = std::pair<Key, Value>;

    void Clear()
    {
        entries_.clear();
        last_ = 0;
    }
    // Entries added in any order and sorted by Order before the first Find; a key added twice keeps both.
    void Add(Key key, Value value) { entries_.emplace_back(key, std::move(value)); }
    void Order()
    {
        std::stable_sort(entries_.begin(), entries_.end(),
                         [](const Entry &a, const Entry &b) { return a.first < b.first; });
        last_ = 0;
    }
    // Drops every entry whose key `drop` names.
    template <typename Drop>
    void EraseIf(Drop drop)
    {
        std::erase_if(entries_, [&drop](const Entry &entry) { return drop(entry.first); });
        last_ = 0;
    }
    const std::vector<Entry> &Entries() const { return entries_; }

    // The value of `key`, or null.
    const Value *Find(Key key)
    {
        for (std::size_t at : {last_, last_ + 1})
            if (at < entries_.size() && entries_[at].first == key) {
                last_ = at;
                return &entries_[at].second;
            }
        const auto found = PlaceOf(key);
        if (found == entries_.end() || found->first != key)
            return nullptr;
        last_ = static_cast<std::size_t>(found - entries_.begin());
        return &found->second;
    }
    // `value` as the value of `key`, at its place in the order.
    void Put(Key key, Value value)
    {
        const auto at = PlaceOf(key);
        if (at != entries_.end() && at->first == key)
            at->second = std::move(value);
        else
            entries_.insert(at, {key, std::move(value)});
        last_ = 0;
    }

private:
    typename std::vector<Entry>::iterator PlaceOf(Key key)
    {
        return std::lower_bound(entries_.begin(), entries_.end(), key,
                                [](const Entry &entry, Key k) { return entry.first < k; });
    }

    std::vector<Entry> entries_;
    std::size_t last_ = 0;
};

// The figures of every row of a table by key, read whole in one statement the first time one is asked for
// and kept for the process while the table stays as it was (its version). A key met twice, or whose row does
// not convert, is left to be read by itself when asked for, so that it reads as before and an error is
// raised for that row's calculation alone.
template <typename Figures>
class KeptRows {
public:
    using FiguresAt = Figures (*)(const dao::PreparedStatement &, int);

    KeptRows(const char *table, const char *keyColumn, const char *columns, FiguresAt figuresAt)
        : table_(QString::fromLatin1(table)),
          all_(QStringLiteral("SELECT %1, %2 FROM %3").arg(QLatin1String(keyColumn), QLatin1String(columns), table_)),
          byKey_(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                     .arg(QLatin1String(columns), table_, QLatin1String(keyColumn))),
          figuresAt_(figuresAt)
    {}

    // Drops what was kept when the table may have changed since it was read: its version moved, or another
    // connection committed to the catalog (`otherCommits`, see CatalogReads::OtherCommits).
    void Check(dao::Database &catalog, std::int64_t otherCommits)
    {
        const quint64 tableVersion = catalog.TableVersion(table_);
        if (tableVersion == version_ && otherCommits_ == otherCommits)
            return;
        version_ = tableVersion;
        otherCommits_ = otherCommits;
        read_ = false;
        rows_.Clear();
        readAlone_.clear();
    }

    // The figures of the row whose key is `key`; empty when there is none. A table not kept yet is read
    // whole first when `reading` says so, else the row is read by itself; `byKey` keeps the statement that
    // reads a row by itself.
    std::optional<Figures> Find(dao::Database &catalog, CatalogReading reading,
                                std::unique_ptr<dao::PreparedStatement> &byKey, std::int32_t key)
    {
        if (!read_ && reading == CatalogReading::WholeTables)
            ReadWhole(catalog);
        if (read_) {
            if (const Figures *found = rows_.Find(key))
                return *found;
            if (!readAlone_.contains(key))
                return std::nullopt;
        }
        if (!byKey)
            byKey = std::make_unique<dao::PreparedStatement>(catalog, byKey_);
        byKey->Run({key});
        if (!byKey->Next())
            return std::nullopt;
        const Figures figures = figuresAt_(*byKey, 0);
        byKey->Finish();
        return figures;
    }

private:
    void ReadWhole(dao::Database &catalog)
    {
        const dao::PassingRead passing(catalog); // the figures are kept, not the pages
        dao::PreparedStatement all(catalog, all_);
        all.Run();
        while (all.Next()) {
            const std::optional<std::int32_t> key = WholeNumberKey(all, 0);
            if (!key || readAlone_.contains(*key))
                continue;
            try {
                rows_.Add(*key, figuresAt_(all, 1));
            } catch (const errors::AppError &) {
                readAlone_.insert(*key);
            }
        }
        rows_.Order();
        const auto &entries = rows_.Entries();
        for (std::size_t i = 1; i < entries.size(); ++i)
            if (entries[i].first == entries[i - 1].first)
                readAlone_.insert(entries[i].first);
        rows_.EraseIf([this](std::int32_t key) { return readAlone_.contains(key); });
        read_ = true;
    }

    QString table_;
    QString all_;
    QString byKey_;
    FiguresAt figuresAt_;
    quint64 version_ = 0;
    std::optional<std::int64_t> otherCommits_;
    bool read_ = false;
    KeyOrdered<std::int32_t, Figures> rows_; // each key once
    std::unordered_set<std::int32_t> readAlone_;
};

KeptRows<MotorFigures> &MotorsKept()
{
    static KeptRows<MotorFigures> kept("Motors", "lngMotorID", kMotorColumns, MotorAt);
    return kept;
}

KeptRows<DriveCurrentLimits> &DrivesKept()
{
    static KeptRows<DriveCurrentLimits> kept("Amps", "lngAmpID", kDriveColumns, DriveAt);
    return kept;
}

// One column of curve rows converted to the units asked for. The rows of a curve nearly always share their
// units, so the unit of the previous row and whether it converts one to one are remembered.
class CurveColumn {
public:
    CurveColumn(int valueColumn, int unitColumn, const QString &toUnits, const QString &table)
        : valueColumn_(valueColumn), unitColumn_(unitColumn), toUnits_(toUnits), table_(table)
    {}

    // The value of the row, a row of the system's curve.
    float Read(const dao::PreparedStatement &row, std::int32_t systemId)
    {
        const std::optional<double> number = row.Number(valueColumn_);
        if (!number)
            RaiseCurvePointWithoutValue(); // never a point at 0: it would read as a sound curve
        const QByteArrayView unitBytes = row.Utf8(unitColumn_);
        if (!known_ || unitBytes != QByteArrayView(unitBytes_) || unitBytes.isNull() != unitNull_) {
            known_ = false; // stays so when the new unit does not convert
            if (unitBytes.trimmed().isEmpty())
                catalog::RaiseCurvePointWithoutUnit(systemId, table_); // no unit to guess
            unitBytes_ = unitBytes.toByteArray();
            unitNull_ = unitBytes.isNull();
            unit_ = unitNull_ ? QString() : QString::fromUtf8(unitBytes);
            identity_ = IsOneToOne(unit_, toUnits_);
            known_ = true;
        }
        const float value = dao::ToSingle(*number);
        return identity_ ? value : Convert(value, unit_, toUnits_);
    }

private:
    int valueColumn_;
    int unitColumn_;
    QString toUnits_;
    QString table_;
    QByteArray unitBytes_;
    bool unitNull_ = true;
    QString unit_;
    bool known_ = false;
    bool identity_ = false;
};

// The converted curves of the catalog, valid for one state of the tables they come from and one pair of
// units. A curve table is read whole the first time one of its curves is asked for; the curves of a system
// whose rows do not convert are left to be read by themselves when asked for, so that the error is raised
// for that system's calculation alone. The points of every curve lie in one array, each curve's together.
struct KeptCurves {
    // Where a curve's points lie in `points`.
    struct Span {
        std::size_t begin = 0;
        std::size_t count = 0;
    };

    std::array<quint64, 4> versions{};
    std::optional<std::int64_t> otherCommits;
    QString speedUnits;
    QString valueUnits;
    std::array<bool, 2> tableRead{}; // by CurveTable
    std::vector<CurvePointValue> points;
    std::unordered_map<std::int64_t, Span> curves; // system id x 2 + table
    std::unordered_set<std::int64_t> readAlone;    // same keys

    void Clear()
    {
        tableRead = {};
        points.clear();
        curves.clear();
        readAlone.clear();
        Changed();
    }

    // After any change of `curves`.
    void Changed() { byKeyMade_ = false; }

    // The curve of `key`; none when the system has no rows in the table or they are read alone.
    const Span *Find(std::int64_t key)
    {
        if (!byKeyMade_) {
            byKey_.Clear();
            for (const auto &[k, span] : curves)
                byKey_.Add(k, span);
            byKey_.Order();
            byKeyMade_ = true;
        }
        return byKey_.Find(key);
    }

    SpeedCurve CurveAt(Span span) const
    {
        const auto first = points.begin() + static_cast<std::ptrdiff_t>(span.begin);
        return SpeedCurve(std::vector<CurvePointValue>(first, first + static_cast<std::ptrdiff_t>(span.count)));
    }

    // Keeps the points from `begin` to the end as the curve of `key`, after the points it already has.
    void KeepFrom(std::int64_t key, std::size_t begin)
    {
        if (begin == points.size())
            return;
        const auto [found, added] = curves.try_emplace(key, Span{begin, points.size() - begin});
        if (added) {
            if (byKeyMade_)
                byKey_.Put(key, found->second);
            return;
        }
        // Rows of the system met before: its curve moves to the end, the earlier points first.
        std::vector<CurvePointValue> merged = CurveAt(found->second).Points();
        merged.insert(merged.end(), points.begin() + static_cast<std::ptrdiff_t>(begin), points.end());
        points.resize(begin);
        points.insert(points.end(), merged.begin(), merged.end());
        found->second = {begin, merged.size()};
        if (byKeyMade_)
            byKey_.Put(key, found->second);
    }

private:
    // The curves in key order for Find, made again after a change of `curves`; a curve kept after it was
    // made (one read by itself) is put in its place.
    KeyOrdered<std::int64_t, Span> byKey_;
    bool byKeyMade_ = false;
};

KeptCurves &CurvesKept()
{
    static KeptCurves kept;
    return kept;
}

std::uint64_t &CurveTablesReadWhole()
{
    static std::uint64_t reads = 0;
    return reads;
}

std::int64_t KeptKey(CurveTable table, std::int32_t systemId)
{
    return static_cast<std::int64_t>(systemId) * 2 + (table == CurveTable::Peak ? 0 : 1);
}

} // namespace

CatalogReads::CatalogReads(dao::Database &catalog, CatalogReading reading) : catalog_(catalog), reading_(reading) {}

CatalogReads::~CatalogReads() = default;

dao::PreparedStatement &CatalogReads::Prepared(std::unique_ptr<dao::PreparedStatement> &statement, const QString &sql)
{
    if (!statement)
        statement = std::make_unique<dao::PreparedStatement>(catalog_, sql);
    return *statement;
}

std::int64_t CatalogReads::OtherCommits()
{
    if (!otherCommits_) {
        dao::PreparedStatement version(catalog_, QStringLiteral("PRAGMA data_version"));
        version.Run();
        otherCommits_ = version.Next() ? version.Get(0).toLongLong() : -1;
        version.Finish();
    }
    return *otherCommits_;
}

std::optional<MotorFigures> CatalogReads::Motor(std::int32_t motorId)
{
    KeptRows<MotorFigures> &kept = MotorsKept();
    if (!keptMotorsChecked_) {
        kept.Check(catalog_, OtherCommits());
        keptMotorsChecked_ = true;
    }
    return kept.Find(catalog_, reading_, motor_, motorId);
}

std::optional<DriveCurrentLimits> CatalogReads::Drive(std::int32_t ampId)
{
    KeptRows<DriveCurrentLimits> &kept = DrivesKept();
    if (!keptDrivesChecked_) {
        kept.Check(catalog_, OtherCommits());
        keptDrivesChecked_ = true;
    }
    return kept.Find(catalog_, reading_, drive_, ampId);
}

SpeedCurve CatalogReads::Curve(CurveTable table, std::int32_t systemId, const QString &speedUnits,
                               const QString &valueUnits)
{
    KeptCurves &kept = CurvesKept();
    if (!keptCurvesChecked_) {
        const std::array<quint64, 4> versions = {catalog_.TableVersion(QStringLiteral("PeakCurves")),
                                                 catalog_.TableVersion(QStringLiteral("ContinuousCurves")),
                                                 catalog_.TableVersion(QStringLiteral("UnitTypes")),
                                                 catalog_.TableVersion(QStringLiteral("Conversions"))};
        const std::int64_t otherCommits = OtherCommits();
        if (versions != kept.versions || otherCommits != kept.otherCommits) {
            kept.Clear();
            kept.versions = versions;
            kept.otherCommits = otherCommits;
        }
        keptCurvesChecked_ = true;
    }
    const int tableIndex = table == CurveTable::Peak ? 0 : 1;
    const bool keptInTheseUnits = kept.tableRead[tableIndex] && speedUnits == kept.speedUnits &&
                                  valueUnits == kept.valueUnits;
    if (!keptInTheseUnits && reading_ == CatalogReading::ByKey)
        return ReadCurve(table, systemId, speedUnits, valueUnits); // what is kept stays for the next search
    if (speedUnits != kept.speedUnits || valueUnits != kept.valueUnits) {
        kept.Clear();
        kept.speedUnits = speedUnits;
        kept.valueUnits = valueUnits;
    }
    if (!kept.tableRead[tableIndex]) {
        kept.Changed();
        ReadWholeTable(table, speedUnits, valueUnits);
        kept.tableRead[tableIndex] = true;
    }
    const std::int64_t key = KeptKey(table, systemId);
    if (const KeptCurves::Span *found = kept.Find(key))
        return kept.CurveAt(*found);
    if (!kept.readAlone.contains(key))
        return SpeedCurve(); // the system has no rows in the table
    SpeedCurve curve = ReadCurve(table, systemId, speedUnits, valueUnits);
    kept.readAlone.erase(key);
    const std::size_t begin = kept.points.size();
    kept.points.insert(kept.points.end(), curve.Points().begin(), curve.Points().end());
    kept.KeepFrom(key, begin);
    return curve;
}

namespace {

// Room for the points of both curve tables, taken once before the first is read: growing the array row by
// row would copy it and touch fresh memory at every doubling. A table holds at most as many rows as its
// highest row id; ids far beyond any real catalog (rows written with ids of their own) reserve nothing.
void ReservePoints(dao::Database &catalog, std::vector<CurvePointValue> &points)
{
    if (points.capacity() > 0)
        return;
    dao::PreparedStatement highest(catalog, QStringLiteral("SELECT (SELECT max(rowid) FROM PeakCurves), "
                                                           "(SELECT max(rowid) FROM ContinuousCurves)"));
    highest.Run();
    if (!highest.Next())
        return;
    constexpr double kMostReserved = 1 << 24;
    const double rows = highest.Number(0).value_or(0.0) + highest.Number(1).value_or(0.0);
    if (rows > 0 && rows <= kMostReserved)
        points.reserve(static_cast<std::size_t>(rows));
}

} // namespace

std::uint64_t CatalogReads::CurveTableReads() { return CurveTablesReadWhole(); }

void CatalogReads::ReadWholeTable(CurveTable table, const QString &speedUnits, const QString &valueUnits)
{
    ++CurveTablesReadWhole();
    KeptCurves &kept = CurvesKept();
    ReservePoints(catalog_, kept.points);
    const dao::PassingRead passing(catalog_); // the converted points are kept, not the pages
    // The rows in table order, which is each system's order in the "SystemID" index (key, then row).
    dao::PreparedStatement rows(
        catalog_, table == CurveTable::Peak
                      ? QStringLiteral("SELECT SystemID, sngSpeed, sngSpeedUnits, sngTorque, sngTorqueUnits "
                                       "FROM PeakCurves ORDER BY rowid")
                      : QStringLiteral("SELECT SystemID, sngSpeed, sngSpeedUnits, sngTorque, sngTorqueUnits "
                                       "FROM ContinuousCurves ORDER BY rowid"));
    rows.Run();
    const QString tableName = table == CurveTable::Peak ? QStringLiteral("PeakCurves")
                                                        : QStringLiteral("ContinuousCurves");
    CurveColumn speed(1, 2, speedUnits, tableName);
    CurveColumn value(3, 4, valueUnits, tableName);
    std::optional<std::int64_t> key; // of the rows being read
    std::size_t begin = 0;           // where their points start
    bool alone = false;
    while (rows.Next()) {
        const std::optional<std::int32_t> systemId = WholeNumberKey(rows, 0);
        if (!systemId)
            continue;
        if (const std::int64_t rowKey = KeptKey(table, *systemId); rowKey != key) {
            if (key && !alone)
                kept.KeepFrom(*key, begin);
            key = rowKey;
            begin = kept.points.size();
            alone = kept.readAlone.contains(rowKey);
        }
        if (alone)
            continue;
        try {
            const float s = speed.Read(rows, *systemId);
            kept.points.push_back({s, value.Read(rows, *systemId)});
        } catch (const errors::AppError &) {
            kept.points.resize(begin);
            kept.curves.erase(*key);
            kept.Changed();
            kept.readAlone.insert(*key);
            alone = true;
        }
    }
    if (key && !alone)
        kept.KeepFrom(*key, begin);
}

SpeedCurve CatalogReads::ReadCurve(CurveTable table, std::int32_t systemId, const QString &speedUnits,
                                   const QString &valueUnits)
{
    dao::PreparedStatement &rows =
        table == CurveTable::Peak
            ? Prepared(peak_,
                       QStringLiteral("SELECT sngSpeed, sngSpeedUnits, sngTorque, sngTorqueUnits FROM PeakCurves "
                                      "WHERE SystemID = ? ORDER BY rowid"))
            : Prepared(continuous_, QStringLiteral("SELECT sngSpeed, sngSpeedUnits, sngTorque, sngTorqueUnits "
                                                   "FROM ContinuousCurves WHERE SystemID = ? ORDER BY rowid"));
    rows.Run({systemId});
    const QString tableName = table == CurveTable::Peak ? QStringLiteral("PeakCurves")
                                                        : QStringLiteral("ContinuousCurves");
    CurveColumn speed(0, 1, speedUnits, tableName);
    CurveColumn value(2, 3, valueUnits, tableName);
    SpeedCurve curve;
    while (rows.Next()) {
        const float s = speed.Read(rows, systemId);
        curve.Add(s, value.Read(rows, systemId));
    }
    return curve;
}

} // namespace search
