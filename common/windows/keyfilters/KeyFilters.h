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

class QWidget;

namespace keyfilters {

// What typing into a field works on: its text, where typing starts (the selection's start, or the
// caret) and the selected text that typing replaces.
struct FieldState {
    QString text;
    int selStart = 0;
    QString selText;
};

// The state of a line edit or an editable combo box (at the end of its text when it has no edit).
FieldState FieldStateOf(const QWidget *box);

// Signed decimal numbers. Digits, Tab and Backspace pass. "-" passes only at the start of the
// field, when the field holds no "-" outside the selection, and never when positiveOnly. A point
// or a comma passes once (one decimal mark in all), counting as for "-": the box's reader takes
// the user's separator and the point, and refuses a comma under a point locale with a message
// rather than the key vanishing ("1,5" never becomes 15). Everything else is swallowed. `box` is a line edit or an editable combo box; its text, caret
// and selection decide.
std::int16_t KeyFilterNumber(std::int16_t keyAscii, const QWidget *box, bool positiveOnly = false);
std::int16_t KeyFilterNumber(std::int16_t keyAscii, const FieldState &field, bool positiveOnly = false);

// Efficiency and friction fields: digits, Backspace and one decimal mark ("." or ",", when `text`
// holds neither) pass; everything else, "-" and Tab included, is swallowed.
std::int16_t KeyFilterDecimal(std::int16_t keyAscii, const QString &text);

// Counts and percentages: digits and Backspace pass; everything else, Tab and "-" included.
std::int16_t KeyFilterInteger(std::int16_t keyAscii);

// Contact texts: every key passes but the apostrophe (39) and the double quote (34).
std::int16_t QuoteKeyFilter(std::int16_t keyAscii);

} // namespace keyfilters
