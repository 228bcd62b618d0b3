/*
 * Reads or counts one system's curve rows through its own prepared statement, taking only the
 * database and table name from the recordset.
 */
#include "curves/logic/SystemCurveRows.h"

#include "platform/dao/Recordset.h"

namespace curves {
namespace {

QString RowsOfSystemSql(const dao::Recordset &curveTable)
{
    // The column order must match the numbers 0 to 3 in the accessors of SystemCurveRows. The
    // table name is inserted as text because SQL parameters bind only values.
    return QStringLiteral("SELECT sngSpeed, sngSpeedUnits, sngTorque, sngTorqueUnits FROM \"%1\" "
                          "WHERE SystemID = ? ORDER BY rowid")
        .arg(curveTable.Name());
}

} // namespace

SystemCurveRows::SystemCurveRows(dao::Recordset &curveTable, std::int32_t systemId)
    : rows_(curveTable.Database(), RowsOfSystemSql(curveTable))
{
    rows_.Run({systemId});
}

int SystemCurveRowCount(dao::Recordset &curveTable, std::int32_t systemId)
{
    dao::PreparedStatement count(
        curveTable.Database(), QStringLiteral("SELECT count(*) FROM \"%1\" WHERE SystemID = ?").arg(curveTable.Name()));
    count.Run({systemId});
    const int rows = count.Next() ? static_cast<int>(dao::ToLong(count.Get(0))) : 0;
    count.Finish();
    return rows;
}

} // namespace curves
