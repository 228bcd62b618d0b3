#pragma once
// A name (a project's, a mechanism's, a system's) is one line: the tree, the headers and the reports show it
// on one row.
#include <QString>

namespace texts {

// The most characters (as the reader sees them and a text column counts them: text::CharacterCount) a project's
// or a mechanism's name holds.
inline constexpr int NameLength = 40;

// The name with each run of line breaks, tabs and other control characters (and the blanks around it) made
// one space, and no blanks around the whole: a name pasted from two lines of another program reads as one
// ("Axis 1\r\nleft" is "Axis 1 left"); a NUL or an escape between two words is a space as well.
QString OneLineName(const QString &name);

// The name as it is stored, on every road that stores one (a prompt, a copy, the project store, the import):
// one line (OneLineName), cut to NameLength without splitting a character, with no blank left at its end by the
// cut. A stored name is its own stored name, so it comes back unchanged through an export and an import. Empty
// when the text holds no name (blanks and control characters only).
QString StoredName(const QString &name);

// Whether the text holds no line break, tab nor other control character (OneLineName would change no more
// than its outer blanks).
bool IsOneLine(const QString &text);

} // namespace texts
