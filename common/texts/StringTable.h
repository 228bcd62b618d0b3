#pragma once
// The program's string table: texts keyed by a 16-bit number, English at their own numbers and
// German at number + 20000. The texts are compiled into the program from data/strings/.
#include <QList>
#include <QString>

#include <optional>

namespace texts {

// The text under exactly this table number (no language offset applied), if the table holds one.
std::optional<QString> Find(int number);

// Every number the table holds, ascending.
QList<int> Numbers();

} // namespace texts
