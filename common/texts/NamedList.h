#pragma once
// A list of names in a message: the first few, and how many more there are.
#include <QString>
#include <QStringList>

namespace texts {

// The first `named` of `items` joined by ", ", followed by how many others there are ("A, B and 3 more",
// text 3794) when there are any, in the language shown. Each item goes in as written, whatever marks it holds,
// and isolated (Isolated.h): a name that reads from right to left keeps its own order and the list's.
QString NamedList(const QStringList &items, qsizetype named);

} // namespace texts
