/*
 * Converts twips to pixels using the primary screen's logical dots per inch, read afresh at each
 * call and separately for each axis.
 */
#include "common/windows/Twips.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace twips {
namespace {

int PerPixel(bool horizontal)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? (horizontal ? screen->logicalDotsPerInchX() : screen->logicalDotsPerInchY()) : 96.0;
    // Rounded to whole twips: 120 dots per inch give 12.
    return dpi > 0 ? static_cast<int>(std::lround(1440.0 / dpi)) : 15;
}

} // namespace

int PerPixelX() { return PerPixel(true); }
int PerPixelY() { return PerPixel(false); }

// At 15 twips per pixel, 100 twips become 7 pixels.
int ToPixelsX(int value) { return static_cast<int>(std::lround(static_cast<double>(value) / PerPixelX())); }
int ToPixelsY(int value) { return static_cast<int>(std::lround(static_cast<double>(value) / PerPixelY())); }

} // namespace twips
