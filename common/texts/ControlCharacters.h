#pragma once
// Control characters (NUL, escape, delete, the C1 controls from U+0080 to U+009F): they have no glyph and no
// meaning in a name or a note, a paste from a terminal or another program may bring them, and an exchange file
// cannot hold them. No text the user enters is stored with one, and none is written out.
#include <QString>

namespace texts {

// Whether the text holds a control character other than a line break (CR, LF) or a tab.
bool HoldsControls(const QString &text);

// The text with each control character other than a line break (CR, LF) or a tab made a blank; the same
// length, so that a position in it is the same position in the text.
QString ControlsBlanked(const QString &text);

} // namespace texts
