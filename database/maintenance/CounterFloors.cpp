/*
 * Raises the counters from which tables take new ids, so that an id still named somewhere is not
 * given to a new row. Constant lists say which table owns a counter and which columns hold its
 * ids; the raising functions walk such a list, find the highest id and pass it to
 * CounterFloorRaise. The ids come from the file itself, from another file that refers to it, or
 * from an earlier file together with that file's own counters. A missing table or column adds
 * nothing, so files of differing structure can go through the same lists.
 */
#include "database/maintenance/CounterFloors.h"

#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Sql.h"
#include "platform/dao/Transaction.h"
#include "platform/dao/Types.h"

#include <algorithm>

namespace database {
namespace {

// Only columns with an index are named besides the keys: the floors are raised at every opening, and a
// maximum over an indexed column is read without going through the table.
const CounterFloor kCatalogFloors[] = {
    {"Systems",
     {{"Systems", "SystemID"},
      {"ContinuousCurves", "SystemID"},
      {"PeakCurves", "SystemID"},
      {"AltTempCurves", "SystemID"}}},
    {"StepSystems", {{"StepSystems", "SystemID"}, {"StepCurves", "SystemID"}}},
    {"Motors", {{"Motors", "lngMotorID"}}},
    {"StepMotors", {{"StepMotors", "lngMotorID"}}},
    {"Amps", {{"Amps", "lngAmpID"}}},
    {"StepAmps", {{"StepAmps", "lngAmpID"}}},
    {"SystemTypes", {{"SystemTypes", "SystemTypeID"}}},
    {"StepSystemTypes", {{"StepSystemTypes", "SystemTypeID"}}},
    {"Actuators", {{"Actuators", "lngActuatorID"}}},
    {"Slides", {{"Slides", "lngSlideID"}}},
    {"ContinuousCurves", {{"ContinuousCurves", "PointID"}}},
    {"PeakCurves", {{"PeakCurves", "PointID"}}},
    {"StepCurves", {{"StepCurves", "PointID"}}},
    {"AltTempCurves", {{"AltTempCurves", "PointID"}}},
};

// An id that only a dependent row still names counts too: a profile point left behind with a
// higher number than the last LeadScrews row keeps that number from being given to a new row
// there.
const CounterFloor kProjectsFloors[] = {
    {"Projects", {{"Projects", "ProjectID"}, {"LeadScrews", "ProjectID"}}},
    {"LeadScrews", {{"LeadScrews", "MechID"}, {"Profiles", "MechID"}, {"ProfilePoints", "ProfileID"}}},
    {"Cylinders", {{"Cylinders", "lngCylinderID"}}},
    {"Coupling1", {{"Coupling1", "lngCylinderID"}}},
    {"Coupling2", {{"Coupling2", "lngCylinderID"}}},
    {"Discs", {{"Discs", "lngCylinderID"}}},
    {"ConveyorRolls", {{"ConveyorRolls", "lngCylinderID"}}},
    {"Pinions", {{"Pinions", "lngCylinderID"}}},
    {"DriveRolls", {{"DriveRolls", "lngCylinderID"}}},
    {"DrivenRolls", {{"DrivenRolls", "lngCylinderID"}}},
    {"Type1Rolls", {{"Type1Rolls", "lngCylinderID"}}},
    {"Type2Rolls", {{"Type2Rolls", "lngCylinderID"}}},
    {"Reducer1", {{"Reducer1", "lngReducerID"}}},
    {"Reducer2", {{"Reducer2", "lngReducerID"}}},
};

// The mechanisms name the catalog's systems without an index; they are few, and read through at each opening.
const HeldElsewhere kCatalogIdsInProjects[] = {
    {"Systems", {"LeadScrews", "SelectedSystem"}, "SavedSystemIsStepper", false},
    {"StepSystems", {"LeadScrews", "SelectedSystem"}, "SavedSystemIsStepper", true},
};

bool HasColumn(dao::Database &db, const QString &table, const QString &column)
{
    // The table is looked up first, so a definition is only asked for when there is one to read.
    return db.HasTable(table) && db.TableDefinition(table).Field(column);
}

// The highest id the column holds, of the rows whose `kindColumn` (when given and present) is `kind` or Null: a
// row that does not say which kind it names (written before the flag, imported from such a file) counts for
// both.
qint64 HighestHeld(dao::Database &db, const IdColumn &where, const char *kindColumn = nullptr, bool kind = false)
{
    const QString table = QString::fromLatin1(where.table);
    const QString column = QString::fromLatin1(where.column);
    if (!HasColumn(db, table, column))
        return 0;
    QString sql = QStringLiteral("SELECT max(%1) FROM %2").arg(dao::QuoteName(column), dao::QuoteName(table));
    // With kind true the condition ends in <> 0, with false in = 0. Comparing with 0 on both sides
    // accepts a true flag stored as 1 or as -1.
    if (kindColumn && HasColumn(db, table, QString::fromLatin1(kindColumn)))
        sql += QStringLiteral(" WHERE %1 IS NULL OR %1 %2 0")
                   .arg(dao::QuoteName(QString::fromLatin1(kindColumn)),
                        kind ? QStringLiteral("<>") : QStringLiteral("="));
    auto rs = db.OpenRecordset(sql, dao::RecordsetType::Snapshot);
    // max() over no rows still returns one row, holding Null, so the first column can be read
    // without an Eof test and an empty table gives 0.
    return dao::IsNull(rs->Get(0)) ? 0 : rs->Get(0).toLongLong();
}

} // namespace

std::span<const CounterFloor> CatalogCounterFloors() { return kCatalogFloors; }
std::span<const CounterFloor> ProjectsCounterFloors() { return kProjectsFloors; }
std::span<const HeldElsewhere> CatalogIdsInProjects() { return kCatalogIdsInProjects; }

void CounterFloorsRaise(dao::Database &db, std::span<const CounterFloor> floors)
{
    // One transaction covers the whole list; an error on the way leaves the function before
    // Commit.
    dao::Transaction transaction(db);
    for (const CounterFloor &floor : floors) {
        const QString table = QString::fromLatin1(floor.table);
        if (!db.HasTable(table))
            continue;
        qint64 highest = 0;
        // If Systems ends at 40 but a PeakCurves row still names 57, the floor becomes 57, and a
        // new system cannot inherit those points.
        for (const IdColumn &where : floor.inUse)
            highest = std::max(highest, HighestHeld(db, where));
        db.CounterFloorRaise(table, highest);
    }
    transaction.Commit();
}

void CounterFloorsRaise(dao::Database &db, dao::Database &holder, std::span<const HeldElsewhere> held)
{
    dao::Transaction transaction(db);
    for (const HeldElsewhere &ids : held) {
        const QString table = QString::fromLatin1(ids.table);
        // Only the table in `db` needs a test here, as HighestHeld answers 0 for what `holder`
        // lacks. A mechanism that selects 501 with a Null flag raises both Systems and StepSystems
        // to 501.
        if (db.HasTable(table))
            db.CounterFloorRaise(table, HighestHeld(holder, ids.where, ids.kindColumn, ids.kind));
    }
    transaction.Commit();
}

void CounterFloorsRaiseAbove(dao::Database &db, dao::Database &earlier, std::span<const CounterFloor> floors)
{
    dao::Transaction transaction(db);
    for (const CounterFloor &floor : floors) {
        const QString table = QString::fromLatin1(floor.table);
        if (!db.HasTable(table))
            continue;
        // Starts from what the earlier file has given out, since its highest rows may have been
        // deleted: with 120 given and 97 the highest still held, the floor is 120. The columns are
        // read as well, for rows that its counter does not know of.
        qint64 highest = earlier.CounterGiven(table);
        for (const IdColumn &where : floor.inUse)
            highest = std::max(highest, HighestHeld(earlier, where));
        db.CounterFloorRaise(table, highest);
    }
    transaction.Commit();
}

} // namespace database
