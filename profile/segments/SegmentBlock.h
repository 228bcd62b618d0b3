#pragma once
// The block dialog's logic apart from its window: the three block types, the mark limit, the inputs it
// keeps in the settings store between uses, and Plot (solve the block, build its points, make their
// times absolute).
#include "profile/BlockSolving.h"

#include <array>

namespace engineering {
class ProfilePoints;
}

namespace profile {

// Block type codes of the dialog: 0 triangle, 1 1/3-1/3-1/3 trapezoid, 2 variable trapezoid.
bool IsBlockType(int profileType);
QString BlockSettingsSection(int profileType); // "TriangleSegment", "TrapezoidSegment", "VarTrapSegment"
QString BlockWindowCaption(int profileType);
// How many of the five marks a type allows (2, 2, 3); 0 for a code that is no block type.
int BlockMarkLimit(int profileType);

// The six input rows, in the order the stored keys are read and written; the dwell has no mark.
// Unscoped, as a row indexes the dialog's arrays; outside this unit it is written BlockRow::Speed.
enum BlockRow { Speed, Displacement, MoveTime, AccelerationRate, AccelTime, Dwell, RowCount };
ValueBox &RowOf(Block &block, BlockRow row);
const ValueBox &RowOf(const Block &block, BlockRow row);
// The order in which the unit lists are stored and taken back.
inline constexpr std::array<BlockRow, RowCount> kBlockUnitOrder{Speed,    Displacement, AccelerationRate,
                                                                MoveTime, AccelTime,    Dwell};

// Whether the marks are within the limit of the type (always false for a code that is no block type).
bool MarkedCountValid(int profileType, const Block &block);

// The inputs kept for the type: a mark is set exactly when "Yes" is stored, a missing value is "0.0",
// a missing unit is empty (the list's first entry). The speed, displacement and acceleration units come
// from the rotary or the linear keys.
Block StoredBlockInputs(int profileType, bool rotary);
// Keeps the inputs under the same keys; only the rotary or only the linear unit keys are written, so
// the choices made for the other kind of mechanism stay. Throws AppError when the store cannot be written.
void StoreBlockInputs(int profileType, bool rotary, const Block &inputs);

// Solves the block of the type and replaces `points` by its points; a refused block leaves `points`
// empty and `inputs` as they were. The points' times are relative to the block's start, in the units
// of the boxes they come from. Raises AppError for a value that is no number or a unit that does not
// convert.
SolveOutcome PlotBlock(int profileType, Block &inputs, engineering::ProfilePoints &points);

// Makes every point's time absolute: converted into "sec" and `startingTime` added. All times are
// converted before any point changes, so a unit without conversion (AppError) leaves the points as
// they were.
void TimeShift(engineering::ProfilePoints &points, float startingTime);

} // namespace profile
