/*
 * Drives a chart control entirely through named properties and calls, using set 1 for the profile
 * and set 2 for the highlighted segment. FillSet does the copying for both: it selects a set, then
 * steps through the points and writes the values for the selected one, so the order of the
 * property writes matters. PlotStart prepares the sets and captions, PlotPoints loads the profile
 * and normally draws it, and SegmentHighlight then lays a segment over it with the same number of
 * points.
 */
#include "profile/windows/ProfileChart.h"

#include "common/units/UnitCodes.h"
#include "charts/windows/ChartObject.h"
#include "profile/ProfilePlotData.h"

#include <optional>

namespace profile {

namespace {

constexpr std::int32_t kBlue = 0xFF0000; // red 0, green 0, blue 255
// 65280 is 0x00FF00: green sits in the middle byte, in the same layout as the blue above.
constexpr std::int32_t kGreen = 65280;
constexpr std::int32_t kSystemGreyText = static_cast<std::int32_t>(0x80000000u | 17u);

float At(const std::vector<float> &values, int index)
{
    if (values.empty())
        return 0.0f;
    // An index past the end is held at the last element: with 3 values, index 5 reads element 2.
    // An empty array was handled above, as size() - 1 would wrap round.
    return values[std::min<std::size_t>(static_cast<std::size_t>(index), values.size() - 1)];
}

void FillSet(const std::vector<float> &x, const std::vector<float> &y, const std::vector<float> *torque,
             std::int16_t set, std::int16_t &count, charts::ChartObject &chart, std::optional<std::int32_t> colour)
{
    // The count is the caller's own variable, so a raised count is seen there too, and
    // DuviriCurveGraph goes on from it.
    if (count < 2)
        count = 2;
    chart.Let(QStringLiteral("NumPoints"), count);
    chart.Let(QStringLiteral("ThisSet"), set);
    // Without a colour the property is not touched, which leaves the choice to the caller, as
    // PlotPoints does after loading.
    if (colour)
        chart.Let(QStringLiteral("ColorData"), *colour);
    chart.Let(QStringLiteral("ThisPoint"), std::int16_t(1));
    // Chart points count from 1 and the arrays from 0, so point 1 takes element 0.
    for (std::int16_t k = 1; k <= count; ++k) {
        chart.Let(QStringLiteral("ThisPoint"), k);
        chart.Let(QStringLiteral("XPosData"), At(x, k - 1));
        chart.Let(QStringLiteral("GraphData"), At(y, k - 1));
        if (torque)
            chart.Let(QStringLiteral("AltGraphData"), At(*torque, k - 1));
    }
}

} // namespace

void DuviriCurveGraph(const std::vector<float> &xArray, const std::vector<float> &yArray,
                      const std::vector<float> &sngTorque, std::int16_t intSetNumber, std::int16_t &intNumPoints,
                      charts::ChartObject &ctlGraph, bool clearBeyond)
{
    FillSet(xArray, yArray, &sngTorque, intSetNumber, intNumPoints, ctlGraph, std::nullopt);
    if (!clearBeyond)
        return;
    // The set chosen in FillSet is still selected here. With 5 points loaded, the loads of points
    // 6 up to the capacity become 0; their times and speeds are not touched.
    for (std::int16_t k = intNumPoints + 1; k <= kChartPointCapacity; ++k) {
        ctlGraph.Let(QStringLiteral("ThisPoint"), k);
        ctlGraph.Let(QStringLiteral("AltGraphData"), 0.0f);
    }
    // Puts the point selection back on the last loaded point, as the loop leaves it at the
    // capacity.
    ctlGraph.Let(QStringLiteral("ThisPoint"), intNumPoints);
}

void SegmentCurveGraph(const std::vector<float> &xArray, const std::vector<float> &yArray, std::int16_t intSetNumber,
                       std::int16_t &intNumPoints, charts::ChartObject &ctlGraph)
{
    FillSet(xArray, yArray, nullptr, intSetNumber, intNumPoints, ctlGraph, kGreen);
}

void ProfileChartClear(charts::ChartObject &chart)
{
    chart.Call(QStringLiteral("DataReset"));
    chart.Call(QStringLiteral("GraphDraw"));
}

void ProfileChartCaptionOnly(charts::ChartObject &chart)
{
    chart.Call(QStringLiteral("DataReset"));
    chart.Let(QStringLiteral("CaptionOnly"), true);
    chart.Call(QStringLiteral("GraphDraw"));
}

void ProfileChartControl::CaptionOnlyOff() { chart_.Let(QStringLiteral("CaptionOnly"), false); }

void ProfileChartControl::Clear() { ProfileChartClear(chart_); }

void ProfileChartControl::DataReset() { chart_.Call(QStringLiteral("DataReset")); }

void ProfileChartControl::PlotFailed()
{
    // Unlike Clear, this ends by clearing the graph and does not draw an empty chart.
    chart_.Call(QStringLiteral("DataReset"));
    chart_.Call(QStringLiteral("GraphClear"));
}

void ProfileChartControl::CaptionsIn(const QString &speedUnits, const QString &timeUnits, const QString &loadUnits,
                                     const ProfilePlotRequest &request)
{
    chart_.Let(QStringLiteral("SpeedUnits"), units::DisplayUnits(speedUnits).trimmed());
    chart_.Let(QStringLiteral("TimeUnits"), units::DisplayUnits(timeUnits).trimmed());
    chart_.Let(QStringLiteral("RightTitle"), request.rotaryTitle ? QStringLiteral("Tq.") : QStringLiteral("F"));
    chart_.Let(QStringLiteral("TorqueLegend"), request.torqueLegend);
    // The load unit is only trimmed, whereas the speed and time units are first turned from codes
    // into display text.
    chart_.Let(QStringLiteral("TorqueUnits"), loadUnits.trimmed());
}

void ProfileChartControl::PlotStart(const ProfilePlotRequest &request, const QString &loadUnits)
{
    chart_.Call(QStringLiteral("GraphClear"));
    // With two sets the data already in the chart is kept, which is why PlotPoints then clears the
    // loads beyond the new count; with one set everything is reset and set 1 is selected.
    if (request.twoSets) {
        chart_.Let(QStringLiteral("NumSets"), std::int16_t(2));
    } else {
        chart_.Call(QStringLiteral("DataReset"));
        chart_.Call(QStringLiteral("GraphClear"));
        chart_.Let(QStringLiteral("NumSets"), std::int16_t(1));
        chart_.Let(QStringLiteral("ThisSet"), std::int16_t(1));
    }
    chart_.Let(QStringLiteral("TorqueAxisVisible"), true);
    chart_.Let(QStringLiteral("GraphTitleVisible"), false);
    Captions(request, loadUnits);
}

void ProfileChartControl::Captions(const ProfilePlotRequest &request, const QString &loadUnits)
{
    CaptionsIn(request.speedUnits, request.timeUnits, loadUnits, request);
}

void ProfileChartControl::PlotPoints(const ProfilePlotData &data, const QString &loadUnits,
                                     const ProfilePlotRequest &request)
{
    chart_.Call(QStringLiteral("GraphClear"));
    const int count = static_cast<int>(data.time.size());
    // Too few points for a line: the graph has been cleared by now, but captions, data and drawing
    // are all skipped.
    if (count < 2)
        return;
    chart_.Let(QStringLiteral("TorqueAxisVisible"), true);
    chart_.Let(QStringLiteral("GridVisible"), true);
    chart_.Let(QStringLiteral("GridColor"), kSystemGreyText);
    chart_.Let(QStringLiteral("GridWeight"), std::int16_t(1));
    CaptionsIn(data.speedUnits, data.timeUnits, loadUnits, request);
    std::int16_t n = static_cast<std::int16_t>(count);
    DuviriCurveGraph(data.time, data.speed, data.load, 1, n, chart_, request.twoSets);
    // Applies to set 1, which the load above left selected.
    chart_.Let(QStringLiteral("ColorData"), kBlue);
    // When drawing is suppressed the chart still holds the complete data and captions.
    if (!request.suppressGraph)
        chart_.Call(QStringLiteral("GraphDraw"));
}

void ProfileChartControl::SegmentHighlight(const std::vector<float> &time, const std::vector<float> &speed)
{
    // Takes over the chart's present point count, because FillSet writes NumPoints again and a
    // segment's smaller count would replace it. With 10 points in the chart and a segment of 2,
    // points 3 to 10 repeat the segment's end and add nothing visible to the line.
    std::int16_t count = static_cast<std::int16_t>(chart_.Get(QStringLiteral("NumPoints")).i);
    SegmentCurveGraph(time, speed, 2, count, chart_);
    chart_.Call(QStringLiteral("GraphDraw"));
}

} // namespace profile
