#include "common/windows/FormCenter.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>

using mdlCode::CenteredPosition;

TEST(FormCenter, HalvesDropTheirRemainderAndOversizedWindowsGoNegative)
{
    const struct {
        QRect screen;
        QSize window;
        QPoint topLeft;
    } cases[] = {
        {QRect(0, 0, 1920, 1080), QSize(800, 600), QPoint(560, 240)},
        {QRect(0, 0, 1921, 1081), QSize(800, 600), QPoint(560, 240)},
        {QRect(0, 0, 1024, 768), QSize(1200, 900), QPoint(-88, -66)},
        {QRect(0, 0, 1000, 700), QSize(1201, 901), QPoint(-100, -100)},
        {QRect(1920, 0, 1280, 1024), QSize(280, 24), QPoint(2420, 500)}, // a second screen
    };
    for (const auto &c : cases)
        EXPECT_EQ(CenteredPosition(c.screen, c.window), c.topLeft);
}

TEST(FormCenter, MovesTheWindowToTheMiddleOfItsScreen)
{
    QWidget window;
    window.resize(300, 200);
    mdlCode::FormCenter(&window);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(window.pos(), CenteredPosition(screen, QSize(300, 200)));
}
