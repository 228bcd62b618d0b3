/*
 * Checks the unit of a curve row and, when it is missing, raises an error that names the system
 * the curve belongs to. CurveRowUnit does the check and RaiseCurvePointWithoutUnit builds the
 * message, which callers can also raise directly. The name comes from the shared catalog database,
 * with the system's number as the fallback.
 */
#include "catalog/CurveRowUnit.h"

#include "foundation/errors/AppError.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "common/texts/Isolated.h"
#include "common/texts/LanguageStrings.h"
#include "database/Databases.h"

namespace catalog {

namespace {

// "A point of the speed-torque curve of "%1" has no unit ..."
constexpr int kPointWithoutUnitText = 3747;

// The system's name as the lists show it; its number when the catalog has no such system.
QString SystemName(std::int32_t systemId, const QString &curveTable)
{
    // The table name decides where the number is looked up, whatever its case: "stepcurves" leads
    // to StepSystems, and "PeakCurves" or any other name to Systems.
    const bool step = curveTable.compare(QLatin1String("StepCurves"), Qt::CaseInsensitive) == 0;
    const QString sql = step ? QStringLiteral("SELECT SystemName FROM StepSystems WHERE SystemID = ?")
                             : QStringLiteral("SELECT SystemName FROM Systems WHERE SystemID = ?");
    const auto &catalog = Databases().dbSystems;
    // A catalog that is missing or closed does not stop the message; it then shows the number.
    if (catalog && catalog->IsOpen()) {
        const auto rows = catalog->OpenRecordset(sql, dao::RecordsetType::Snapshot, {systemId});
        if (!rows->Eof() && !dao::IsNull(rows->Get(0)))
            return rows->Get(0).toString().trimmed();
    }
    return QString::number(systemId);
}

} // namespace

QString CurveRowUnit(const dao::Value &unit, std::int32_t systemId, const QString &curveTable)
{
    const QString text = dao::IsNull(unit) ? QString() : unit.toString();
    if (text.trimmed().isEmpty())
        RaiseCurvePointWithoutUnit(systemId, curveTable);
    // Trimming serves only the test for blanks; the text goes back as stored, padding included.
    return text;
}

void RaiseCurvePointWithoutUnit(std::int32_t systemId, const QString &curveTable)
{
    throw errors::AppError(
        ErrorNumbers::CurvePointWithoutUnit,
        texts::LoadLanguageString(kPointWithoutUnitText).arg(texts::Isolated(SystemName(systemId, curveTable))));
}

} // namespace catalog
