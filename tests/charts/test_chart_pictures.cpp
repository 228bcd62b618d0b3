/*
 * Draws two complete charts, saves them as bitmaps and checks them by looking for colours at
 * places worked out from the data. The plot's edges are read back from the control after
 * GraphDraw, so the checks follow the layout and need no reference picture. Data and styles must
 * be in place before GraphDraw, and the drawing must be done before the picture is saved.
 */
#include "ChartFixture.h"

#include <QDir>
#include <QImage>

using charts::AutoValue;
using charts::ChartObject;

namespace {

// The controls take red in the lowest byte and blue in the highest, the reverse of the usual web
// order: 0xFF0000 appears in the picture as QColor(0, 0, 255).
constexpr std::int32_t kPictureRed = 255;
constexpr std::int32_t kPictureGreen = 0x008000;
constexpr std::int32_t kPictureBlue = 0xFF0000;

// Whether a pixel of the colour lies within radius of (x, y).
bool ColorNear(const QImage &image, double x, double y, QColor color, int radius = 2)
{
    // Searches a square, 5 by 5 pixels at the default radius, which absorbs rounding between the
    // control's pixels and the computed position. The colour itself must match exactly.
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx) {
            const QPoint p(int(std::lround(x)) + dx, int(std::lround(y)) + dy);
            if (image.rect().contains(p) && image.pixelColor(p) == color)
                return true;
        }
    return false;
}

// Both end rows are included and the range is cut to the image. A range with top below bottom
// holds no rows and gives false.
bool ColorInRows(const QImage &image, int top, int bottom, QColor color)
{
    for (int y = std::max(top, 0); y <= std::min(bottom, image.height() - 1); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == color)
                return true;
    return false;
}

// Saves the chart into the samples folder of the build, where the pictures can be looked at.
QImage SaveSample(ChartObject &chart, const QString &name)
{
    QDir().mkpath(QStringLiteral(QV_CHART_SAMPLES_DIR));
    const QString path = QDir(QStringLiteral(QV_CHART_SAMPLES_DIR)).filePath(name);
    // Without this, a save that wrote nothing would leave the picture of an earlier run to be
    // checked.
    QFile::remove(path);
    chart.Let("ImageFile", path);
    chart.Call("GraphSave");
    return QImage(path, "BMP").convertToFormat(QImage::Format_RGB32);
}

// ThisSet comes first because the other three members write to whichever set is selected.
void StyleSet(ChartObject &chart, short set, std::int32_t color, std::int32_t symbol, const QString &legend)
{
    chart.Let("ThisSet", set);
    chart.Let("ColorData", color);
    chart.Let("SymbolData", symbol);
    chart.Let("LegendText", legend);
}

} // namespace

TEST_F(ChartFixture, SpeedTorquePictureWithThreeSetsAndLegend)
{
    ChartObject curve = Curve();
    curve.Widget()->resize(640, 420);
    curve.Call("DataReset");
    curve.Call("GraphClear");
    curve.Let("NumSets", std::int16_t(3));
    StyleSet(curve, 1, kPictureRed, 2, "Peak torque");
    FillPoints(curve, 1, {{0, 100}, {5, 50}, {10, 10}});
    StyleSet(curve, 2, kPictureBlue, 4, "Continuous torque");
    FillPoints(curve, 2, {{0, 60}, {5, 40}, {10, 10}});
    StyleSet(curve, 3, kPictureGreen, 3, "Load points");
    FillPoints(curve, 3, {{2, 30}, {6, 20}, {8, 15}});
    curve.Let("GraphTitle", "Speed-torque curve");
    curve.Let("BottomTitle", "Speed");
    curve.Let("BottomUnits", "(rpm)");
    curve.Let("LeftTitle", "Torque");
    curve.Let("LeftUnits", "N-m");
    curve.Let("RightAxisVisible", true);
    // One N-m is about 8.85 lb-in, which fits the units given to the two axes.
    curve.Let("RightAxisConversion", 8.85f);
    curve.Let("RightTitle", "Torque");
    curve.Let("RightUnits", "(lb-in)");
    curve.Let("GridVisible", true);
    curve.Let("GridColor", std::int32_t(0xC0C0C0));
    curve.Call("GraphDraw");

    const QImage picture = SaveSample(curve, QStringLiteral("speed-torque.bmp"));
    ASSERT_EQ(picture.size(), QSize(640, 420));
    const double left = curve.Get("GraphLeft").i, right = curve.Get("GraphRight").i;
    const double top = curve.Get("GraphTop").i, bottom = curve.Get("GraphBottom").i;
    // Set 1's square at (5, 50) on axes of 0..10 and 0..100.
    EXPECT_TRUE(ColorNear(picture, left + 0.5 * (right - left), bottom - 0.5 * (bottom - top), QColor(255, 0, 0)));
    // Set 3's point (6, 20) on the same axes: 6/10 of the width and 20/100 of the height.
    EXPECT_TRUE(ColorNear(picture, left + 0.6 * (right - left), bottom - 0.2 * (bottom - top), QColor(0, 128, 0)));
    // The legend keeps to its own band: its samples show there, and nothing of the sets reaches
    // the band of the bottom labels and title above it.
    const int legendTop = curve.Get("LegendLine1Top").i;
    for (const QColor &c : {QColor(255, 0, 0), QColor(0, 0, 255), QColor(0, 128, 0)}) {
        EXPECT_TRUE(ColorInRows(picture, legendTop, picture.height() - 1, c)) << c.name().toStdString();
        // The search starts 6 rows below the plot, a margin for strokes that overhang its lower
        // edge.
        EXPECT_FALSE(ColorInRows(picture, int(bottom) + 6, legendTop - 1, c)) << c.name().toStdString();
    }
    EXPECT_EQ(curve.Get("ThisSet").i, 3);
}

TEST_F(ChartFixture, ProfilePictureWithTorqueSteps)
{
    ChartObject profile = Profile();
    profile.Widget()->resize(560, 360);
    profile.Call("GraphClear");
    const std::vector<std::pair<float, float>> speeds{{0, 0}, {1, 2}, {2, 2}, {3, 0}};
    const float torques[] = {0, 20, 5, -10};
    StyleSet(profile, 1, kPictureBlue, 4, QString());
    FillPoints(profile, 1, speeds);
    for (short i = 1; i <= 4; ++i) {
        profile.Let("ThisPoint", i);
        // Points count from 1 and the array from 0, hence i - 1.
        profile.Let("AltGraphData", torques[i - 1]);
    }
    profile.Let("TorqueAxisVisible", true);
    profile.Let("TorqueUnits", "N-m");
    profile.Let("GridVisible", true);
    // With the top bit set the value is negative as a 32-bit integer, so the grid is also tried
    // with a colour beyond the plain three bytes.
    profile.Let("GridColor", std::int32_t(0x80000000 | 17));
    profile.Call("GraphDraw");

    const QImage picture = SaveSample(profile, QStringLiteral("profile.bmp"));
    ASSERT_EQ(picture.size(), QSize(560, 360));
    const double left = profile.Get("GraphLeft").i, right = profile.Get("GraphRight").i;
    const double top = profile.Get("GraphTop").i, bottom = profile.Get("GraphBottom").i;
    // Torque -10..20 steps by 10: the zero line one third up, 20 at the top.
    const double height = bottom - top;
    const double torqueZero = bottom - height / 3;
    // One unit of torque is 1/30 of the height. For 20 this gives bottom - height/3 - 2*height/3,
    // the top edge; for -10 it gives the bottom edge.
    auto torqueRow = [&](float t) { return torqueZero - t * height / 30; };
    auto timeColumn = [&](float t) { return left + t / 3 * (right - left); };
    const QColor red(255, 0, 0);
    // A torque holds for the time leading up to its point: the 20 of point 2 spans times 0 to 1
    // and the -10 of point 4 spans 2 to 3.
    EXPECT_TRUE(ColorNear(picture, timeColumn(0.5f), torqueRow(20), red));                   // level of segment 2
    EXPECT_TRUE(ColorNear(picture, timeColumn(2.5f), torqueRow(-10), red));                  // level of segment 4
    EXPECT_TRUE(ColorNear(picture, timeColumn(1), (torqueRow(20) + torqueRow(5)) / 2, red)); // step at t = 1
    // Speed stays at 2 between times 1 and 2, and 2 is the end of its axis, so the line runs along
    // the top edge.
    EXPECT_TRUE(ColorNear(picture, timeColumn(1.5f), bottom - 2.0 / 2 * height, QColor(0, 0, 255))); // speed 2
    EXPECT_EQ(profile.Get("ThisSet").i, 1);
}
