/*
 * Turns a text into what a font can draw and collects the characters it had to replace.
 * TextAsPrinted returns the input when PrintsAsItIs accepts it; otherwise it walks the UTF-16
 * units, joins surrogate pairs, and drops, blanks, keeps or marks each character. Replaced ones go
 * through AddOnce, which keeps repeats out of the list.
 */
#include "platform/pdf/PrintedText.h"

namespace pdf {
namespace {

void Append(QString &text, char32_t c)
{
    if (QChar::requiresSurrogates(c)) {
        text += QChar(QChar::highSurrogate(c));
        text += QChar(QChar::lowSurrogate(c));
    } else {
        text += QChar(static_cast<char16_t>(c));
    }
}

} // namespace

bool IsDefaultIgnorable(char32_t c)
{
    if (c < 0xAD)
        return false;
    struct Range {
        char32_t first, last;
    };
    static constexpr Range kRanges[] = {
        {0x00AD, 0x00AD}, {0x034F, 0x034F},   {0x061C, 0x061C},   {0x17B4, 0x17B5},   {0x180B, 0x180F},
        {0x200B, 0x200F}, {0x202A, 0x202E},   {0x2060, 0x206F},   {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},
        {0xFFF0, 0xFFF8}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
    };
    // The ranges ascend without overlap, so the first one ending at or after c decides: U+2050
    // passes 202E, meets 2060-206F, lies below its start and is not ignorable.
    for (const Range &range : kRanges)
        if (c <= range.last)
            return c >= range.first;
    return false;
}

bool IsBidiControl(char32_t c)
{
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

PrintedText TextAsPrinted(const QString &text, const std::function<bool(char32_t)> &hasGlyph)
{
    // Most texts print as they are: they are handed back without a copy.
    if (PrintsAsItIs(text, hasGlyph))
        return {text, QString()};
    PrintedText printed;
    printed.text.reserve(text.size());
    const QChar *const end = text.constData() + text.size();
    for (const QChar *at = text.constData(); at != end; ++at) {
        char32_t c = at->unicode();
        bool lone = false;
        if (at->isHighSurrogate() && at + 1 != end && at[1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(*at, at[1]);
            // The low half is used up here: D83D DE00 gives the one character U+1F600.
            ++at;
        } else if (at->isSurrogate()) {
            // Forces the mark even where the font has a glyph for U+FFFD.
            lone = true;
            c = QChar::ReplacementCharacter; // what the list of missing characters shows for it
        }
        if (IsLeftOut(c))
            continue;
        if (IsControl(c)) {
            printed.text += QLatin1Char(' ');
        } else if (!lone && (IsDefaultIgnorable(c) || hasGlyph(c))) {
            // An ignorable character is kept without asking the font, so it is not listed as
            // missing.
            Append(printed.text, c);
        } else {
            printed.text += QChar(static_cast<char16_t>(kReplacementMark));
            QString character;
            Append(character, c);
            AddOnce(printed.missing, character);
        }
    }
    return printed;
}

void AddOnce(QString &list, const QString &characters)
{
    for (qsizetype at = 0; at < characters.size();) {
        const qsizetype length = characters[at].isHighSurrogate() && at + 1 < characters.size() &&
                                         characters[at + 1].isLowSurrogate()
                                     ? 2
                                     : 1;
        const QStringView character = QStringView(characters).mid(at, length);
        // The list grows as the loop runs, so repeats within the added characters are dropped too.
        if (!list.contains(character))
            list += character;
        at += length;
    }
}

} // namespace pdf
