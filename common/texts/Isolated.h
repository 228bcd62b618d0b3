#pragma once
// A user's text (a name, a prepared-for line) where it meets the program's own: in a sentence or heading of the
// string table, in a list, tree, table or header. A name that holds a right-to-left character would otherwise
// take the sentence around it into its direction (its full stop and colon moving to the other end), and a list
// that lays its rows out from left to right would show it in another order than a box or a label does.
// Isolated, it reads in its own direction (that of its first strong character) within the sentence's, in every
// window (Qt's text layout honours the isolates) and on paper (the PDF writer orders by them, and draws them not).
#include <QString>
#include <QStringList>

namespace texts {

// `text` between the marks of a first-strong isolate (U+2068 ... U+2069) when it holds a right-to-left
// character or a directional control; else as it is, as nearly every text is (nothing in it can reorder), and so is
// a text isolated already (a list's row handed on to a sentence).
QString Isolated(const QString &text);

// Each of `texts` Isolated.
QStringList Isolated(const QStringList &texts);

} // namespace texts
