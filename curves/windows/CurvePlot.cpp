/*
 * Turns curves, single points and loaded data sets into calls on a chart control, where each data
 * set has its own number. The senders convert or gather the points and end in a graphing call that
 * takes the point count. That count is shared by the chart's sets, so callers send curves before
 * required points, and SendLoadedSets settles one count before it sends anything. The title and
 * legend functions only set chart properties and can be called without any points at hand.
 */
#include "curves/windows/CurvePlot.h"

#include "foundation/errors/ErrorReport.h"
#include "common/texts/LanguageStrings.h"
#include "common/units/ValueConvert.h"
#include "catalog/PerfCurve.h"
#include "charts/windows/ChartObject.h"
#include "catalog_lookups/windows/CurveGraph.h"

#include <algorithm>
#include <vector>

namespace curves {

void SendDataSet(const CurveDataSet &set, charts::ChartObject &chart)
{
    // A local copy goes in because the call may raise the count, and the caller's set must stay as
    // it was.
    std::int16_t count = set.count;
    catalog_lookups::CurveGraph(set.x, set.y, set.set, count, chart, charts::AutoValue(set.symbol));
}

void SendPoint(float x, float y, std::int16_t set, std::int32_t symbol, charts::ChartObject &chart)
{
    // The count is read from the chart, so this belongs after the curves. With 12 points on the
    // chart, the single point is sent with a count of 12.
    std::int16_t count = static_cast<std::int16_t>(chart.Get(QStringLiteral("NumPoints")).i);
    catalog_lookups::CurveGraph({x}, {y}, set, count, chart, charts::AutoValue(symbol));
}

bool SendCurve(catalog::PerfCurve &curve, const QString &speedUnits, const QString &forceUnits, bool speedOnX,
               charts::ChartObject &chart)
{
    catalog_lookups::ChartControlCurveChart target(chart);
    return curve.GraphCurve(speedUnits, forceUnits, speedOnX, target);
}

// Each point carries its own units, so speed and force are converted point by point before the
// axis choice decides which becomes x.
void SendCurveOver(catalog::PerfCurve &curve, const QString &speedUnits, const QString &forceUnits, bool speedOnX,
                   int count, charts::ChartObject &chart)
{
    if (curve.Count() == 0)
        return;
    CurveDataSet set;
    for (const auto &p : curve) {
        const float speed = units::ValueConvert(p->sngSpeed(), p->sngSpeedUnits(), speedUnits);
        const float force = units::ValueConvert(p->sngTorque(), p->sngTorqueUnits(), forceUnits);
        set.x.push_back(speedOnX ? speed : force);
        set.y.push_back(speedOnX ? force : speed);
    }
    set.set = static_cast<std::int16_t>(curve.SetNumber());
    // The larger count wins, so no point is cut off: a curve of 8 points is sent with 8 when count
    // is 5, and with 12 when count is 12, its last point then filling 4 places.
    set.count = static_cast<std::int16_t>(std::max(count, curve.Count()));
    std::int16_t points = set.count;
    catalog_lookups::CurveGraph(set.x, set.y, set.set, points, chart);
}

std::optional<CurveDataSet> LoadReported(const QString &procedure,
                                         const std::function<CurveDataSet(QString &stage)> &loader)
{
    // Stays empty when the loader fails before it returns; the stage is passed by reference so
    // that the report can name the step reached.
    std::optional<CurveDataSet> set;
    errors::RunStaged(procedure, [&](QString &stage) { set = loader(stage); });
    return set;
}

void SendLoadedSets(std::initializer_list<std::optional<CurveDataSet> *> sets, charts::ChartObject &chart)
{
    // These pointers lead into the callers' own optionals, so ShareCount works on the callers'
    // sets and not on copies. It needs the whole list before the first set is sent: sets of 5 and
    // 9 points both go out with 9.
    std::vector<CurveDataSet *> loaded;
    for (std::optional<CurveDataSet> *set : sets)
        if (*set)
            loaded.push_back(&**set);
    ShareCount(loaded);
    for (CurveDataSet *set : loaded)
        SendDataSet(*set, chart);
}

void SetSpeedAxisTitles(charts::ChartObject &chart, bool speedX, const QString &speedUnits, const QString &valueTitle,
                        std::int32_t valueBottomText, const QString &valueUnits)
{
    const QString su = speedUnits.trimmed();
    const QString vu = valueUnits.trimmed();
    if (speedX) {
        // Units of the bottom axis are part of its title, while the left axis has a property for
        // them. Only the closing parenthesis is added here, so the caption has to bring the
        // opening one.
        chart.Let(QStringLiteral("BottomTitle"), texts::LoadLanguageString(2550) + su + QStringLiteral(")"));
        chart.Let(QStringLiteral("LeftTitle"), valueTitle);
        chart.Let(QStringLiteral("LeftUnits"), vu);
    } else {
        chart.Let(QStringLiteral("LeftTitle"), QStringLiteral("Speed"));
        chart.Let(QStringLiteral("LeftUnits"), su);
        chart.Let(QStringLiteral("BottomTitle"), texts::LoadLanguageString(valueBottomText) + vu + QStringLiteral(")"));
    }
}

void SetLegend(charts::ChartObject &chart, std::int16_t set, const QString &legend, std::int32_t color,
               std::int32_t symbol)
{
    // The set number goes first, because the three properties after it name no set themselves.
    chart.Let(QStringLiteral("ThisSet"), set);
    chart.Let(QStringLiteral("LegendText"), legend);
    chart.Let(QStringLiteral("ColorData"), color);
    chart.Let(QStringLiteral("SymbolData"), symbol);
}

void SetSpeedForceLegends(charts::ChartObject &chart)
{
    // Sets 1 and 3 share blue and differ by symbol; sets 1, 2 and 5 share the plus sign and differ
    // by colour.
    SetLegend(chart, 1, texts::LoadLanguageString(3032), Colors::Blue, Symbols::Plus);
    SetLegend(chart, 2, texts::LoadLanguageString(3033), Colors::Red, Symbols::Plus);
    SetLegend(chart, 3, QStringLiteral("Cont. Force Req."), Colors::Blue, Symbols::Diamond);
    SetLegend(chart, 4, QStringLiteral("Peak Force Req."), Colors::Green, Symbols::FilledSquare);
    SetLegend(chart, 5, QStringLiteral("Force at Max. Speed"), Colors::Black, Symbols::Plus);
}

} // namespace curves
