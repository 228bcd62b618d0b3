#include "database/maintenance/CustomSystemsPlan.h"

#include "foundation/errors/AppError.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"

#include <limits>
#include <map>

namespace database {

const QString kCustomSystemsSql = QStringLiteral(
    "SELECT * FROM Systems WHERE SystemTypeID = 34 OR SystemTypeID = 35 ORDER BY SystemID");

namespace {

const QString kCustomType = QStringLiteral("SystemTypeID IN (34, 35)");
const QString kOtherType = QStringLiteral("(SystemTypeID IS NULL OR SystemTypeID NOT IN (34, 35))");

qint64 Count(dao::Database &db, const QString &sql, std::int32_t id)
{
    auto rs = db.OpenRecordset(sql, dao::RecordsetType::Snapshot, {id});
    return rs->Get(0).toLongLong();
}

std::optional<std::int32_t> IdOf(const dao::Value &value)
{
    return dao::IsNull(value) ? std::nullopt : std::optional<std::int32_t>(dao::ToLong(value));
}

// A system of another type, or curve points of a system the file does not list.
bool DeliveredSystemAt(dao::Database &next, std::int32_t id)
{
    if (Count(next, QStringLiteral("SELECT count(*) FROM Systems WHERE SystemID = ?"), id) > 0)
        return Count(next, QStringLiteral("SELECT count(*) FROM Systems WHERE SystemID = ? AND ") + kOtherType, id) > 0;
    for (const char *curves : {"ContinuousCurves", "PeakCurves", "AltTempCurves"}) {
        const QString table = QString::fromLatin1(curves);
        if (next.HasTable(table) &&
            Count(next, QStringLiteral("SELECT count(*) FROM %1 WHERE SystemID = ?").arg(table), id) > 0)
            return true;
    }
    return false;
}

// A motor or drive a system of another type names, or a row no custom system names.
bool DeliveredPartAt(dao::Database &next, const QString &table, const QString &key, const QString &systemsColumn,
                     std::int32_t id)
{
    const QString named = QStringLiteral("SELECT count(*) FROM Systems WHERE %1 = ? AND ").arg(systemsColumn);
    if (Count(next, named + kOtherType, id) > 0)
        return true;
    return Count(next, QStringLiteral("SELECT count(*) FROM %1 WHERE %2 = ?").arg(table, key), id) > 0 &&
           Count(next, named + kCustomType, id) == 0;
}

std::int32_t FreshId(dao::Database &next, const QString &table)
{
    const qint64 id = next.CounterGiven(table) + 1;
    if (id > std::numeric_limits<std::int32_t>::max())
        throw errors::AppError(ErrorNumbers::Overflow, QStringLiteral("Overflow"));
    next.CounterFloorRaise(table, id);
    return static_cast<std::int32_t>(id);
}

// One id of each row, however many custom systems share it.
class IdsOfPart {
public:
    IdsOfPart(dao::Database &next, const char *table, const char *key, const char *systemsColumn)
        : next_(next), table_(QString::fromLatin1(table)), key_(QString::fromLatin1(key)),
          systemsColumn_(QString::fromLatin1(systemsColumn))
    {}

    std::optional<std::int32_t> Of(const std::optional<std::int32_t> &id)
    {
        if (!id)
            return std::nullopt;
        auto [at, added] = taken_.try_emplace(*id, *id);
        if (added && DeliveredPartAt(next_, table_, key_, systemsColumn_, *id))
            at->second = FreshId(next_, table_);
        return at->second;
    }

private:
    dao::Database &next_;
    QString table_, key_, systemsColumn_;
    std::map<std::int32_t, std::int32_t> taken_;
};

} // namespace

std::vector<CarriedSystem> CustomSystemsPlan(dao::Database &current, dao::Database &next)
{
    IdsOfPart motors(next, "Motors", "lngMotorID", "MotorID");
    IdsOfPart amps(next, "Amps", "lngAmpID", "AmpID");
    std::vector<CarriedSystem> plan;
    auto custom = current.OpenRecordset(kCustomSystemsSql, dao::RecordsetType::Snapshot);
    for (; custom->RecordCount() > 0 && !custom->Eof(); custom->MoveNext()) {
        CarriedSystem system;
        system.id = dao::ToLong(custom->Get(QStringLiteral("SystemID")));
        system.name = custom->Get(QStringLiteral("SystemName")).toString();
        system.motor = IdOf(custom->Get(QStringLiteral("MotorID")));
        system.amp = IdOf(custom->Get(QStringLiteral("AmpID")));
        system.to.system = DeliveredSystemAt(next, system.id) ? FreshId(next, QStringLiteral("Systems")) : system.id;
        system.to.motor = motors.Of(system.motor);
        system.to.amp = amps.Of(system.amp);
        plan.push_back(system);
    }
    return plan;
}

} // namespace database
