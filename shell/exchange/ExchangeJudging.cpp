/*
 * Judges what an exchange file gives, first figure by figure (FigureRuleOf, FigureVerdict,
 * FigureRefusal), then by section through MarkedValidRefusal, which picks the check for the
 * section's table. A custom profile spans several sections: ValidCustomProfileMark finds its mark,
 * CustomProfilePointOf gathers each point and CustomProfileRefusal judges them together at the
 * end. An empty optional or string means there is nothing to refuse. MarkReads must name every
 * column the section checks look up: the importer keeps only those, and one left out would look
 * like a figure the file never gave.
 */
#include "shell/exchange/ExchangeJudging.h"

#include "foundation/errors/AppError.h"
#include "platform/dao/Types.h"
#include "common/format/StoredFieldRules.h"
#include "common/texts/LanguageStrings.h"
#include "common/units/ValueConvert.h"
#include "profile/ProfileForm.h"
#include "mechanisms/model/PartStates.h"
#include "mechanisms/model/SubFormChecks.h"
#include "mechanisms/parts/PartKinds.h"
#include "mechanisms/parts/ReducerRules.h"

#include <QRegularExpression>

namespace shell {
namespace {

// A refusal's words, in the language the program shows.
QString Said(int number) { return texts::LoadLanguageString(number); }

// A column the section lacks and a Null both read as empty text. Trimming lets a state letter or
// type padded with blanks still match.
QString Text(const SectionValues &values, const char *field)
{
    const auto it = values.constFind(QLatin1String(field));
    return it == values.constEnd() || dao::IsNull(it->value) ? QString() : it->value.toString().trimmed();
}

// A missing or Null mark counts as not set, so the section is not held to what that mark requires.
bool Flag(const SectionValues &values, const char *field)
{
    const auto it = values.constFind(QLatin1String(field));
    return it != values.constEnd() && !dao::IsNull(it->value) && dao::ToBool(it->value);
}

// Keeps a missing value Null where Figure would make it 0, for the checks that take the value as
// the file gave it.
dao::Value Given(const SectionValues &values, const char *field)
{
    const auto it = values.constFind(QLatin1String(field));
    return it == values.constEnd() ? dao::Value() : it->value;
}

// Missing and Null both become 0 here, so a check that must tell them from a written 0 has to call
// Missing first.
float Figure(const SectionValues &values, const char *field)
{
    const auto it = values.constFind(QLatin1String(field));
    return it == values.constEnd() || dao::IsNull(it->value) ? 0.0f : dao::ToSingle(it->value);
}

// The fallback gives a refusal a line to name when the field itself is not in the section.
int LineOf(const SectionValues &values, const QString &field, int otherwise)
{
    const auto it = values.constFind(field);
    return it == values.constEnd() ? otherwise : it->line;
}

// Each pair is a mark column and the input it vouches for. ProfileRefusal and MarkReads both walk
// this table, so a pair added here is both kept and checked.
const std::pair<const char *, const char *> ProfileInputs[] = {{"MaximumSpeed", "NmLTri"},
                                                               {"Displacement", "DispLTri"},
                                                               {"MoveTime", "TmTri"},
                                                               {"AccelerationRate", "AlTri"},
                                                               {"AccelTime", "ALTime"}};

// The figure `field` that the mark `markField` requires, when the section does not give it (no line, or an
// empty value).
std::optional<MarkRefusal> Missing(const SectionValues &values, const QString &markField, const QString &field,
                                   const QString &what)
{
    const auto it = values.constFind(field);
    if (it != values.constEnd() && !dao::IsNull(it->value))
        return std::nullopt;
    // The mark's line is named, since the figure may have no line of its own.
    return MarkRefusal{LineOf(values, markField, 0), Said(3676).arg(markField, what, field)};
}

// The figure `field` that the mark `markField` requires: missing, or refused by its box even as 0.
std::optional<MarkRefusal> Required(const SectionValues &values, const dao::TableDef &def, const QString &markField,
                                    const QString &field, const QString &what)
{
    if (auto missing = Missing(values, markField, field, what))
        return missing;
    // Missing found nothing to refuse, so the entry is in the hash and this is not a default
    // value.
    const SectionValue &given = values[field];
    const dao::FieldDef *column = def.Field(field);
    // Passing true refuses a 0 that the column's rule would otherwise take as not given yet. A
    // column the table lacks, or one without a rule, gives no refusal.
    const QString refusal = column ? FigureRefusal(FigureRuleOf(def, *column), given.value, true) : QString();
    if (refusal.isEmpty())
        return std::nullopt;
    return MarkRefusal{given.line, Said(3677).arg(given.value.toString(), field, refusal, markField, what)};
}

// A screw marked valid has the lead its window requires of a valid screw.
std::optional<MarkRefusal> ScrewRefusal(const SectionValues &values)
{
    const QString mark = QStringLiteral("strScrewState");
    const QString lead = QStringLiteral("sngLead");
    if (Text(values, "strScrewState") != mechanisms::Letter(mechanisms::Valid))
        return std::nullopt;
    // Asked before the lead is judged: Figure would turn a missing lead into 0, and the message
    // below would then quote an empty value.
    if (auto missing = Missing(values, mark, lead, Said(3678)))
        return missing;
    if (mechanisms::ScrewValid(Figure(values, "sngLead")))
        return std::nullopt;
    return MarkRefusal{LineOf(values, lead, 0),
                       Said(3677).arg(values[lead].value.toString(), lead, Said(3670), mark, Said(3678))};
}

// A valid triangle or trapezoid holds every input its marks say was given; a valid duty-cycle definition its
// percentage, which its window always stores within 1 to 100.
std::optional<MarkRefusal> ProfileRefusal(const SectionValues &values, const dao::TableDef &def)
{
    if (!Flag(values, "ValidProfile"))
        return std::nullopt;
    // Tested before the profile type: a duty-cycle definition needs only its percentage, whatever
    // type and inputs the section also holds.
    if (Flag(values, "logDefinedByDutyCycle"))
        return Required(values, def, QStringLiteral("ValidProfile"), QStringLiteral("sngDutyCycle"), Said(3679));
    const profile::ProfileType type = profile::TypeFromStored(Text(values, "ProfileType"));
    // A custom profile is judged by its points, which come in later sections.
    if (type == profile::ProfileType::None || type == profile::ProfileType::Custom)
        return std::nullopt;
    for (const auto &[mark, field] : ProfileInputs) {
        // Only marked inputs are required: with MoveTime set and MaximumSpeed not, TmTri must be
        // given while NmLTri may be absent.
        if (!Flag(values, mark))
            continue;
        if (auto refusal = Required(values, def, QStringLiteral("ValidProfile"), QLatin1String(field),
                                    Said(3680).arg(QLatin1String(mark))))
            return refusal;
    }
    return std::nullopt;
}

// A part its mechanism marks valid holds what its window requires of a valid part (a roll's diameter, a
// pinion's efficiency).
std::optional<MarkRefusal> PartRefusal(const SectionValues &values, const QHash<QString, QString> &states,
                                       int sectionLine)
{
    const mechanisms::PartKind *kind = mechanisms::Find(Text(values, "strCylinderType"));
    // A kind without a state property has no mark in the mechanism's row, so nothing can be
    // required of it.
    if (!kind || !kind->stateProperty)
        return std::nullopt;
    // The mark stands in the mechanism's row, not in the part's section: a property "PinionState"
    // is looked up as "strPinionState" in `states`.
    const QString stateColumn = QStringLiteral("str") + QLatin1String(kind->stateProperty);
    if (states.value(stateColumn) != mechanisms::Letter(mechanisms::Valid))
        return std::nullopt;
    const float efficiency = Figure(values, "sngEff");
    if (mechanisms::ExitState(*kind, Figure(values, "sngJ"), Figure(values, "sngOD"), efficiency) !=
        mechanisms::Invalid)
        return std::nullopt;
    // Picks the field to blame: the efficiency only for a pinion whose efficiency is 0 or less,
    // otherwise the diameter. A field the section lacks is reported at the section's line.
    const QString field = kind->validity == mechanisms::Validity::Pinion && efficiency <= 0.0f
                              ? QStringLiteral("sngEff")
                              : QStringLiteral("sngOD");
    return MarkRefusal{LineOf(values, field, sectionLine), Said(3681).arg(stateColumn, field)};
}

// A reducer its mechanism marks valid holds what the reducer editor's Exit requires: a gearbox a ratio other
// than 0, pulleys two diameters other than 0.
std::optional<MarkRefusal> ReducerRefusal(const SectionValues &values, const QHash<QString, QString> &states,
                                          int sectionLine)
{
    const QString stateColumn = QStringLiteral("strReducersState");
    if (states.value(stateColumn) != mechanisms::Letter(mechanisms::Valid))
        return std::nullopt;
    QString field;
    QString rule;
    switch (mechanisms::StoredExitCheck(Given(values, "ReducerDefine"), Given(values, "sngGr"), Given(values, "sngDip"),
                                        Given(values, "sngDop"))) {
    case mechanisms::ExitRefusal::None: return std::nullopt;
    case mechanisms::ExitRefusal::ZeroGearRatio:
        field = QStringLiteral("sngGr");
        rule = Said(3684);
        break;
    case mechanisms::ExitRefusal::ZeroPulleyDiameter:
        // The first zero diameter is named: with both at 0 it is sngDip, and with sngDip 50 and
        // sngDop 0 it is sngDop.
        field = Figure(values, "sngDip") == 0.0f ? QStringLiteral("sngDip") : QStringLiteral("sngDop");
        rule = Said(3685);
        break;
    }
    return MarkRefusal{LineOf(values, field, sectionLine), Said(3682).arg(stateColumn, field, rule)};
}

float PointSeconds(const CustomProfilePoint &point)
{
    // Points may carry different time units, so they are compared in seconds. A unit that cannot
    // be converted throws, which CustomProfileRefusal catches.
    return units::ValueConvert(point.time, point.timeUnits, QStringLiteral("sec"));
}

} // namespace

std::optional<FigureRule> FigureRuleOf(const dao::TableDef &table, const dao::FieldDef &field)
{
    if (!dao::FieldType::IsNumberType(field.Type))
        return std::nullopt;
    return format::reading::StoredFieldRule(table.Name, field.Name);
}

format::reading::Verdict FigureVerdict(const std::optional<FigureRule> &rule, const dao::Value &value, bool required)
{
    // Null passes even when `required` is true, so a caller that needs the figure must test for
    // its absence itself, as Required does through Missing.
    if (!rule || dao::IsNull(value))
        return format::reading::Verdict::Number;
    // Changed on a copy, because the importer uses one rule for all rows of a column and 0 must
    // stay allowed for the others.
    FigureRule judged = *rule;
    if (required)
        judged.zeroTaken = false; // its section needs it given
    return format::reading::Judged(value.toDouble(), judged);
}

QString FigureRefusal(const std::optional<FigureRule> &rule, const dao::Value &value, bool required)
{
    using format::reading::Verdict;
    switch (FigureVerdict(rule, value, required)) {
    case Verdict::Negative: return Said(3669);
    case Verdict::Zero: return Said(3670);
    case Verdict::TooSmall: return Said(3671); // too near 0 to be held
    case Verdict::TooLarge: return Said(3672);
    case Verdict::NotWhole: return Said(3673);
    case Verdict::OutOfRange: {
        // Without a rule FigureVerdict answers Number, so `rule` holds a value whenever this case
        // is reached.
        const format::reading::Range &range = *rule->range;
        return Said(rule->whole ? 3674 : 3675).arg(range.lowest).arg(range.highest);
    }
    default: return {};
    }
}

bool MarkReads(const QString &table, const QString &field)
{
    if (table == QLatin1String("LeadScrews"))
        return field == QLatin1String("strScrewState") || field == QLatin1String("sngLead");
    if (table == QLatin1String("Profiles")) {
        for (const auto &[mark, input] : ProfileInputs)
            if (field == QLatin1String(mark) || field == QLatin1String(input))
                return true;
        return field == QLatin1String("ValidProfile") || field == QLatin1String("logDefinedByDutyCycle") ||
               field == QLatin1String("ProfileType") || field == QLatin1String("sngDutyCycle");
    }
    // MarkedValidRefusal does not read these; they are kept for CustomProfilePointOf.
    if (table == QLatin1String("ProfilePoints"))
        return field == QLatin1String("sngTime") || field == QLatin1String("sngTimeUnits") ||
               field == QLatin1String("sngSpeed");
    if (table == QLatin1String("Reducer1") || table == QLatin1String("Reducer2"))
        return field == QLatin1String("ReducerDefine") || field == QLatin1String("sngGr") ||
               field == QLatin1String("sngDip") || field == QLatin1String("sngDop");
    // Every other table is taken for a part, just as MarkedValidRefusal ends in PartRefusal; the
    // two must branch alike.
    return field == QLatin1String("strCylinderType") || field == QLatin1String("sngJ") ||
           field == QLatin1String("sngOD") || field == QLatin1String("sngEff");
}

std::optional<MarkRefusal> MarkedValidRefusal(const QString &table, const SectionValues &values,
                                              const dao::TableDef &def, const QHash<QString, QString> &states,
                                              int sectionLine)
{
    if (table == QLatin1String("LeadScrews"))
        return ScrewRefusal(values);
    if (table == QLatin1String("Profiles"))
        return ProfileRefusal(values, def);
    if (table == QLatin1String("ProfilePoints"))
        return std::nullopt; // judged with their profile, once all are read (CustomProfileRefusal)
    // Reducers and parts need `states` because their mark is in the mechanism's row; screws and
    // profiles carry their own.
    if (table == QLatin1String("Reducer1") || table == QLatin1String("Reducer2"))
        return ReducerRefusal(values, states, sectionLine);
    return PartRefusal(values, states, sectionLine);
}

std::optional<int> ValidCustomProfileMark(const SectionValues &values)
{
    // The duty-cycle flag wins over the type, as in ProfileRefusal, so the points of such a
    // profile are not judged even when its type is Custom.
    if (!Flag(values, "ValidProfile") || Flag(values, "logDefinedByDutyCycle") ||
        profile::TypeFromStored(Text(values, "ProfileType")) != profile::ProfileType::Custom)
        return std::nullopt;
    return LineOf(values, QStringLiteral("ValidProfile"), 0);
}

CustomProfilePoint CustomProfilePointOf(const SectionValues &values, int sectionLine)
{
    // A time or speed the section lacks takes the section's line, so a later refusal still has a
    // place to point at.
    return {Given(values, "sngTime"),
            Given(values, "sngTimeUnits"),
            Given(values, "sngSpeed"),
            sectionLine,
            LineOf(values, QStringLiteral("sngTime"), sectionLine),
            LineOf(values, QStringLiteral("sngSpeed"), sectionLine)};
}

std::optional<MarkRefusal> CustomProfileRefusal(int markLine, const std::vector<CustomProfilePoint> &points)
{
    // One segment needs two points. The mark's line is named because there may be no point at all.
    if (points.size() < 2)
        return MarkRefusal{markLine, Said(3686)};
    // Neighbours are compared in the order the file gives them, without sorting. Times of 0, 0.5
    // and 0.5 sec pass the first pair and fail the second, since equal times make a segment of no
    // length; the third point's time is named.
    for (std::size_t i = 1; i < points.size(); ++i) {
        float start = 0.0f;
        float end = 0.0f;
        try {
            start = PointSeconds(points[i - 1]);
            end = PointSeconds(points[i]);
        } catch (const errors::AppError &) {
            // Only this pair is passed over; the remaining pairs and the final speed are still
            // judged.
            continue; // a time unit the catalog cannot convert: the times cannot be compared
        }
        if (end <= start)
            return MarkRefusal{points[i].timeLine,
                               Said(3687).arg(points[i].time.toString(), points[i - 1].time.toString())};
    }
    const CustomProfilePoint &last = points.back();
    // A missing final speed is refused like one other than 0, and the sign does not matter: -5
    // fails as 5 does.
    if (dao::IsNull(last.speed) || dao::ToSingle(last.speed) != 0.0f)
        return MarkRefusal{last.speedLine, Said(3688).arg(last.speed.toString())};
    return std::nullopt;
}

} // namespace shell
