/*
 * Splits a units list into items, gives the Windows-1252 codes of a text and finds one text in
 * another, with positions counted from 1. The functions keep no state between calls.
 */
#include "devtools/windows/UnitsTestText.h"

#include <array>

namespace devtools {
namespace {

// Windows-1252 codes 0x80 to 0x9F; 0 where the set has no character.
constexpr std::array<char16_t, 32> HighCodes = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                                0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

int Cp1252Code(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    // The index gives the code: 0x2122 stands at index 25, so it becomes 128 + 25 = 153.
    for (std::size_t i = 0; i < HighCodes.size(); ++i)
        if (HighCodes[i] != 0 && HighCodes[i] == u)
            return 0x80 + static_cast<int>(i);
    return '?';
}

} // namespace

QStringList UnitsFileItems(const QString &content)
{
    QStringList items;
    QString item;
    bool quoted = false;
    bool wasQuoted = false;
    auto finish = [&] {
        // Blanks inside quotes are kept, but an empty item is dropped even when quoted. So the
        // second half of a "\r\n" pair adds nothing.
        const QString value = wasQuoted ? item : item.trimmed();
        if (!value.isEmpty())
            items << value;
        item.clear();
        wasQuoted = false;
    };
    for (QChar c : content) {
        if (quoted) {
            if (c == u'"')
                quoted = false;
            else
                item += c;
        } else if (c == u'"' && !wasQuoted && item.trimmed().isEmpty()) {
            // A quote opens an item only at its start, after blanks at most; in 5" it is an
            // ordinary character.
            quoted = wasQuoted = true;
            item.clear();
        } else if (c == u',' || c == u'\n' || c == u'\r') {
            finish();
        } else if (!wasQuoted) {
            item += c; // characters after a closing quote are dropped
        }
    }
    // The last item may have no separator after it.
    finish();
    return items;
}

QString CharacterCodes(const QString &text)
{
    QString codes;
    for (QChar c : text)
        codes += QString::number(Cp1252Code(c)) + QStringLiteral("; ");
    return codes;
}

int TextPosition(const QString &text, const QString &find, bool ignoreCase)
{
    if (find.isEmpty())
        return 1;
    // indexOf gives -1 when nothing is found, which becomes 0.
    return static_cast<int>(text.indexOf(find, 0, ignoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive)) + 1;
}

} // namespace devtools
