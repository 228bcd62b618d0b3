/*
 * Prepares the actuator speed-force chart in three steps: read the inputs from the current
 * database rows, build the curves, then choose and number the sets to draw. The first two steps
 * must get the same showingSearchResult, since the search values stay 0 when it is false. The sets
 * hold pointers into the ActuatorCurves object, which must therefore stay in place as long as they
 * are used.
 */
#include "curves/logic/ActuatorCurves.h"

#include "platform/dao/Recordset.h"
#include "platform/dao/Value.h"
#include "database/Databases.h"
#include "engineering/ScrewLimits.h"
#include "curves/logic/CurveDataSets.h"
#include "curves/logic/CurveSets.h"
#include "curves/logic/LinearCurveUnits.h"

#include <algorithm>
#include <cmath>

namespace curves {
namespace {

const QString kMS = QStringLiteral("m/s");

catalog::PerfCurve Line(std::int32_t systemId, float x1, float y1, float x2, float y2)
{
    catalog::PerfCurve line;
    line.setSystemID(systemId);
    AddPoint(line, x1, kMmS, y1, kN);
    AddPoint(line, x2, kMmS, y2, kN);
    return line;
}

// Takes the speed in m/s, unlike Line, which takes mm/s; each point is added together with its
// unit, so the two can share a chart.
catalog::PerfCurve OnePoint(std::int32_t systemId, float speed, float force)
{
    catalog::PerfCurve point;
    point.setSystemID(systemId);
    AddPoint(point, speed, kMS, force, kN);
    return point;
}

// Drops the sign, so that a requirement of -250 is plotted at 250, on the side where the available
// curves lie.
float Required(dao::Recordset &row, const char *field)
{
    return std::fabs(dao::ToSingle(row.Get(QString::fromLatin1(field))));
}

} // namespace

ActuatorCurves BuildActuatorCurves(const ActuatorInputs &inputs, bool showingSearchResult)
{
    auto &d = Databases();

    ActuatorCurves c;
    c.showingSearchResult = showingSearchResult;
    c.km25Load = inputs.km25Load;
    c.availContinuous = LoadedCurve(*d.tblContinuousCurves, inputs.systemId, 1);
    c.availPeak = LoadedCurve(*d.tblPeakCurves, inputs.systemId, 2);
    // A curve without rows is the single point at the origin, so that the other can be drawn beside it.
    for (catalog::PerfCurve *curve : {&c.availContinuous, &c.availPeak})
        if (curve->Count() == 0)
            AddPoint(*curve, 0, kMmS, 0, kN);
    // Taken after the origin points are added, so it is at least 1. With 5 continuous and 8 peak
    // points, both curves are padded to 8.
    const int count = std::max(c.availContinuous.Count(), c.availPeak.Count());
    PadCurve(c.availContinuous, count);
    PadCurve(c.availPeak, count);

    // Needed before the lines below: it is the top of the critical speed line, and
    // ActuatorPlotSets later tests the column and 25 km loads against it.
    c.peakForce = c.availPeak.MaxForceOrTorque(kN);
    // Without a search result these four curves stay empty and unpadded; ActuatorPlotSets leaves
    // them out by the same flag, kept in the result.
    if (showingSearchResult) {
        c.criticalSpeed = inputs.criticalSpeed;
        // Upright line: the same speed at both ends, from no force to the largest peak force.
        c.criticalSpeedLine = Line(inputs.systemId, c.criticalSpeed, 0, c.criticalSpeed, c.peakForce);
        c.columnLoad = inputs.columnLoad;
        // Level line: the same load at both ends, from standstill to the peak curve's top speed.
        c.columnLoadLine = Line(inputs.systemId, 0, c.columnLoad, c.availPeak.MaxSpeed(kMmS), c.columnLoad);
        c.contRequiredPoint = OnePoint(inputs.systemId, inputs.contSpeed, inputs.contForce);
        c.peakRequiredPoint = OnePoint(inputs.systemId, inputs.peakSpeed, inputs.peakForce);
        for (catalog::PerfCurve *curve :
             {&c.criticalSpeedLine, &c.columnLoadLine, &c.contRequiredPoint, &c.peakRequiredPoint})
            PadCurve(*curve, count);
    }
    // The 25 km line is built in both modes and runs to the faster curve's end: with top speeds of
    // 400 and 600 mm/s it stops at 600.
    const float continuousTop = c.availContinuous.MaxSpeed(kMmS);
    const float peakTop = c.availPeak.MaxSpeed(kMmS);
    c.km25LoadLine = Line(inputs.systemId, 0, c.km25Load, continuousTop > peakTop ? continuousTop : peakTop,
                          c.km25Load);
    PadCurve(c.km25LoadLine, count);
    return c;
}

// The system and its actuator must already be the current rows, because nothing here seeks them.
ActuatorInputs ReadActuatorInputs(bool showingSearchResult)
{
    auto &d = Databases();
    ActuatorInputs inputs;
    inputs.systemId = dao::ToLong(d.tblSystems->Get(QStringLiteral("SystemID")));
    inputs.km25Load = dao::ToSingle(dao::ValueOr(d.tblActuators->Get(QStringLiteral("sng25kmLoad")), 0.0f));
    if (showingSearchResult) {
        inputs.criticalSpeed = engineering::eqnCriticalLinearSpeed();
        inputs.columnLoad = engineering::eqnScrewColumnLoad();
        dao::Recordset &row = *d.tblSystems;
        // The required forces come from the columns named for torque.
        inputs.contSpeed = Required(row, "sngContinuousSpeedRequired");
        inputs.contForce = Required(row, "sngContinuousTorqueRequired");
        inputs.peakSpeed = Required(row, "sngPeakSpeedRequired");
        inputs.peakForce = Required(row, "sngPeakTorqueRequired");
    }
    return inputs;
}

std::vector<ActuatorSet> ActuatorPlotSets(ActuatorCurves &c, bool reportMode)
{
    const std::int32_t symbol = CurveSymbol(reportMode);
    // Equality still draws the line: a critical speed of 500 mm/s is shown when the continuous
    // curve ends at exactly 500.
    const bool critical = c.showingSearchResult && c.criticalSpeed <= c.availContinuous.MaxSpeed(kMmS);
    const bool column = c.showingSearchResult && c.columnLoad <= c.peakForce;
    // A Null load was read as 0, so the first test also leaves out the line of an actuator without
    // a stored value.
    const bool km25 = c.km25Load > 0 && c.km25Load <= c.peakForce;

    std::int16_t next = 2;
    // Counts up before handing out a number, so the first one is 3; a line that is not drawn uses
    // none and leaves no gap.
    const auto number = [&](catalog::PerfCurve &curve) {
        curve.setSetNumber(++next);
        return next;
    };
    c.availContinuous.setSetNumber(1);
    c.availPeak.setSetNumber(2);
    // The order of these calls fixes the numbers, separately from the order of drawing. With
    // critical speed and column load but no 25 km line, they get 3 and 4, the continuous point 5
    // and the peak point 6.
    const std::int16_t criticalSet = critical ? number(c.criticalSpeedLine) : 0;
    const std::int16_t km25Set = km25 ? number(c.km25LoadLine) : 0;
    const std::int16_t columnSet = column ? number(c.columnLoadLine) : 0;
    std::int16_t contSet = 0, peakSet = 0;
    if (c.showingSearchResult) {
        contSet = number(c.contRequiredPoint);
        peakSet = number(c.peakRequiredPoint);
    }

    std::vector<ActuatorSet> sets;
    sets.push_back({&c.availContinuous, 1, QString(), 0xFF0000, symbol, false});
    sets.push_back({&c.availPeak, 2, QString(), 0x0000FF, symbol, false});
    if (c.showingSearchResult) {
        // Each required point has the colour of its available curve, and its symbol does not
        // change with the report mode.
        sets.push_back({&c.peakRequiredPoint, peakSet, QStringLiteral("Peak Force Reqd."), 0x0000FF, 2, false});
        sets.push_back({&c.contRequiredPoint, contSet, QStringLiteral("Cont. Force Reqd."), 0xFF0000, 2, false});
    }
    // The conditions are the ones used for numbering, so a line whose number stayed 0 does not
    // enter the list.
    if (km25)
        sets.push_back({&c.km25LoadLine, km25Set, QStringLiteral("25km/1M inch Limit"), 0xFF00FF, symbol, true});
    if (column)
        sets.push_back({&c.columnLoadLine, columnSet, QStringLiteral("Column Load Limit"), 0x00FF00, symbol, true});
    if (critical)
        sets.push_back(
            {&c.criticalSpeedLine, criticalSet, QStringLiteral("Critical Speed Limit"), 0xFFFF00, symbol, true});
    return sets;
}

// Searches the whole list because the highest number need not stand last: in a search result the
// peak point has it but is third. An empty list gives 0.
std::int16_t LastSet(const std::vector<ActuatorSet> &sets)
{
    std::int16_t last = 0;
    for (const ActuatorSet &set : sets)
        last = std::max(last, set.set);
    return last;
}

} // namespace curves
