// The small chart: its members directly and by name or identifier, what GraphDraw draws (the sets filled
// since DataReset, padded to the shared point count, in their colours), its failures, and its events.
#include "platform/windows/glintplot/GlintplotControl.h"
#include "support/ErrorOf.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using glintplot::GlintplotControl;
using testsupport::ErrorOf;

namespace {

// Sends points as the curve plotters do: count, set, then point by point.
void Send(GlintplotControl &chart, int set, const std::vector<QPointF> &points, int count)
{
    // The count has to come first, because ThisPoint refuses a number above it. It is separate
    // from points.size() so that a test can send fewer points than it announces; sending more
    // would fail.
    chart.SetProperty("NumPoints", count);
    chart.SetProperty("ThisSet", set);
    for (int i = 0; i < int(points.size()); ++i) {
        // Points are numbered from 1. XPosData and GraphData write to the point and set selected
        // at that moment, so the selection must come before both values.
        chart.SetProperty("ThisPoint", i + 1);
        chart.SetProperty("XPosData", float(points[i].x()));
        chart.SetProperty("GraphData", float(points[i].y()));
    }
}

TEST(GlintplotColours, AreWindowsColourNumbersWithRedInTheLowByte)
{
    // In 0x102030 the low byte 0x30 is red, 0x20 is green and the high byte 0x10 is blue, the
    // reverse of the usual RRGGBB order. This row would catch a swap that pure green or black
    // would let through.
    const struct {
        std::int32_t number;
        QColor color;
    } cases[] = {{0xFF0000, Qt::blue},
                 {0x0000FF, Qt::red},
                 {0x00FF00, Qt::green},
                 {0x000000, Qt::black},
                 {0x102030, QColor(0x30, 0x20, 0x10)}};
    for (const auto &c : cases) {
        GlintplotControl chart;
        // ColorData applies to the selected set, so the set is chosen first and then asked for by
        // its number.
        chart.SetProperty("ThisSet", 2);
        chart.SetProperty("ColorData", c.number);
        EXPECT_EQ(chart.SetColor(2), c.color) << std::hex << c.number;
        EXPECT_EQ(chart.Property("ColorData").toInt(), c.number);
    }
}

TEST(GlintplotDrawing, DrawsOnlyTheSetsFilledSinceTheResetWhichKeepsColoursAndSymbols)
{
    GlintplotControl chart;
    chart.SetProperty("ThisSet", 1);
    chart.SetProperty("ColorData", 0xFF0000);
    chart.SetProperty("SymbolData", 0);
    Send(chart, 1, {{1, 3000}, {2, 2000}, {0, 4000}}, 3);
    // Only two of the three announced points are sent, and the set still counts as filled.
    Send(chart, 2, {{5, 0}, {5, 4000}}, 3);
    chart.GraphDraw();
    ASSERT_EQ(chart.Drawn().sets.size(), 2);

    // Forgets which sets were filled but not how they look. Set 1 is not sent again, so it must be
    // missing from the next drawing.
    chart.DataReset();
    Send(chart, 2, {{4, 0}, {3, 1000}, {0, 3000}}, 3);
    chart.GraphDraw();
    ASSERT_EQ(chart.Drawn().sets.size(), 1);
    // Drawn sets are packed together, not indexed by set number: set 2 stands at index 0 once set
    // 1 is gone.
    EXPECT_EQ(chart.Drawn().sets[0].set, 2);
    EXPECT_EQ(chart.SetColor(1), QColor(Qt::blue)); // set 1 kept its colour and symbol through the reset
    EXPECT_EQ(chart.SetSymbol(1), glintplot::Symbol::Plus);
}

TEST(GlintplotDrawing, ASetGivenFewerPointsThanTheCountIsPaddedWithItsLastPoint)
{
    GlintplotControl chart;
    Send(chart, 3, {{1, 10}, {2, 20}}, 4);
    chart.GraphDraw();
    ASSERT_EQ(chart.Drawn().sets.size(), 1);
    // Points 3 and 4 were never sent and repeat (2, 20), so the line ends where the data ends and
    // does not run to the origin.
    EXPECT_EQ(chart.Drawn().sets[0].points, QVector<QPointF>({{1, 10}, {2, 20}, {2, 20}, {2, 20}}));
}

TEST(GlintplotDrawing, TitlesAreTakenAtGraphDrawAndGraphClearEmptiesTheChart)
{
    GlintplotControl chart;
    chart.SetProperty("LeftTitle", "Speed");
    // The trailing blanks are deliberate: the chart must hand the units back untrimmed.
    chart.SetProperty("LeftUnits", "RPM       ");
    chart.SetProperty("BottomTitle", "Torque (N-m)");
    EXPECT_FALSE(chart.Drawn().drawn);
    chart.GraphDraw();
    EXPECT_TRUE(chart.Drawn().drawn);
    EXPECT_EQ(chart.Drawn().leftTitle, "Speed");
    EXPECT_EQ(chart.Drawn().leftUnits, "RPM       ");
    EXPECT_EQ(chart.Drawn().bottomTitle, "Torque (N-m)");
    chart.SetProperty("BottomTitle", "changed");
    EXPECT_EQ(chart.Drawn().bottomTitle, "Torque (N-m)"); // shown as drawn until the next GraphDraw
    chart.GraphClear();
    EXPECT_FALSE(chart.Drawn().drawn);
}

TEST(GlintplotMembers, ByNameInAnyCaseAndByIdentifierAreTheSameMembers)
{
    GlintplotControl chart;
    chart.SetProperty("thisset", 3);
    // The identifier reads the value just set through the lower-case name, which shows that both
    // reach the same member and not a copy.
    EXPECT_EQ(chart.PropertyById(0x68030002).toInt(), 3); // ThisSet
    chart.SetPropertyById(0x68030004, "Speed (m/s)");     // LeftTitle
    EXPECT_EQ(chart.Property("LEFTTITLE").toString(), "Speed (m/s)");
    // Point 2 can be selected only once the count is at least 2.
    chart.SetProperty("NumPoints", 2);
    chart.SetProperty("ThisPoint", 2);
    chart.SetProperty("XPosData", "2.5"); // a number given as text
    EXPECT_FLOAT_EQ(chart.Property("XPosData").toFloat(), 2.5f);
    chart.CallById(0x6003001B); // GraphDraw
    EXPECT_TRUE(chart.Drawn().drawn);
    chart.Call("GraphClear");
    EXPECT_FALSE(chart.Drawn().drawn);
    EXPECT_EQ(GlintplotControl::IdOfName("DataReset"), 0x6003001C);
    // 0 stands for an unknown name, so no member may have 0 as its identifier.
    EXPECT_EQ(GlintplotControl::IdOfName("NoSuchMember"), 0);
}

TEST(GlintplotMembers, RefuseWhatTheChartCannotHold)
{
    GlintplotControl chart;
    // With a count of 3, point 4 is the first one refused. The same count is read again at the end
    // to show that the refused count of 0 left it alone.
    chart.SetProperty("NumPoints", 3);
    const struct {
        const char *what;
        // The calls share one chart by reference and run only in the loop below, so a refusal that
        // changed the chart could affect the rows after it.
        std::function<void()> call;
        int error;
    } cases[] = {
        {"set 0", [&] { chart.SetProperty("ThisSet", 0); }, 9},
        {"set beyond the last", [&] { chart.SetProperty("ThisSet", glintplot::kMaxSets + 1); }, 9},
        {"point beyond the count", [&] { chart.SetProperty("ThisPoint", 4); }, 9},
        {"count 0", [&] { chart.SetProperty("NumPoints", 0); }, 9},
        {"text that is no number", [&] { chart.SetProperty("GraphData", "abc"); }, 13},
        {"unknown member", [&] { chart.SetProperty("LegendText", "x"); }, 438},
        {"a method given a value", [&] { chart.SetProperty("GraphDraw", 1); }, 438},
        {"a property called", [&] { chart.Call("ThisSet"); }, 438},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ErrorOf(c.call), c.error) << c.what;
    EXPECT_EQ(chart.Property("NumPoints").toInt(), 3); // nothing refused changed the chart
}

TEST(GlintplotEvents, ADoubleClickRaisesMouseEventThenDblClick)
{
    GlintplotControl chart;
    // Gives the chart an area that contains the click at (50, 50).
    chart.resize(300, 200);
    std::vector<QString> order;
    QObject::connect(&chart, &GlintplotControl::MouseEvent, [&](int button, int shift, float, float) {
        order.push_back(QStringLiteral("MouseEvent %1 %2").arg(button).arg(shift));
    });
    QObject::connect(&chart, &GlintplotControl::DblClick, [&] { order.push_back(QStringLiteral("DblClick")); });
    QMouseEvent click(QEvent::MouseButtonDblClick, QPointF(50, 50), QPointF(50, 50), Qt::LeftButton, Qt::LeftButton,
                      Qt::ShiftModifier);
    // sendEvent delivers the event before it returns, so both signals have been recorded when the
    // order is compared. The left button and the Shift key each arrive as 1.
    QApplication::sendEvent(&chart, &click);
    EXPECT_EQ(order, std::vector<QString>({"MouseEvent 1 1", "DblClick"}));
}

TEST(GlintplotPainting, DrawsEachSetInItsColourAndSurvivesValuesThatAreNoNumbers)
{
    GlintplotControl chart;
    chart.resize(400, 300);
    chart.SetProperty("ThisSet", 2);
    // Red, because the low byte holds red. Set 1 is given no colour here, so the red pixels
    // counted below are meant to come from set 2.
    chart.SetProperty("ColorData", 0x0000FF);
    Send(chart, 2, {{0, 0}, {10, 1000}, {20, 2000}}, 3);
    // Infinity and NaN cannot be placed on an axis. They go into another set than the red one, so
    // they must neither stop the painting nor spoil the scale for set 2.
    Send(chart, 1, {{std::numeric_limits<float>::infinity(), 5}, {std::nanf(""), 6}, {1, 1}}, 3);
    chart.GraphDraw();
    QImage image(chart.size(), QImage::Format_RGB32);
    // Paints the chart into the image without showing a window.
    chart.render(&image);
    int red = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The limits leave room for edge pixels blended with the background, which are not
            // pure red.
            if (c.red() > 200 && c.green() < 80 && c.blue() < 80)
                ++red;
        }
    // More than 50 pixels points to a drawn line and not a stray mark, without tying the test to
    // an exact layout.
    EXPECT_GT(red, 50);
}

} // namespace
