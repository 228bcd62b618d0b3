#pragma once
// Cutting a speed-force curve by the limits of a screw mechanism. Points are compared and written in
// "mm/s" and "N" (every point of the input and the limit is converted first); curves are expected in
// ascending speed. Two speeds within 0.001 mm/s are the same speed.
//
// The operations raise what the unit conversion raises; the output keeps the points written before.
#include "catalog/PerfCurve.h"

namespace curves {

// The lower envelope of input and limit, appended to output (a torque or a thrust limit). A limit whose
// largest force is 0 means no limit: the input is copied as it stands, unit codes included. A limit that
// never crosses the input lies wholly above it, and the input is written converted, or wholly below it, and
// the input's points are written at the limit's force. Otherwise both curves are merged, the crossings
// written where they fall. A limit that ends short of the input's last speed caps the input points beyond
// it at its last force.
void ApplyLowerEnvelope(catalog::PerfCurve &input, catalog::PerfCurve &output, catalog::PerfCurve &limit);

// The input cut at the largest speed V of the limit (a vertical line there): the output is emptied first;
// points up to V are written, then the crossing at V and a vertical drop at V through the forces of the
// points beyond it. V of 0 means no limit: the input is copied as it stands. When the input does not cross
// the line (it starts beyond V), the drop begins at V with the force of the first point beyond it.
void ApplySpeedLimit(catalog::PerfCurve &input, catalog::PerfCurve &output, catalog::PerfCurve &limit);

} // namespace curves
