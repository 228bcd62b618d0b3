/*
 * Checks how a window's controls follow its size, driven by tags. A control's Resize tag names the
 * edges that move, while the window's ReSize tag holds the last size seen, as height|width, with
 * an optional minimum after "!". Each test sets tags, calls FormResize once to record the starting
 * size, changes the window and calls it again. The plain QWidget used here never calls FormResize
 * itself, so every pass is an explicit call.
 */
#include "common/windows/FormResize.h"
#include "common/windows/Twips.h"
#include "common/windows/tags/Tag.h"
#include "common/windows/tags/TagValue.h"

#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Geometry in twips, as the tags hold it.
struct Box {
    // The order is top, left, height, width, unlike the x, y, width, height of setGeometry.
    int top, left, height, width;
    bool operator==(const Box &) const = default;
};

Box TwipsOf(const QWidget *w)
{
    return {twips::FromPixelsY(w->y()), twips::FromPixelsX(w->x()), twips::FromPixelsY(w->height()),
            twips::FromPixelsX(w->width())};
}

void PrintTo(const Box &b, std::ostream *os) { *os << b.top << "," << b.left << " " << b.height << "x" << b.width; }

class FormResizeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The fixture divides by a fixed 15, so another screen scale stops the test here before
        // its body runs.
        ASSERT_EQ(twips::PerPixelX(), 15);
        ASSERT_EQ(twips::PerPixelY(), 15);
        SizeTwips(7200, 9600);
    }

    QWidget *Control(const char *tag, Box at)
    {
        auto *control = new QPushButton(&window);
        SetTag(control, QString::fromLatin1(tag));
        // Integer division: twips that are not multiples of 15 would not come back the same from
        // TwipsOf.
        control->setGeometry(at.left / 15, at.top / 15, at.width / 15, at.height / 15);
        return control;
    }

    void SizeTwips(int height, int width) { window.resize(width / 15, height / 15); }

    QWidget window;
};

TEST_F(FormResizeTest, TheFirstCallRecordsTheSizeAndLaterCallsMoveByTheChange)
{
    QWidget *button = Control("Resize=T;", {6000, 300, 450, 1200});
    QWidget *list = Control("Resize=HW;", {300, 300, 3000, 6000});
    QWidget *half = Control("Resize=H50;", {300, 6990, 3000, 1500});
    QWidget *corner = Control("Resize=TL;", {6000, 7950, 450, 1200});
    QWidget *still = Control("Resize=;", {150, 150, 300, 300});
    EXPECT_EQ(windows::FormResize(&window), 0);
    EXPECT_EQ(tags::TagValue(&window, "ReSize"), "7200|9600");
    EXPECT_EQ(TwipsOf(button), (Box{6000, 300, 450, 1200})) << "the first call moves nothing";

    // Both dimensions grow by 600 twips. T and L shift by that much, H and W stretch by it, and
    // H50 takes half: 3000 + 300 = 3300.
    SizeTwips(7800, 10200);
    windows::FormResize(&window);
    EXPECT_EQ(tags::TagValue(&window, "ReSize"), "7800|10200");
    EXPECT_EQ(TwipsOf(button), (Box{6600, 300, 450, 1200}));
    EXPECT_EQ(TwipsOf(list), (Box{300, 300, 3600, 6600}));
    EXPECT_EQ(TwipsOf(half), (Box{300, 6990, 3300, 1500}));
    EXPECT_EQ(TwipsOf(corner), (Box{6600, 8550, 450, 1200}));
    EXPECT_EQ(TwipsOf(still), (Box{150, 150, 300, 300}));
}

TEST_F(FormResizeTest, ASqueezedControlRegainsItsExactSize)
{
    QWidget *list = Control("Resize=HW;", {300, 300, 3000, 6000});
    windows::FormResize(&window);
    SizeTwips(3000, 9600);
    windows::FormResize(&window);
    EXPECT_EQ(list->height(), 0);
    // The height lost is 4200, and 3000 - 4200 = -1200. The widget stops at 0, but the tag keeps
    // the negative value, so adding 4200 later gives 3000 again; counting from the widget's 0
    // would give 4200.
    EXPECT_EQ(tags::TagValue(list, "H"), "-1200");
    SizeTwips(7200, 9600);
    windows::FormResize(&window);
    EXPECT_EQ(TwipsOf(list), (Box{300, 300, 3000, 6000}));
    EXPECT_EQ(tags::TagValue(list, "H"), "3000");
}

TEST_F(FormResizeTest, ADesignMinimumIsKeptAndEnforced)
{
    SetTag(&window, QStringLiteral("ReSize=!6900|9000;"));
    QWidget *button = Control("Resize=T;", {6000, 300, 450, 1200});
    windows::FormResize(&window);
    EXPECT_EQ(tags::TagValue(&window, "ReSize"), "7200|9600!6900|9000");
    SizeTwips(6000, 9600);
    windows::FormResize(&window);
    EXPECT_EQ(twips::FromPixelsY(window.height()), 6900) << "set back to the minimum height";
    EXPECT_EQ(TwipsOf(button).top, 6000) << "nothing moves on that call";
    windows::FormResize(&window); // the resize the correction raises
    // The recorded height was still 7200, so this call moves the button by 6900 - 7200 = -300,
    // from 6000 to 5700.
    EXPECT_EQ(TwipsOf(button).top, 5700);
    // The height sits exactly on its minimum, so only the width is corrected.
    SizeTwips(6900, 6000);
    windows::FormResize(&window);
    EXPECT_EQ(twips::FromPixelsX(window.width()), 9000);
}

TEST_F(FormResizeTest, ABareMinimumTakesTheFirstSize)
{
    SetTag(&window, QStringLiteral("ReSize=!;"));
    windows::FormResize(&window);
    // With no numbers after the "!", the size at the first call, 7200|9600, becomes the minimum as
    // well.
    EXPECT_EQ(tags::TagValue(&window, "ReSize"), "7200|9600!7200|9600");
}

TEST_F(FormResizeTest, NoReSizeDoesNothing)
{
    SetTag(&window, QStringLiteral("NoReSize=y;"));
    QWidget *button = Control("Resize=T;", {6000, 300, 450, 1200});
    windows::FormResize(&window);
    SizeTwips(7800, 9600);
    windows::FormResize(&window);
    // The tag is unchanged, so no size was recorded, and the button stays put although the window
    // grew by 600.
    EXPECT_EQ(TagOf(&window), "NoReSize=y;");
    EXPECT_EQ(TwipsOf(button).top, 6000);
}

} // namespace
