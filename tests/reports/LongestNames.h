#pragma once
// Names as long as the boxes that take them allow, in each script the report fonts have, and in the scripts and
// marks a name may hold besides: the texts that test whether a report keeps every word on the paper and apart,
// and reads back as typed.
#include "foundation/text/WholeCharacters.h"
#include "common/windows/texts/LengthLimit.h"

#include <QLineEdit>
#include <QString>
#include <QWidget>

#include <vector>

namespace reporttest {

// The longest names the windows take: a project's or mechanism's name and a prepared-by or -for line 40 characters,
// a custom servo system's name 70 (frmDefineSystem).
inline constexpr int kLongestName = 40;
inline constexpr int kLongestSystemName = 70;

struct NameScript {
    const char *script;
    QString words;     // repeated up to the length asked for
    bool drawn = true; // by the report fonts: else its letters print as squares, and the document says so once
};

inline const std::vector<NameScript> &NameScripts()
{
    static const std::vector<NameScript> scripts{
        {"capitals", QStringLiteral("WIDE MACHINE AXIS ")},
        {"Greek",
         QString::fromUtf8("\u039c\u0395\u0393\u0391\u039b\u039f\u03a3 \u0386\u039e\u039f\u039d\u0391\u03a3 ")},
        {"Cyrillic",
         QString::fromUtf8("\u0428\u0418\u0420\u041e\u041a\u0418\u0419 \u041f\u0420\u0418\u0412\u041e\u0414 ")},
        {"Polish", QString::fromUtf8("\u0141\u00d3D\u0179 \u017b\u00d3\u0141W \u015aWI\u0118TY ")},
        {"Hebrew",
         QString::fromUtf8(
             "\u05e6\u05d9\u05e8 \u05e8\u05d0\u05e9\u05d9 \u05e9\u05dc \u05d4\u05de\u05db\u05d5\u05e0\u05d4 ")},
        {"pointed-Hebrew", // with vowel points, letters with dagesh among them
         QString::fromUtf8("\u05de\u05b7\u05e0\u05b0\u05d2\u05b0\u05bc\u05e0\u05d5\u05b9\u05df "
                           "\u05d4\u05b7\u05d6\u05b8\u05bc\u05e0\u05b8\u05d4 ")},
        {"marked-Latin", // marks typed after their letters, some that no letter of the faces has
         QString::fromUtf8("Ame\u0301lie q\u0301 e\u0301\u0302 x\u0323\u0302 Zoe\u0308 ")},
        {"mixed", // right to left first, with digits and Latin
         QString::fromUtf8("\u05e6\u05d9\u05e8 12 Axis \u05e8\u05d0\u05e9\u05d9 B ")},
        {"Arabic", QString::fromUtf8("\u0645\u062d\u0648\u0631 \u0631\u0626\u064a\u0633\u064a "), false},
        {"emoji", // with a joiner and a variation selector, which show nothing of their own
         QString::fromUtf8("\U0001F469\u200d\U0001F527 Axis \u2764\ufe0f "), false},
    };
    return scripts;
}

// The script's words repeated to `length` characters (as a box counts them: a letter with its points or marks is
// one, and so is an emoji sequence), ending in `last` (which tells names of one script apart).
inline QString NameOfLength(const NameScript &script, int length, QChar last = QLatin1Char('1'))
{
    QString name;
    while (text::CharacterCount(name) < length)
        name += script.words;
    return text::CutToWidth(name, length - 1) + last;
}

// Fills every prepared-by and -for line of the report setup window with the script's words, as long as each
// box takes.
inline void PreparedLinesFill(QWidget &setup, const NameScript &script)
{
    for (QLineEdit *box : setup.findChildren<QLineEdit *>())
        if (box->objectName().startsWith(QLatin1String("txtPrepared")))
            box->setText(NameOfLength(script, windows::LengthLimit(box), QLatin1Char('4')));
}

} // namespace reporttest
