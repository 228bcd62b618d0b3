#include "search/CurveRows.h"

#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "catalog/CurveRowUnit.h"
#include "search/RowSoundness.h"
#include "search/UnitCache.h"


namespace search {

namespace {

// One column of a curve row converted to the units asked for. The rows of a curve nearly always share
// their units, so the unit of the previous row and whether it converts one to one are remembered.
class ConvertedColumn {
public:
    ConvertedColumn(dao::Recordset &rows, const char *valueField, const char *unitField, const QString &toUnits,
                    PointWithoutValue withoutValue, const QString &table)
        : valueField_(rows.FieldIndex(QLatin1String(valueField))),
          unitField_(rows.FieldIndex(QLatin1String(unitField))), toUnits_(toUnits), withoutValue_(withoutValue),
          table_(table)
    {}

    // The value of the current row, a row of the system's curve.
    float Read(dao::Recordset &rows, std::int32_t systemId)
    {
        const dao::Value value = rows.Get(valueField_);
        if (dao::IsNull(value)) {
            if (withoutValue_ == PointWithoutValue::Refused)
                RaiseCurvePointWithoutValue();
            return 0.0f;
        }
        const QString unit = catalog::CurveRowUnit(rows.Get(unitField_), systemId, table_);
        if (!known_ || unit != unit_) {
            unit_ = unit;
            identity_ = IsOneToOne(unit_, toUnits_);
            known_ = true;
        }
        const float number = dao::ToSingle(value);
        return identity_ ? number : Convert(number, unit_, toUnits_);
    }

private:
    int valueField_;
    int unitField_;
    QString toUnits_;
    PointWithoutValue withoutValue_;
    QString table_;
    QString unit_;
    bool known_ = false;
    bool identity_ = false;
};

// Appends the rows from the current one on while they belong to the system (all of them when `onlyThoseRows`:
// rows selected for the system). `table` names the curve table the rows come from.
void AppendRows(dao::Recordset &rows, std::int32_t systemId, bool onlyThoseRows, const QString &table,
                const QString &speedUnits, const QString &valueUnits, PointWithoutValue withoutValue, SpeedCurve &curve)
{
    const int idField = rows.FieldIndex(QStringLiteral("SystemID"));
    ConvertedColumn speed(rows, "sngSpeed", "sngSpeedUnits", speedUnits, withoutValue, table);
    ConvertedColumn value(rows, "sngTorque", "sngTorqueUnits", valueUnits, withoutValue, table);
    while (!rows.Eof()) {
        if (!onlyThoseRows) {
            const dao::Value id = rows.Get(idField);
            if (dao::IsNull(id) || dao::ToLong(id) != systemId)
                break;
        }
        const float s = speed.Read(rows, systemId);
        curve.Add(s, value.Read(rows, systemId));
        rows.MoveNext();
    }
}

} // namespace

SpeedCurve ReadSystemCurve(dao::Recordset &curveTable, std::int32_t systemId, const QString &speedUnits,
                           const QString &valueUnits, PointWithoutValue withoutValue)
{
    SpeedCurve curve;
    curveTable.Seek(QStringLiteral("="), {systemId});
    if (curveTable.NoMatch())
        return curve;
    AppendRows(curveTable, systemId, false, curveTable.Name(), speedUnits, valueUnits, withoutValue, curve);
    return curve;
}

SpeedCurve ReadStepCurve(dao::Recordset &stepCurves, std::int32_t systemId, const QString &speedUnits,
                         const QString &torqueUnits, PointWithoutValue withoutValue)
{
    stepCurves.SetIndex(QStringLiteral("SystemID"));
    return ReadSystemCurve(stepCurves, systemId, speedUnits, torqueUnits, withoutValue);
}

SpeedCurve ReadAltTempCurve(dao::Database &catalog, std::int32_t systemId, std::int32_t altTemp,
                            const QString &speedUnits, const QString &torqueUnits)
{
    auto rows = catalog.OpenRecordset(QStringLiteral("SELECT * FROM AltTempCurves WHERE SystemID = ? AND AltTemp = ? "
                                                     "ORDER BY sngSpeed ASC, sngTorque DESC"),
                                      dao::RecordsetType::Snapshot, {systemId, altTemp});
    SpeedCurve curve;
    AppendRows(*rows, systemId, true, QStringLiteral("AltTempCurves"), speedUnits, torqueUnits,
               PointWithoutValue::ReadAsZero, curve);
    return curve;
}

} // namespace search
