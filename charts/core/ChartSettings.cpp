/*
 * Builds the settings a ChartModel starts with, choosing between the two chart kinds by a single
 * flag.
 */
#include "charts/core/ChartSettings.h"

namespace charts {

ChartSettings DefaultSettings(ChartKind kind)
{
    const bool curve = kind == ChartKind::SpeedTorque;
    // Fields not assigned below keep the struct's zero, false or empty initialisers, so the right
    // axis starts hidden and the layout outputs stay 0 until GraphPositionsSet runs.
    ChartSettings s;
    s.NumSets = curve ? 6 : 1;
    s.NumPoints = 1;
    s.ThisSet = 1;
    s.ThisPoint = 1;
    s.LeftTitle = curve ? QStringLiteral("Left") : QStringLiteral("Speed");
    s.BottomTitle = curve ? QString() : QStringLiteral("Time");
    s.LeftUnits = curve ? QString() : QStringLiteral("m/s");
    s.BottomUnits = curve ? QString() : QStringLiteral("sec");
    s.RightTitle = curve ? QStringLiteral("Right") : QStringLiteral("Tq.");
    s.RightUnits = curve ? QStringLiteral("rt. units") : QStringLiteral("N");
    s.GraphTitleFont = s.HashFont = s.LegendFont = s.AxesTitleFont = QStringLiteral("Arial");
    s.GraphTitleFontSize = curve ? 14 : 10;
    s.HashFontSize = curve ? 10 : 8;
    s.LegendFontSize = 8;
    s.AxesTitleFontSize = curve ? 10 : 8;
    s.AxesTitleFontBold = curve;
    s.GraphTitleVisible = curve;
    s.LegendVisible = true;
    s.GraphLineWeight = 2;
    s.GridWeight = 2;
    s.AxisWeight = 2;
    s.TickMarkWeight = 1;
    s.TickMarkLength = 5;
    if (!curve) {
        // The profile layout measures these two legend texts to space its columns; the
        // speed-torque layout measures the data sets' legends instead.
        s.TorqueDataColor = 255;
        s.ProfileLegend = QStringLiteral("Duviri Profile");
        s.TorqueLegend = QStringLiteral("Torque");
    }
    return s;
}

} // namespace charts
