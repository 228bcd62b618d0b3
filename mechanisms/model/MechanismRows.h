#pragma once
// The rows a mechanism window writes besides its part rows: the project a save creates when none is
// current, and the flags of the mechanism row that the window reads when it opens.
#include <QString>

#include <cstdint>
#include <functional>

namespace dao {
class Recordset;
}

namespace mechanisms {

// Adds a project of that name through the shared tblProjects, leaves the recordset on it and returns
// its ProjectID. Errors reach the caller with nothing pending on the recordset.
std::int32_t ProjectAdd(const QString &name);

// Runs `write` on a row the caller put into edit or add-new state, stores it and makes it the current row.
// When `write` or the store fails, the pending edit is cancelled (nothing half-written stays pending) and
// the error passes on.
void RowStore(dao::Recordset &row, const std::function<void()> &write);

// The shared mechanism recordset (tblLeadScrews); 91 when the databases are not open.
dao::Recordset &Mechanisms();

// Positions the shared mechanism recordset on the mechanism (index "Primary"); false when no row has it.
bool MechanismSeek(std::int32_t mechId);

// On the current mechanism row:
// reducersflag; Null counts as no reducers.
bool ReducersFlag(dao::Recordset &row);
// logResultsCalculated; Null counts as calculated.
bool ResultsCalculated(dao::Recordset &row);
// SelectedSystem neither Null nor -1.
bool HasSelectedSystem(dao::Recordset &row);

// The English word stored in MechType for a kind's text number; 0 gives "ACTUATOR".
QString MechType(int englishText);

} // namespace mechanisms
