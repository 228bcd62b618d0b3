#pragma once
// The most characters a one-line box holds, counted as the reader sees them and as a text column counts them
// (text::CharacterCount: a flag is one, a letter with its marks is one), never reached by cutting through a
// character: typed or pasted text beyond the limit is cut at the end of its last whole character that fits, where
// QLineEdit's own maxLength counts UTF-16 units and cuts anywhere; a paste that loses its end says so in a message
// box. The box's tool tip tells how much of the limit its text takes ("12 of 40 characters").
class QLineEdit;
class QPlainTextEdit;

namespace windows {

void LengthLimitSet(QLineEdit *box, int characters);

// The same limit for a box of several lines (a project's notes): typed or pasted text beyond it is cut so, and a
// cut paste says so. The box's owner tells the count where it wants it.
void LengthLimitSet(QPlainTextEdit *box, int characters);

// The limit LengthLimitSet gave the box; else QLineEdit's maxLength.
int LengthLimit(const QLineEdit *box);

} // namespace windows
