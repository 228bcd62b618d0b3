#pragma once
// The motor dimension window's figures for a motor row, as the window shows them when it loads outside
// developer mode, computed without the window: the outline of the motor's frame, the row captions and
// which of them the frame shows, the diameter and shaft length as stored and the length, shaft diameter
// and weight totals of the options chosen, each in the user's default unit of its type (the stored unit
// when there is none). The motor sheet reads them in place of loading the window hidden.
#include "catalog_admin/records/DimensionTotals.h"
#include "catalog_admin/records/WindowFigures.h"

namespace catalog_lookups {
class MotorRow;
}

namespace catalog_admin {

// The dimension rows' caption controls and their string-table texts, top to bottom.
inline constexpr const char *MotorDimensionCaptionNames[] = {"lblMotorDia", "Label1", "lblShaftDia", "lblShaftLength",
                                                             "lblMotorWeight"};
inline constexpr std::int32_t MotorDimensionCaptionTexts[] = {1404, 1403, 1402, 1401, 1396};
// The significant digits of the motor dimensions.
inline constexpr int MotorDimensionDigits = 4;

// Captions "lblMotorDia", "Label1(1)", "lblShaftDia", "lblShaftLength", "lblMotorWeight", values
// "txtMotorSizes(0)" to "(4)", units "cmbUnits(0)" to "(4)", the picture "imgMotorType" (a null image for a
// frame without an outline) and the properties of the options chosen.
class MotorDimensionFigures final : public WindowFigures {
public:
    MotorDimensionFigures(const catalog_lookups::MotorRow &motor, const MotorDimensionChoices &choices);
};

} // namespace catalog_admin
