/*
 * Copies speed/torque points from one catalog system to another and looks up the systems offered
 * for that. CopyCurves reads both of the source's curves into memory through PointsOf, then
 * appends them row by row with AddPoint inside one transaction. It works on the shared curve
 * tables, so each pass that moves a table is wrapped in a PlaceKeeper; Candidates and SystemTypeOf
 * open snapshots of their own and leave those tables alone.
 */
#include "catalog_admin/curves/CurveCopy.h"

#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Transaction.h"
#include "platform/dao/Types.h"
#include "platform/dao/Value.h"
#include "database/Databases.h"
#include "catalog_admin/curves/CurvePoints.h"

namespace catalog_admin {
namespace {

// The system's points in curve order (the table's "SystemID" index), the table's index and row kept.
std::vector<catalog_admin::NewPoint> PointsOf(dao::Recordset &table, std::int32_t systemId)
{
    std::vector<catalog_admin::NewPoint> points;
    // Must be built before SetIndex, because it records the index and row that are put back on
    // every way out, including the early return.
    catalog_admin::PlaceKeeper place(table);
    table.SetIndex(QStringLiteral("SystemID"));
    table.Seek(QStringLiteral("="), {systemId});
    if (table.NoMatch())
        return points;
    for (; !table.Eof(); table.MoveNext()) {
        const dao::Value id = table.Get(QStringLiteral("SystemID"));
        // The index keeps a system's rows together, so the first row with another id, or none,
        // ends the run.
        if (dao::IsNull(id) || dao::ToLong(id) != systemId)
            break;
        // A Null number is read as 0 and a Null unit as empty text, which AddPoint stores as Null
        // again.
        points.push_back({dao::ToSingle(dao::ValueOr(table.Get(QStringLiteral("sngSpeed")), 0.0f)),
                          dao::ToSingle(dao::ValueOr(table.Get(QStringLiteral("sngTorque")), 0.0f)),
                          dao::ValueOr(table.Get(QStringLiteral("sngSpeedUnits")), QString()).toString(),
                          dao::ValueOr(table.Get(QStringLiteral("sngTorqueUnits")), QString()).toString()});
    }
    return points;
}

} // namespace

std::vector<Candidate> Candidates(const QString &systemType)
{
    std::vector<Candidate> candidates;
    auto rows = Databases().dbSystems->OpenRecordset(
        QStringLiteral("SELECT SystemName, SystemID FROM Systems WHERE SystemType = ? ORDER BY SystemName"),
        dao::RecordsetType::Snapshot, {systemType});
    for (; !rows->Eof(); rows->MoveNext())
        candidates.push_back({dao::ValueOr(rows->Get(0), QString()).toString(), dao::ToLong(rows->Get(1))});
    return candidates;
}

QString SystemTypeOf(std::int32_t systemId)
{
    auto rows = Databases().dbSystems->OpenRecordset(
        QStringLiteral("SELECT SystemType FROM Systems WHERE SystemID = ?"), dao::RecordsetType::Snapshot, {systemId});
    return rows->Eof() ? QString() : dao::ValueOr(rows->Get(0), QString()).toString();
}

int CopyCurves(std::int32_t sourceId, std::int32_t receiverId)
{
    dao::Recordset &continuous = catalog_admin::SharedTable(Curve::Continuous);
    dao::Recordset &peak = catalog_admin::SharedTable(Curve::Peak);
    const auto continuousPoints = PointsOf(continuous, sourceId);
    const auto peakPoints = PointsOf(peak, sourceId);
    int added = 0;
    dao::Transaction transaction(continuous.Database());
    for (auto [table, points] : {std::pair{&continuous, &continuousPoints}, std::pair{&peak, &peakPoints}}) {
        // AddPoint makes each new row current, so each table needs its own keeper for the length
        // of its pass.
        catalog_admin::PlaceKeeper place(*table);
        for (const catalog_admin::NewPoint &point : *points) {
            catalog_admin::AddPoint(*table, receiverId, point);
            ++added;
        }
    }
    transaction.Commit();
    return added;
}

} // namespace catalog_admin
