// A name longer than a limit loses whole characters only, as a reader sees them: a letter keeps its points and
// marks, a flag its two halves, a joined emoji sequence its parts; in a box the user types or pastes into, in
// the cut a column or a prepared name takes, and in the lines a report's or a chart's text breaks into.
#include "foundation/text/WholeCharacters.h"
#include "foundation/text/WrappedWords.h"
#include "platform/windows/ui/TestDialogs.h"
#include "common/texts/LanguageStrings.h"
#include "common/windows/texts/LengthLimit.h"
#include "reports/LongestNames.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QString>
#include <QTextBoundaryFinder>
#include <QTextCursor>

#include <gtest/gtest.h>

#include <functional>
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

// What is left of `whole` cut to `limit` characters: its beginning, ending between two whole characters, with
// as many characters as the limit allows.
void ExpectWholeCut(const QString &whole, const QString &cut, int limit)
{
    ASSERT_TRUE(whole.startsWith(cut)) << cut.toStdString();
    EXPECT_TRUE(AtWholeCharacter(whole, cut.size())) << cut.toStdString();
    EXPECT_EQ(text::CharacterCount(cut), limit) << cut.toStdString();
}

// A character is what the reader sees as one, however many units it takes.
TEST(WholeCharacters, CountsTheCharactersTheReaderSees)
{
    const struct {
        const char *text;
        qsizetype characters;
    } cases[] = {
        {"", 0},
        {"Axis", 4},
        {"e\u0301", 1},                                    // a letter and its mark, typed after it
        {"Ame\u0301lie", 6},                               //
        {"\U0001F1E9\U0001F1EA", 1},                       // a flag: four units
        {"\U0001F469\u200d\U0001F527", 1},                 // a joined emoji sequence
        {"\u2764\ufe0f!", 2},                              // a variation selector shows nothing of its own
        {"\u05de\u05b7\u05e0\u05b0\u05d2\u05b0\u05bc", 3}, // pointed Hebrew, dagesh and all
        {"\U0001E900\U0001E923", 2},                       // outside the BMP
        {"a\r\nb", 3},                                     // a line end is one
    };
    for (const auto &c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(text::CharacterCount(text), c.characters) << c.text;
        EXPECT_EQ(text::CutToWidth(text, c.characters), text) << c.text;
        if (c.characters > 0) {
            EXPECT_EQ(text::CharacterCount(text::CutToWidth(text, c.characters - 1)), c.characters - 1) << c.text;
        }
        EXPECT_EQ(text::CutToWidth(text, -1), text) << c.text << ": no limit";
    }
}

TEST(WholeCharacters, ANameTooLongLosesWholeCharactersAtEveryLimit)
{
    for (const reporttest::NameScript &script : Scripts()) {
        for (const int limit : kLimits) {
            SCOPED_TRACE(std::string(script.script) + " at " + std::to_string(limit));
            for (int over = 1; over < 6; ++over) {
                const QString name = reporttest::NameOfLength(script, limit + over);
                ExpectWholeCut(name, text::CutToWidth(name, limit), limit);

                QLineEdit box;           // pasted into a box, as into the report setup's or a system's name
                box.setMaxLength(limit); // a limit in UTF-16 units set before, as a form may have it
                windows::LengthLimitSet(&box, limit);
                box.insert(name);
                ExpectWholeCut(name, box.text(), limit);
                EXPECT_EQ(box.toolTip(), texts::LoadLanguageString(3571).arg(limit).arg(limit));
                EXPECT_EQ(windows::LengthLimit(&box), limit);
            }
            const QString fits = reporttest::NameOfLength(script, limit);
            EXPECT_EQ(text::CutToWidth(fits, limit), fits);
            QLineEdit box;
            windows::LengthLimitSet(&box, limit);
            box.insert(fits);
            EXPECT_EQ(box.text(), fits);
            EXPECT_EQ(box.toolTip(), texts::LoadLanguageString(3571).arg(limit).arg(limit));
        }
    }
}

// A text set from elsewhere (a setting, a record) longer than the box's limit keeps its whole first characters,
// whether it was there before the limit was set or came after; the limit falls inside a flag, a letter's marks and
// a joined emoji sequence.
TEST(WholeCharacters, ATextSetFromElsewhereIsCutBetweenWholeCharacters)
{
    const QString flag = QString::fromUtf8("\U0001F1E9\U0001F1EA");
    const QString marked = QString::fromUtf8("x\u0323\u0302");
    const QString joined = QString::fromUtf8("\U0001F469\u200d\U0001F527");
    const QString cases[] = {flag, marked, joined};
    for (const QString &straddling : cases) {
        const QString text = QStringLiteral("Axis") + straddling + QStringLiteral("B") + straddling;
        const QString kept = QStringLiteral("Axis") + straddling;
        SCOPED_TRACE(straddling.toStdString());
        QLineEdit before(text); // set before the limit
        windows::LengthLimitSet(&before, 5);
        EXPECT_EQ(before.text(), kept);
        EXPECT_EQ(before.toolTip(), texts::LoadLanguageString(3571).arg(5).arg(5));
        QPlainTextEdit notesBefore(text);
        windows::LengthLimitSet(&notesBefore, 5);
        EXPECT_EQ(notesBefore.toPlainText(), kept);
        for (const QString &shown : {QString(), QStringLiteral("Axis"), QStringLiteral("Z")}) {
            QLineEdit after(shown); // set over a text the box shows
            windows::LengthLimitSet(&after, 5);
            after.setText(text);
            EXPECT_EQ(after.text(), kept) << shown.toStdString();
            EXPECT_EQ(after.toolTip(), texts::LoadLanguageString(3571).arg(5).arg(5));
        }
    }
}

// A full box takes nothing more: not a letter after its last one, not a letter typed in its middle; a mark typed
// after its last letter joins that letter (the reader still sees as many characters); a name pasted in the middle
// loses its own end, not the box's.
TEST(WholeCharacters, AFullBoxKeepsWhatItHolds)
{
    const QString full = QString::fromUtf8("Am\u00e9lie 1");
    QLineEdit box;
    windows::LengthLimitSet(&box, int(full.size()));
    box.setText(full + QStringLiteral("234"));
    EXPECT_EQ(box.text(), full);
    box.insert(QStringLiteral("x"));
    EXPECT_EQ(box.text(), full);
    box.insert(QString(QChar(0x0301)));
    EXPECT_EQ(box.text(), full + QChar(0x0301));
    box.setCursorPosition(2);
    box.insert(QStringLiteral("x"));
    EXPECT_EQ(box.text(), full + QChar(0x0301));

    QLineEdit six;
    windows::LengthLimitSet(&six, 6);
    six.setText(QStringLiteral("Axis"));
    six.setCursorPosition(2);
    six.insert(QString::fromUtf8("e\u0301e\u0301e\u0301e\u0301"));
    EXPECT_EQ(six.text(), QString::fromUtf8("Axe\u0301e\u0301is"));
    EXPECT_EQ(six.cursorPosition(), 6);
}

// A paste that loses its end says so, once, with the box's limit, in a one-line box and in the notes' box of
// several lines; a character typed into a full box is refused without a word, and so is a text set from elsewhere
// cut (the user did not put it there).
TEST(WholeCharacters, APasteCutSaysSo)
{
    const QString told = texts::LoadLanguageString(3581).arg(5);
    const QString flags = QString::fromUtf8("\U0001F1E9\U0001F1EA\U0001F1E8\U0001F1ED");
    const struct {
        const char *what;
        QString shown;
        std::function<void(QLineEdit &)> line;
        std::function<void(QPlainTextEdit &)> lines;
        QString kept;
        bool tells;
    } cases[] = {
        {"a paste cut", QStringLiteral("Axis"), [&](QLineEdit &b) { b.insert(flags); },
         [&](QPlainTextEdit &b) { b.insertPlainText(flags); }, QStringLiteral("Axis") + flags.left(4), true},
        {"a paste that fits", QStringLiteral("Ax"), [&](QLineEdit &b) { b.insert(flags); },
         [&](QPlainTextEdit &b) { b.insertPlainText(flags); }, QStringLiteral("Ax") + flags, false},
        {"a paste that fills the box", QStringLiteral("Axi"), [&](QLineEdit &b) { b.insert(flags); },
         [&](QPlainTextEdit &b) { b.insertPlainText(flags); }, QStringLiteral("Axi") + flags, false},
        {"one letter typed into a full box", QStringLiteral("Axis1"),
         [](QLineEdit &b) { b.insert(QStringLiteral("2")); },
         [](QPlainTextEdit &b) { b.insertPlainText(QStringLiteral("2")); }, QStringLiteral("Axis1"), false},
        {"a text set from elsewhere", QStringLiteral("Axis"),
         [&](QLineEdit &b) { b.setText(QStringLiteral("Axis") + flags); },
         [&](QPlainTextEdit &b) { b.setPlainText(QStringLiteral("Axis") + flags); },
         QStringLiteral("Axis") + flags.left(4), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        for (const bool severalLines : {false, true}) {
            SCOPED_TRACE(severalLines ? "notes" : "one line");
            ui::TestDialogs dialogs;
            if (c.tells)
                dialogs.QueueAnswer(ui::Answer::OK);
            QString kept;
            QLineEdit line(c.shown);
            QPlainTextEdit lines(c.shown);
            if (severalLines) {
                windows::LengthLimitSet(&lines, 5);
                lines.moveCursor(QTextCursor::End);
                c.lines(lines);
                kept = lines.toPlainText();
            } else {
                windows::LengthLimitSet(&line, 5);
                c.line(line);
                kept = line.text();
            }
            QCoreApplication::sendPostedEvents();
            EXPECT_EQ(kept, c.kept);
            ASSERT_EQ(dialogs.Shown().size(), c.tells ? 1u : 0u);
            if (c.tells) {
                EXPECT_EQ(dialogs.Shown().front().text, told);
                EXPECT_EQ(dialogs.Shown().front().title, texts::LoadLanguageString(2574));
            }
        }
    }
}

// A word wider than the room breaks between whole characters into lines that each fit the room (a character wider
// than the room alone on its line), however narrow the room, and no character is lost.
TEST(WholeCharacters, AWordTooWideBreaksBetweenWholeCharacters)
{
    for (const reporttest::NameScript &script : Scripts()) {
        const QString name = reporttest::NameOfLength(script, reporttest::kLongestName);
        QString word = name;
        word.remove(QLatin1Char(' '));
        for (const int room : {1, 2, 3, 5, 8}) {
            SCOPED_TRACE(std::string(script.script) + " in " + std::to_string(room));
            const auto fits = [room](const QString &line) { return line.size() <= room; };
            const QStringList lines = text::WrappedWords(word, fits);
            EXPECT_EQ(lines.join(QString()), word);
            qsizetype at = 0;
            for (const QString &line : lines) {
                at += line.size();
                EXPECT_TRUE(AtWholeCharacter(word, at)) << line.toStdString();
                EXPECT_TRUE(fits(line) || text::CharacterCount(line) == 1) << line.toStdString();
            }
        }
    }
}

} // namespace
