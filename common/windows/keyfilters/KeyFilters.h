#pragma once
// Key filters of the entry fields. Each takes the character code of a pressed key and returns it to
// let the key through, or 0 to swallow it. Control keys that raise a character (Enter 13, Ctrl+C 3,
// Ctrl+V 22, Ctrl+X 24) are keys like any other: a value box refuses the clipboard shortcuts on
// purpose, so that nothing but a number ever gets into it.
//
// Windows do not call these from their own handlers: InstallKeyFilter (KeyFilterInstall.h) puts the
// right one on a field as an event filter.
#include <QString>

#include <cstdint>

namespace keyfilters {

// Number fields, whatever their quantity: every printable character passes, and so do Backspace, Tab, Enter
// and Escape. The filter never decides what the text means: dropping a second decimal mark, an "e", a "-" or a
// mistyped letter would silently leave another number in the box ("1.0E-4" would become 1.04, "12l5" 125).
// The box's guard (NumberBoxes.h) reads the whole text when the box is left and refuses it with its message.
// The clipboard shortcuts and other control characters are swallowed.
std::int16_t KeyFilterNumber(std::int16_t keyAscii);

// Contact texts: every key passes but the apostrophe (39) and the double quote (34).
std::int16_t QuoteKeyFilter(std::int16_t keyAscii);

} // namespace keyfilters
