// A name longer than a limit loses whole characters only, as a reader sees them: a letter keeps its points and
// marks, a flag its two halves, a joined emoji sequence its parts; in a box the user types or pastes into, in
// the cut a column or a prepared name takes, and in the lines a report's or a chart's text breaks into.
#include "foundation/text/WholeCharacters.h"
#include "foundation/text/WrappedWords.h"
#include "common/texts/LanguageStrings.h"
#include "common/windows/texts/LengthLimit.h"
#include "reports/LongestNames.h"

#include <QLineEdit>
#include <QString>
#include <QTextBoundaryFinder>

#include <gtest/gtest.h>

#include <vector>

namespace {

// The limits the program's boxes and cuts keep to: a placeholder motor's name, a results row's system name, the
// prepared-by and -for lines, a project's or mechanism's name, a step and a servo system's name.
constexpr int kLimits[] = {10, 20, 22, 30, 40, 50, 70};

// The scripts of the longest names, and a flag among Latin words.
std::vector<reporttest::NameScript> Scripts()
{
    std::vector<reporttest::NameScript> scripts = reporttest::NameScripts();
    scripts.push_back({"flag", QString::fromUtf8("Axis \U0001F1E9\U0001F1EA\U0001F1E8\U0001F1ED "), false});
    return scripts;
}

bool AtWholeCharacter(const QString &text, qsizetype at)
{
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    characters.setPosition(at);
    return characters.isAtBoundary();
}

// What is left of `whole` cut to `limit`: its beginning, no longer than the limit, ending between two whole
// characters, and no whole character shorter than the limit allows.
void ExpectWholeCut(const QString &whole, const QString &cut, int limit)
{
    ASSERT_TRUE(whole.startsWith(cut)) << cut.toStdString();
    EXPECT_LE(cut.size(), limit);
    EXPECT_TRUE(AtWholeCharacter(whole, cut.size())) << cut.toStdString();
    for (qsizetype at = cut.size() + 1; at <= limit; ++at)
        EXPECT_FALSE(AtWholeCharacter(whole, at)) << "a whole character more fits: " << cut.toStdString();
}

TEST(WholeCharacters, ANameTooLongLosesWholeCharactersAtEveryLimit)
{
    for (const reporttest::NameScript &script : Scripts()) {
        for (const int limit : kLimits) {
            SCOPED_TRACE(std::string(script.script) + " at " + std::to_string(limit));
            for (int over = 0; over < 6; ++over) { // every place the limit can fall in a character
                const QString name = reporttest::NameOfLength(script, limit + 1 + over);
                ExpectWholeCut(name, text::CutToWidth(name, limit), limit);

                QLineEdit box; // pasted into a box, as into the report setup's or a system's name
                windows::LengthLimitSet(&box, limit);
                box.insert(name);
                ExpectWholeCut(name, box.text(), limit);
                EXPECT_EQ(box.toolTip(), texts::LoadLanguageString(3571).arg(box.text().size()).arg(limit));
                EXPECT_EQ(windows::LengthLimit(&box), limit);
            }
            const QString fits = reporttest::NameOfLength(script, limit);
            EXPECT_EQ(text::CutToWidth(fits, limit), fits);
        }
    }
}

// A full box takes nothing more: not a mark after its last letter, not a letter typed in its middle; a name
// pasted in the middle loses its own end, not the box's; a text set from elsewhere is cut too.
TEST(WholeCharacters, AFullBoxKeepsWhatItHolds)
{
    const QString full = QString::fromUtf8("Am\u00e9lie 1");
    QLineEdit box;
    windows::LengthLimitSet(&box, int(full.size()));
    box.setText(full + QStringLiteral("234"));
    EXPECT_EQ(box.text(), full);
    box.insert(QString(QChar(0x0301)));
    EXPECT_EQ(box.text(), full);
    box.setCursorPosition(2);
    box.insert(QStringLiteral("x"));
    EXPECT_EQ(box.text(), full);

    box.setText(QStringLiteral("Axis"));
    box.setCursorPosition(2);
    box.insert(QString::fromUtf8("e\u0301e\u0301e\u0301e\u0301"));
    EXPECT_EQ(box.text(), QString::fromUtf8("Axe\u0301e\u0301is"));
    EXPECT_EQ(box.cursorPosition(), 6);
}

// A word wider than the room breaks between whole characters, however narrow the room, and no character is lost.
TEST(WholeCharacters, AWordTooWideBreaksBetweenWholeCharacters)
{
    for (const reporttest::NameScript &script : Scripts()) {
        const QString name = reporttest::NameOfLength(script, reporttest::kLongestName);
        QString word = name;
        word.remove(QLatin1Char(' '));
        for (const int room : {1, 2, 3, 5, 8}) {
            SCOPED_TRACE(std::string(script.script) + " in " + std::to_string(room));
            const QStringList lines = text::WrappedWords(word,
                                                         [room](const QString &line) { return line.size() <= room; });
            EXPECT_EQ(lines.join(QString()), word);
            qsizetype at = 0;
            for (const QString &line : lines) {
                at += line.size();
                EXPECT_TRUE(AtWholeCharacter(word, at)) << line.toStdString();
            }
        }
    }
}

} // namespace
