#pragma once
// Window geometry in screen units of 1/1440 inch ("twips"), the unit of the tags that carry sizes
// and positions. A pixel is 1440 / dots per inch twips: 15 on a screen of 96 dots per inch.
namespace twips {

int PerPixelX();
int PerPixelY();

inline int FromPixelsX(int pixels) { return pixels * PerPixelX(); }
inline int FromPixelsY(int pixels) { return pixels * PerPixelY(); }
// Rounded to the nearest pixel.
int ToPixelsX(int twips);
int ToPixelsY(int twips);

} // namespace twips
