#pragma once
// Finds the string-table numbers a source tree asks for, wherever the code writes them: in control tags
// ("RC=1141;", "DefaultRC=", "Tooltip="), in the lookups (LoadLanguageString, LoadEnglishString,
// ResStringMatches) with literals, ternaries, named constants and arrays, in the calls of the helpers that
// hand a parameter on to a lookup or a tag (learnt from their bodies, so NewLabel(this, "x", 1765) counts),
// in the return values of functions whose result is looked up, in the fields of tables whose field is looked
// up ({"lblL", 2510}), and in report templates (an item "Text=1549", a condition "RESOURCE#3046").
#include <QMap>
#include <QString>

namespace texts_test {

// Number -> the first file (relative to root) that asks for it.
QMap<int, QString> ReferencedTextNumbers(const QString &root);

// Numbers that can name an English text.
bool IsTextNumber(int n);

} // namespace texts_test
