#pragma once
// A figure the projects file holds for a mechanism or one of its parts, judged by the rule of the field it is
// stored in (common/format/StoredFieldRules, the rule its box applies to what is typed). Whatever road stored it
// (a window, the exchange import, a file of an older version, another program's edit), a figure the rule refuses
// makes no part valid and no mechanism calculated: the part windows judge what their boxes hold, and every road
// that calculates a stored mechanism or uses its stored results judges its rows first:
//
//     if (!database::StoredFiguresPass(mechanisms))   // the shared recordset, standing on the mechanism
//         ...                                         // now marked not calculated: told as any such mechanism
#include "platform/dao/Value.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace dao {
class Recordset;
}

namespace database {

// Whether `text`, a figure as a box shows it (the user's decimal separator or a point), is one the rule of the
// field `field` of the projects file's table `table` refuses: negative or 0 where the quantity cannot be, outside
// the field's range, a decimal in a count, no number at all. An empty text (no figure given) and a field without
// a rule (no typed figure) are never refused.
bool FigureRefused(const QString &table, const QString &field, const QString &text);
// The same for a figure as a row stores it: Null is no figure given; a text (written by another program) is
// judged as typed.
bool FigureRefused(const QString &table, const QString &field, const dao::Value &value);

struct RefusedFigure {
    QString table;
    QString field;
    dao::Value value;
};

// The first figure of the stored mechanism `mechId` that the rule of its field refuses: in its LeadScrews row,
// or in a part or reducer row that row names (every one a load model reads). None when each passes, or when no
// row has the id.
std::optional<RefusedFigure> MechanismRefusedFigure(std::int32_t mechId);

// For a road about to calculate the mechanism `mechanism` stands on or to use its stored results: false when it
// holds a figure its rule refuses, and its results are then marked not calculated (logResultsCalculated False,
// written through `mechanism`, which stays on the row), so that the road, and every later reader of the flag,
// takes it as a mechanism whose results are not calculated. True when every figure passes.
bool StoredFiguresPass(dao::Recordset &mechanism);

// Whether the stored results of the mechanism `mechanism` stands on may be used: its figures pass
// (StoredFiguresPass, which marks them not calculated otherwise) and logResultsCalculated is True or Null (a row
// of an older version, calculated).
bool ResultsStand(dao::Recordset &mechanism);

// The same question for a road that only shows or prints: nothing is written, whatever the answer.
bool ResultsUsable(const dao::Recordset &mechanism);

} // namespace database
