#include "profile/ProfilePlotData.h"

#include "common/units/ValueConvert.h"

ProfilePlotData PlotDataOf(const ProfilePoints &points, const QString &loadUnits)
{
    ProfilePlotData data;
    if (points.Count() == 0)
        return data;
    const auto first = points.Item(1);
    data.speedUnits = first->SpeedUnits();
    data.timeUnits = first->TimeUnits();
    for (const auto &entry : points) {
        const ProfilePoint &p = *entry.point;
        data.time.push_back(Units::ValueConvert(p.Time(), p.TimeUnits(), data.timeUnits));
        data.speed.push_back(Units::ValueConvert(p.Speed(), p.SpeedUnits(), data.speedUnits));
        data.load.push_back(p.LoadTorqueRequired()
                                ? Units::ValueConvert(p.LoadTorqueValue(), p.LoadTorqueValueUnits(), loadUnits)
                                : 0.0f);
    }
    return data;
}
