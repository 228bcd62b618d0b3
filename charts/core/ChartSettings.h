#pragma once
// Every plain setting of a chart control: what the host stores and reads back unchanged, and the
// layout outputs that GraphPositionsSet writes. Where the profile chart names a member
// differently, the field carries the speed-torque chart's name (TimeTitle is BottomTitle, and so on).
#include "charts/core/ChartKind.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace charts {

struct ChartSettings {
    // Counts and the current set and point (stored unchecked; checked where they are used).
    std::int16_t NumSets = 0;
    std::int16_t NumPoints = 0;
    std::int16_t ThisSet = 0;
    std::int16_t ThisPoint = 0;

    // Texts.
    QString LeftTitle, BottomTitle, GraphCaption, LeftUnits, RightTitle, RightUnits, TopTitle, BottomUnits, TopUnits,
        GraphTitle, ImageFile;
    QString TorqueLegend, ProfileLegend;

    // Options.
    bool CaptionOnly = false;
    bool RightAxisVisible = false;
    bool GridVisible = false;
    bool SpeedX = false;
    bool TopAxisVisible = false;
    bool LegendVisible = false;
    bool GraphTitleVisible = false;
    float RightAxisConversion = 0;
    float TopAxisConversion = 0;

    // Colours and weights.
    std::int32_t GridColor = 0;
    std::int32_t GridWeight = 0;
    std::int32_t GraphLineWeight = 0;
    std::int32_t TickMarkLength = 0;
    std::int32_t TickMarkWeight = 0;
    std::int32_t AxisWeight = 0;
    std::int32_t TorqueDataColor = 0;

    // Fonts.
    QString GraphTitleFont, HashFont, LegendFont, AxesTitleFont;
    float GraphTitleFontSize = 0, HashFontSize = 0, LegendFontSize = 0, AxesTitleFontSize = 0;
    bool GraphTitleFontBold = false, HashFontBold = false, LegendFontBold = false, AxesTitleFontBold = false;

    // Layout outputs, in pixels of the drawing surface.
    std::int32_t GraphBottom = 0, GraphLeft = 0, GraphTop = 0, GraphRight = 0;
    std::int32_t GraphTitleY = 0, TopTitleY = 0, TopHashY = 0, TopHashHeight = 0;
    std::int32_t LegendLine1Top = 0, LegendLine2Top = 0, LegendLine3Top = 0;
    std::int32_t BottomTitleTop = 0, BottomHashY = 0, BottomHashHeight = 0;
    std::int32_t LeftHashX = 0, RightHashX = 0;
    std::int32_t LegendCol1X = 0, LegendCol2X = 0, LegendCol3X = 0;
    // The graph title as it fits the picture: in this size, on these lines.
    float GraphTitleShownSize = 0;
    QStringList GraphTitleLines;
};

// The settings a new control starts with.
ChartSettings DefaultSettings(ChartKind kind);

} // namespace charts
