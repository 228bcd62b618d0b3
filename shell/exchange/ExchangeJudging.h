#pragma once
// How an imported figure is judged: by the rules of the box that shows it, so that a file brings in nothing a
// window would have refused. Two kinds of rule:
// - each figure a user types on its own, by the one table of rules the boxes read too
//   (format::reading::StoredFieldRule): a negative mass or gib force, a lead too near 0 to be held, an
//   efficiency or share outside 1 to 150 %, 1 to 10 motors in parallel, 0 to 1000 rolls, duty cycles;
// - a section that marks its part valid (a screw's "V", a profile's ValidProfile, the reducers' "V" of its
//   mechanism) holds the figures that make it so, as the part's window requires before it reports the part
//   valid; a custom profile's points are judged together, once all of them are read.
// A record holds 0 for a figure not given yet (a screw not yet entered, the diameter of a coupling whose
// inertia was entered directly), and an export writes it so: 0 is taken where nothing marks it required.
// Results and the points the profile editor computes (a point's speed is signed, a friction torque a rounding
// trace) are not judged: the import computes them afresh. Refusals are in the language the program shows.
#include "platform/dao/Value.h"
#include "common/format/StoredFieldRules.h"

#include <QHash>
#include <QString>

#include <optional>
#include <vector>

namespace dao {
struct FieldDef;
struct TableDef;
} // namespace dao

namespace shell {

// How one column's numbers are judged, found once per column: the rule of the boxes that show it
// (format::reading::StoredFieldRule), exactly 0 taken where it is a figure not given yet.
using FigureRule = format::reading::Rule;

// The rule of a column; none for a column whose values are not judged (texts, keys, results, points).
std::optional<FigureRule> FigureRuleOf(const dao::TableDef &table, const dao::FieldDef &field);

// What the rule makes of the value: Number when it is fine (Null included). `required`: its section marks it
// needed, so 0 is no figure "not given yet".
format::reading::Verdict FigureVerdict(const std::optional<FigureRule> &rule, const dao::Value &value,
                                       bool required = false);

// Why the value would be refused ("cannot be negative", "must be between 1 and 150"); empty when it is
// fine.
QString FigureRefusal(const std::optional<FigureRule> &rule, const dao::Value &value, bool required = false);

// One section's values by column name, with their lines.
struct SectionValue {
    dao::Value value;
    int line = 0;
};
using SectionValues = QHash<QString, SectionValue>;

struct MarkRefusal {
    int line = 0;
    QString reason;
};

// Whether MarkedValidRefusal reads the column: only those are kept for it (a mechanism has 250 columns).
bool MarkReads(const QString &table, const QString &field);

// The first figure a valid mark of the section requires that is missing, empty or refused, with the line to
// name (the figure's, else the mark's, else `sectionLine`). `states` are the part states of the section's
// mechanism by column ("strPinionState" = "V"), for a part row.
std::optional<MarkRefusal> MarkedValidRefusal(const QString &table, const SectionValues &values,
                                              const dao::TableDef &def, const QHash<QString, QString> &states,
                                              int sectionLine);

// The line of the mark when the section marks a custom profile valid (its points are then judged when all
// of them are read); none otherwise.
std::optional<int> ValidCustomProfileMark(const SectionValues &values);

// A point of a custom profile as the file gives it.
struct CustomProfilePoint {
    dao::Value time, timeUnits, speed;
    int line = 0, timeLine = 0, speedLine = 0;
};
CustomProfilePoint CustomProfilePointOf(const SectionValues &values, int sectionLine);

// What keeps a custom profile marked valid (the mark on `markLine`) from being one its window marks valid:
// no segment, a segment that takes no time, or an end at a speed other than 0.
std::optional<MarkRefusal> CustomProfileRefusal(int markLine, const std::vector<CustomProfilePoint> &points);

} // namespace shell
