#pragma once
// The Alt+letter of the items of one menu: each item gets a letter of its own, so that Alt and the letter
// always reach one item. The captions come from the string table in the language shown, whose translations
// may give two items the same letter or none at all.
#include <QStringList>

namespace texts {

// The captions with one mnemonic ("&" before a letter or digit) each, unique within the list, compared without
// regard to case. A caption keeps its own letter unless an earlier caption has it already; a caption without
// one, or whose letter is taken, gets the first free letter that starts a word, else the first free letter
// or digit in it, else none. "&&" is a literal ampersand and stays.
QStringList WithUniqueMnemonics(const QStringList &captions);

} // namespace texts
