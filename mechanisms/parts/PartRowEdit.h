#pragma once
// Storing a part row or a reducer row that the caller put into edit or add-new state.
#include <QString>
#include <functional>

namespace dao {
class Recordset;
}

namespace PartRowEdit {

// Runs `write` on the row, stores it and makes the row just stored the current row. When `write` or the
// store fails the pending edit is cancelled (nothing half-written stays pending) and the error passes on.
void Store(dao::Recordset &table, const std::function<void()> &write);

// A number shown in a result label ("1.235E-04") as the number to store; raises 13 for a text that is
// no number.
double ShownNumber(const QString &text);

} // namespace PartRowEdit
