#pragma once
// Names as long as the boxes that take them allow, in each script the report fonts have: the texts that test
// whether a report keeps every word on the paper and apart.
#include <QLineEdit>
#include <QString>
#include <QWidget>

#include <vector>

namespace reporttest {

// The longest names the windows take: a project's or mechanism's name and a prepared-for line 40 characters, a
// custom servo system's name 70 (frmDefineSystem).
inline constexpr int kLongestName = 40;
inline constexpr int kLongestSystemName = 70;

struct NameScript {
    const char *script;
    QString words; // repeated up to the length asked for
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
    };
    return scripts;
}

// The script's words repeated to `length` characters, ending in `last` (which tells names of one script apart).
inline QString NameOfLength(const NameScript &script, int length, QChar last = QLatin1Char('1'))
{
    QString name;
    while (name.size() < length)
        name += script.words;
    name.truncate(length - 1);
    return name + last;
}

// Fills every prepared-by and -for line of the report setup window with the script's words, as long as each
// box takes.
inline void PreparedLinesFill(QWidget &setup, const NameScript &script)
{
    for (QLineEdit *box : setup.findChildren<QLineEdit *>())
        if (box->objectName().startsWith(QLatin1String("txtPrepared")))
            box->setText(NameOfLength(script, box->maxLength(), QLatin1Char('4')));
}

} // namespace reporttest
