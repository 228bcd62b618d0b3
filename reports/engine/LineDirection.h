#pragma once
// A text the page walk breaks into lines prints each line as a paragraph of its own, whose direction a printer
// or the PDF writer takes from the line's first strong character. So that a sentence keeps its order across its
// lines (a right-to-left name broken between two lines does not turn the second around), every line after the
// first begins with what keeps it in the text's direction.
#include <QString>
#include <QStringList>

namespace reports {

// `lines`, the words of `text` broken into lines, each after the first preceded by the isolates of `text` still
// open where it begins (opened again in the direction each took) and, where the line would take another
// direction than `text`, the mark of the text's direction. The marks show nothing and take no room.
QStringList InTheTextsDirection(const QString &text, QStringList lines);

} // namespace reports
