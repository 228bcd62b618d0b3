#include "charts/core/ChartAxes.h"

#include "charts/core/AxisScale.h"
#include "charts/core/ChartFonts.h"
#include "charts/core/ChartModel.h"
#include "charts/core/NumberFormat.h"

#include <cmath>

namespace charts {

namespace {

float TickMultiple(int k, float step) { return float(double(k) * step); }

// Where a tick lands on the far side of a comparison against a pixel row or column: a hair of
// tolerance keeps the last tick whose single-precision position came out a fraction past it.
constexpr double kPixelTolerance = 1e-3;

QString Label(int k, const AxisScale &scale, const QString &zeroLabel)
{
    if (k == 0)
        return zeroLabel;
    return FormatWithPattern(TickMultiple(k, scale.step), HashFormatGet(scale.step));
}

// The rows of the ends of a vertical axis whose scale runs from low to low + span, with zero at
// the origin row: the same rule serves the left and the right axis.
void VerticalAxisEnds(const PlotTransform &t, float low, float span, double &y0, double &y1)
{
    if (span == 0) {
        y0 = t.YOrigin;
        y1 = t.YOrigin - t.PlotHeight;
        return;
    }
    const double below = std::abs(double(low)) / span;
    y0 = low == 0 ? double(t.YOrigin) : t.YOrigin + t.PlotHeight * below;
    y1 = t.YOrigin - t.PlotHeight * (1 - below);
}

// The second x scale along the top: the x values times TopAxisConversion. labelSpan is the value
// of the last bottom label and lastTick the column of the last bottom tick.
void TopAxisDraw(ChartModel &m, Canvas &c, float labelSpan, std::int32_t lastTick)
{
    const ChartSettings &s = m.settings;
    const float f = s.TopAxisConversion;
    UseLabelFont(c, s);
    const AxisScale scale = ScaleFor(f * m.DataMin(PointTable::X), f * m.DataMax(PointTable::X));
    c.DrawWidth = s.AxisWeight;
    c.Line(s.GraphLeft, s.GraphTop, s.GraphRight, s.GraphTop);
    c.DrawWidth = 1;
    // Without a bottom label span or a factor there is nothing to relabel: the line stays alone.
    if (labelSpan == 0 || f == 0)
        return;
    auto column = [&](int k) {
        return s.GraphLeft + (double(TickMultiple(k, scale.step)) / labelSpan / f) * (s.GraphRight - s.GraphLeft);
    };
    for (int k = scale.kLow; k <= scale.kHigh; ++k) {
        const double x = column(k);
        if (x <= lastTick + kPixelTolerance)
            c.Line(x, s.GraphTop - s.TickMarkLength, x, s.GraphTop + s.TickMarkLength);
    }
    for (int k = scale.kLow; k <= scale.kHigh; ++k) {
        const QString text = Label(k, scale, QString());
        const double x = column(k) - c.TextWidth(text) / 2;
        if (x <= lastTick + kPixelTolerance && !text.isEmpty()) {
            c.MoveTo(x, s.TopHashY);
            c.Print(text);
        }
    }
}

// The right axis of the speed-torque chart: the left axis in other units. topValue is the value
// of the topmost left label, topRow the row of the topmost left tick, column the axis column.
void RightAxisDraw(ChartModel &m, Canvas &c, float topValue, std::int32_t topRow, std::int32_t column)
{
    const ChartSettings &s = m.settings;
    const PlotTransform &t = m.transform;
    const float f = s.RightAxisConversion;
    UseLabelFont(c, s);
    const AxisScale scale = ScaleFor(f * m.DataMin(PointTable::Y), f * m.DataMax(PointTable::Y));
    double y0 = 0;
    double y1 = 0;
    VerticalAxisEnds(t, scale.Min(), scale.Span(), y0, y1);
    c.DrawWidth = s.AxisWeight;
    c.Line(column, y0, column, y1);
    c.DrawWidth = 1;
    if (topValue == 0 || f == 0)
        return;
    auto row = [&](int k) {
        return t.YOrigin - (double(TickMultiple(k, scale.step)) / topValue / f) * (t.YOrigin - topRow);
    };
    for (int k = scale.kLow; k <= scale.kHigh; ++k) {
        const double y = row(k);
        if (y >= topRow - kPixelTolerance)
            c.Line(column - s.TickMarkLength, y, column + s.TickMarkLength, y);
    }
    for (int k = scale.kLow; k <= scale.kHigh; ++k) {
        const QString text = Label(k, scale, QString());
        const double y = row(k) - c.TextHeight(text) / 2;
        if (y + c.TextHeight(text) >= topRow - kPixelTolerance && !text.isEmpty()) {
            c.MoveTo(s.RightHashX, y);
            c.Print(text);
        }
    }
}

// The torque axis of the profile chart: a scale of its own fitted to the torque values.
void TorqueAxisDraw(ChartModel &m, Canvas &c, std::int32_t topRow, std::int32_t column)
{
    const ChartSettings &s = m.settings;
    PlotTransform &t = m.transform;
    UseLabelFont(c, s);
    const AxisScale scale = ScaleFor(m.data.AltDataMin(), m.data.AltDataMax());
    const float span = scale.Span();
    t.TorqueScale = span == 0 ? 1.0f : float(t.PlotHeight / span);
    const float stepPixels = scale.step * t.TorqueScale;
    t.TorqueOrigin = scale.kLow == 0 && scale.kHigh == 0 ? t.YOrigin
                                                         : RoundedInt(s.GraphBottom - double(-scale.kLow) * stepPixels);
    c.DrawWidth = s.AxisWeight;
    c.Line(column, s.GraphBottom, column, s.GraphTop);
    c.DrawWidth = 1;
    for (int k = scale.kLow; k <= scale.kHigh; ++k) {
        const double y = t.TorqueOrigin - double(k) * stepPixels;
        if (y >= topRow - kPixelTolerance)
            c.Line(column - s.TickMarkLength, y, column + s.TickMarkLength, y);
    }
    for (int k = scale.kLow; k <= scale.kHigh; ++k) {
        const QString text = Label(k, scale, QStringLiteral("0"));
        const double height = c.TextHeight(text);
        const double y = t.TorqueOrigin - double(k) * stepPixels - height / 2;
        if (y + height >= topRow - kPixelTolerance) {
            c.MoveTo(s.RightHashX, y);
            c.Print(text);
        }
    }
}

} // namespace

void AxesDraw(ChartModel &m, Canvas &c)
{
    ChartSettings &s = m.settings;
    PlotTransform &t = m.transform;
    const bool speedTorque = m.IsSpeedTorque();

    // Scales first: a count beyond the tables or an overflowing scale stops before any drawing.
    const float xHi = m.DataMax(PointTable::X);
    const float yHi = m.DataMax(PointTable::Y);
    const float xLo = m.DataMin(PointTable::X);
    const float yLo = m.DataMin(PointTable::Y);
    const AxisScale ys = ScaleFor(yLo, yHi);
    const AxisScale xs = ScaleFor(xLo, xHi);
    const int nX = xs.Steps();
    const int nNeg = -ys.kLow;
    const float spanX = xs.Span();
    const float spanY = ys.Span();

    t.PlotHeight = s.GraphBottom - s.GraphTop;
    t.PlotWidth = s.GraphRight - s.GraphLeft;
    t.XScale = spanX == 0 ? 1.0f : float(t.PlotWidth / spanX);
    t.YScale = spanY == 0 ? 1.0f : float(t.PlotHeight / spanY);
    const float px = xs.step * t.XScale;
    const float py = ys.step * t.YScale;
    t.XOrigin = s.GraphLeft;
    t.YOrigin = speedTorque ? s.GraphBottom : RoundedInt(s.GraphBottom - double(nNeg) * py);
    const std::int32_t xEnd = RoundedInt(double(nX) * px + t.XOrigin);

    auto tickColumn = [&](int i) { return double(i) * px + t.XOrigin; };
    auto tickRow = [&](int i) { return t.YOrigin - double(i) * py; };

    if (s.GridVisible) {
        const std::int32_t savedWidth = c.DrawWidth;
        c.DrawWidth = s.GridWeight;
        for (int i = 0; i <= nX; ++i) {
            const double x = tickColumn(i);
            if (speedTorque)
                c.Line(x, t.YOrigin - 1, x, t.YOrigin - t.PlotHeight, s.GridColor);
            else
                c.Line(x, s.GraphBottom - 1, x, s.GraphTop, s.GridColor);
        }
        for (int i = -nNeg; i <= ys.kHigh; ++i)
            c.Line(t.XOrigin + 1, tickRow(i), xEnd, tickRow(i), s.GridColor);
        c.DrawWidth = savedWidth;
    }

    c.DrawWidth = s.AxisWeight;
    c.ForeColor = kBlack;
    c.Line(t.XOrigin, t.YOrigin, xEnd, t.YOrigin);
    double y0 = 0;
    double y1 = 0;
    VerticalAxisEnds(t, ys.Min(), spanY, y0, y1);
    c.Line(t.XOrigin, y0, t.XOrigin, y1);

    c.DrawWidth = 1;
    const std::int32_t tickBase = speedTorque ? t.YOrigin : s.GraphBottom;
    std::int32_t lastColumn = 0;
    for (int i = 0; i <= nX; ++i) {
        const double x = tickColumn(i);
        c.Line(x, tickBase - s.TickMarkLength, x, tickBase + s.TickMarkLength);
        lastColumn = RoundedInt(x);
    }
    std::int32_t topRow = 0;
    for (int i = -nNeg; i <= ys.kHigh; ++i) {
        const double y = tickRow(i);
        c.Line(t.XOrigin - s.TickMarkLength, y, t.XOrigin + s.TickMarkLength, y);
        topRow = RoundedInt(y);
    }

    UseLabelFont(c, s);
    const QString xPattern = HashFormatGet(xs.step);
    for (int i = 1; i <= nX; ++i) {
        const QString text = FormatWithPattern(float(xs.Min() + TickMultiple(i, xs.step)), xPattern);
        c.MoveTo(tickColumn(i) - c.TextWidth(text) / 2, tickBase + 0.5 * c.TextHeight(text));
        c.Print(text);
    }
    const float labelSpan = TickMultiple(nX, xs.step);
    for (int i = -nNeg; i <= ys.kHigh; ++i) {
        const QString text = Label(i, ys, QStringLiteral("0"));
        c.MoveTo(t.XOrigin - 8 - c.TextWidth(text), tickRow(i) - c.TextHeight(text) / 2);
        c.Print(text);
    }
    const float topValue = ys.Max();

    UseAxesTitleFont(c, s);
    const double middle = (s.GraphTop + s.GraphBottom) / 2.0;
    const QString bottomTitle = speedTorque ? s.BottomTitle + u' ' + s.BottomUnits
                                            : s.BottomTitle + QStringLiteral(" (") + s.BottomUnits + u')';
    c.MoveTo((t.XOrigin + s.GraphRight) / 2.0 - c.TextWidth(bottomTitle) / 2, s.BottomTitleTop);
    c.Print(bottomTitle);
    const double leftLine = c.TextHeight(s.LeftTitle);
    const QString leftUnits = u'(' + s.LeftUnits + u')';
    c.MoveTo(t.XOrigin / 2.0 - c.TextWidth(s.LeftTitle) / 2 - 10, middle - RoundedInt(1.5 * leftLine));
    c.Print(s.LeftTitle);
    c.MoveTo(t.XOrigin / 2.0 - c.TextWidth(leftUnits) / 2 - 10,
             middle - RoundedInt(1.5 * leftLine) + RoundedInt(1.1 * leftLine));
    c.Print(leftUnits);

    if (s.TopAxisVisible) {
        TopAxisDraw(m, c, labelSpan, lastColumn);
        UseAxesTitleFont(c, s);
        const QString topTitle = s.TopTitle + u' ' + s.TopUnits;
        c.MoveTo((t.XOrigin + s.GraphRight) / 2.0 - c.TextWidth(topTitle) / 2, s.TopTitleY);
        c.Print(topTitle);
    }

    if (s.RightAxisVisible) {
        // Both title lines hang from the column midway between the right labels and the edge.
        if (speedTorque)
            RightAxisDraw(m, c, topValue, topRow, xEnd);
        else
            TorqueAxisDraw(m, c, topRow, xEnd);
        UseAxesTitleFont(c, s);
        const double column = (c.surface().Width() + s.RightHashX) / 2.0;
        const double line = c.TextHeight(s.RightTitle);
        const QString units = speedTorque ? s.RightUnits : u'(' + s.RightUnits + u')';
        const double share = speedTorque ? 2 : 4;
        c.MoveTo(column - c.TextWidth(s.RightTitle) / share, middle - RoundedInt(1.5 * line));
        c.Print(s.RightTitle);
        c.MoveTo(column - c.TextWidth(units) / share, middle - RoundedInt(1.5 * line) + RoundedInt(1.1 * line));
        c.Print(units);
    }
    c.ForeColor = kBlack;
    c.DrawWidth = 1;
}

} // namespace charts
