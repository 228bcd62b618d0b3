/*
 * Works out under which ids the user's own systems, with their motors and drives, can be carried
 * from the current catalog into the next one. It lists those systems, finds the rows of the next
 * catalog that are already theirs, takes these out, and only then picks ids against what remains.
 * An id is kept where it is free and otherwise replaced by a fresh one from the table's counter.
 * The next catalog is changed on the way, by the deletions and the raised counters, while the
 * carried rows themselves are not written here; the returned plan holds the old and new ids.
 */
#include "database/maintenance/CustomSystemsPlan.h"

#include "foundation/errors/AppError.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "database/maintenance/SystemOrigins.h"
#include "database/maintenance/UnmarkedOwnRows.h"

#include <limits>
#include <map>
#include <set>

namespace database {

const QString kCustomTypes = QStringLiteral("SystemTypeID IN (34, 35)");

namespace {

const char *const kCurveTables[] = {"ContinuousCurves", "PeakCurves", "AltTempCurves"};

bool Any(dao::Database &db, const QString &sql, std::int32_t id)
{
    return !db.OpenRecordset(sql, dao::RecordsetType::Snapshot, {id})->Eof();
}

std::optional<std::int32_t> IdOf(const dao::Value &value)
{
    return dao::IsNull(value) ? std::nullopt : std::optional<std::int32_t>(dao::ToLong(value));
}

// A system, or curve points of a system the file does not list.
bool SystemTaken(dao::Database &next, std::int32_t id)
{
    if (Any(next, QStringLiteral("SELECT 1 FROM Systems WHERE SystemID = ?"), id))
        return true;
    // Points left under an id that Systems no longer lists still block it, or a system carried in
    // under that id would pick up foreign curves.
    for (const char *curves : kCurveTables) {
        const QString table = QString::fromLatin1(curves);
        if (next.HasTable(table) && Any(next, QStringLiteral("SELECT 1 FROM %1 WHERE SystemID = ?").arg(table), id))
            return true;
    }
    return false;
}

// A motor or drive table of the catalog, and the column of Systems that names its rows.
struct PartTable {
    const char *table;
    const char *key;
    const char *systemsColumn;
};

constexpr PartTable kMotors{"Motors", "lngMotorID", "MotorID"};
constexpr PartTable kAmps{"Amps", "lngAmpID", "AmpID"};

// One id of each row, however many of the user's systems share it: its own while the new catalog holds no row
// under it and no system there names it, else a fresh one.
class IdsOfPart {
public:
    IdsOfPart(dao::Database &next, const PartTable &part) : next_(next), part_(part) {}

    std::optional<std::int32_t> Of(const std::optional<std::int32_t> &id)
    {
        if (!id)
            return std::nullopt;
        // try_emplace adds the id only the first time, so the check and the fresh id happen once
        // per part. If systems 501 and 502 share motor 7, which is taken, and the counter stands
        // at 90, both get 91.
        auto [at, added] = taken_.try_emplace(*id, *id);
        if (added && Taken(*id))
            at->second = FreshId(next_, QString::fromLatin1(part_.table));
        return at->second;
    }

private:
    bool Taken(std::int32_t id)
    {
        // A system may name a part that has no row; putting the user's part under that id would
        // silently give it to that system.
        return Any(next_,
                   QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ?")
                       .arg(QString::fromLatin1(part_.table), QString::fromLatin1(part_.key)),
                   id) ||
               Any(next_,
                   QStringLiteral("SELECT 1 FROM Systems WHERE %1 = ?").arg(QString::fromLatin1(part_.systemsColumn)),
                   id);
    }

    dao::Database &next_;
    PartTable part_;
    std::map<std::int32_t, std::int32_t> taken_;
};

// Takes the user's own rows out of the new catalog: the systems with their curves and marks, then the motors
// and drives that only they named.
void UsersRowsTakeOut(dao::Database &next, const std::vector<std::int32_t> &systems)
{
    if (systems.empty())
        return;
    std::set<std::int32_t> motors, amps;
    for (const std::int32_t id : systems) {
        // The motor and drive must be read before the system is deleted, as nothing else here
        // tells which parts it used. An id that is listed twice finds no row the second time, and
        // its deletes then do nothing.
        auto row = next.OpenRecordset(QStringLiteral("SELECT MotorID, AmpID FROM Systems WHERE SystemID = ?"),
                                      dao::RecordsetType::Snapshot, {id});
        if (!row->Eof()) {
            if (const auto motor = IdOf(row->Get(0)))
                motors.insert(*motor);
            if (const auto amp = IdOf(row->Get(1)))
                amps.insert(*amp);
        }
        next.Execute(QStringLiteral("DELETE FROM Systems WHERE SystemID = ?"), {id});
        if (next.HasTable(QStringLiteral("SystemOrigins")))
            next.Execute(QStringLiteral("DELETE FROM SystemOrigins WHERE SystemID = ?"), {id});
        for (const char *curves : kCurveTables) {
            const QString table = QString::fromLatin1(curves);
            if (next.HasTable(table))
                next.Execute(QStringLiteral("DELETE FROM %1 WHERE SystemID = ?").arg(table), {id});
        }
    }
    // Parts go only after all the listed systems are gone. A motor shared by two of them is then
    // no longer named and is deleted, while one that a remaining system names stays. The id is
    // bound twice, once for each placeholder.
    for (const auto &[part, ids] : {std::pair{kMotors, motors}, std::pair{kAmps, amps}}) {
        for (const std::int32_t id : ids)
            next.Execute(
                QStringLiteral("DELETE FROM %1 WHERE %2 = ? AND NOT EXISTS (SELECT 1 FROM Systems WHERE %3 = ?)")
                    .arg(QString::fromLatin1(part.table), QString::fromLatin1(part.key),
                         QString::fromLatin1(part.systemsColumn)),
                {id, id});
    }
}

} // namespace

// Gives the next unused number of the table's counter: after 700 comes 701. No row is looked at,
// so the counter must already stand at or above the ids in use, including those the user's rows
// are to keep.
std::int32_t FreshId(dao::Database &next, const QString &table)
{
    const qint64 id = next.CounterGiven(table) + 1;
    // Tested in 64 bits before the cast, which would otherwise turn a too large number into a
    // wrong id.
    if (id > std::numeric_limits<std::int32_t>::max())
        throw errors::AppError(ErrorNumbers::Overflow, QStringLiteral("Overflow"));
    // Records the number at once, so a second call gives 702 even though no row has been written
    // under 701 yet.
    next.CounterFloorRaise(table, id);
    return static_cast<std::int32_t>(id);
}

std::vector<CarriedSystem> CustomSystemsPlan(dao::Database &current, dao::Database &next)
{
    std::vector<CarriedSystem> plan;
    std::vector<QString> identities;
    for (const auto &[id, identity] : OwnSystems(current)) {
        auto row = current.OpenRecordset(
            QStringLiteral("SELECT SystemName, MotorID, AmpID FROM Systems WHERE SystemID = ?"),
            dao::RecordsetType::Snapshot, {id});
        CarriedSystem system;
        system.id = id;
        system.name = row->Get(0).toString();
        system.motor = IdOf(row->Get(1));
        system.amp = IdOf(row->Get(2));
        // A system without a mark gets a new identity now, so each entry of the plan carries one.
        system.identity = identity.isEmpty() ? NewSystemIdentity() : identity;
        identities.push_back(system.identity);
        plan.push_back(system);
    }

    std::vector<std::int32_t> usersRows;
    // Rows of the next catalog that bear one of these identities are the user's own from before.
    // They are noted with their system as replaced and gathered for removal.
    for (const auto &[row, identity] : OwnRowsOf(next, identities)) {
        for (CarriedSystem &system : plan)
            if (system.identity == identity)
                system.replaced.push_back(row);
        usersRows.push_back(row);
    }
    // A file kept by an earlier version carries no marks: its rows equal to the user's systems are theirs.
    std::vector<std::int32_t> ids;
    for (const CarriedSystem &system : plan)
        ids.push_back(system.id);
    for (const auto &[row, id] : UnmarkedOwnRows(current, next, ids)) {
        for (CarriedSystem &system : plan)
            if (system.id == id)
                system.replaced.push_back(row);
        usersRows.push_back(row);
    }
    // Must come before the ids are chosen: the user's own earlier rows would otherwise count as
    // taken and push each of these systems to a new number.
    UsersRowsTakeOut(next, usersRows);

    // One object per part table serves the whole loop, since its map is what lets systems that
    // share a part agree on the id.
    IdsOfPart motors(next, kMotors);
    IdsOfPart amps(next, kAmps);
    for (CarriedSystem &system : plan) {
        // If 501 is still in use and the counter stands at 700, the system moves to 701; otherwise
        // it stays 501.
        system.to.system = SystemTaken(next, system.id) ? FreshId(next, QStringLiteral("Systems")) : system.id;
        system.to.motor = motors.Of(system.motor);
        system.to.amp = amps.Of(system.amp);
    }
    return plan;
}

} // namespace database
