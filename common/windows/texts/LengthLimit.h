#pragma once
// The most a one-line box holds, in UTF-16 units (as a text column counts them), never reached by cutting through
// a character: typed or pasted text beyond the limit is cut at the end of its last whole character that fits (a
// letter keeps its points and marks, a flag its halves), where QLineEdit's own maxLength cuts anywhere. The box's
// tool tip tells how much of the limit its text takes ("12 of 40 characters").
class QLineEdit;

namespace windows {

void LengthLimitSet(QLineEdit *box, int units);

// The limit LengthLimitSet gave the box; else QLineEdit's maxLength.
int LengthLimit(const QLineEdit *box);

} // namespace windows
