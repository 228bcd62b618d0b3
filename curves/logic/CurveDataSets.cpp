/*
 * Reads a system's stored curve rows into parallel speed and torque arrays in display units and
 * packs them as chart data sets. Every loader ends in the same packing step, which handles an
 * empty curve, the choice of axes and the symbol. The point count is worked out separately, often
 * from the rows of other tables, because sets drawn together need a common size; ShareCount evens
 * it out afterwards. The stage text is set ahead of the work it describes, so that after an
 * exception the caller still holds the step that failed.
 */
#include "curves/logic/CurveDataSets.h"

#include "foundation/state/AppState.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Value.h"
#include "common/units/ValueConvert.h"
#include "database/Databases.h"
#include "catalog/CurveRowUnit.h"
#include "curves/logic/SystemCurveRows.h"

#include <algorithm>

namespace curves {
namespace {

// The same index in both arrays is one curve point, so they must grow together.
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
    // Swapping the axes is done here alone; the loaders collect speeds and torques without regard
    // to it.
    data.x = speedOnX ? points.speeds : points.torques;
    data.y = speedOnX ? points.torques : points.speeds;
    data.set = set;
    // The count is a 16-bit field: 40000 would be stored as 32767. The arrays keep their full
    // length.
    data.count = static_cast<std::int16_t>(std::min(count, 32767));
    data.symbol = CurveSymbol(reportMode);
    return data;
}

// Reads the system's rows of a curve table, converted as stored.
Points ConvertedRows(dao::Recordset &curveTable, std::int32_t systemId, const QString &speedUnits,
                     const QString &torqueUnits, QString &stage)
{
    Points points;
    // The table name serves the error raised for a row without a unit.
    const QString table = curveTable.Name();
    SystemCurveRows rows(curveTable, systemId);
    while (rows.Next()) {
        stage = QStringLiteral("Redimensioning arrays");
        stage = QStringLiteral("Converting speed value");
        // The value goes to the conversion as it was read, without the replacement of Null that
        // ContinuousCurveSet does first.
        const float speed = units::ValueConvert(rows.Speed(), catalog::CurveRowUnit(rows.SpeedUnits(), systemId, table),
                                                speedUnits);
        stage = QStringLiteral("Converting torque value");
        const float torque = units::ValueConvert(
            rows.Torque(), catalog::CurveRowUnit(rows.TorqueUnits(), systemId, table), torqueUnits);
        // Both conversions have succeeded by now, so a failing row adds to neither array.
        points.speeds.push_back(speed);
        points.torques.push_back(torque);
        stage = QStringLiteral("Moving to next record");
    }
    return points;
}

} // namespace

// The condition groups as (report mode or not developer mode), so 0 needs developer mode on and
// report mode off.
std::int32_t CurveSymbol(bool reportMode) { return reportMode || !Flags().DeveloperMode ? 4 : 0; }

CurveDataSet ContinuousCurveSet(std::int32_t systemId, const QString &speedUnits, const QString &torqueUnits,
                                bool reportMode, bool speedOnX, float deratingNm, QString &stage)
{
    stage = QStringLiteral("Setting up tables");
    auto &d = Databases();
    stage = QStringLiteral("Seeking curve points");
    SystemCurveRows rows(*d.tblContinuousCurves, systemId);
    Points points;
    // Converted once, ahead of the rows. A derating of 0 skips the conversion, so a display unit
    // that N-m cannot be converted into causes no failure when nothing is to be taken off.
    const float derating = deratingNm != 0.0f ? units::ValueConvert(deratingNm, QStringLiteral("N-m"), torqueUnits)
                                              : 0.0f;
    while (rows.Next()) {
        stage = QStringLiteral("Extracting values");
        // Null becomes 0 before the conversion, while a missing unit still raises.
        const dao::Value speed = dao::ValueOr(rows.Speed(), 0.0f);
        const QString speedUnit = catalog::CurveRowUnit(rows.SpeedUnits(), systemId,
                                                        QStringLiteral("ContinuousCurves"));
        const dao::Value torque = dao::ValueOr(rows.Torque(), 0.0f);
        const QString torqueUnit = catalog::CurveRowUnit(rows.TorqueUnits(), systemId,
                                                         QStringLiteral("ContinuousCurves"));
        stage = QStringLiteral("Converting speed into display units");
        const float x = units::ValueConvert(speed, speedUnit, speedUnits);
        stage = QStringLiteral("Converting torque into display units");
        float t = units::ValueConvert(torque, torqueUnit, torqueUnits);
        stage = QStringLiteral("Applying torque derating");
        // Both amounts are in the display unit here. With a derating of 2, a torque of 5 becomes 3
        // and a torque of 1 becomes 0 rather than -1.
        t = std::max(t - derating, 0.0f);
        stage = QStringLiteral("Adding speed to array");
        points.speeds.push_back(x);
        stage = QStringLiteral("Adding torque to array");
        points.torques.push_back(t);
    }
    if (points.speeds.empty())
        stage = QStringLiteral("Setting up arrays for no curve");
    stage = QStringLiteral("Finding peak curve values");
    const int peakRows = SystemCurveRowCount(*d.tblPeakCurves, systemId);
    stage = QStringLiteral("Setting the MaxCount");
    // Counted before the points are moved away in the next statement. The minimum of 1 covers the
    // (0, 0) point of an empty curve. With 4 own points and 9 peak rows the set gets a count of 9.
    const int own = std::max<int>(1, int(points.speeds.size()));
    return DataSet(std::move(points), kContinuousSet, std::max(own, peakRows), reportMode, speedOnX);
}

CurveDataSet PeakCurveSet(std::int32_t systemId, const QString &speedUnits, const QString &torqueUnits, bool reportMode,
                          bool speedOnX, QString &stage)
{
    auto &d = Databases();
    stage = QStringLiteral("Seeking peak curve points");
    Points points = ConvertedRows(*d.tblPeakCurves, systemId, speedUnits, torqueUnits, stage);
    if (points.speeds.empty())
        stage = QStringLiteral("Setting up arrays if no curve");
    // The rows just read give the peak count, so just the continuous table needs a counting query.
    const int peakRows = int(points.speeds.size());
    stage = QStringLiteral("Seeking continuous curve points");
    const int continuousRows = SystemCurveRowCount(*d.tblContinuousCurves, systemId);
    stage = QStringLiteral("Setting MaxCount");
    return DataSet(std::move(points), kPeakSet, std::max(peakRows, continuousRows), reportMode, speedOnX);
}

CurveDataSet AltTempCurveSet(std::int32_t systemId, const QString &speedUnits, const QString &torqueUnits,
                             std::int32_t altTemp, bool reportMode, bool speedOnX, QString &stage)
{
    // Emptied so that no step of an earlier loader remains. A failure in the counts or the query
    // below is therefore reported with an empty stage.
    stage.clear();
    auto &d = Databases();
    const int peakRows = SystemCurveRowCount(*d.tblPeakCurves, systemId);
    const int continuousRows = SystemCurveRowCount(*d.tblContinuousCurves, systemId);
    // A snapshot of its own, filtered by temperature as well as system, which is why the rows are
    // not read through ConvertedRows.
    auto rows = d.dbSystems->OpenRecordset(
        QStringLiteral("SELECT * FROM AltTempCurves WHERE SystemID = ? AND AltTemp = ?"), dao::RecordsetType::Snapshot,
        {systemId, altTemp});
    Points points;
    while (!rows->Eof()) {
        stage = QStringLiteral("Redimensioning arrays");
        stage = QStringLiteral("Converting speed value");
        const QString table = QStringLiteral("AltTempCurves");
        // The speed is added before the torque is converted. If that conversion raises, the arrays
        // differ in length, but they are local and go with the exception.
        points.speeds.push_back(units::ValueConvert(
            rows->Get(QStringLiteral("sngSpeed")),
            catalog::CurveRowUnit(rows->Get(QStringLiteral("sngSpeedUnits")), systemId, table), speedUnits));
        stage = QStringLiteral("Converting torque value");
        points.torques.push_back(units::ValueConvert(
            rows->Get(QStringLiteral("sngTorque")),
            catalog::CurveRowUnit(rows->Get(QStringLiteral("sngTorqueUnits")), systemId, table), torqueUnits));
        // This recordset does not advance by itself as rows.Next() does; without this call the
        // loop would not end.
        rows->MoveNext();
    }
    if (!points.speeds.empty())
        stage = QStringLiteral("Setting MaxCount");
    const int own = int(points.speeds.size());
    return DataSet(std::move(points), kAltTempSet, std::max({peakRows, continuousRows, own}), reportMode, speedOnX);
}

CurveDataSet StepCurveSet(std::int32_t systemId, const QString &speedUnits, const QString &torqueUnits, bool reportMode,
                          bool speedOnX, QString &stage)
{
    stage = QStringLiteral("Setting indices");
    Points points = ConvertedRows(*Databases().tblStepCurves, systemId, speedUnits, torqueUnits, stage);
    // The step curve is sized by its own points, with no look at the peak or continuous tables.
    // Its set number equals that of the continuous curve.
    const int own = std::max<int>(1, int(points.speeds.size()));
    return DataSet(std::move(points), kStepSet, own, reportMode, speedOnX);
}

bool AltTempOf(std::int32_t systemId, std::int32_t &altTemp)
{
    auto rows = Databases().dbSystems->OpenRecordset(
        QStringLiteral("SELECT DISTINCT AltTemp FROM AltTempCurves WHERE SystemID = ?"), dao::RecordsetType::Snapshot,
        {systemId});
    // On false the caller's altTemp is left as it was.
    if (rows->Eof())
        return false;
    // Only the first of the distinct temperatures is used, even when the system has several.
    altTemp = dao::ToLong(dao::ValueOr(rows->Get(QStringLiteral("AltTemp")), 80));
    return true;
}

// The pointers are borrowed and must not be null. Counts of 5, 9 and 3 all become 9; an empty list
// does nothing.
void ShareCount(std::vector<CurveDataSet *> sets)
{
    std::int16_t count = 0;
    for (const CurveDataSet *set : sets)
        count = std::max(count, set->count);
    for (CurveDataSet *set : sets)
        set->count = count;
}

} // namespace curves
