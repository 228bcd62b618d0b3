#pragma once
// The pen state of a picture box over a drawing surface: a current position that lines start from
// and end at, a pen colour for lines, outlines and text, a line width, a fill colour with a solid or
// hollow fill style, and a font. The chart drawing is written against this state; it persists
// between drawings as a picture box's does.
#include "charts/core/Surface.h"

#include <cstdint>

namespace charts {

class Canvas {
public:
    explicit Canvas(Surface &surface) : surface_(surface) {}

    Surface &surface() { return surface_; }

    double CurrentX = 0;
    double CurrentY = 0;
    std::int32_t ForeColor = kBlack;
    std::int32_t DrawWidth = 1;
    std::int32_t FillColor = kBlack;
    bool FillSolid = false;
    FontSpec Font;

    void SetFont(const QString &name, float size, bool bold);
    double TextWidth(const QString &text) { return surface_.TextWidth(Font, text); }
    double TextHeight(const QString &text) { return surface_.TextHeight(Font, text); }

    void MoveTo(double x, double y)
    {
        CurrentX = x;
        CurrentY = y;
    }
    // A line in the pen colour from the current position; the pen ends at (x, y).
    void LineTo(double x, double y);
    // A line in the pen colour, or in the given colour; the pen ends at (x2, y2).
    void Line(double x1, double y1, double x2, double y2);
    void Line(double x1, double y1, double x2, double y2, std::int32_t color);
    // A box outlined in the pen colour, filled with the fill colour when the fill style is solid.
    void Box(double x1, double y1, double x2, double y2);
    // Text with its top-left corner at the pen; the pen then moves to the start of the next line.
    void Print(const QString &text);
    // Erases the picture; the pen returns to the top-left corner.
    void Clear();

private:
    Surface &surface_;
};

} // namespace charts
