#include "charts/core/ChartLayout.h"

#include "foundation/text/WrappedWords.h"
#include "charts/core/AxisScale.h"
#include "charts/core/ChartError.h"
#include "charts/core/ChartFonts.h"
#include "charts/core/ChartModel.h"
#include "charts/core/NumberFormat.h"

#include <algorithm>
#include <cmath>

namespace charts {

namespace {

// The smallest size a title shrinks to before it takes further lines: that of the smallest text of a report's
// page, where the pictures print about as large as they are drawn.
constexpr float kSmallestTitleSize = 6;

// The title's words on lines no wider than `room` in the canvas font, each line after the first in the direction
// of the whole title.
QStringList TitleWrapped(Canvas &c, const QString &title, double room)
{
    QStringList lines = text::WrappedWords(title, [&](const QString &part) { return c.TextWidth(part) <= room; });
    const bool rightToLeft = title.isRightToLeft();
    for (qsizetype k = 1; k < lines.size(); ++k)
        if (lines[k].isRightToLeft() != rightToLeft)
            lines[k].prepend(QChar(rightToLeft ? 0x200F : 0x200E)); // the mark of the title's direction
    return lines;
}

// The graph title in the picture as a report's page fits its texts: whole in its own size where it fits, else in
// the largest whole size down to kSmallestTitleSize that fits, else in its own size on as many lines as it
// needs. The room is the picture's width less the width of a "0" at each edge.
void TitleFit(Canvas &c, ChartSettings &s)
{
    UseTitleFont(c, s);
    const double room = c.surface().Width() - 2 * c.TextWidth(QStringLiteral("0"));
    s.GraphTitleShownSize = s.GraphTitleFontSize;
    s.GraphTitleLines = QStringList{s.GraphTitle};
    if (!s.GraphTitleVisible || c.TextWidth(s.GraphTitle) <= room || room <= 0)
        return;
    const float smallest = std::min(s.GraphTitleFontSize, kSmallestTitleSize);
    for (float size = std::floor(s.GraphTitleFontSize); size >= smallest; --size) {
        c.Font.size = size;
        if (c.TextWidth(s.GraphTitle) <= room) {
            s.GraphTitleShownSize = size;
            return;
        }
    }
    UseTitleFont(c, s);
    s.GraphTitleLines = TitleWrapped(c, s.GraphTitle, room);
}

std::int32_t TitleBlockWidth(Canvas &canvas, const ChartSettings &s, const QString &title, const QString &units)
{
    FontKeeper font(canvas);
    try {
        UseAxesTitleFont(canvas, s);
        const std::int32_t titleWidth = RoundedInt(canvas.TextWidth(title));
        const std::int32_t unitsWidth = RoundedInt(canvas.TextWidth(u'(' + units + u')'));
        font.Restore();
        return std::max(titleWidth, unitsWidth);
    } catch (const ChartError &) {
        return 0;
    }
}

// The widest label of an axis over scale; the label at zero is zeroLabel.
std::int32_t WidestLabel(Canvas &canvas, const ChartSettings &s, const AxisScale &scale, const QString &zeroLabel)
{
    FontKeeper font(canvas);
    UseLabelFont(canvas, s);
    const QString pattern = HashFormatGet(scale.step);
    std::int32_t widest = 0;
    for (int k = scale.kLow; k <= scale.kHigh; ++k) {
        const QString label = k == 0 ? zeroLabel : FormatWithPattern(float(double(k) * scale.step), pattern);
        widest = std::max(widest, RoundedInt(canvas.TextWidth(label)));
    }
    font.Restore();
    return widest;
}

void LegendLines(ChartModel &m, Canvas &c, std::int32_t height)
{
    ChartSettings &s = m.settings;
    UseLegendFont(c, s);
    const double h = c.TextHeight(QStringLiteral("H"));
    if (!s.LegendVisible) {
        s.LegendLine1Top = s.LegendLine2Top = height;
        if (m.IsSpeedTorque())
            s.LegendLine3Top = height;
        return;
    }
    if (m.IsSpeedTorque()) {
        s.LegendLine3Top = height - RoundedInt(2 * h);
        s.LegendLine2Top = s.NumSets > 5 ? s.LegendLine3Top - RoundedInt(1.5 * h) : s.LegendLine3Top;
    } else {
        s.LegendLine2Top = height - RoundedInt(1.2 * h);
    }
    s.LegendLine1Top = s.NumSets > 2 ? s.LegendLine2Top - RoundedInt(1.5 * h) : s.LegendLine2Top;
}

void SideMargins(ChartModel &m, Canvas &c, std::int32_t &left, std::int32_t &right)
{
    const ChartSettings &s = m.settings;
    const std::int32_t leftTitle = LeftTitleWidth(m, c);
    const std::int32_t leftHash = LeftHashWidth(m, c);
    if (m.IsSpeedTorque())
        left = 2 * leftTitle + 2 * leftHash + s.TickMarkLength;
    else
        left = RoundedInt(1.4 * leftTitle) + RoundedInt(1.4 * leftHash) + s.TickMarkLength;
    if (s.RightAxisVisible) {
        const std::int32_t rightHash = RightHashWidth(m, c);
        const std::int32_t rightTitle = RightTitleWidth(m, c);
        if (m.IsSpeedTorque())
            right = 2 * rightHash + 2 * rightTitle + s.TickMarkLength;
        else
            right = RoundedInt(1.4 * rightHash) + RoundedInt(2.5 * rightTitle) + s.TickMarkLength;
        left = right = std::max(left, right);
    } else {
        right = RoundedInt(0.5 * left);
    }
}

} // namespace

void LegendSlot(int numSets, int set, int &column, int &line)
{
    if (numSets <= 4) {
        column = set % 2 == 1 ? 1 : 2;
        line = set <= 2 ? 1 : 2;
    } else {
        column = (set - 1) % 3 + 1;
        line = (set - 1) / 3 + 1;
    }
}

namespace {

void LegendColumns(ChartModel &m)
{
    ChartSettings &s = m.settings;
    const double w = s.GraphRight - s.GraphLeft;
    if (!m.IsSpeedTorque()) {
        s.LegendCol1X = s.GraphLeft + RoundedInt(0.5 * w / 3);
        s.LegendCol2X = s.LegendCol1X + RoundedInt(w / 3);
        return;
    }
    if (s.NumSets > 4) {
        s.LegendCol1X = s.GraphLeft + RoundedInt(0.3 * w / 4);
        s.LegendCol2X = s.GraphLeft + RoundedInt(1.75 * w / 4);
        s.LegendCol3X = s.GraphLeft + RoundedInt(3 * w / 4);
    } else if (s.NumSets >= 2) {
        s.LegendCol1X = s.GraphLeft;
        s.LegendCol2X = s.LegendCol1X + RoundedInt(w / 2);
        s.LegendCol3X = s.LegendCol2X;
    } else if (s.NumSets == 1) {
        s.LegendCol1X = s.GraphLeft + RoundedInt(0.4 * w / 2);
        s.LegendCol2X = s.LegendCol3X = s.LegendCol1X;
    }
}

// The legend columns moved apart where a column's longest entry (its symbol and text) would run into the
// next column, then moved left as far as needed when the last column would run off the picture: legends in
// a long language, or on a small picture, stay readable. Short legends keep the fixed fractions. A profile
// chart's legend is its two entries, the profile's and the torque's, in two columns.
void LegendColumnsFit(ChartModel &m, Canvas &c)
{
    ChartSettings &s = m.settings;
    const bool speedTorque = m.IsSpeedTorque();
    if (!s.LegendVisible || (speedTorque && s.NumSets < 2))
        return;
    constexpr double kTextOffset = 10; // the text starts this far right of the symbol
    constexpr double kGap = 12;
    UseLegendFont(c, s);
    const int columns = speedTorque && s.NumSets > 4 ? 3 : 2;
    double widths[3] = {0, 0, 0};
    if (speedTorque) {
        for (int set = 1; set <= std::min<int>(s.NumSets, m.data.SetCount()); ++set) {
            int column = 1;
            int line = 1;
            LegendSlot(s.NumSets, set, column, line);
            widths[column - 1] = std::max(widths[column - 1], kTextOffset + c.TextWidth(m.data.Legend(set)) + kGap);
        }
    } else {
        widths[0] = kTextOffset + c.TextWidth(s.ProfileLegend) + kGap;
        widths[1] = kTextOffset + c.TextWidth(s.TorqueLegend) + kGap;
    }
    std::int32_t *x[3] = {&s.LegendCol1X, &s.LegendCol2X, &s.LegendCol3X};
    for (int k = 1; k < columns; ++k)
        *x[k] = std::max(*x[k], RoundedInt(*x[k - 1] + widths[k - 1]));
    const double overrun = *x[columns - 1] + widths[columns - 1] - kGap - c.surface().Width();
    const double room = *x[0] - 5; // the first symbol stays on the picture
    const std::int32_t shift = RoundedInt(std::min(overrun, room));
    if (shift > 0)
        for (int k = 0; k < columns; ++k)
            *x[k] -= shift;
    if (columns == 2 && speedTorque)
        s.LegendCol3X = s.LegendCol2X;
}

void Positions(ChartModel &m, Canvas &c)
{
    ChartSettings &s = m.settings;
    const bool speedTorque = m.IsSpeedTorque();

    TitleFit(c, s);
    UseShownTitleFont(c, s);
    const double titleHeight = c.TextHeight(s.GraphTitle);
    s.GraphTitleY = RoundedInt(titleHeight);
    s.TopTitleY = RoundedInt(s.GraphTitleY +
                             (s.GraphTitleVisible ? (double(s.GraphTitleLines.size()) + 0.5) * titleHeight : 0.0));

    UseAxesTitleFont(c, s);
    s.TopHashY = RoundedInt(s.TopTitleY + (s.TopTitle.isEmpty() ? 0.0 : 1.5 * c.TextHeight(s.TopTitle)));
    s.TopHashHeight = s.TopAxisVisible ? RoundedInt(1.5 * c.TextHeight(QStringLiteral("H"))) : 0;
    s.GraphTop = s.TopHashY + s.TopHashHeight;

    LegendLines(m, c, c.surface().Height());

    UseLabelFont(c, s);
    s.BottomHashHeight = RoundedInt(c.TextHeight(QStringLiteral("H")));
    const double titleGap = speedTorque ? 1.5 : 1.2;
    s.BottomTitleTop = s.LegendLine1Top -
                       (s.BottomTitle.isEmpty() ? 0 : RoundedInt(titleGap * c.TextHeight(s.BottomTitle)));
    s.BottomHashY = s.BottomTitleTop - RoundedInt(titleGap * s.BottomHashHeight);
    s.GraphBottom = s.BottomHashY - RoundedInt(0.25 * c.TextHeight(QStringLiteral("0")));

    std::int32_t leftMargin = 0;
    std::int32_t rightMargin = 0;
    SideMargins(m, c, leftMargin, rightMargin);

    UseLabelFont(c, s);
    const double zeroWidth = c.TextWidth(QStringLiteral("0"));
    s.GraphLeft = leftMargin;
    s.LeftHashX = s.GraphLeft - RoundedInt(1.5 * zeroWidth);
    s.GraphRight = RoundedInt(double(c.surface().Width()) - rightMargin);
    s.RightHashX = s.GraphRight + RoundedInt(1.5 * zeroWidth);

    LegendColumns(m);
    LegendColumnsFit(m, c);
}

AxisScale RightAxisScale(ChartModel &m)
{
    if (m.IsSpeedTorque()) {
        const float f = m.settings.RightAxisConversion;
        return ScaleFor(f * m.DataMin(PointTable::Y), f * m.DataMax(PointTable::Y));
    }
    return ScaleFor(m.data.AltDataMin(), m.data.AltDataMax());
}

} // namespace

bool GraphPositionsSet(ChartModel &model, Canvas &canvas)
{
    FontKeeper font(canvas);
    try {
        Positions(model, canvas);
    } catch (const ChartError &) {
        return false;
    }
    font.Restore();
    return true;
}

std::int32_t LeftTitleWidth(ChartModel &model, Canvas &canvas)
{
    const ChartSettings &s = model.settings;
    return TitleBlockWidth(canvas, s, s.LeftTitle, s.LeftUnits);
}

std::int32_t RightTitleWidth(ChartModel &model, Canvas &canvas)
{
    const ChartSettings &s = model.settings;
    return TitleBlockWidth(canvas, s, s.RightTitle, s.RightUnits);
}

std::int32_t LeftHashWidth(ChartModel &model, Canvas &canvas)
{
    const AxisScale scale = ScaleFor(model.DataMin(PointTable::Y), model.DataMax(PointTable::Y));
    return WidestLabel(canvas, model.settings, scale, QStringLiteral("0"));
}

std::int32_t RightHashWidth(ChartModel &model, Canvas &canvas)
{
    return WidestLabel(canvas, model.settings, RightAxisScale(model), QString());
}

} // namespace charts
