#include "common/format/StoredFieldRules.h"

#include <cstdint>
#include <limits>

namespace format::reading {
namespace {

// The ten part tables share one layout, the two reducer tables another.
const char *const PartTables[] = {"Cylinders", "Coupling1",  "Coupling2",   "Discs",      "ConveyorRolls",
                                  "Pinions",   "DriveRolls", "DrivenRolls", "Type1Rolls", "Type2Rolls"};
const char *const ReducerTables[] = {"Reducer1", "Reducer2"};

enum class Group { Projects, Mechanisms, Profiles, Parts, Reducers };

struct Entry {
    Group group;
    const char *field;
    Quantity quantity;
    std::optional<Range> range;
    // 0 is what a record holds until the figure is given (an efficiency or ratio of 0 counts as none): taken by
    // the import, and by a box whose window shows 0 for a new record; the window judges it where it needs the
    // figure (a valid part, Exit).
    bool zeroTaken;
};

constexpr Quantity F = Quantity::Free;
constexpr Quantity N = Quantity::NotNegative;
constexpr Quantity P = Quantity::Positive;
constexpr Range Efficiency{1.0, 150.0, false};
constexpr Range RollCount{0.0, 1000.0, false};

const Entry Entries[] = {
    // The project's regeneration duty cycle (power supply sizing).
    {Group::Projects, "sngDutyCycle", N, Range{0.1, 50.0, false}, false},
    // A mechanism's inputs: screw, slide, part, forces and speeds.
    {Group::Mechanisms, "sngDs", P, std::nullopt, true},
    {Group::Mechanisms, "sngLs", N, std::nullopt, true},
    {Group::Mechanisms, "sngLead", P, std::nullopt, true},
    {Group::Mechanisms, "sngPload", N, std::nullopt, true},
    {Group::Mechanisms, "sngEffS", P, Efficiency, true}, // the screw's, the pinion's, the conveyor's
    {Group::Mechanisms, "sngWs", N, std::nullopt, true},
    {Group::Mechanisms, "sngWca", N, std::nullopt, true},
    {Group::Mechanisms, "sngWp", N, std::nullopt, true},
    {Group::Mechanisms, "sngEdg", F, std::nullopt, true},
    {Group::Mechanisms, "sngCof", N, std::nullopt, true},
    {Group::Mechanisms, "sngFGib", N, std::nullopt, true}, // gib force, a conveyor's belt friction
    {Group::Mechanisms, "sngPcb", N, Range{1.0, 150.0, true}, true},
    {Group::Mechanisms, "sngNft", N, std::nullopt, true},
    {Group::Mechanisms, "sngNMaxL", N, std::nullopt, true},
    {Group::Mechanisms, "sngFt", F, std::nullopt, true},
    {Group::Mechanisms, "sngFadd", F, std::nullopt, true},
    {Group::Mechanisms, "sngWRack", N, std::nullopt, true},
    {Group::Mechanisms, "intConveyorRollCount", N, RollCount, true},
    // Nip rolls and web.
    {Group::Mechanisms, "sngWidthWeb", P, std::nullopt, true},
    {Group::Mechanisms, "sngTensionWeb", N, std::nullopt, true},
    {Group::Mechanisms, "sngWWeb", N, std::nullopt, true},
    {Group::Mechanisms, "intDriveRollCount", N, RollCount, true},
    {Group::Mechanisms, "intDrivenRollCount", N, RollCount, true},
    {Group::Mechanisms, "intType1RollCount", N, RollCount, true},
    {Group::Mechanisms, "intType2RollCount", N, RollCount, true},
    // Rotary table (its parts' radii kept in the roll inertia columns), direct entry, linear motor, electric
    // cylinder, the power and speed page.
    {Group::Mechanisms, "sngRadFor", P, std::nullopt, true},
    {Group::Mechanisms, "sngTqFrictEntered", N, std::nullopt, true},
    {Group::Mechanisms, "sngJDrivenRoll", N, std::nullopt, true},
    {Group::Mechanisms, "sngJType1Roll", N, std::nullopt, true},
    {Group::Mechanisms, "sngJTrRot", N, std::nullopt, true},
    {Group::Mechanisms, "sngTravel", N, std::nullopt, true},
    {Group::Mechanisms, "intCoilsCount", N, Range{1.0, 10.0, false}, false},
    {Group::Mechanisms, "sngStroke", N, std::nullopt, true},
    {Group::Mechanisms, "sngNFAdd", N, std::nullopt, true},
    {Group::Mechanisms, "sngPc", N, std::nullopt, true},
    {Group::Mechanisms, "sng50Pc", N, std::nullopt, true},
    {Group::Mechanisms, "sngNMinPc", N, std::nullopt, true},
    {Group::Mechanisms, "sngNMaxPc", N, std::nullopt, true},
    {Group::Mechanisms, "sngNRange", N, std::nullopt, true},
    {Group::Mechanisms, "sngPAtNMax", N, std::nullopt, true},
    {Group::Mechanisms, "sngPercentPower", N, std::nullopt, true},
    // The triangle and trapezoid inputs (a speed, a distance and an acceleration are signed by the direction of
    // the move) and the profile defined by duty cycle.
    {Group::Profiles, "NmLTri", F, std::nullopt, true},
    {Group::Profiles, "DispLTri", F, std::nullopt, true},
    {Group::Profiles, "TmTri", P, std::nullopt, true},
    {Group::Profiles, "AlTri", F, std::nullopt, true},
    {Group::Profiles, "ALTime", N, std::nullopt, true},
    {Group::Profiles, "TDwell", N, std::nullopt, true},
    {Group::Profiles, "sngDutyCycle", N, Range{1.0, 100.0, false}, true},
    // A part: by inertia, weight or material and dimensions. A solid part's inside diameter is 0.
    {Group::Parts, "sngJ", N, std::nullopt, true},
    {Group::Parts, "sngW", N, std::nullopt, true},
    {Group::Parts, "sngOD", P, std::nullopt, true},
    {Group::Parts, "sngID", N, std::nullopt, true},
    {Group::Parts, "sngL", N, std::nullopt, true},
    {Group::Parts, "sngP", N, std::nullopt, true},
    {Group::Parts, "sngPCore", N, std::nullopt, true},
    {Group::Parts, "sngIDCore", N, std::nullopt, true},
    {Group::Parts, "sngEff", P, Efficiency, true},
    {Group::Parts, "sngTqFrict", N, std::nullopt, true},
    {Group::Parts, "intCount", N, RollCount, true},
    // A reducer: a gearbox's ratio and efficiency, or two pulleys and their belt.
    {Group::Reducers, "sngGr", P, std::nullopt, true},
    {Group::Reducers, "sngEffGr", P, Efficiency, false},
    {Group::Reducers, "sngJ", N, std::nullopt, true},
    {Group::Reducers, "sngDip", P, std::nullopt, true},
    {Group::Reducers, "sngTip", N, std::nullopt, true},
    {Group::Reducers, "sngPip", N, std::nullopt, true},
    {Group::Reducers, "sngJIP", N, std::nullopt, true},
    {Group::Reducers, "sngDop", P, std::nullopt, true},
    {Group::Reducers, "sngTop", N, std::nullopt, true},
    {Group::Reducers, "sngPop", N, std::nullopt, true},
    {Group::Reducers, "sngJOP", N, std::nullopt, true},
    {Group::Reducers, "sngWb", N, std::nullopt, true},
};

bool Same(const QString &a, const char *b) { return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0; }

std::vector<const char *> TablesOf(Group group)
{
    switch (group) {
    case Group::Projects: return {"Projects"};
    case Group::Mechanisms: return {"LeadScrews"};
    case Group::Profiles: return {"Profiles"};
    case Group::Parts: return {std::begin(PartTables), std::end(PartTables)};
    case Group::Reducers: return {std::begin(ReducerTables), std::end(ReducerTables)};
    }
    return {};
}

bool InGroup(const QString &table, Group group)
{
    for (const char *name : TablesOf(group))
        if (Same(table, name))
            return true;
    return false;
}

Rule RuleOfEntry(const Entry &entry)
{
    Rule rule;
    rule.quantity = entry.quantity;
    rule.range = entry.range;
    rule.zeroTaken = entry.zeroTaken;
    const QString field = QLatin1String(entry.field);
    if (field.startsWith(QLatin1String("int"))) {
        rule.whole = true;
        rule.largest = std::numeric_limits<std::int16_t>::max();
    } else if (field.startsWith(QLatin1String("lng"))) {
        rule.whole = true;
        rule.largest = std::numeric_limits<std::int32_t>::max();
    }
    return rule;
}

bool SameRule(const Rule &a, const Rule &b)
{
    const bool sameRange = a.range.has_value() == b.range.has_value() &&
                           (!a.range || (a.range->lowest == b.range->lowest && a.range->highest == b.range->highest &&
                                         a.range->zeroAllowed == b.range->zeroAllowed));
    return a.quantity == b.quantity && a.whole == b.whole && a.largest == b.largest && a.zeroTaken == b.zeroTaken &&
           sameRange;
}

} // namespace

std::optional<Rule> StoredFieldRule(const QString &table, const QString &field)
{
    for (const Entry &entry : Entries)
        if (Same(field, entry.field) && InGroup(table, entry.group))
            return RuleOfEntry(entry);
    return std::nullopt;
}

std::optional<Rule> StoredFieldRule(const QString &field)
{
    std::optional<Rule> found;
    for (const Entry &entry : Entries) {
        if (!Same(field, entry.field))
            continue;
        const Rule rule = RuleOfEntry(entry);
        if (found && !SameRule(*found, rule))
            return std::nullopt;
        found = rule;
    }
    return found;
}

} // namespace format::reading
