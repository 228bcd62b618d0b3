#pragma once
// How a control's member table is written: one constexpr entry per member, in slot order, giving
// its name, dispatch identifier, kind and type and either the setting it stores or the operation
// that serves it. One table drives dispatch by identifier, dispatch by name and the type information.
#include "charts/core/ChartInterface.h"
#include "charts/core/ChartSettings.h"

#include <array>
#include <span>
#include <variant>

namespace charts {

// Members that are more than a stored setting.
enum class Operation : std::uint8_t {
    None,
    ColorData,
    SymbolData,
    LegendText, // per set, at ThisSet
    XPosData,
    GraphData,
    AltGraphData, // per point, let only
    GraphSave,
    GraphClear,
    GraphDraw,
    DataReset,
    GraphPositionsSet,
    FormatSigDigits,
    LeftHashWidth,
    RightHashWidth,
    LeftTitleWidth,
    RightTitleWidth,
    TorqueSymbolDraw,
    AltDataMin,
    AltDataMax,
};

using SettingRef = std::variant<std::monostate, std::int16_t ChartSettings::*, std::int32_t ChartSettings::*,
                                float ChartSettings::*, bool ChartSettings::*, QString ChartSettings::*>;

struct MemberDef {
    MemberInfo info;
    SettingRef setting;
    Operation operation = Operation::None;
    std::array<ValueType, 2> argTypes{};
};

using MemberTable = std::span<const MemberDef>;

namespace Member {

constexpr MemberDef Setting(const char *name, std::int32_t id, ValueType type, SettingRef ref)
{
    return MemberDef{MemberInfo{name, id, MemberKind::Property, type, true, true, 0, 0}, ref, Operation::None, {}};
}

// A property stored unchanged in a setting; its type follows the setting's.
constexpr MemberDef Prop(const char *name, std::int32_t id, std::int16_t ChartSettings::*f)
{
    return Setting(name, id, ValueType::I2, f);
}
constexpr MemberDef Prop(const char *name, std::int32_t id, std::int32_t ChartSettings::*f)
{
    return Setting(name, id, ValueType::I4, f);
}
constexpr MemberDef Prop(const char *name, std::int32_t id, float ChartSettings::*f)
{
    return Setting(name, id, ValueType::R4, f);
}
constexpr MemberDef Prop(const char *name, std::int32_t id, bool ChartSettings::*f)
{
    return Setting(name, id, ValueType::Bool, f);
}
constexpr MemberDef Prop(const char *name, std::int32_t id, QString ChartSettings::*f)
{
    return Setting(name, id, ValueType::Str, f);
}

// A property of the set that ThisSet selects.
constexpr MemberDef PerSet(const char *name, std::int32_t id, ValueType type, Operation op)
{
    return MemberDef{MemberInfo{name, id, MemberKind::Property, type, true, true, 0, 0}, {}, op, {}};
}

// A single value written at the current point; it cannot be read back.
constexpr MemberDef LetOnly(const char *name, std::int32_t id, Operation op)
{
    return MemberDef{MemberInfo{name, id, MemberKind::Property, ValueType::R4, false, true, 0, 0}, {}, op, {}};
}

constexpr MemberDef Method(const char *name, std::int32_t id, ValueType result, Operation op,
                           std::array<ValueType, 2> args = {}, std::uint8_t argCount = 0, std::uint8_t optional = 0)
{
    return MemberDef{MemberInfo{name, id, MemberKind::Method, result, false, false, argCount, optional}, {}, op, args};
}

} // namespace Member

// The entry of a dispatch identifier or a name (case-insensitive), or nullptr.
const MemberDef *FindMember(MemberTable table, std::int32_t dispid);
const MemberDef *FindMember(MemberTable table, QStringView name);

} // namespace charts
