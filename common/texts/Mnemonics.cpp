/*
 * Gives menu captions distinct access letters in two passes that share the set of taken letters.
 * The first reserves the letters captions may keep; the second finds new ones for the rest, so a
 * replacement cannot take a letter that a later caption keeps.
 */
#include "common/texts/Mnemonics.h"

#include <QSet>

namespace texts {

namespace {

// The position of the character after the caption's mnemonic "&", or -1 when it has none.
qsizetype MnemonicAt(const QString &caption)
{
    // Stops one short of the end, so a lone "&" in last place counts as no mnemonic.
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption.at(i) != QLatin1Char('&'))
            continue;
        if (caption.at(i + 1) == QLatin1Char('&')) {
            ++i; // a literal ampersand
            continue;
        }
        return i + 1;
    }
    return -1;
}

// The caption without its mnemonic "&" (literal ampersands kept).
QString WithoutMnemonic(const QString &caption)
{
    const qsizetype at = MnemonicAt(caption);
    // The position is that of the letter, so the "&" sits one before it: "E&xit" gives 2, and "E"
    // and "xit" are joined.
    return at < 0 ? caption : caption.left(at - 1) + caption.mid(at);
}

// Folded case makes "S" and "s" the same letter in the set.
QChar Key(QChar c) { return c.toCaseFolded(); }

} // namespace

QStringList WithUniqueMnemonics(const QStringList &captions)
{
    QStringList result = captions;
    QSet<QChar> taken;
    std::vector<bool> keeps(static_cast<std::size_t>(captions.size()), false);
    // Own letters first, in order: the first caption with a letter keeps it.
    for (qsizetype i = 0; i < captions.size(); ++i) {
        const qsizetype at = MnemonicAt(captions.at(i));
        if (at < 0 || !captions.at(i).at(at).isLetterOrNumber() || taken.contains(Key(captions.at(i).at(at))))
            continue;
        taken.insert(Key(captions.at(i).at(at)));
        keeps[static_cast<std::size_t>(i)] = true;
    }
    for (qsizetype i = 0; i < captions.size(); ++i) {
        if (keeps[static_cast<std::size_t>(i)])
            continue;
        const QString plain = WithoutMnemonic(captions.at(i));
        qsizetype chosen = -1;
        // Word starts are tried over the whole caption before other letters. After "&Save",
        // "&Sort" finds its S taken and no other word start, so the second round gives "S&ort".
        for (const bool wordStartsOnly : {true, false}) {
            for (qsizetype c = 0; c < plain.size() && chosen < 0; ++c) {
                const QChar ch = plain.at(c);
                const bool wordStart = c == 0 || !plain.at(c - 1).isLetterOrNumber();
                // A letter right behind an ampersand is passed over, so that no third "&" is put
                // after a literal "&&".
                if (ch.isLetterOrNumber() && (wordStart || !wordStartsOnly) && !taken.contains(Key(ch)) &&
                    !(c > 0 && plain.at(c - 1) == QLatin1Char('&')))
                    chosen = c;
            }
        }
        // With no letter free, the caption also loses the mnemonic it came with, which would
        // repeat another's.
        if (chosen < 0) {
            result[i] = plain;
            continue;
        }
        taken.insert(Key(plain.at(chosen)));
        result[i] = plain.left(chosen) + QLatin1Char('&') + plain.mid(chosen);
    }
    return result;
}

} // namespace texts
