#pragma once
// Putting a key filter on an entry field. The filter watches the field's key presses and swallows
// the ones its rule refuses; a paste by any other road (context menu, drag and drop, middle click)
// is refused the same way when one of the pasted characters would have been refused as a key.
//
//     InstallKeyFilter(ui.txtLead, KeyFilterKind::Number);
//
// Tab and Backtab always move the focus: they are not typing. Enter and Escape pass every filter, so that
// the window's default button and its Exit or Cancel answer them as anywhere else.
#include <cstdint>

class QKeyEvent;
class QString;
class QWidget;

namespace keyfilters {

// The number kinds type through the same filter (keyfilters::KeyFilterNumber); the kind tells the box's
// guard (NumberBoxes.h) what the box may hold when its names say nothing more.
enum class KeyFilterKind {
    Number,         // a signed number
    PositiveNumber, // never negative (times, dwells)
    Decimal,        // never negative (efficiencies, frictions)
    Integer,        // a whole number, never negative (counts, percentages, orders, sizes)
    Quote,          // keyfilters::QuoteKeyFilter
};

// Installs the filter on a line edit, or on the line edit of an editable combo box. A field holds
// one filter: installing again replaces it. The filter lives as long as the field.
void InstallKeyFilter(QWidget *box, KeyFilterKind kind);

// The filter a field holds, if any.
bool HasKeyFilter(const QWidget *box, KeyFilterKind *kind = nullptr);

// The character code a key press types: its character, 13 for Enter, 27 for Escape, 8 for
// Backspace, 9 for Tab, the control code of Ctrl+letter, and 22, 3 and 24 for the paste, copy and
// cut shortcuts of the platform. 0 for keys that type nothing (arrows, Home, Delete, F1).
std::int16_t KeyAsciiOf(const QKeyEvent &event);

// The result of a filter of that kind for one key code.
std::int16_t KeyFilterApply(KeyFilterKind kind, std::int16_t keyAscii);

// Whether pasting the text gets through the filter, character by character, as if typed.
bool PasteAccepted(KeyFilterKind kind, const QString &text);

} // namespace keyfilters
