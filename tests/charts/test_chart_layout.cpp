/*
 * Checks where GraphPositionsSet puts the parts of a chart before anything is drawn: legend rows
 * and columns, title and label bands, margins and the plot between them. Settings go in through
 * the model, and the resulting pixel positions are read back from the same settings object.
 * Several tests first store a marker such as -1 or -7 there, to see whether a position was written
 * at all.
 */
#include "charts/core/Canvas.h"
#include "charts/core/ChartLayout.h"
#include "charts/core/ChartModel.h"
#include "RecordingSurface.h"

#include <gtest/gtest.h>

using namespace charts;

namespace {

// A chart on a 600 x 400 surface with the fixed metrics of RecordingSurface.
struct LayoutFixture {
    // The canvas is constructed from the surface, so the surface has to stay declared before it.
    explicit LayoutFixture(ChartKind kind) : model(kind), canvas(surface) {}
    bool Layout() { return GraphPositionsSet(model, canvas); }
    ChartSettings &s() { return model.settings; }

    ChartModel model;
    RecordingSurface surface{600, 400};
    Canvas canvas;
};

} // namespace

// Rows lie 1.5 * h = 18 pixels apart. On a speed-torque chart the lowest starts at 400 - 2 * 12 =
// 376, so six or seven sets use 340, 358 and 376, five use 358 and 376, and two share 376. Unused
// rows fall together with the lowest, and a hidden legend puts its rows on the lower edge at 400.
TEST(ChartLayout, LegendLinesRiseFromTheBottomByTheNumberOfSets)
{
    // Legend font 8 points: h = 12 pixels.
    const struct {
        ChartKind kind;
        short sets;
        bool visible;
        int line1, line2, line3;
    } cases[] = {
        {ChartKind::SpeedTorque, 6, true, 340, 358, 376},  {ChartKind::SpeedTorque, 7, true, 340, 358, 376},
        {ChartKind::SpeedTorque, 5, true, 358, 376, 376},  {ChartKind::SpeedTorque, 2, true, 376, 376, 376},
        {ChartKind::SpeedTorque, 6, false, 400, 400, 400}, {ChartKind::Profile, 1, true, 386, 386, -1},
        {ChartKind::Profile, 3, true, 368, 386, -1},       {ChartKind::Profile, 3, false, 400, 400, -1},
    };
    for (const auto &c : cases) {
        LayoutFixture f(c.kind);
        f.s().NumSets = c.sets;
        f.s().LegendVisible = c.visible;
        // Shows that a profile chart, which has two legend rows, leaves the third position alone.
        f.s().LegendLine3Top = -1;
        ASSERT_TRUE(f.Layout());
        EXPECT_EQ(f.s().LegendLine1Top, c.line1) << c.sets << " sets";
        EXPECT_EQ(f.s().LegendLine2Top, c.line2) << c.sets << " sets";
        EXPECT_EQ(f.s().LegendLine3Top, c.line3) << c.sets << " sets";
    }
}

TEST(ChartLayout, RightMarginIsHalfTheLeftOrBothTakeTheLarger)
{
    for (ChartKind kind : {ChartKind::SpeedTorque, ChartKind::Profile}) {
        LayoutFixture hidden(kind);
        ASSERT_TRUE(hidden.Layout());
        // Rounded as the layout does it, halves going to the even number: a left margin of 45
        // gives 22, and 55 gives 28.
        EXPECT_EQ(600 - hidden.s().GraphRight, int(std::nearbyint(0.5 * hidden.s().GraphLeft)));

        LayoutFixture narrowRight(kind);
        narrowRight.s().RightAxisVisible = true;
        narrowRight.s().RightTitle = QStringLiteral("R");
        narrowRight.s().RightUnits = QString();
        narrowRight.s().LeftTitle = QStringLiteral("A rather long left title");
        ASSERT_TRUE(narrowRight.Layout());
        // With a right axis both margins are equal. Here the long left title decides the width, in
        // the next case the long right one.
        EXPECT_EQ(600 - narrowRight.s().GraphRight, narrowRight.s().GraphLeft);

        LayoutFixture wideRight(kind);
        wideRight.s().RightAxisVisible = true;
        wideRight.s().RightTitle = QStringLiteral("A rather long right title");
        ASSERT_TRUE(wideRight.Layout());
        EXPECT_EQ(600 - wideRight.s().GraphRight, wideRight.s().GraphLeft);
        EXPECT_GT(wideRight.s().GraphLeft, narrowRight.s().GraphLeft / 2);
    }
}

// Each band starts where the one above it ends, so an empty band shows up as two equal positions.
TEST(ChartLayout, EmptyBandsTakeNoRoom)
{
    LayoutFixture f(ChartKind::SpeedTorque);
    f.s().GraphTitleVisible = false;
    f.s().TopTitle.clear();
    f.s().TopAxisVisible = false;
    ASSERT_TRUE(f.Layout());
    EXPECT_EQ(f.s().TopTitleY, f.s().GraphTitleY);
    EXPECT_EQ(f.s().TopHashY, f.s().TopTitleY);
    EXPECT_EQ(f.s().GraphTop, f.s().TopHashY);
    EXPECT_EQ(f.s().TopHashHeight, 0);

    // The same fixture is laid out a second time: positions have to be computed afresh, not added
    // to those of the first pass.
    f.s().GraphTitleVisible = true;
    f.s().TopTitle = QStringLiteral("Top");
    f.s().TopAxisVisible = true;
    ASSERT_TRUE(f.Layout());
    EXPECT_GT(f.s().TopTitleY, f.s().GraphTitleY);
    EXPECT_GT(f.s().TopHashY, f.s().TopTitleY);
    EXPECT_EQ(f.s().GraphTop, f.s().TopHashY + f.s().TopHashHeight);
    EXPECT_GT(f.s().TopHashHeight, 0);
}

// Y grows downwards, so the plot's bottom edge has the smaller value and the legend the largest.
TEST(ChartLayout, BandsStackFromTheLegendUpToThePlot)
{
    for (ChartKind kind : {ChartKind::SpeedTorque, ChartKind::Profile}) {
        LayoutFixture f(kind);
        f.s().BottomTitle = QStringLiteral("Speed");
        ASSERT_TRUE(f.Layout());
        EXPECT_LT(f.s().GraphTop, f.s().GraphBottom);
        EXPECT_LT(f.s().GraphBottom, f.s().BottomHashY);
        EXPECT_LT(f.s().BottomHashY, f.s().BottomTitleTop);
        EXPECT_LT(f.s().BottomTitleTop, f.s().LegendLine1Top);
        EXPECT_LT(f.s().LeftHashX, f.s().GraphLeft);
        EXPECT_GT(f.s().RightHashX, f.s().GraphRight);
    }
}

TEST(ChartLayout, LegendColumnsFollowTheNumberOfSets)
{
    const struct {
        ChartKind kind;
        short sets;
        double col1, col2, col3;
    } cases[] = {
        // Fractions of the plot width W right of GraphLeft.
        {ChartKind::SpeedTorque, 1, 0.2, 0.2, 0.2},
        {ChartKind::SpeedTorque, 3, 0.0, 0.5, 0.5},
        {ChartKind::SpeedTorque, 6, 0.075, 0.4375, 0.75},
        {ChartKind::Profile, 4, 1.0 / 6, 0.5, -1},
    };
    for (const auto &c : cases) {
        LayoutFixture f(c.kind);
        f.s().NumSets = c.sets;
        // A profile chart has two columns and must not write the third, which the negative
        // fraction in its row stands for.
        f.s().LegendCol3X = -1;
        ASSERT_TRUE(f.Layout());
        const double w = f.s().GraphRight - f.s().GraphLeft;
        EXPECT_NEAR(f.s().LegendCol1X, f.s().GraphLeft + c.col1 * w, 1.0) << c.sets;
        EXPECT_NEAR(f.s().LegendCol2X, f.s().GraphLeft + c.col2 * w, 1.0) << c.sets;
        if (c.col3 < 0)
            EXPECT_EQ(f.s().LegendCol3X, -1);
        else
            EXPECT_NEAR(f.s().LegendCol3X, f.s().GraphLeft + c.col3 * w, 1.0) << c.sets;
    }

    // Legends too long for the fixed fractions (a long language): each column starts after the longest
    // entry of the one before, and the last one ends on the picture.
    LayoutFixture german(ChartKind::SpeedTorque);
    // With six sets all three columns are in use, and the numbered texts are equally long, so one
    // width serves for every column.
    german.s().NumSets = 6;
    for (int set = 1; set <= 6; ++set)
        german.model.data.SetLegend(set, QStringLiteral("Erforderliches Dauerdrehmoment beim Anlauf: %1").arg(set));
    ASSERT_TRUE(german.Layout());
    // Text widths depend on the current font, and the layout has put back the one it found, so the
    // legend font has to be set again before measuring.
    german.canvas.SetFont(german.s().LegendFont, german.s().LegendFontSize, german.s().LegendFontBold);
    // The 10 is the distance from a symbol to its text. In size 8 the 45 characters take 180
    // pixels, 190 with that distance, so three columns need 570 of the 600.
    const double entry = 10 + german.canvas.TextWidth(QStringLiteral("Erforderliches Dauerdrehmoment beim Anlauf: 1"));
    // 0.3625 is the distance between the first two fixed columns, 0.4375 - 0.075. Without this
    // check the texts might fit anyway and the test would prove nothing.
    EXPECT_GT(entry, 0.3625 * (german.s().GraphRight - german.s().GraphLeft)); // wider than a fixed column
    EXPECT_GE(german.s().LegendCol2X, german.s().LegendCol1X + entry);
    EXPECT_GE(german.s().LegendCol3X, german.s().LegendCol2X + entry);
    EXPECT_LE(german.s().LegendCol3X + entry, 600);
    EXPECT_GE(german.s().LegendCol1X, 0);

    // The same on a profile chart, whose two legend columns stand a third of the plot apart: a picture as
    // small as the report's has no room for "Duviri Profile" before the second symbol.
    LayoutFixture profile(ChartKind::Profile);
    profile.s().NumSets = 2;
    profile.s().LegendCol3X = -1;
    profile.s().ProfileLegend = QStringLiteral("Bewegungsprofil der Achse mit Verweilzeit und Rückweg");
    profile.s().TorqueLegend = QStringLiteral("Schubkraft");
    ASSERT_TRUE(profile.Layout());
    profile.canvas.SetFont(profile.s().LegendFont, profile.s().LegendFontSize, profile.s().LegendFontBold);
    const double first = 10 + profile.canvas.TextWidth(profile.s().ProfileLegend);
    // The fixed columns stand at 1/6 and 1/2 of the plot width; the text has to be wider than that
    // gap for the shift to be needed.
    EXPECT_GT(first, (profile.s().GraphRight - profile.s().GraphLeft) / 3.0);
    EXPECT_GE(profile.s().LegendCol2X, profile.s().LegendCol1X + first);
    EXPECT_EQ(profile.s().LegendCol3X, -1);

    // Without sets there is nothing to place, so the column keeps the 11 stored before.
    LayoutFixture none(ChartKind::SpeedTorque);
    none.s().NumSets = 0;
    none.s().LegendCol1X = 11;
    ASSERT_TRUE(none.Layout());
    EXPECT_EQ(none.s().LegendCol1X, 11);
}

// The layout switches fonts to measure texts, and the caller must get its own font back. A failure
// comes back as false, not as an exception, and positions already computed stay changed.
TEST(ChartLayout, RestoresTheFontAndStopsWithFalseOnAnError)
{
    LayoutFixture f(ChartKind::SpeedTorque);
    f.canvas.SetFont(QStringLiteral("Mono"), 33, true);
    const FontSpec before = f.canvas.Font;
    ASSERT_TRUE(f.Layout());
    EXPECT_EQ(f.canvas.Font, before);

    // Eight sets exceed the tables: the left label width fails after the bands were computed.
    LayoutFixture broken(ChartKind::SpeedTorque);
    broken.s().NumSets = 8;
    broken.s().GraphLeft = -7;
    broken.s().GraphBottom = -7;
    EXPECT_FALSE(broken.Layout());
    EXPECT_NE(broken.s().GraphBottom, -7);
    // GraphLeft depends on the width of the left labels, so it keeps its marker when measuring
    // them fails.
    EXPECT_EQ(broken.s().GraphLeft, -7);
}

// The widths follow from the values the labels show, so each change of data or conversion is
// followed by a new measurement: 1010 has four characters and gives 20 pixels, and half of it,
// 505, has three and gives 15.
TEST(ChartLayout, LabelWidthsMeasureTheWidestLabel)
{
    LayoutFixture f(ChartKind::SpeedTorque);
    // Label font 10 points: 5 pixels per character.
    EXPECT_EQ(LeftHashWidth(f.model, f.canvas), 5);  // only "0"
    EXPECT_EQ(RightHashWidth(f.model, f.canvas), 0); // the right zero is unlabelled
    f.model.data.SetPoint(PointTable::Y, 1, 1, 1010);
    EXPECT_EQ(LeftHashWidth(f.model, f.canvas), 20); // "1010"
    f.s().RightAxisConversion = 0.5f;
    EXPECT_EQ(RightHashWidth(f.model, f.canvas), 15); // "505"
    // Axes-title font 10 points: "(rt. units)" is 11 characters.
    EXPECT_EQ(RightTitleWidth(f.model, f.canvas), 55);
}
