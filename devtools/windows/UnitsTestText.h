#pragma once
// The text work of the units test windows, apart from the windows.
#include <QString>
#include <QStringList>

namespace devtools {

// The items of a units list file: separated by line ends or commas; an item in double quotes may
// hold commas; blanks around an unquoted item are dropped; empty lines give no item.
QStringList UnitsFileItems(const QString &content);

// The Windows-1252 code of every character, each followed by "; " ("kg" gives "107; 103; "). A
// character outside that set counts as "?" (63).
QString CharacterCodes(const QString &text);

// The position (from 1) of the first occurrence of `find` in `text`, 0 when absent; an empty `find`
// gives 1. `ignoreCase` compares without regard to case.
int TextPosition(const QString &text, const QString &find, bool ignoreCase);

} // namespace devtools
