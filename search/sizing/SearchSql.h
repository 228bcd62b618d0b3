#pragma once
// The statement that selects a search's candidate systems: a condition on the selected system types,
// written from integer ids only, wrapped in a select over the servo or the step systems table.
#include "search/sizing/TypeLists.h"

namespace search {

// "SystemTypeID = 7 OR SystemTypeID = 3" for the selected items, top to bottom; empty when none is selected.
QString CriteriaBuild(const TypeList &list);

// The condition the search uses: the built one, or "SystemID = -1" (no system) when it is empty.
QString WhereOrNone(const QString &built);

// "SELECT * FROM StepSystems WHERE " or "SELECT * FROM Systems WHERE ", then the condition.
QString SearchFilterSQL(bool sizingSteppers, const QString &where);

// `sql` with its leading "SELECT * FROM Systems WHERE " narrowed to `columns` (comma-separated); any other
// statement as it stands. For code that reads or writes a few columns of thousands of candidates: whole rows
// of a large catalog cost most of the time and memory of opening them.
QString NarrowedToColumns(const QString &sql, const QString &columns);

// The list whose selection names the family's types: linear mode uses the linear list, otherwise the
// family's own; nullptr for a code that is no family (the window then keeps its last condition).
const TypeList *FamilyList(const TypeLists &lists, const FamilyState &family);

} // namespace search
