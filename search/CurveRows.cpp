#include "search/CurveRows.h"

#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "search/RowSoundness.h"
#include "search/UnitCache.h"

#include <optional>

namespace search {

namespace {

// One column of a curve row converted to the units asked for. The rows of a curve nearly always share
// their units, so the unit of the previous row and whether it converts one to one are remembered.
class ConvertedColumn {
public:
    ConvertedColumn(dao::Recordset &rows, const char *valueField, const char *unitField, const QString &toUnits,
                    PointWithoutValue withoutValue)
        : valueField_(rows.FieldIndex(QLatin1String(valueField))),
          unitField_(rows.FieldIndex(QLatin1String(unitField))), toUnits_(toUnits), withoutValue_(withoutValue)
    {}

    float Read(dao::Recordset &rows)
    {
        const dao::Value value = rows.Get(valueField_);
        if (dao::IsNull(value)) {
            if (withoutValue_ == PointWithoutValue::Refused)
                RaiseCurvePointWithoutValue();
            return 0.0f;
        }
        const dao::Value unitValue = rows.Get(unitField_);
        const QString unit = dao::IsNull(unitValue) ? QString() : unitValue.toString();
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
    QString unit_;
    bool known_ = false;
    bool identity_ = false;
};

// Appends the rows from the current one on while they belong to the system (all of them when systemId is
// empty).
void AppendRows(dao::Recordset &rows, std::optional<std::int32_t> systemId, const QString &speedUnits,
                const QString &valueUnits, PointWithoutValue withoutValue, SpeedCurve &curve)
{
    const int idField = rows.FieldIndex(QStringLiteral("SystemID"));
    ConvertedColumn speed(rows, "sngSpeed", "sngSpeedUnits", speedUnits, withoutValue);
    ConvertedColumn value(rows, "sngTorque", "sngTorqueUnits", valueUnits, withoutValue);
    while (!rows.Eof()) {
        if (systemId) {
            const dao::Value id = rows.Get(idField);
            if (dao::IsNull(id) || dao::ToLong(id) != *systemId)
                break;
        }
        const float s = speed.Read(rows);
        curve.Add(s, value.Read(rows));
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
    AppendRows(curveTable, systemId, speedUnits, valueUnits, withoutValue, curve);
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
    AppendRows(*rows, std::nullopt, speedUnits, torqueUnits, PointWithoutValue::ReadAsZero, curve);
    return curve;
}

} // namespace search
