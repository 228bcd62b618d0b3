#pragma once
// The one table of rules for the figures a user types that the projects file stores: for each stored field
// (by its table and column), what a box may hold. The number boxes bound to the field read it, and the
// exchange import judges the field's values by it, so a file brings in nothing a box refuses and a box refuses
// nothing an export of the program writes, but a typed 0 where its window shows another figure for a new record
// (NumberBoxes.h): a record's 0 of such a figure is one not given yet. A field missing here is no typed figure
// (keys, states, results the program computes, profile points): the import takes what it holds, and a box
// bound to it is known by its names (QuantityKinds.h).
#include "common/format/NumberReading.h"

#include <QString>

#include <optional>

namespace format::reading {

// The rule of the stored field `field` of `table` (any letter case), with the field's whole-number range when
// its name says it is a count (int, lng). None for a field no box takes.
std::optional<Rule> StoredFieldRule(const QString &table, const QString &field);

// The rule of a box that names only its field: the one rule every table holding a typed field of that name
// gives it. None when no table has it typed, or when two tables differ (the box must then name its table).
std::optional<Rule> StoredFieldRule(const QString &field);

} // namespace format::reading
