/*
 * Turns a mechanism's stored points into parallel lists of time, speed and load, each in one unit,
 * and passes them to the chart. The load and its unit are settled first, because starting the
 * chart, reading the points and converting them all depend on that unit.
 */
#include "profile/ProfilePlotData.h"

#include "foundation/errors/AppError.h"
#include "common/units/ValueConvert.h"
#include "database/Databases.h"
#include "catalog/SavedPosition.h"
#include "profile/ProfileChartView.h"
#include "profile/ProfileMechanism.h"


namespace profile {

ProfilePlotData PlotDataOf(const engineering::ProfilePoints &points, const QString &loadUnits)
{
    ProfilePlotData data;
    // Without a point there is no first entry to take units from; Item counts from 1.
    if (points.Count() == 0)
        return data;
    const auto first = points.Item(1);
    data.speedUnits = first->SpeedUnits();
    data.timeUnits = first->TimeUnits();
    for (const auto &entry : points) {
        const engineering::ProfilePoint &p = *entry.point;
        // Points may carry differing units: after a first point in seconds, one of 500 ms is
        // listed as 0.5.
        data.time.push_back(units::ValueConvert(p.Time(), p.TimeUnits(), data.timeUnits));
        data.speed.push_back(units::ValueConvert(p.Speed(), p.SpeedUnits(), data.speedUnits));
        // The 0 keeps the three lists equally long and avoids converting the unit of an unloaded
        // point.
        data.load.push_back(p.LoadTorqueRequired()
                                ? units::ValueConvert(p.LoadTorqueValue(), p.LoadTorqueValueUnits(), loadUnits)
                                : 0.0f);
    }
    return data;
}

ProfilePlotResult ProfilePlotFill(ProfileChartView *chart, engineering::ProfilePoints &points,
                                  const ProfilePlotRequest &request)
{
    dao::Recordset &mechanism = *Databases().tblLeadScrews;
    // Taken from the row the table stands on; request.mechId selects only the points, so the
    // caller must have positioned the table on the same mechanism.
    const SegmentLoad load = MechanismLoad(mechanism, request.thrustLoadUnits);
    if (chart)
        chart->PlotStart(request, load.units);

    dao::Recordset &stored = *Databases().tblProfilePoints;
    catalog::SavedPosition saved(stored);

    // Must precede Populate, which is not given the mechanism's id in its arguments.
    points.setParentID(request.mechId);
    if (!points.Populate(stored, load.value, load.units) || points.Count() == 0)
        return {};
    if (points.Count() > kChartPointCapacity) {
        throw errors::AppError(9,
                               QStringLiteral("Subscript out of range: the chart holds %1 points, the profile has %2.")
                                   .arg(kChartPointCapacity)
                                   .arg(points.Count()));
    }

    const ProfilePlotData data = PlotDataOf(points, load.units);
    ProfilePlotResult result{true, data.speedUnits, data.timeUnits};
    if (chart)
        chart->PlotPoints(data, load.units, request);
    saved.Restore();
    return result;
}

} // namespace profile
