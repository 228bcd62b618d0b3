#pragma once
// The curves of the actuator speed-force chart: the stored continuous and peak force curves of an
// electric-cylinder, rodless-actuator or slide system, the screw's limit lines (critical speed, column
// load, 25 km / 1 million inch load) and, for a search result, the continuous and peak points the
// mechanism requires. Which lines are drawn and under which data-set numbers is decided here too.
//
// Every curve ends with as many points as the available continuous curve has once both available curves
// are brought to the larger of their counts (a chart has one point count for all its sets).
#include "catalog/PerfCurve.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace dao {
class Recordset;
}

namespace curves {

struct ActuatorCurves {
    catalog::PerfCurve availContinuous;
    catalog::PerfCurve availPeak;
    catalog::PerfCurve criticalSpeedLine;
    catalog::PerfCurve columnLoadLine;
    catalog::PerfCurve km25LoadLine;
    catalog::PerfCurve contRequiredPoint;
    catalog::PerfCurve peakRequiredPoint;
    bool showingSearchResult = false;
    float criticalSpeed = 0; // Vc, mm/s
    float columnLoad = 0;    // Fc, N
    float km25Load = 0;      // L, N
    float peakForce = 0;     // Fp, N
};

// What the build reads, apart from the curve tables.
struct ActuatorInputs {
    std::int32_t systemId = 0;
    float km25Load = 0; // the actuator's sng25kmLoad (Null: 0)
    // With a search result only:
    float criticalSpeed = 0;            // eqnCriticalLinearSpeed, mm/s
    float columnLoad = 0;               // eqnScrewColumnLoad, N
    float contSpeed = 0, contForce = 0; // required, m/s and N (absolute values)
    float peakSpeed = 0, peakForce = 0;
};

// Builds the curves from the system's ContinuousCurves and PeakCurves rows (the tables keep their
// indexes). A system without rows for one or both curves draws that curve as the single point (0, 0); a row
// without a speed or a force is a point with 0 for it, as every curve window draws it.
ActuatorCurves BuildActuatorCurves(const ActuatorInputs &inputs, bool showingSearchResult);

// Reads the inputs from the current rows: the system of tblSystems, its actuator in tblActuators and, with
// a search result, the screw limits for the mechanism of tblLeadScrews and the required values the search
// wrote into the system's row. A Null required value raises.
ActuatorInputs ReadActuatorInputs(bool showingSearchResult);

// One data set of the drawing.
struct ActuatorSet {
    catalog::PerfCurve *curve = nullptr;
    std::int16_t set = 0;
    QString legend; // empty: the legend given at loading stays
    std::int32_t color = 0;
    std::int32_t symbol = 4;
    bool line = false; // a limit line: its own point count, legend, symbol and colour
};

// The sets in the order they are written: the two available curves, the required points (peak, then
// continuous), then the limit lines drawn (25 km, column load, critical speed). Numbers count on from 2:
// critical speed, 25 km, column load, continuous point, peak point. Each curve's SetNumber is set.
// A line is drawn when it lies within the available curves: the critical speed up to the continuous
// curve's top speed, the column load up to the largest peak force, the 25 km load above 0 and up to it.
std::vector<ActuatorSet> ActuatorPlotSets(ActuatorCurves &curves, bool reportMode);

// The last set number of a plot.
std::int16_t LastSet(const std::vector<ActuatorSet> &sets);

} // namespace curves
