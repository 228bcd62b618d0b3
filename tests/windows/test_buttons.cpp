/*
 * Checks the label-based buttons by the picture they show, and the lookup of a window by name.
 * Each step calls the function under test and then compares the label's image with a numbered
 * picture, so no window has to be shown.
 */
#include "common/windows/ExitButton.h"
#include "common/windows/StateButtons.h"
#include "common/windows/tags/TagValue.h"
#include "common/windows/texts/Pictures.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <memory>

namespace {

bool Shows(const QLabel *picture, int number)
{
    // Images are compared by content, so two numbers with identical pictures would pass for one
    // another.
    return picture->pixmap().toImage() == NumberedPicture(number).toImage();
}

TEST(StateButtons, TheStateChoosesThePictureExactly)
{
    QWidget window;
    auto *button = new QLabel(&window);
    const struct {
        const char *state;
        int plain, focused;
    } cases[] = {{"Valid", 234, 239}, {"Invalid", 236, 240}, {"Default", 232, 238}, {"valid", 232, 238}};
    // The state is matched by case: "valid" gets the Default pictures 232 and 238, yet the tag
    // keeps the word as it was given.
    for (const auto &c : cases) {
        windows::ButtonStateSet(button, QString::fromLatin1(c.state), &window);
        EXPECT_EQ(tags::TagValue(button, "State"), c.state);
        EXPECT_TRUE(Shows(button, c.plain)) << c.state;
        windows::ButtonRefresh(button, &window, true);
        EXPECT_TRUE(Shows(button, c.focused)) << c.state;
        windows::ButtonRefresh(button, &window);
        EXPECT_TRUE(Shows(button, c.plain)) << c.state;
    }
}

TEST(ExitButton, SitsAboveTheBottomOrLevelWithTheImageAndShowsItsFaces)
{
    QWidget window;
    window.resize(640, 480); // 7200 twips high
    auto *exit = new QLabel(&window);
    exit->setObjectName(QStringLiteral("cmdExit"));
    exit->move(500, 10);
    auto *image = new QLabel(&window);
    image->setObjectName(QStringLiteral("image1"));
    image->move(0, 321);
    windows::ExitButtonPosition(&window);
    // 480 - 433 leaves 47 pixels, or 705 twips, between the button's top and the window's bottom;
    // x stays at 500.
    EXPECT_EQ(exit->pos(), QPoint(500, 433));
    EXPECT_TRUE(Shows(exit, 186));
    windows::ExitButtonDown(&window);
    EXPECT_TRUE(Shows(exit, 185));
    windows::ExitButtonUp(&window);
    EXPECT_TRUE(Shows(exit, 186));
    windows::ExitButtonPosition(&window, true);
    // With the flag set, the button takes the top of image1, 321, and the window's height no
    // longer counts.
    EXPECT_EQ(exit->pos(), QPoint(500, 321));
}

TEST(FormIsLoaded, MatchesTheWindowNameExactlyWhileItExists)
{
    auto specs = std::make_unique<QWidget>();
    specs->setObjectName(QStringLiteral("frmSlideSpecs"));
    EXPECT_TRUE(windows::FormIsLoaded("frmSlideSpecs")) << "hidden windows are loaded";
    EXPECT_FALSE(windows::FormIsLoaded("frmslidespecs"));
    // Destroying the window is what ends the match, as it was never shown.
    specs.reset();
    EXPECT_FALSE(windows::FormIsLoaded("frmSlideSpecs"));
}

} // namespace
