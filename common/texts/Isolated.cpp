/*
 * Wraps a text in isolate marks when some character in it could disturb the direction of its
 * surroundings. Reorders looks for such a character, and IsOneIsolate keeps a text already wrapped
 * from being wrapped again, so applying Isolated twice gives the same result as once.
 */
#include "common/texts/Isolated.h"

#include <QChar>

namespace texts {
namespace {

bool Reorders(const QString &text)
{
    for (qsizetype at = 0; at < text.size(); ++at) {
        char32_t c = text.at(at).unicode();
        // A surrogate pair is joined first, because right-to-left scripts also exist above U+FFFF
        // and half a pair does not tell the direction.
        if (QChar::isHighSurrogate(c) && at + 1 < text.size() && text.at(at + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text.at(at), text.at(at + 1));
            ++at;
        }
        if (c < 0x590)
            continue; // Latin, Greek, Cyrillic ...: no right-to-left letter, no control before the Hebrew block
        switch (QChar::direction(c)) {
        case QChar::DirR:
        case QChar::DirAL:
        case QChar::DirAN:
        case QChar::DirRLE:
        case QChar::DirRLO:
        case QChar::DirLRE:
        case QChar::DirLRO:
        case QChar::DirPDF:
        case QChar::DirRLI:
        case QChar::DirLRI:
        case QChar::DirFSI:
        case QChar::DirPDI: return true;
        default: break;
        }
    }
    return false;
}

// Whether the text is one isolate already: its first isolate initiator closed by its last character.
bool IsOneIsolate(const QString &text)
{
    if (text.size() < 2 || text.front() != QChar(0x2068) || text.back() != QChar(0x2069))
        return false;
    // The depth must return to 0 at the last character and not before. Two isolates side by side
    // also begin and end with the right marks, but the first closes midway, so the pair is wrapped
    // as a whole.
    int open = 0;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const char16_t c = text.at(at).unicode();
        if (c >= 0x2066 && c <= 0x2068)
            ++open;
        else if (c == 0x2069 && --open == 0)
            return at == text.size() - 1;
    }
    return false;
}

} // namespace

QString Isolated(const QString &text)
{
    if (!Reorders(text) || IsOneIsolate(text))
        return text;
    return QChar(0x2068) + text + QChar(0x2069);
}

QStringList Isolated(const QStringList &texts)
{
    QStringList isolated;
    isolated.reserve(texts.size());
    for (const QString &text : texts)
        isolated << Isolated(text);
    return isolated;
}

} // namespace texts
