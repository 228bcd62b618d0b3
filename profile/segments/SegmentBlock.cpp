/*
 * Holds the rules and stored inputs of the three block types and turns a solved block into profile
 * points. A type code picks the settings section, the caption and the mark limit, while a row code
 * picks both the stored keys and the matching box of a Block, so loading, storing and counting
 * marks all loop over rows. PlotBlock builds points with times relative to the block's start, and
 * TimeShift is the later step that makes them absolute.
 */
#include "profile/segments/SegmentBlock.h"

#include "foundation/errors/AppError.h"
#include "platform/settings/Settings.h"
#include "common/units/ValueConvert.h"
#include "engineering/ProfilePoints.h"

#include <vector>

namespace profile {

namespace {

// The stored key names of one input row. The two optional pointers are null where a row lacks that
// key, so test them before building a string from them.
struct RowKeys {
    const char *mark; // nullptr: the row has no mark
    const char *value;
    const char *linearUnits;
    const char *rotaryUnits; // nullptr: the same key for both kinds
};

// Indexed by BlockRow, so the entries must stay in the order of that enum; a swapped pair would
// load one quantity into another's box.
constexpr std::array<RowKeys, RowCount> kKeys{{
    {"SpeedChecked", "SpeedValue", "LinearSpeedUnits", "RotarySpeedUnits"},
    {"DisplacementChecked", "DisplacementValue", "LinearDisplacementUnits", "RotaryDisplacementUnits"},
    {"TimeChecked", "TimeValue", "TimeUnits", nullptr},
    {"AccelRateChecked", "AccelRateValue", "LinearAccelRateUnits", "RotaryAccelRateUnits"},
    {"AccelTimeChecked", "AccelTimeValue", "AccelTimeUnits", nullptr},
    {nullptr, "DwellTimeValue", "DwellTimeUnits", nullptr},
}};

// Dwell must stay out of this list: its mark key is null, and StoreBlockInputs uses the mark keys
// of these rows without testing them.
constexpr std::array<BlockRow, 5> kMarkedRows{Speed, Displacement, MoveTime, AccelerationRate, AccelTime};

const QString kYes = QStringLiteral("Yes");

QString UnitsKey(BlockRow row, bool rotary)
{
    const RowKeys &k = kKeys[row];
    // A rotary block still gets the linear key when the row has only one: MoveTime gives
    // "TimeUnits" either way, while Speed gives "RotarySpeedUnits" or "LinearSpeedUnits".
    return QLatin1String(rotary && k.rotaryUnits ? k.rotaryUnits : k.linearUnits);
}

} // namespace

bool IsBlockType(int profileType) { return profileType >= 0 && profileType <= 2; }

QString BlockSettingsSection(int profileType)
{
    switch (profileType) {
    case 0: return QStringLiteral("TriangleSegment");
    case 1: return QStringLiteral("TrapezoidSegment");
    case 2: return QStringLiteral("VarTrapSegment");
    default: return {};
    }
}

QString BlockWindowCaption(int profileType)
{
    switch (profileType) {
    case 0: return QStringLiteral("Triangular Segment");
    case 1: return QStringLiteral("Trapezoidal Segment");
    case 2: return QStringLiteral("Variable Trapezoidal Segment");
    default: return {};
    }
}

int BlockMarkLimit(int profileType)
{
    switch (profileType) {
    case 0:
    case 1: return 2;
    case 2: return 3;
    default: return 0;
    }
}

ValueBox &RowOf(Block &block, BlockRow row)
{
    switch (row) {
    case Speed: return block.speed;
    case Displacement: return block.displacement;
    case MoveTime: return block.moveTime;
    case AccelerationRate: return block.acceleration;
    case AccelTime: return block.accelTime;
    case Dwell:
    case RowCount: break;
    }
    // Dwell lands here, and so does a value that is no real row, since a reference has to be
    // returned.
    return block.dwell;
}

// The cast only lets both overloads share one switch, which writes nothing; the result is const
// again for the caller.
const ValueBox &RowOf(const Block &block, BlockRow row) { return RowOf(const_cast<Block &>(block), row); }

bool MarkedCountValid(int profileType, const Block &block)
{
    if (!IsBlockType(profileType))
        return false;
    int marks = 0;
    for (BlockRow row : kMarkedRows)
        marks += RowOf(block, row).marked ? 1 : 0;
    // Only an upper bound: no marks at all also passes. Three marks fail for type 0 (3 > 2) but
    // pass for type 2.
    return marks <= BlockMarkLimit(profileType);
}

Block StoredBlockInputs(int profileType, bool rotary)
{
    const QString section = BlockSettingsSection(profileType);
    Block inputs;
    inputs.rotary = rotary;
    for (int i = 0; i < RowCount; ++i) {
        const BlockRow row = static_cast<BlockRow>(i);
        const RowKeys &k = kKeys[row];
        ValueBox &box = RowOf(inputs, row);
        // The dwell row has no mark key, so its box keeps the mark a fresh Block starts with.
        if (k.mark)
            box.marked = settings::GetSetting(section, QLatin1String(k.mark), QStringLiteral("No")) == kYes;
        box.text = settings::GetSetting(section, QLatin1String(k.value), QStringLiteral("0.0"));
        box.units = settings::GetSetting(section, UnitsKey(row, rotary));
    }
    return inputs;
}

void StoreBlockInputs(int profileType, bool rotary, const Block &inputs)
{
    const QString section = BlockSettingsSection(profileType);
    // Marks, values and units are saved one by one, so an exception partway skips the rest.
    for (BlockRow row : kMarkedRows)
        settings::SaveSetting(section, QLatin1String(kKeys[row].mark),
                              RowOf(inputs, row).marked ? kYes : QStringLiteral("No"));
    for (int i = 0; i < RowCount; ++i)
        settings::SaveSetting(section, QLatin1String(kKeys[i].value), RowOf(inputs, static_cast<BlockRow>(i)).text);
    // The time rows have a single unit key, so their units are shared by rotary and linear blocks;
    // the other three rows keep a unit for each kind.
    for (BlockRow row : kBlockUnitOrder)
        settings::SaveSetting(section, UnitsKey(row, rotary), RowOf(inputs, row).units);
}

SolveOutcome PlotBlock(int profileType, Block &inputs, engineering::ProfilePoints &points)
{
    // Emptied before the type check, so the caller is not left with the points of an earlier block
    // even when this throws.
    points = engineering::ProfilePoints();
    if (!IsBlockType(profileType))
        throw errors::AppError(ErrorNumbers::InvalidProcedureCall,
                               QStringLiteral("Unknown block type %1.").arg(profileType));
    // The cast relies on BlockKind using the same codes 0 to 2 as the dialog's types.
    return BlockPointsBuild(static_cast<BlockKind>(profileType), inputs, points);
}

void TimeShift(engineering::ProfilePoints &points, float startingTime)
{
    // The starting time must already be in seconds, as it is added after the conversion: a point
    // at 0.5 sec with a start of 2 ends at 2.5 sec.
    const QString seconds = QStringLiteral("sec");
    std::vector<float> shifted;
    shifted.reserve(static_cast<std::size_t>(points.Count()));
    for (const engineering::ProfilePoints::Entry &entry : points)
        shifted.push_back(units::ValueConvert(entry.point->Time(), entry.point->TimeUnits(), seconds) + startingTime);
    // Times are matched to points by position alone, so both loops must visit the same points in
    // the same order.
    std::size_t i = 0;
    for (const engineering::ProfilePoints::Entry &entry : points) {
        entry.point->setTime(shifted[i++]);
        entry.point->setTimeUnits(seconds);
    }
}

} // namespace profile
