#pragma once
// The four fonts of a chart, each set on the canvas from its three settings.
#include "charts/core/Canvas.h"
#include "charts/core/ChartSettings.h"

namespace charts {

inline void UseTitleFont(Canvas &c, const ChartSettings &s)
{
    c.SetFont(s.GraphTitleFont, s.GraphTitleFontSize, s.GraphTitleFontBold);
}
// The title font in the size the title fits the picture in (the layout's GraphTitleShownSize).
inline void UseShownTitleFont(Canvas &c, const ChartSettings &s)
{
    c.SetFont(s.GraphTitleFont, s.GraphTitleShownSize, s.GraphTitleFontBold);
}
inline void UseAxesTitleFont(Canvas &c, const ChartSettings &s)
{
    c.SetFont(s.AxesTitleFont, s.AxesTitleFontSize, s.AxesTitleFontBold);
}
inline void UseLegendFont(Canvas &c, const ChartSettings &s)
{
    c.SetFont(s.LegendFont, s.LegendFontSize, s.LegendFontBold);
}
inline void UseLabelFont(Canvas &c, const ChartSettings &s) { c.SetFont(s.HashFont, s.HashFontSize, s.HashFontBold); }

// Restores the canvas font when the scope ends normally; after an error the font of the failing
// step stays, as the layout promises.
class FontKeeper {
public:
    explicit FontKeeper(Canvas &canvas) : canvas_(canvas), saved_(canvas.Font) {}
    void Restore() { canvas_.Font = saved_; }

private:
    Canvas &canvas_;
    FontSpec saved_;
};

} // namespace charts
