/*
 * Queries the alternate-temperature curves in dbSystems. Temperatures supplies the texts to choose
 * from, TemperatureOf turns a chosen text back into a number, and ListCurve uses such a number to
 * build the listing of one curve. Each query reads its own snapshot, so no shared recordset is
 * moved.
 */
#include "catalog_admin/curves/AltTempCurves.h"

#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Types.h"
#include "platform/dao/Value.h"
#include "database/Databases.h"

#include <QRegularExpression>

namespace catalog_admin {

QStringList Temperatures(std::int32_t systemId)
{
    QStringList temperatures;
    auto rows = Databases().dbSystems->OpenRecordset(
        QStringLiteral("SELECT DISTINCT AltTemp FROM AltTempCurves WHERE SystemID = ? ORDER BY AltTemp ASC"),
        dao::RecordsetType::Snapshot, {systemId});
    for (; !rows->Eof(); rows->MoveNext()) {
        const dao::Value t = rows->Get(0);
        // TemperatureOf gives no number for the empty text, so the entry for Null rows names no
        // curve.
        temperatures << (dao::IsNull(t) ? QString() : QString::number(dao::ToLong(t)));
    }
    return temperatures;
}

std::optional<std::int32_t> TemperatureOf(const QString &text)
{
    // Nine digits at most keep the value within 999999999, which fits 32 bits, so toInt cannot
    // overflow; a tenth digit makes the text name no temperature.
    static const QRegularExpression whole(QStringLiteral("^\\s*[-+]?\\d{1,9}\\s*$"));
    if (!whole.match(text).hasMatch())
        return std::nullopt;
    return text.trimmed().toInt();
}

catalog_admin::Listing ListCurve(std::int32_t systemId, std::int32_t temperature,
                                 const catalog_admin::LinePictures &pictures)
{
    catalog_admin::Listing listing;
    auto rows = Databases().dbSystems->OpenRecordset(
        QStringLiteral("SELECT PointID, sngSpeed, sngTorque, sngSpeedUnits, sngTorqueUnits FROM AltTempCurves "
                       "WHERE SystemID = ? AND AltTemp = ? ORDER BY PointID"),
        dao::RecordsetType::Snapshot, {systemId, temperature});
    for (; !rows->Eof(); rows->MoveNext()) {
        // Overwritten on every pass, so the row with the highest PointID decides the units;
        // without rows the listing stays as constructed.
        listing.speedUnits = dao::ValueOr(rows->Get(3), QString()).toString();
        listing.torqueUnits = dao::ValueOr(rows->Get(4), QString()).toString();
        listing.points.push_back({dao::ToLong(rows->Get(0)),
                                  catalog_admin::ListLine(dao::ToSingle(dao::ValueOr(rows->Get(1), 0.0f)),
                                                          dao::ToSingle(dao::ValueOr(rows->Get(2), 0.0f)), pictures)});
    }
    return listing;
}

} // namespace catalog_admin
