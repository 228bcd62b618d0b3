/*
 * Draws a whole chart onto the canvas in a fixed order: layout, title, axes, curves, legend.
 * Layout and axes leave the pixel positions and the value-to-pixel transform in the model, where
 * the later steps read them. Symbols take their colour from the set selected in ThisSet, so the
 * curve and legend loops write that setting as they go and do not restore it. Symbols can be drawn
 * between line segments because the pen position and width are put back after each one.
 */
#include "charts/core/ChartDrawing.h"

#include "charts/core/ChartAxes.h"
#include "charts/core/ChartError.h"
#include "charts/core/ChartFonts.h"
#include "charts/core/ChartLayout.h"
#include "charts/core/ChartModel.h"
#include "charts/core/NumberFormat.h"

#include <algorithm>

namespace charts {

namespace {

// Keeps the line width and the pen position (rounded to whole pixels) across a symbol.
class PenKeeper {
public:
    // Rounding is half to even, so a pen at 10.5 comes back at 10 and one at 11.5 at 12. Colours
    // are not kept: what a symbol leaves in ForeColor applies to the next line.
    explicit PenKeeper(Canvas &c)
        : canvas_(c), width_(c.DrawWidth), x_(RoundHalfEven(c.CurrentX)), y_(RoundHalfEven(c.CurrentY))
    {}
    ~PenKeeper()
    {
        canvas_.MoveTo(x_, y_);
        canvas_.DrawWidth = width_;
    }

private:
    Canvas &canvas_;
    std::int32_t width_;
    double x_;
    double y_;
};

// The symbol of the selected set at (x, y), drawn with the given code.
void SymbolDraw(ChartModel &m, Canvas &c, double x, double y, int code)
{
    const std::int32_t setColor = m.data.Color(m.settings.ThisSet);
    PenKeeper pen(c);
    c.DrawWidth = 1;
    // The short line exists only on the speed-torque chart; elsewhere its code is drawn as a plus.
    if (!m.IsSpeedTorque() && code == SymbolCode::ShortLine)
        code = SymbolCode::Plus;
    switch (code) {
    case SymbolCode::Triangle:
        c.ForeColor = kBlack;
        c.MoveTo(x - 4, y + 4);
        c.LineTo(x, y - 4);
        c.LineTo(x + 4, y + 4);
        c.LineTo(x - 4, y + 4);
        c.ForeColor = setColor;
        // The fill is built from shrinking outlines in the set's colour, since the canvas fills
        // only boxes; n = 3 sits just inside the black edge and n = 0 is the centre.
        for (int n = 3; n >= 0; --n) {
            c.MoveTo(x - n, y + n);
            c.LineTo(x, y - n);
            c.LineTo(x + n, y + n);
            c.LineTo(x - n, y + n);
        }
        break;
    case SymbolCode::Square:
        c.FillColor = setColor;
        c.FillSolid = true;
        c.ForeColor = kBlack;
        c.Box(x - 4, y - 4, x + 5, y + 5);
        c.FillSolid = false;
        // Black was for the outline only; the curve segment that follows is drawn in ForeColor and
        // needs the set's colour.
        c.ForeColor = setColor;
        break;
    case SymbolCode::Diamond:
        c.ForeColor = kBlack;
        c.MoveTo(x - 4, y);
        c.LineTo(x, y - 4);
        c.LineTo(x + 4, y);
        c.LineTo(x, y + 4);
        c.LineTo(x - 4, y);
        c.ForeColor = setColor;
        for (int n = 3; n >= 0; --n) {
            c.MoveTo(x - n, y);
            c.LineTo(x, y - n);
            c.LineTo(x + n, y);
            c.LineTo(x, y + n);
            c.LineTo(x - n, y);
        }
        break;
    case SymbolCode::None: break;
    case SymbolCode::ShortLine:
        c.ForeColor = setColor;
        c.DrawWidth = m.settings.GraphLineWeight;
        c.Line(x - 12, y + 2, x + 5, y + 2);
        c.ForeColor = setColor;
        break;
    default:
        c.Line(x - 4, y, x + 5, y);
        c.Line(x, y - 4, x, y + 5);
        break;
    }
}

void SymbolDraw(ChartModel &m, Canvas &c, double x, double y)
{
    SymbolDraw(m, c, x, y, m.data.Symbol(m.settings.ThisSet));
}

double PointX(const ChartModel &m, int set, int point)
{
    return m.transform.XOrigin + double(m.data.Point(PointTable::X, set, point)) * m.transform.XScale;
}

// Rows grow downward, so the scaled value is subtracted from the origin: with YOrigin 300 and
// YScale 2, a value of 50 lands on row 200.
double PointY(const ChartModel &m, int set, int point)
{
    return m.transform.YOrigin - double(m.data.Point(PointTable::Y, set, point)) * m.transform.YScale;
}

// One data set: the symbol of point 1, then symbol and line to each point in use.
void SetDraw(ChartModel &m, Canvas &c, int set)
{
    m.settings.ThisSet = std::int16_t(set);
    c.ForeColor = m.data.Color(set);
    const double x1 = PointX(m, set, 1);
    const double y1 = PointY(m, set, 1);
    SymbolDraw(m, c, x1, y1);
    c.MoveTo(x1, y1);
    for (int i = 1; i <= m.settings.NumPoints; ++i) {
        const double x = PointX(m, set, i);
        const double y = PointY(m, set, i);
        // The symbol returns the pen to the previous point, so the line still starts there.
        SymbolDraw(m, c, x, y);
        c.LineTo(x, y);
    }
}

// The torque held over each segment: vertical at the segment's start, level to its end.
void TorqueCurveDraw(ChartModel &m, Canvas &c)
{
    const PlotTransform &t = m.transform;
    auto torqueRow = [&](int i) { return t.TorqueOrigin - double(m.data.Torque(i)) * t.TorqueScale; };
    c.MoveTo(PointX(m, 1, 1), torqueRow(1));
    c.ForeColor = m.settings.TorqueDataColor;
    c.DrawWidth = 3;
    // The torque at point i holds from point i - 1 to i. With x values 0, 10, 20 and torques 5, 8,
    // 3 the line rises from 5 to 8 at 0, runs level to 10, drops to 3 and runs level to 20.
    for (int i = 2; i <= m.settings.NumPoints; ++i) {
        const double start = PointX(m, 1, i - 1);
        const double end = PointX(m, 1, i);
        const double row = torqueRow(i);
        SymbolDraw(m, c, start, row);
        c.LineTo(start, row);
        SymbolDraw(m, c, end, row);
        c.LineTo(end, row);
    }
}

void LegendText(Canvas &c, const QString &text)
{
    c.ForeColor = kBlack;
    // The 5 taken off undoes the 5 the callers add for the symbol: with a legend top of 300 the
    // symbol centres on 305 and the text starts at 300.
    c.MoveTo(c.CurrentX + 10, c.CurrentY - 5);
    c.Print(text);
}

void SpeedTorqueLegendDraw(ChartModel &m, Canvas &c)
{
    ChartSettings &s = m.settings;
    const std::int32_t columns[] = {s.LegendCol1X, s.LegendCol2X, s.LegendCol3X};
    const std::int32_t lines[] = {s.LegendLine1Top, s.LegendLine2Top, s.LegendLine3Top};
    for (int set = 1; set <= s.NumSets; ++set) {
        s.ThisSet = std::int16_t(set);
        UseLegendFont(c, s);
        int column = 1;
        int line = 1;
        LegendSlot(s.NumSets, set, column, line);
        c.MoveTo(columns[column - 1], lines[std::min(line, 3) - 1] + 5);
        c.ForeColor = m.data.Color(set);
        const int code = m.data.Symbol(set);
        // A set without a symbol gets a short line in its colour as its key, so it can still be
        // told apart.
        SymbolDraw(m, c, c.CurrentX, c.CurrentY, code == SymbolCode::None ? SymbolCode::ShortLine : code);
        LegendText(c, m.data.Legend(set));
    }
}

void ProfileLegendDraw(ChartModel &m, Canvas &c)
{
    ChartSettings &s = m.settings;
    UseLegendFont(c, s);
    c.MoveTo(s.LegendCol1X, s.LegendLine1Top + 5);
    s.ThisSet = 1;
    c.ForeColor = m.data.Color(1);
    SymbolDraw(m, c, c.CurrentX, c.CurrentY, SymbolCode::Square);
    LegendText(c, s.ProfileLegend);
    c.MoveTo(s.LegendCol2X, s.LegendLine1Top + 5);
    TorqueSymbolDraw(m, c, float(c.CurrentX), float(c.CurrentY));
    LegendText(c, s.TorqueLegend);
}

} // namespace

bool TorqueSymbolDraw(ChartModel &m, Canvas &c, float x, float y)
{
    // Color raises when ThisSet is out of range; the error becomes false, and PenKeeper restores
    // position and width either way.
    try {
        PenKeeper pen(c);
        c.DrawWidth = 1;
        c.FillColor = m.settings.TorqueDataColor;
        c.FillSolid = true;
        c.ForeColor = kBlack;
        c.Box(double(x) - 4, double(y) - 4, double(x) + 5, double(y) + 5);
        c.FillSolid = false;
        c.ForeColor = m.data.Color(m.settings.ThisSet);
        return true;
    } catch (const ChartError &) {
        return false;
    }
}

namespace {

// The title's lines as the layout fitted them, each centred over the graph but kept on the picture.
void TitleDraw(const ChartSettings &s, Canvas &c)
{
    UseShownTitleFont(c, s);
    const double margin = c.TextWidth(QStringLiteral("0"));
    const double lineHeight = c.TextHeight(s.GraphTitle);
    double y = s.GraphTitleY;
    for (const QString &line : s.GraphTitleLines) {
        const double width = c.TextWidth(line);
        const double centred = (s.GraphLeft + s.GraphRight) / 2.0 - width / 2;
        // A line too wide for the picture keeps the left margin. With a picture 601 wide, margin 7
        // and the graph from 60 to 500, a width of 590 centres at -15, the right margin allows 4,
        // and the outer max gives 7.
        c.MoveTo(std::max(margin, std::min(centred, c.surface().Width() - margin - width)), y);
        c.Print(line);
        y += lineHeight;
    }
}

} // namespace

void GraphDraw(ChartModel &m, Canvas &c, bool skipAxes)
{
    ChartSettings &s = m.settings;
    if (s.CaptionOnly)
        return;
    GraphPositionsSet(m, c);

    if (s.GraphTitleVisible)
        TitleDraw(s, c);

    // Skipping the axes also skips the step that fixes the plotting transform, so the curves then
    // rely on the one an earlier draw left in the model.
    if (!skipAxes)
        AxesDraw(m, c);
    c.DrawWidth = s.GraphLineWeight;

    if (m.IsSpeedTorque()) {
        // Set 1 ends on top; with exactly five sets, set 5 is drawn again over it.
        for (int set = s.NumSets; set >= 1; --set)
            SetDraw(m, c, set);
        if (s.NumSets == 5)
            SetDraw(m, c, 5);
        if (s.LegendVisible)
            SpeedTorqueLegendDraw(m, c);
        return;
    }
    TorqueCurveDraw(m, c);
    // TorqueCurveDraw leaves the width at 3, so the data lines need theirs set again.
    c.DrawWidth = s.GraphLineWeight;
    for (int set = 1; set <= s.NumSets; ++set)
        SetDraw(m, c, set);
    if (s.LegendVisible)
        ProfileLegendDraw(m, c);
}

} // namespace charts
