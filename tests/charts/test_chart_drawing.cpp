/*
 * Draws whole charts onto a RecordingSurface and checks the recorded lines, boxes and texts
 * against the layout and scales the drawing left in the model. Each test fills settings and data
 * through DrawFixture, calls Draw, and only then reads positions such as GraphLeft or TopHashY,
 * because drawing computes them. Covered are the axes with their second scales, the title, the
 * order of the curves, the legends, the torque steps and the behaviour on errors.
 */
#include "charts/core/Canvas.h"
#include "charts/core/ChartDrawing.h"
#include "charts/core/ChartError.h"
#include "charts/core/ChartModel.h"
#include "charts/core/Surface.h"
#include "RecordingSurface.h"

#include <gtest/gtest.h>

using namespace charts;

namespace {

// Colour codes carry red in the lowest byte, then green, then blue, the reverse of the usual
// RRGGBB notation. So 0x00FFFF in a later test is yellow.
constexpr std::int32_t kRed = 255;
constexpr std::int32_t kGreen = 0xFF00;
constexpr std::int32_t kBlue = 0xFF0000;

// Starts with one set. The surface is declared before the canvas because members are built in that
// order and the canvas is constructed from the surface.
struct DrawFixture {
    explicit DrawFixture(ChartKind kind) : model(kind), canvas(surface) { model.settings.NumSets = 1; }
    ChartSettings &s() { return model.settings; }
    void Point(int set, int point, float x, float y)
    {
        model.data.SetPoint(PointTable::X, set, point, x);
        model.data.SetPoint(PointTable::Y, set, point, y);
    }
    // With skipAxes a test gets fewer texts to sort through; the title test uses it.
    void Draw(bool skipAxes = false) { GraphDraw(model, canvas, skipAxes); }
    // The non-blank texts printed at x or y (either < 0 for any).
    QList<RecordingSurface::TextRecord> TextsAt(double x, double y) const
    {
        QList<RecordingSurface::TextRecord> found;
        for (const auto &t : surface.texts)
            if (!t.text.trimmed().isEmpty() && (x < 0 || std::abs(t.at.x() - x) < 0.01) &&
                (y < 0 || std::abs(t.at.y() - y) < 0.01))
                found.append(t);
        return found;
    }

    ChartModel model;
    RecordingSurface surface{600, 400};
    Canvas canvas;
};

QStringList TextsOf(const QList<RecordingSurface::TextRecord> &records)
{
    QStringList texts;
    for (const auto &r : records)
        texts << r.text;
    return texts;
}

} // namespace

// The bottom axis has ticks at 0, 1000, 2000 and 3000. Times the conversion of 2 they give the
// three labels expected here, with the one at zero left out.
TEST(ChartAxes, TopAxisRelabelsTheBottomValuesAndLeavesZeroUnlabelled)
{
    DrawFixture f(ChartKind::SpeedTorque);
    f.s().NumPoints = 2;
    f.Point(1, 1, 0, 0);
    f.Point(1, 2, 3000, 10);
    f.s().TopAxisVisible = true;
    f.s().TopAxisConversion = 2;
    f.Draw();
    const auto top = f.TextsAt(-1, f.s().TopHashY);
    EXPECT_EQ(TextsOf(top), (QStringList{"2000", "4000", "6000"}));
    // Each top label is centred on the bottom tick of half its value.
    for (const auto &label : top) {
        // Half the text width, which the surface takes as 0.5 * size for each character, leads
        // from the left edge to the centre.
        const double centre = label.at.x() + 0.5 * label.font.size * label.text.size() / 2;
        const double bottomValue = label.text.toDouble() / 2;
        // For example "4000" stands for 2000 on the bottom axis and belongs two thirds of the way
        // across the plot.
        EXPECT_NEAR(centre, f.s().GraphLeft + bottomValue / 3000 * (f.s().GraphRight - f.s().GraphLeft), 0.5);
    }
}

// The left axis runs from 0 to 10 in steps of 2, so half of each value gives 1 to 5 on the right.
// The right label "3" must stand level with the left label "6".
TEST(ChartAxes, RightAxisTicksFallOnTheLeftTicksOfTheConvertedValue)
{
    DrawFixture f(ChartKind::SpeedTorque);
    f.s().NumPoints = 2;
    f.Point(1, 1, 0, 0);
    f.Point(1, 2, 5, 10);
    f.s().RightAxisVisible = true;
    f.s().RightAxisConversion = 0.5f;
    f.Draw();
    const auto right = f.TextsAt(f.s().RightHashX, -1);
    ASSERT_EQ(TextsOf(right), (QStringList{"1", "2", "3", "4", "5"}));
    const double labelHeight = 15; // 10-point label font
    for (const auto &label : right) {
        const QString leftText = QString::number(label.text.toInt() * 2);
        // Left labels end 8 pixels left of the axis.
        const RecordingSurface::TextRecord *left = nullptr;
        // The text alone is not enough, as "2" and "4" also occur on the right axis. The right
        // edge of the text, 5 pixels for each character from its start, singles out the left
        // label.
        for (const auto &t : f.surface.texts)
            if (t.text == leftText && std::abs(t.at.x() + 5.0 * t.text.size() - (f.s().GraphLeft - 8)) < 0.01)
                left = &t;
        ASSERT_NE(left, nullptr) << leftText.toStdString();
        EXPECT_NEAR(label.at.y() + labelHeight / 2, left->at.y() + labelHeight / 2, 1.0) << label.text.toStdString();
    }
}

// Both second scales would have to divide by something that is zero here, so the point is that
// drawing neither throws nor prints labels.
TEST(ChartAxes, SecondScalesWithoutASpanDrawTheirLineOnly)
{
    // No points: the bottom labels span nothing and the topmost left value is 0.
    DrawFixture f(ChartKind::SpeedTorque);
    f.s().NumPoints = 0;
    f.s().TopAxisVisible = true;
    f.s().TopAxisConversion = 2;
    f.s().RightAxisVisible = true;
    f.s().RightAxisConversion = 0;
    ASSERT_NO_THROW(f.Draw());
    EXPECT_TRUE(f.TextsAt(-1, f.s().TopHashY).isEmpty());
    EXPECT_TRUE(f.TextsAt(f.s().RightHashX, -1).isEmpty());
    // The top line itself still has to run the full width of the plot, from corner to corner.
    bool topLine = false;
    for (const auto &l : f.surface.lines)
        topLine |= l.from == QPointF(f.s().GraphLeft, f.s().GraphTop) &&
                   l.to == QPointF(f.s().GraphRight, f.s().GraphTop);
    EXPECT_TRUE(topLine);
}

TEST(ChartAxes, WithoutPointsEachAxisIsTheSingleMultipleZero)
{
    DrawFixture f(ChartKind::SpeedTorque);
    f.s().NumPoints = 0;
    f.Draw();
    QStringList labels;
    // Axis labels are recognised by their font, since a title or legend text could land anywhere
    // on the picture.
    for (const auto &t : f.surface.texts)
        if (t.font.bold == f.s().HashFontBold && t.font.size == f.s().HashFontSize)
            labels << t.text;
    // One "0" for the whole chart, not one for each axis.
    EXPECT_EQ(labels, QStringList{"0"});
    // A span of zero gives no pixels per unit, so both scales are expected to be 1.
    EXPECT_EQ(f.model.transform.XScale, 1);
    EXPECT_EQ(f.model.transform.YScale, 1);
}

// Speeds from -1 to 3 make four steps of 1, one of them below zero, so the zero line lies a
// quarter of the plot height above the bottom.
TEST(ChartAxes, ProfileLiftsTheZeroLineForNegativeSpeedsButKeepsTimeTicksAtTheBottom)
{
    DrawFixture f(ChartKind::Profile);
    f.s().NumPoints = 2;
    f.Point(1, 1, 0, -1);
    f.Point(1, 2, 1, 3);
    f.Draw();
    const PlotTransform &t = f.model.transform;
    EXPECT_NEAR(t.YOrigin, f.s().GraphBottom - t.PlotHeight / 4.0, 1.0);
    int bottomTicks = 0;
    // A time tick is a vertical line reaching one tick length above and below GraphBottom.
    // Measuring from there, not from YOrigin, proves that the ticks did not move up with the zero
    // line.
    for (const auto &l : f.surface.lines)
        if (l.from.x() == l.to.x() && l.from.y() == f.s().GraphBottom - f.s().TickMarkLength &&
            l.to.y() == f.s().GraphBottom + f.s().TickMarkLength)
            ++bottomTicks;
    EXPECT_GE(bottomTicks, 2);
}

// Torque from -10 to 30 spans 40 units over the plot height, and 10 of those 40 lie below zero,
// which puts the torque origin a quarter of the way up.
TEST(ChartAxes, TorqueAxisFitsTheTorqueValues)
{
    DrawFixture f(ChartKind::Profile);
    f.s().RightAxisVisible = true;
    f.s().NumPoints = 2;
    f.Point(1, 1, 0, 0);
    f.Point(1, 2, 1, 1);
    f.model.data.SetTorque(1, -10);
    f.model.data.SetTorque(2, 30);
    f.Draw();
    const PlotTransform &t = f.model.transform;
    EXPECT_FLOAT_EQ(t.TorqueScale, float(t.PlotHeight) / 40);
    EXPECT_NEAR(t.TorqueOrigin, f.s().GraphBottom - t.PlotHeight / 4.0, 1.0);
}

// The graph title keeps inside the picture as a report's page keeps its texts: whole in its own size where it
// fits, else in the largest whole size down to 6 that fits, else in its own size on as many lines as it needs,
// broken between words (a word longer than a line in pieces); its lines take the room above the graph. The
// surface measures a character as half its size: on 600 pixels less a "0" at each edge, 83 characters of 14 fit,
// 98 of 12. Before, a system's name of 70 characters in 28 was cut at both ends of the picture.
TEST(GraphDraw, TheTitleShrinksOrWrapsToStayOnThePicture)
{
    struct Case {
        QString title;
        float size;      // as the chart is set
        float shownSize; // as it prints
        QStringList lines;
    };
    // Four times 18 characters is 72; cut to 69 and closed with a digit, the title has exactly 70.
    const QString seventy = QStringLiteral("WIDE MACHINE AXIS ").repeated(4).left(69) + QLatin1Char('3');
    const QString word = QString(120, QLatin1Char('W'));
    // The edge margin is measured in the size that was set. At 28 this leaves 572 pixels: 70
    // characters take 560 in size 16 but 595 in size 17. At 56 it leaves 544: 141 characters take
    // 564 in size 8 and 493.5 in size 7. The last title has 241 characters, 723 pixels even in
    // size 6, so it wraps in its own size 12 into pieces of 98 and 22.
    const Case cases[] = {
        {QStringLiteral("Servo 7"), 14, 14, {QStringLiteral("Servo 7")}},
        {seventy, 14, 14, {seventy}},
        {seventy, 28, 16, {seventy}},
        {seventy + QLatin1Char(' ') + seventy, 56, 7, {seventy + QLatin1Char(' ') + seventy}},
        {word, 14, 9, {word}},
        {word + QLatin1Char(' ') + word, 12, 12, {word.left(98), word.mid(98), word.left(98), word.mid(98)}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title.toStdString() + " in " + std::to_string(c.size));
        DrawFixture f(ChartKind::SpeedTorque);
        f.s().GraphTitle = c.title;
        f.s().GraphTitleFontSize = c.size;
        f.s().GraphTitleVisible = true;
        f.Draw(true);
        EXPECT_EQ(f.s().GraphTitleShownSize, c.shownSize);
        QStringList printed;
        double below = 0;
        // The size and the place above the plot pick out the title lines. They are compared in
        // drawing order, so the lines must also be printed from first to last.
        for (const auto &t : f.surface.texts)
            if (t.font.size == c.shownSize && t.at.y() < f.s().GraphTop) {
                printed << t.text;
                EXPECT_GE(t.at.x(), 0);
                EXPECT_LE(t.at.x() + 0.5 * t.font.size * t.text.size(), 600);
                // Ends up as the lower edge of the last line, which must not run into the top
                // title.
                below = t.at.y() + 1.5 * t.font.size;
            }
        EXPECT_EQ(printed, c.lines);
        EXPECT_LE(below, f.s().TopTitleY);
    }
}

TEST(GraphDraw, CaptionOnlyDrawsNothingAndKeepsTheLayout)
{
    DrawFixture f(ChartKind::SpeedTorque);
    f.s().CaptionOnly = true;
    // A marker value: it survives only if the layout is not computed at all.
    f.s().GraphBottom = 123;
    f.Draw();
    EXPECT_TRUE(f.surface.Empty());
    EXPECT_EQ(f.s().GraphBottom, 123);
}

// Later lines cover earlier ones, so the colour of the last recorded line tells which set is on
// top: set 1 for four and six sets, set 5 for five.
TEST(GraphDraw, SetOneEndsOnTopUnlessThereAreExactlyFiveSets)
{
    const std::int32_t colors[] = {kRed, kGreen, kBlue, 0x00FFFF, 0xFF00FF, 0x808080};
    const struct {
        short sets;
        std::int32_t topColor;
    } cases[] = {{4, kRed}, {5, 0xFF00FF}, {6, kRed}};
    for (const auto &c : cases) {
        DrawFixture f(ChartKind::SpeedTorque);
        // Legend samples are lines too and could otherwise be the last ones recorded.
        f.s().LegendVisible = false;
        f.s().NumSets = c.sets;
        f.s().NumPoints = 2;
        for (int set = 1; set <= c.sets; ++set) {
            f.model.data.SetColor(set, colors[set - 1]);
            f.model.data.SetSymbol(set, 4);
            f.Point(set, 1, 0, 0);
            f.Point(set, 2, 1, float(set));
        }
        f.Draw();
        ASSERT_FALSE(f.surface.lines.isEmpty());
        EXPECT_EQ(f.surface.lines.last().color, ColorFromCode(c.topColor)) << c.sets << " sets";
        // ThisSet is left at the set that was drawn last.
        EXPECT_EQ(f.s().ThisSet, c.sets == 5 ? 5 : 1);
    }
}

// The tables hold 0 for point 1, so its symbol sits on the origin, and its box begins 4 pixels to
// the left of and above it.
TEST(GraphDraw, WithoutPointsTheSymbolOfPointOneStillShows)
{
    DrawFixture f(ChartKind::SpeedTorque);
    f.s().LegendVisible = false;
    f.s().NumPoints = 0;
    f.model.data.SetSymbol(1, 2);
    f.Draw();
    ASSERT_EQ(f.surface.boxes.size(), 1);
    const PlotTransform &t = f.model.transform;
    EXPECT_EQ(f.surface.boxes[0].a, QPointF(t.XOrigin - 4, t.YOrigin - 4));
}

// Symbol code 4 draws no marker, so the legend shows a 17-pixel line instead, from 12 left to 5
// right of the column, with the text starting 10 to its right.
TEST(GraphDraw, LegendShowsAShortLineForASetWithoutSymbols)
{
    DrawFixture f(ChartKind::SpeedTorque);
    f.s().NumSets = 2;
    f.s().NumPoints = 1;
    f.model.data.SetSymbol(2, 4);
    f.model.data.SetColor(2, kBlue);
    f.model.data.SetLegend(2, QStringLiteral("Peak"));
    f.Draw();
    const double x = f.s().LegendCol2X;
    const double y = f.s().LegendLine1Top + 5;
    bool sample = false;
    for (const auto &l : f.surface.lines)
        sample |= l.from == QPointF(x - 12, y + 2) && l.to == QPointF(x + 5, y + 2) &&
                  l.width == f.s().GraphLineWeight && l.color == ColorFromCode(kBlue);
    EXPECT_TRUE(sample);
    const auto *text = f.surface.FindText(QStringLiteral("Peak"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->at, QPointF(x + 10, f.s().LegendLine1Top));
    // Drawing the sample must leave the stored symbol code as it was.
    EXPECT_EQ(f.model.data.Symbol(2), 4);
    EXPECT_EQ(f.s().ThisSet, 2);
}

// A profile chart prints its own two captions, whatever legend is stored for set 1 and however
// many sets there are. The first square takes the colour of set 1, the second is red.
TEST(GraphDraw, ProfileLegendShowsTheProfileSquareAndTheTorqueMarker)
{
    DrawFixture f(ChartKind::Profile);
    f.s().NumSets = 3;
    f.model.data.SetColor(1, kGreen);
    f.model.data.SetLegend(1, QStringLiteral("never shown"));
    f.Draw();
    EXPECT_NE(f.surface.FindText(QStringLiteral("Duviri Profile")), nullptr);
    EXPECT_NE(f.surface.FindText(QStringLiteral("Torque")), nullptr);
    EXPECT_EQ(f.surface.FindText(QStringLiteral("never shown")), nullptr);
    const double y = f.s().LegendLine1Top + 5;
    bool profileSquare = false;
    bool torqueMarker = false;
    for (const auto &b : f.surface.boxes) {
        profileSquare |= b.a == QPointF(f.s().LegendCol1X - 4, y - 4) && b.fill == ColorFromCode(kGreen);
        torqueMarker |= b.a == QPointF(f.s().LegendCol2X - 4, y - 4) && b.fill == ColorFromCode(kRed);
    }
    EXPECT_TRUE(profileSquare);
    EXPECT_TRUE(torqueMarker);
    EXPECT_EQ(f.s().ThisSet, 1);
}

// The torque stored for a point holds over the segment that ends there. So the line jumps to 10 at
// time 0, runs level to time 1, drops to -5 there and runs level to time 3.
TEST(GraphDraw, TorqueStepsRiseAtTheSegmentStartThenRunLevel)
{
    DrawFixture f(ChartKind::Profile);
    f.s().LegendVisible = false;
    f.s().RightAxisVisible = true;
    f.s().NumPoints = 3;
    f.model.data.SetSymbol(1, 4);
    const float times[] = {0, 1, 3};
    const float torques[] = {0, 10, -5};
    for (int i = 1; i <= 3; ++i) {
        f.Point(1, i, times[i - 1], 1);
        f.model.data.SetTorque(i, torques[i - 1]);
    }
    f.Draw();
    const PlotTransform &t = f.model.transform;
    auto x = [&](int i) { return t.XOrigin + times[i - 1] * t.XScale; };
    auto y = [&](int i) { return t.TorqueOrigin - torques[i - 1] * t.TorqueScale; };
    QList<QPointF> ends;
    // A width of 3 tells the torque lines from the axes and the curve.
    for (const auto &l : f.surface.lines)
        if (l.width == 3)
            ends << l.to;
    const QList<QPointF> expected{{x(1), y(2)}, {x(2), y(2)}, {x(2), y(3)}, {x(3), y(3)}};
    ASSERT_EQ(ends.size(), expected.size());
    for (qsizetype i = 0; i < ends.size(); ++i) {
        EXPECT_NEAR(ends[i].x(), expected[i].x(), 0.5) << i;
        EXPECT_NEAR(ends[i].y(), expected[i].y(), 0.5) << i;
    }
}

// A speed-torque chart has tables for seven sets. The title is printed before the eighth is
// reached, and the error must not take it back.
TEST(GraphDraw, SetsBeyondTheTablesRaise9AndKeepWhatWasDrawn)
{
    DrawFixture f(ChartKind::SpeedTorque);
    f.s().NumSets = 8;
    f.s().GraphTitle = QStringLiteral("Title");
    try {
        f.Draw();
        FAIL() << "expected error 9";
    } catch (const ChartError &e) {
        EXPECT_EQ(e.number, ErrorNumber::SubscriptOutOfRange);
    }
    EXPECT_NE(f.surface.FindText(QStringLiteral("Title")), nullptr);
}

TEST(TorqueSymbolDraw, FillsASquareInTheTorqueColourAndKeepsThePen)
{
    DrawFixture f(ChartKind::Profile);
    // The canvas keeps whole pixels, so this position reads back as 7 and 9 below. The symbol has
    // to restore both coordinates and the line width, because callers go on drawing from them.
    f.canvas.MoveTo(7.4, 8.6);
    f.canvas.DrawWidth = 4;
    EXPECT_TRUE(TorqueSymbolDraw(f.model, f.canvas, 50, 60));
    ASSERT_EQ(f.surface.boxes.size(), 1);
    EXPECT_EQ(f.surface.boxes[0].a, QPointF(46, 56));
    EXPECT_EQ(f.surface.boxes[0].b, QPointF(55, 65));
    EXPECT_EQ(f.surface.boxes[0].fill, ColorFromCode(kRed));
    EXPECT_EQ(f.canvas.CurrentX, 7);
    EXPECT_EQ(f.canvas.CurrentY, 9);
    EXPECT_EQ(f.canvas.DrawWidth, 4);

    // A set number beyond the tables makes this function return false, where GraphDraw throws.
    f.s().ThisSet = 9;
    EXPECT_FALSE(TorqueSymbolDraw(f.model, f.canvas, 50, 60));
}
