#pragma once
// How the part editors store their rows: the row a save writes, and numbers taken from result labels.
#include <QString>

#include <cstdint>
#include <functional>

namespace dao {
class Recordset;
}

namespace mechanisms {

// A number shown in a result label ("1.235E-04") as the number to store; raises 13 for a text that is
// no number.
double ShownNumber(const QString &text);

// Readies `table` for the save of row `id`: Edit on the stored row, or AddNew for a new mechanism, an id of
// -1, or a row that is gone (after `rowMissing` has told the user).
void SaveRowBegin(dao::Recordset &table, std::int32_t id, bool newMechanism, const std::function<void()> &rowMissing);

} // namespace mechanisms
