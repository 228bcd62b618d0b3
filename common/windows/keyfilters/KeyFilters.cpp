#include "common/windows/keyfilters/KeyFilters.h"

#include <QComboBox>
#include <QLineEdit>

namespace keyfilters {
namespace {

constexpr std::int16_t Backspace = 8;
constexpr std::int16_t Tab = 9;
constexpr std::int16_t DoubleQuote = 34;
constexpr std::int16_t Apostrophe = 39;
constexpr std::int16_t Comma = 44;
constexpr std::int16_t Minus = 45;
constexpr std::int16_t Point = 46;

bool IsDigit(std::int16_t key)
{
    return key >= '0' && key <= '9';
}

const QLineEdit *EditOf(const QWidget *box)
{
    if (const auto *edit = qobject_cast<const QLineEdit *>(box))
        return edit;
    if (const auto *combo = qobject_cast<const QComboBox *>(box))
        return combo->lineEdit();
    return nullptr;
}

} // namespace

FieldState FieldStateOf(const QWidget *box)
{
    FieldState state;
    if (const QLineEdit *edit = EditOf(box)) {
        state.text = edit->text();
        state.selStart = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
        state.selText = edit->selectedText();
    } else if (const auto *combo = qobject_cast<const QComboBox *>(box)) {
        state.text = combo->currentText();
        state.selStart = static_cast<int>(state.text.size());
    }
    return state;
}

namespace {

// A character may go in once: refused when the field holds it and the selection, which typing
// replaces, does not.
bool AlreadyHeld(const FieldState &field, QChar c)
{
    return field.text.contains(c) && !field.selText.contains(c);
}

} // namespace

std::int16_t KeyFilterNumber(std::int16_t keyAscii, const QWidget *box, bool positiveOnly)
{
    return KeyFilterNumber(keyAscii, FieldStateOf(box), positiveOnly);
}

std::int16_t KeyFilterNumber(std::int16_t keyAscii, const FieldState &field, bool positiveOnly)
{
    if (IsDigit(keyAscii) || keyAscii == Tab || keyAscii == Backspace)
        return keyAscii;
    if (keyAscii == Minus) {
        if (positiveOnly || field.selStart != 0 || AlreadyHeld(field, u'-'))
            return 0;
        return keyAscii;
    }
    if (keyAscii == Point || keyAscii == Comma) {
        // One decimal mark in all. A comma under a point locale goes in as typed: the box refuses "1,5" with
        // its message when it is left, where swallowing the key would silently make it 15.
        if (AlreadyHeld(field, u'.') || AlreadyHeld(field, u','))
            return 0;
        return keyAscii;
    }
    return 0;
}

std::int16_t KeyFilterDecimal(std::int16_t keyAscii, const QString &text)
{
    if (IsDigit(keyAscii) || keyAscii == Backspace)
        return keyAscii;
    // One decimal mark, a point or a comma, as in KeyFilterNumber.
    if ((keyAscii == Point || keyAscii == Comma) && !text.contains(u'.') && !text.contains(u','))
        return keyAscii;
    return 0;
}

std::int16_t KeyFilterInteger(std::int16_t keyAscii)
{
    return IsDigit(keyAscii) || keyAscii == Backspace ? keyAscii : 0;
}

std::int16_t QuoteKeyFilter(std::int16_t keyAscii)
{
    return keyAscii == Apostrophe || keyAscii == DoubleQuote ? 0 : keyAscii;
}

} // namespace keyfilters
