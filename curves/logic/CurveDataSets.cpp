#include "curves/logic/CurveDataSets.h"

#include "catalog/CurveTable.h"
#include "foundation/state/AppState.h"
#include "common/units/ValueConvert.h"
#include "database/Databases.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"

#include <algorithm>

namespace curves {
namespace {

struct Points {
    std::vector<float> speeds;
    std::vector<float> torques;
};

// A curve without rows is the single point (0, 0).
CurveDataSet DataSet(Points points, std::int16_t set, int count, bool reportMode, bool speedOnX)
{
    if (points.speeds.empty()) {
        points.speeds.push_back(0.0f);
        points.torques.push_back(0.0f);
    }
    CurveDataSet data;
    data.x = speedOnX ? points.speeds : points.torques;
    data.y = speedOnX ? points.torques : points.speeds;
    data.set = set;
    data.count = static_cast<std::int16_t>(std::min(count, 32767));
    data.symbol = CurveSymbol(reportMode);
    return data;
}

// Reads the current row and the system's following rows of a curve table, converted as stored.
Points ConvertedRows(dao::Recordset &rs, std::int32_t systemId, const QString &speedUnits, const QString &torqueUnits,
                     QString &stage)
{
    Points points;
    while (catalog::RowOfSystem(rs, systemId)) {
        stage = QStringLiteral("Redimensioning arrays");
        stage = QStringLiteral("Converting speed value");
        const float speed = units::ValueConvert(rs.Get(QStringLiteral("sngSpeed")), rs.Get(QStringLiteral("sngSpeedUnits")),
                                                speedUnits);
        stage = QStringLiteral("Converting torque value");
        const float torque = units::ValueConvert(rs.Get(QStringLiteral("sngTorque")),
                                                 rs.Get(QStringLiteral("sngTorqueUnits")), torqueUnits);
        points.speeds.push_back(speed);
        points.torques.push_back(torque);
        stage = QStringLiteral("Moving to next record");
        rs.MoveNext();
    }
    if (rs.Eof() && rs.RecordCount() > 0) {
        stage = QStringLiteral("Moving to last record");
        rs.MoveLast();
    }
    return points;
}

} // namespace

std::int32_t CurveSymbol(bool reportMode)
{
    return reportMode || !Flags().DeveloperMode ? 4 : 0;
}

int SystemRowCount(dao::Recordset &curveTable, std::int32_t systemId)
{
    curveTable.Seek(QStringLiteral("="), {systemId});
    if (curveTable.NoMatch())
        return 0;
    int rows = 0;
    while (catalog::RowOfSystem(curveTable, systemId)) {
        ++rows;
        curveTable.MoveNext();
    }
    if (curveTable.Eof() && curveTable.RecordCount() > 0)
        curveTable.MoveLast();
    return rows;
}

CurveDataSet ContinuousCurveSet(std::int32_t systemId, const QString &speedUnits, const QString &torqueUnits,
                                bool reportMode, bool speedOnX, float deratingNm, QString &stage)
{
    stage = QStringLiteral("Setting up tables");
    auto &d = Databases();
    dao::Recordset &continuous = *d.tblContinuousCurves;
    dao::Recordset &peak = *d.tblPeakCurves;
    stage = QStringLiteral("Setting indices");
    peak.SetIndex(QStringLiteral("SystemID"));
    continuous.SetIndex(QStringLiteral("SystemID"));
    stage = QStringLiteral("Seeking curve points");
    continuous.Seek(QStringLiteral("="), {systemId});
    Points points;
    if (continuous.NoMatch()) {
        stage = QStringLiteral("Setting up arrays for no curve");
    } else {
        const float derating = deratingNm != 0.0f ? units::ValueConvert(deratingNm, QStringLiteral("N-m"), torqueUnits)
                                                  : 0.0f;
        while (catalog::RowOfSystem(continuous, systemId)) {
            stage = QStringLiteral("Extracting values");
            const dao::Value speed = dao::ValueOr(continuous.Get(QStringLiteral("sngSpeed")), 0.0f);
            const dao::Value speedUnit = dao::ValueOr(continuous.Get(QStringLiteral("sngSpeedUnits")), QStringLiteral("RPM"));
            const dao::Value torque = dao::ValueOr(continuous.Get(QStringLiteral("sngTorque")), 0.0f);
            const dao::Value torqueUnit = dao::ValueOr(continuous.Get(QStringLiteral("sngTorqueUnits")), QStringLiteral("N-m"));
            stage = QStringLiteral("Converting speed into display units");
            const float x = units::ValueConvert(speed, speedUnit, speedUnits);
            stage = QStringLiteral("Converting torque into display units");
            float t = units::ValueConvert(torque, torqueUnit, torqueUnits);
            stage = QStringLiteral("Applying torque derating");
            t = std::max(t - derating, 0.0f);
            stage = QStringLiteral("Adding speed to array");
            points.speeds.push_back(x);
            stage = QStringLiteral("Adding torque to array");
            points.torques.push_back(t);
            continuous.MoveNext();
        }
        if (continuous.Eof() && continuous.RecordCount() > 0) {
            stage = QStringLiteral("Moving to the last point");
            continuous.MoveLast();
        }
    }
    stage = QStringLiteral("Finding peak curve values");
    const int peakRows = SystemRowCount(peak, systemId);
    stage = QStringLiteral("Setting the MaxCount");
    const int own = std::max<int>(1, int(points.speeds.size()));
    return DataSet(std::move(points), kContinuousSet, std::max(own, peakRows), reportMode, speedOnX);
}

CurveDataSet PeakCurveSet(std::int32_t systemId, const QString &speedUnits, const QString &torqueUnits,
                          bool reportMode, bool speedOnX, QString &stage)
{
    auto &d = Databases();
    dao::Recordset &continuous = *d.tblContinuousCurves;
    dao::Recordset &peak = *d.tblPeakCurves;
    stage = QStringLiteral("Setting indices");
    peak.SetIndex(QStringLiteral("SystemID"));
    continuous.SetIndex(QStringLiteral("SystemID"));
    stage = QStringLiteral("Seeking peak curve points");
    peak.Seek(QStringLiteral("="), {systemId});
    Points points;
    if (peak.NoMatch())
        stage = QStringLiteral("Setting up arrays if no curve");
    else
        points = ConvertedRows(peak, systemId, speedUnits, torqueUnits, stage);
    const int peakRows = int(points.speeds.size());
    stage = QStringLiteral("Seeking continuous curve points");
    const int continuousRows = SystemRowCount(continuous, systemId);
    stage = QStringLiteral("Setting MaxCount");
    return DataSet(std::move(points), kPeakSet, std::max(peakRows, continuousRows), reportMode, speedOnX);
}

CurveDataSet AltTempCurveSet(std::int32_t systemId, const QString &speedUnits, const QString &torqueUnits,
                             std::int32_t altTemp, bool reportMode, bool speedOnX, QString &stage)
{
    stage.clear();
    auto &d = Databases();
    d.tblAltTempCurves->SetIndex(QStringLiteral("SystemID"));
    d.tblPeakCurves->SetIndex(QStringLiteral("SystemID"));
    d.tblContinuousCurves->SetIndex(QStringLiteral("SystemID"));
    const int peakRows = SystemRowCount(*d.tblPeakCurves, systemId);
    const int continuousRows = SystemRowCount(*d.tblContinuousCurves, systemId);
    auto rows = d.dbSystems->OpenRecordset(QStringLiteral("SELECT * FROM AltTempCurves WHERE SystemID = ? AND AltTemp = ?"),
                                           dao::RecordsetType::Snapshot, {systemId, altTemp});
    Points points;
    while (!rows->Eof()) {
        stage = QStringLiteral("Redimensioning arrays");
        stage = QStringLiteral("Converting speed value");
        points.speeds.push_back(
            units::ValueConvert(rows->Get(QStringLiteral("sngSpeed")), rows->Get(QStringLiteral("sngSpeedUnits")), speedUnits));
        stage = QStringLiteral("Converting torque value");
        points.torques.push_back(units::ValueConvert(rows->Get(QStringLiteral("sngTorque")),
                                                     rows->Get(QStringLiteral("sngTorqueUnits")), torqueUnits));
        rows->MoveNext();
    }
    if (!points.speeds.empty())
        stage = QStringLiteral("Setting MaxCount");
    const int own = int(points.speeds.size());
    return DataSet(std::move(points), kAltTempSet, std::max({peakRows, continuousRows, own}), reportMode, speedOnX);
}

CurveDataSet StepCurveSet(std::int32_t systemId, const QString &speedUnits, const QString &torqueUnits,
                          bool reportMode, bool speedOnX, QString &stage)
{
    dao::Recordset &step = *Databases().tblStepCurves;
    stage = QStringLiteral("Setting indices");
    step.SetIndex(QStringLiteral("SystemID"));
    step.Seek(QStringLiteral("="), {systemId});
    Points points;
    if (!step.NoMatch())
        points = ConvertedRows(step, systemId, speedUnits, torqueUnits, stage);
    const int own = std::max<int>(1, int(points.speeds.size()));
    return DataSet(std::move(points), kStepSet, own, reportMode, speedOnX);
}

bool AltTempOf(std::int32_t systemId, std::int32_t &altTemp)
{
    auto rows = Databases().dbSystems->OpenRecordset(
        QStringLiteral("SELECT DISTINCT AltTemp FROM AltTempCurves WHERE SystemID = ?"), dao::RecordsetType::Snapshot,
        {systemId});
    if (rows->Eof())
        return false;
    altTemp = dao::ToLong(dao::ValueOr(rows->Get(QStringLiteral("AltTemp")), 80));
    return true;
}

void ShareCount(std::vector<CurveDataSet *> sets)
{
    std::int16_t count = 0;
    for (const CurveDataSet *set : sets)
        count = std::max(count, set->count);
    for (CurveDataSet *set : sets)
        set->count = count;
}

} // namespace curves
