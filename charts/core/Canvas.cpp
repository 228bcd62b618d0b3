/*
 * Turns pen-state calls into surface calls, reading colours, width, font and position from the
 * fields at that moment, so a caller must set them before it draws.
 */
#include "charts/core/Canvas.h"

namespace charts {

void Canvas::SetFont(const QString &name, float size, bool bold)
{
    Font.name = name;
    Font.size = size;
    Font.bold = bold;
}

void Canvas::LineTo(double x, double y) { Line(CurrentX, CurrentY, x, y); }

void Canvas::Line(double x1, double y1, double x2, double y2) { Line(x1, y1, x2, y2, ForeColor); }

void Canvas::Line(double x1, double y1, double x2, double y2, std::int32_t color)
{
    surface_.Line({x1, y1}, {x2, y2}, ColorFromCode(color), DrawWidth);
    MoveTo(x2, y2);
}

void Canvas::Box(double x1, double y1, double x2, double y2)
{
    std::optional<QColor> fill;
    if (FillSolid)
        fill = ColorFromCode(FillColor);
    surface_.Box({x1, y1}, {x2, y2}, ColorFromCode(ForeColor), fill);
    MoveTo(x2, y2);
}

void Canvas::Print(const QString &text)
{
    surface_.Text({CurrentX, CurrentY}, text, Font, ColorFromCode(ForeColor));
    CurrentY += TextHeight(text);
    // Back to column 0, not to where this text began, so aligned lines need a MoveTo before each
    // Print.
    CurrentX = 0;
}

void Canvas::Clear()
{
    surface_.Clear();
    MoveTo(0, 0);
}

} // namespace charts
