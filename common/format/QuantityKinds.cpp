/*
 * Works out from a box's names which numbers it may hold, using tables of patterns where the first
 * match decides. RuleOf asks QuantityOf for the kind of quantity, reads whole-number limits from
 * the field's prefix and adds the range from RangeOf. QuantityOf goes from the field name to the
 * box name, the caption and the unit type, stopping at the first that answers, and then adjusts
 * the result for catalog values. The tables are built at first use and not changed afterwards.
 */
#include "common/format/QuantityKinds.h"

#include <QRegularExpression>

#include <cstdint>
#include <limits>
#include <vector>

namespace format::reading {
namespace {

struct NameRule {
    QRegularExpression pattern;
    Quantity quantity;
};

// Case counts unless asked otherwise, because a capital marks where a word starts in a field or
// box name; the caption table passes true.
NameRule By(const char *pattern, Quantity quantity, bool caseInsensitive = false)
{
    return {QRegularExpression(QLatin1String(pattern), caseInsensitive ? QRegularExpression::CaseInsensitiveOption
                                                                       : QRegularExpression::NoPatternOption),
            quantity};
}

// Field and box names without their type prefix (sngLead, txtLead: "Lead"), read top down: the first rule that
// matches decides.
const std::vector<NameRule> &NameRules()
{
    // Narrow rules must stay above the broad ones that would also match: "StepAngle" is Positive
    // only because its rule stands before "Angle", and "TqFrict" is NotNegative only because it
    // stands before "^Tq".
    static const std::vector<NameRule> rules = {
        By("^NmLTri$", Quantity::Free), // a profile's speed: its sign is the direction of the move
        // Magnitudes among the forces and torques: a friction, a preload, a tension and a curve's torque have no
        // direction of their own, so a negative one means nothing.
        By("^TqFrict|^Pload$|^Fgib$|^TensionWeb$|^Torque$|^New(Continuous|Peak)Torque$", Quantity::NotNegative),
        By("^StepAngle$", Quantity::Positive),
        By("MoveTime|^Tm|^D[IO]P[0-9]|^P[io]pR?[0-9]", Quantity::Positive), // pulley diameters and pitches
        By("^T[IO]P[0-9]", Quantity::NotNegative),                          // pulley thicknesses
        By("Time$|Dwell|LineWidth", Quantity::NotNegative),
        By("^TempRiseLimit$", Quantity::Positive), // a search filter's highest coil temperature rise
        By("Temp|Elev|Angle|Incline|Offset|Position|Force|Thrust|Torque|^Tq|^T[cp]|Accel|^Al|^Dec|Exp$",
           Quantity::Free),
        By("Lead|Pitch|Dia|^OD|^ID|Radius|^Eff|Ratio|^Gr[0-9]*$|Margin|Volt|VBus|Freq|Width|Height|FontSize",
           Quantity::Positive),
        By("Weight|Mass|^W[A-Za-z]?$|^Wp|Inertia|^J|Speed|RPM|^N$|^Nft|^Nm|^NRange|Current|^I[cp](6Step)?$|^I30|"
           "Count|Length|Thick|Density|Percent|Pct|Duty|Inductance|Power|^Kb|^Kt|Humidity|Friction|^Cof|Digits|^L$|"
           "Backlash|Derate|^Pcb$",
           Quantity::NotNegative),
    };
    return rules;
}

// English captions, for the boxes whose names say nothing ("txtValue" bound to "sngDs": "Diameter").
const std::vector<NameRule> &CaptionRules()
{
    // Order matters here too: "Move time" is Positive by the first rule, while "Dwell time" falls
    // to "time" in the second. "Step angle" and "gib force" are likewise caught before the plain
    // "angle" and "force" of the last rule.
    static const std::vector<NameRule> rules = {
        By("diameter|\\bdia\\.|\\blead\\b|pitch|efficiency|ratio|volt|frequency|radius|margin|move time|step angle",
           Quantity::Positive, true),
        By("weight|mass|inertia|speed|current|length|thickness|width|height|travel|stroke|distance|count|number of|"
           "no\\. of|power|duty|friction|density|resistance|inductance|time|adder|preload|gib force|\\btension",
           Quantity::NotNegative, true),
        By("temp|elevation|angle|incline|offset|force|thrust|torque|exponent", Quantity::Free, true),
    };
    return rules;
}

QString WithoutPrefix(const QString &name)
{
    // The prefix goes only when a capital or a digit follows, so "sngLead" becomes "Lead" but
    // "interval" stays whole.
    static const QRegularExpression prefix(QStringLiteral("^(txt|sng|int|lng|dbl|cmb)(?=[A-Z0-9])"));
    QString stripped = name;
    return stripped.remove(prefix);
}

// Quantities that may be negative wherever they stand, a catalog included.
bool SignedByNature(const BoxNames &names)
{
    // A temperature names itself first ("AltTemp"); "TcAltTemp" is a torque at another temperature.
    static const QRegularExpression signedNames(
        QStringLiteral("^(Alt|Ambient|Op|Storage)?Temp(?!Rise)|Exp$|Exponent|Elev|(?<!Step)Angle|Incline|Offset"));
    // "temp" counts only with no "@" before it: "Ambient temp" is a temperature, "Torque @ temp"
    // is a torque.
    static const QRegularExpression signedCaptions(
        QStringLiteral("^[^@]*\\btemp|exponent|elevation|(?<!step )angle|incline|offset"),
        QRegularExpression::CaseInsensitiveOption);
    // One sign is enough, be it field, box, caption or unit type.
    return signedNames.match(WithoutPrefix(names.field)).hasMatch() ||
           signedNames.match(WithoutPrefix(names.box)).hasMatch() || signedCaptions.match(names.caption).hasMatch() ||
           names.unitType.compare(QLatin1String("Temperature"), Qt::CaseInsensitive) == 0;
}

// Unit types, for boxes whose names and captions say nothing.
bool QuantityOfUnitType(const QString &unitType, Quantity *quantity)
{
    static const char *const positive[] = {"Lead"};
    static const char *const notNegative[] = {"Mass",
                                              "Inertia",
                                              "Density",
                                              "Linear Density",
                                              "Linear Speed",
                                              "Rotary Speed",
                                              "Time",
                                              "Inductance",
                                              "Power",
                                              "Torque Constant",
                                              "Force Constant",
                                              "Rotary BEMF Constant",
                                              "Linear BEMF Constant",
                                              "Viscous Damping"};
    *quantity = Quantity::Free;
    // The whole unit type is compared, ignoring case, so a type that merely contains a listed name
    // stays Free.
    for (const char *type : positive)
        if (unitType.compare(QLatin1String(type), Qt::CaseInsensitive) == 0)
            *quantity = Quantity::Positive;
    for (const char *type : notNegative)
        if (unitType.compare(QLatin1String(type), Qt::CaseInsensitive) == 0)
            *quantity = Quantity::NotNegative;
    // A unit type found in neither list still answers, as Free; only an empty one says nothing.
    // Free has been written by then even so, and QuantityOf relies on that for catalog values.
    return !unitType.isEmpty();
}


// Without a match *quantity is left untouched, so the next source can be tried on the same
// variable.
bool Matches(const std::vector<NameRule> &rules, const QString &name, Quantity *quantity)
{
    if (name.isEmpty())
        return false;
    for (const NameRule &rule : rules) {
        if (rule.pattern.match(name).hasMatch()) {
            *quantity = rule.quantity;
            return true;
        }
    }
    return false;
}

} // namespace

bool IsTextField(const QString &field)
{
    // The capital after the prefix is required: "strName" is a text field, "strain" is not.
    static const QRegularExpression text(QStringLiteral("^(str|dtm|log|mem)[A-Z]"));
    return text.match(field).hasMatch();
}

std::optional<Range> RangeOf(const BoxNames &names)
{
    // A catalog value gets no range, whatever its name.
    if (names.catalogValue)
        return std::nullopt;
    struct RangeRule {
        QRegularExpression pattern;
        Range range;
    };
    static const std::vector<RangeRule> rules = {
        {QRegularExpression(QStringLiteral("^Eff(s|Gr[0-9]*)?$"), QRegularExpression::CaseInsensitiveOption),
         {1.0, 150.0, false}},
        {QRegularExpression(QStringLiteral("^Pcb$")), {1.0, 150.0, true}},
        // The profile's duty cycle shares its field with the project's regeneration duty cycle: its box tells.
        {QRegularExpression(QStringLiteral("^PercentDuty$")), {1.0, 100.0, false}},
        {QRegularExpression(QStringLiteral("^(Pct)?DutyCycle$")), {0.1, 50.0, false}},
        {QRegularExpression(QStringLiteral("^CoilsCount$")), {1.0, 10.0, false}},
        {QRegularExpression(QStringLiteral("^Count$")), {0.0, 1000.0, false}}, // the parts of a roll editor
    };
    const QString box = WithoutPrefix(names.box);
    // A box bound to no field is looked up by its own name in both passes.
    const QString field = WithoutPrefix(names.field.isEmpty() ? names.box : names.field);
    // The box name goes through the whole table before the field gets its turn. A box
    // txtPercentDuty bound to sngDutyCycle therefore takes 1 to 100, not the 0.1 to 50 of its
    // field.
    for (const RangeRule &rule : rules)
        if (rule.pattern.match(box).hasMatch())
            return rule.range;
    for (const RangeRule &rule : rules)
        if (rule.pattern.match(field).hasMatch())
            return rule.range;
    return std::nullopt;
}

bool RuleOf(const BoxNames &names, Rule *rule)
{
    // Filled in locally, so the caller's rule is unchanged when the answer is false.
    Rule found;
    if (!QuantityOf(names, &found.quantity))
        return false;
    // The prefix is read from the field, not the box, since the field's type sets the limit: 32767
    // for "int", 2147483647 for "lng". With other prefixes decimals are allowed and the
    // single-precision limit stays.
    if (names.field.startsWith(QLatin1String("int"))) {
        found.whole = true;
        found.largest = std::numeric_limits<std::int16_t>::max();
    } else if (names.field.startsWith(QLatin1String("lng"))) {
        found.whole = true;
        found.largest = std::numeric_limits<std::int32_t>::max();
    }
    // The range comes on top of the field's limit: intCoilsCount is whole, at most 32767 and also
    // between 1 and 10.
    found.range = RangeOf(names);
    *rule = found;
    return true;
}

bool QuantityOf(const BoxNames &names, Quantity *quantity)
{
    // Comes first because the patterns would match inside a text field's name too: "strVoltage"
    // contains "Volt".
    if (IsTextField(names.field))
        return false;
    // The order is the priority, since || stops at the first source that answers. A catalog value
    // counts as known even when no source does; by then QuantityOfUnitType has set *quantity to
    // Free, so the code below has a value to work on.
    const bool known = Matches(NameRules(), WithoutPrefix(names.field), quantity) ||
                       Matches(NameRules(), WithoutPrefix(names.box), quantity) ||
                       Matches(CaptionRules(), names.caption, quantity) ||
                       QuantityOfUnitType(names.unitType, quantity) || names.catalogValue;
    if (!known)
        return false;
    if (!names.catalogValue)
        return true;
    // The signed test overrides whatever was found above. Otherwise only Free is tightened:
    // sngPeakForce is Free by its name and becomes NotNegative in a catalog, while a Positive
    // quantity stays Positive.
    if (SignedByNature(names))
        *quantity = Quantity::Free;
    else if (*quantity == Quantity::Free)
        *quantity = Quantity::NotNegative; // a catalog rating: torques and forces included
    return true;
}

} // namespace format::reading
