#include "search/CatalogReads.h"

#include "platform/dao/Database.h"
#include "platform/dao/PreparedStatement.h"
#include "platform/dao/Value.h"
#include "search/UnitCache.h"

#include <array>
#include <unordered_map>

namespace {

// A number column of the current row; Null gives `whenNull`. Values convert as a recordset field's do.
float SingleAt(const dao::PreparedStatement &row, int column, float whenNull)
{
    const std::optional<double> number = row.Number(column);
    return number ? dao::ToSingle(*number) : whenNull;
}

// One column of curve rows converted to the units asked for. The rows of a curve nearly always share their
// units, so the unit of the previous row and whether it converts one to one are remembered.
class CurveColumn {
public:
    CurveColumn(int valueColumn, int unitColumn, const QString &toUnits)
        : valueColumn_(valueColumn), unitColumn_(unitColumn), toUnits_(toUnits)
    {
    }

    float Read(const dao::PreparedStatement &row)
    {
        const std::optional<double> number = row.Number(valueColumn_);
        if (!number)
            return 0.0f;
        const QByteArrayView unitBytes = row.Utf8(unitColumn_);
        if (!known_ || unitBytes != QByteArrayView(unitBytes_) || unitBytes.isNull() != unitNull_) {
            unitBytes_ = unitBytes.toByteArray();
            unitNull_ = unitBytes.isNull();
            unit_ = unitNull_ ? QString() : QString::fromUtf8(unitBytes);
            identity_ = SearchUnits::IsOneToOne(unit_, toUnits_);
            known_ = true;
        }
        const float value = dao::ToSingle(*number);
        return identity_ ? value : SearchUnits::Convert(value, unit_, toUnits_);
    }

private:
    int valueColumn_;
    int unitColumn_;
    QString toUnits_;
    QByteArray unitBytes_;
    bool unitNull_ = true;
    QString unit_;
    bool known_ = false;
    bool identity_ = false;
};

// The converted curves of the systems read so far, valid for one state of the tables they come from and one
// pair of units.
struct KeptCurves {
    std::array<quint64, 4> versions{};
    QString speedUnits;
    QString valueUnits;
    std::unordered_map<std::int64_t, SpeedCurve> curves;   // system id x 2 + table

    void Clear() { curves.clear(); }
};

KeptCurves &CurvesKept()
{
    static KeptCurves kept;
    return kept;
}

std::int64_t KeptKey(CurveTable table, std::int32_t systemId)
{
    return static_cast<std::int64_t>(systemId) * 2 + (table == CurveTable::Peak ? 0 : 1);
}

} // namespace

CatalogReads::CatalogReads(dao::Database &catalog) : catalog_(catalog) {}

CatalogReads::~CatalogReads() = default;

dao::PreparedStatement &CatalogReads::Prepared(std::unique_ptr<dao::PreparedStatement> &statement, const char *sql)
{
    if (!statement)
        statement = std::make_unique<dao::PreparedStatement>(catalog_, QString::fromLatin1(sql));
    return *statement;
}

std::optional<MotorFigures> CatalogReads::Motor(std::int32_t motorId)
{
    dao::PreparedStatement &row = Prepared(
        motor_, "SELECT sngJm, sngResJ, sngBrakeJ, sngStSlFric, sngNMax, sngRatedPower, sngBrakeDerate100C, "
                "sngEncodDerate100C, sngBrakeEncodDerate100C, sngKt, sngRm, sngHeatF FROM Motors WHERE lngMotorID = ?");
    row.Run({motorId});
    if (!row.Next())
        return std::nullopt;
    MotorFigures m;
    m.rotorInertia = SingleAt(row, 0, 0.0f);
    m.resolverInertia = SingleAt(row, 1, 0.0f);
    m.brakeInertia = SingleAt(row, 2, 0.0f);
    m.sealFriction = SingleAt(row, 3, 0.0f);
    m.maxSpeed = SingleAt(row, 4, 0.0f);
    m.ratedPower = SingleAt(row, 5, 0.0f);
    m.deratings = {SingleAt(row, 6, 0.0f), SingleAt(row, 7, 0.0f), SingleAt(row, 8, 0.0f)};
    m.torqueConstant = SingleAt(row, 9, 0.0f);
    m.resistance = SingleAt(row, 10, 0.0f);
    m.heatFactor = SingleAt(row, 11, 1.41f);
    row.Finish();
    return m;
}

std::optional<SearchChoices::DriveCurrentLimits> CatalogReads::Drive(std::int32_t ampId)
{
    dao::PreparedStatement &row = Prepared(drive_, "SELECT sngDc, sngDp, sngDpt FROM Amps WHERE lngAmpID = ?");
    row.Run({ampId});
    if (!row.Next())
        return std::nullopt;
    SearchChoices::DriveCurrentLimits limits;
    limits.continuousCurrent = SingleAt(row, 0, 0.0f);
    if (row.Number(1))
        limits.peakCurrent = SingleAt(row, 1, 0.0f);
    if (row.Number(2))
        limits.peakTime = SingleAt(row, 2, 0.0f);
    row.Finish();
    return limits;
}

SpeedCurve CatalogReads::Curve(CurveTable table, std::int32_t systemId, const QString &speedUnits,
                               const QString &valueUnits)
{
    KeptCurves &kept = CurvesKept();
    if (!keptCurvesChecked_) {
        const std::array<quint64, 4> versions = {
            catalog_.TableVersion(QStringLiteral("PeakCurves")), catalog_.TableVersion(QStringLiteral("ContinuousCurves")),
            catalog_.TableVersion(QStringLiteral("UnitTypes")), catalog_.TableVersion(QStringLiteral("Conversions"))};
        if (versions != kept.versions) {
            kept.Clear();
            kept.versions = versions;
        }
        keptCurvesChecked_ = true;
    }
    if (speedUnits != kept.speedUnits || valueUnits != kept.valueUnits) {
        kept.Clear();
        kept.speedUnits = speedUnits;
        kept.valueUnits = valueUnits;
    }
    const std::int64_t key = KeptKey(table, systemId);
    if (const auto found = kept.curves.find(key); found != kept.curves.end())
        return found->second;
    SpeedCurve curve = ReadCurve(table, systemId, speedUnits, valueUnits);
    kept.curves.emplace(key, curve);
    return curve;
}

SpeedCurve CatalogReads::ReadCurve(CurveTable table, std::int32_t systemId, const QString &speedUnits,
                                   const QString &valueUnits)
{
    dao::PreparedStatement &rows =
        table == CurveTable::Peak
            ? Prepared(peak_, "SELECT sngSpeed, sngSpeedUnits, sngTorque, sngTorqueUnits FROM PeakCurves "
                              "WHERE SystemID = ? ORDER BY rowid")
            : Prepared(continuous_, "SELECT sngSpeed, sngSpeedUnits, sngTorque, sngTorqueUnits FROM ContinuousCurves "
                                    "WHERE SystemID = ? ORDER BY rowid");
    rows.Run({systemId});
    CurveColumn speed(0, 1, speedUnits);
    CurveColumn value(2, 3, valueUnits);
    SpeedCurve curve;
    while (rows.Next()) {
        const float s = speed.Read(rows);
        curve.Add(s, value.Read(rows));
    }
    return curve;
}
