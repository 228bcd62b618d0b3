// The texts of the string table that take a user's name (a project's, a mechanism's, a system's) read in their own
// order with any name in them, in English and German, and every call that fills one passes the name through
// texts::Isolated: a name that begins from right to left, filled in as it is, turns the sentence around it.
#include "platform/windows/ui/QtDialogs.h"
#include "common/texts/Isolated.h"
#include "common/texts/LanguageStrings.h"
#include "support/ShownOrder.h"

#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using testsupport::ShownFromTheLeft;
using testsupport::ShownLinesFromTheLeft;

struct NameText {
    int number;
    std::vector<int> names; // the placeholders (%1 ...) that take a name
};

// 3833 ("%1: %2") lists a system by its name after a mechanism told in a phrase of its own (3834, 3835, or a quoted
// name), whose names that phrase isolates.
const NameText kNameTexts[] = {
    {1065, {1}},    {1067, {1}}, {3545, {1}},    {3573, {1}}, {3574, {1}},    {3602, {1}}, {3615, {1}},
    {3747, {1}},    {3792, {1}}, {3826, {2, 3}}, {3833, {2}}, {3834, {1, 2}}, {3835, {1}}, {3837, {1}},
    {3847, {1, 2}}, {3848, {1}}, {3850, {1, 2}}, {3851, {1}}, {3852, {1}},    {3947, {1}}, {3948, {1}},
    {3971, {1}},    {3972, {1}}, {3986, {1}},    {3981, {1}}, {3982, {1}},
};

// Texts filled with names that are the program's own, not a user's: a database file's, a window's, a figure's, a
// section's or a field's of the exchange file.
const int kProgramsOwnNames[] = {2910, 3509, 3511, 3656, 3657, 3658, 3772, 3973, 3974};

const NameText *NameTextOf(int number)
{
    for (const NameText &text : kNameTexts)
        if (text.number == number)
            return &text;
    return nullptr;
}

// The text with every placeholder filled: a name's with `name`, the others with a figure.
QString Filled(const QString &text, const NameText &nameText, const QString &name)
{
    QString filled = text;
    for (int place = 9; place >= 1; --place) {
        const bool isName = std::find(nameText.names.begin(), nameText.names.end(), place) != nameText.names.end();
        filled.replace(QStringLiteral("%") + QString::number(place), isName ? name : QStringLiteral("7"));
    }
    return filled;
}

// Each text shows as it does with a Latin name, the name in its own order where the Latin one stands.
TEST(NameTexts, ReadInTheirOwnOrderWithAnyName)
{
    const QString names[] = {
        QString::fromUtf8("\u05e6\u05d9\u05e8 12 Axis \u05e8\u05d0\u05e9\u05d9 B"), // Hebrew first, digits, Latin
        QString::fromUtf8("\u0645\u062d\u0648\u0631 3"),                            // Arabic
        QString::fromUtf8("\U0001E900\U0001E923\U0001E924 5"),                      // Adlam, outside the BMP
    };
    const QString latin = QStringLiteral("Zq");
    for (const int offset : {0, 20000}) {
        for (const NameText &nameText : kNameTexts) {
            const QString text = texts::LoadLanguageString(nameText.number + offset);
            SCOPED_TRACE(nameText.number + offset);
            ASSERT_FALSE(text.isEmpty());
            for (const int place : nameText.names)
                ASSERT_TRUE(text.contains(QStringLiteral("%") + QString::number(place))) << place;
            for (const QString &name : names) {
                QString expected = ShownFromTheLeft(Filled(text, nameText, latin));
                expected.replace(latin, ShownFromTheLeft(name));
                EXPECT_EQ(ShownFromTheLeft(Filled(text, nameText, texts::Isolated(name))), expected)
                    << name.toStdString();
            }
        }
    }
}

// A message box lays each line out in the order of the language shown, whatever a name at its beginning starts
// with: the line reads as it does with a Latin name, the name in its own order where the Latin one stands. Each
// name text alone, and on the second line of a box; and a line of the import's summary, whose mechanism (with its
// project) and system are all named from right to left.
TEST(NameTexts, ABoxLaysEachLineOutInTheLanguagesOrder)
{
    const QString names[] = {
        QString::fromUtf8("\u05e6\u05d9\u05e8 12 Axis \u05e8\u05d0\u05e9\u05d9 B"),
        QString::fromUtf8("\u0645\u062d\u0648\u0631 3"),
    };
    const QString latin = QStringLiteral("Zq");
    const auto expectLaidOut = [&](const QString &withLatin, const QString &withName, const QString &name) {
        // A box whose lines read in the language's order already shows its text as written (copied, it is that).
        const auto latinBox = ui::MessageBoxFor({withLatin, QStringLiteral("Import"), ui::Buttons::OK});
        EXPECT_EQ(latinBox->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))->text(), ui::DisplayText(withLatin));
        const auto box = ui::MessageBoxFor(
            {withName, QStringLiteral("Import"), ui::Buttons::OK, ui::Icon::Information});
        const auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        ASSERT_NE(label, nullptr);
        QStringList expected;
        for (const QString &line : ui::DisplayText(withLatin).split(QLatin1Char('\n')))
            expected << ShownFromTheLeft(line, Qt::LeftToRight).replace(latin, ShownFromTheLeft(name));
        EXPECT_EQ(ShownLinesFromTheLeft(*label), expected) << withName.toStdString();
    };
    for (const int offset : {0, 20000}) {
        for (const NameText &nameText : kNameTexts) {
            const QString text = texts::LoadLanguageString(nameText.number + offset);
            SCOPED_TRACE(nameText.number + offset);
            for (const QString &name : names) {
                const QString withLatin = Filled(text, nameText, latin);
                const QString withName = Filled(text, nameText, texts::Isolated(name));
                expectLaidOut(withLatin, withName, name);
                const QString heading = texts::LoadLanguageString(3830 + offset) + QStringLiteral("\n");
                expectLaidOut(heading + withLatin, heading + withName, name);
            }
        }
        for (const QString &name : names) {
            SCOPED_TRACE(offset);
            const auto listed = [&](const QString &n) {
                return texts::LoadLanguageString(3833 + offset)
                    .arg(texts::LoadLanguageString(3834 + offset).arg(n, n), n);
            };
            expectLaidOut(listed(latin), listed(texts::Isolated(name)), name);
        }
    }
}

// The source without comments, each string literal's contents kept (they hold no brackets that count).
QString WithoutComments(const QString &source)
{
    QString code;
    code.reserve(source.size());
    for (qsizetype i = 0; i < source.size(); ++i) {
        const QChar c = source[i];
        if (c == u'"' || c == u'\'') {
            const qsizetype start = i;
            for (++i; i < source.size() && source[i] != c && source[i] != u'\n'; ++i)
                if (source[i] == u'\\')
                    ++i;
            code += QString(i - start + 1, QLatin1Char(' ')); // a literal stands as blanks
            continue;
        }
        if (c == u'/' && i + 1 < source.size() && (source[i + 1] == u'/' || source[i + 1] == u'*')) {
            const bool line = source[i + 1] == u'/';
            const qsizetype end = source.indexOf(line ? QStringLiteral("\n") : QStringLiteral("*/"), i + 2);
            i = end < 0 ? source.size() : (line ? end - 1 : end + 1);
            continue;
        }
        code += c;
    }
    return code;
}

// The arguments of the call whose opening bracket is at `open`, split at their commas; `*end` is past the
// closing bracket.
QStringList Arguments(const QString &code, qsizetype open, qsizetype *end)
{
    QStringList arguments{QString()};
    int depth = 0;
    for (qsizetype i = open; i < code.size(); ++i) {
        const QChar c = code[i];
        if (c == u'(' || c == u'[' || c == u'{')
            ++depth;
        if (c == u')' || c == u']' || c == u'}') {
            if (--depth == 0) {
                *end = i + 1;
                break;
            }
        }
        if (i == open)
            continue;
        if (c == u',' && depth == 1)
            arguments << QString();
        else
            arguments.back() += c;
    }
    for (QString &argument : arguments)
        argument = argument.simplified();
    return arguments;
}

struct Fill {
    QString place; // file:line
    int number = 0;
    QStringList arguments; // in the order they fill the placeholders
};

// Every text of the string table looked up and filled at once: LoadLanguageString(n).arg(...).arg(...), the
// number written out or a named constant of the file.
std::vector<Fill> FillsIn(const QString &root)
{
    static const QRegularExpression lookup(QStringLiteral(
        R"(\b(?:LoadLanguageString|LoadEnglishString|MessageText|SummaryText|Text)\(\s*(\d+|k\w+)\s*\)\s*\.arg\()"));
    static const QRegularExpression constant(QStringLiteral(R"(\b(k\w+)\s*=\s*(\d+)\s*;)"));
    static const QRegularExpression nextArg(QStringLiteral(R"(^\s*\.arg\()"));
    std::vector<Fill> fills;
    for (QDirIterator it(root, {QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString path = it.next();
        const QString relative = QDir(root).relativeFilePath(path);
        if (relative.startsWith(QLatin1String("tests/")) || relative.startsWith(QLatin1String("bench/")) ||
            relative.startsWith(QLatin1String("build")) || relative.startsWith(QLatin1String("scripts/")))
            continue;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString code = WithoutComments(QString::fromUtf8(file.readAll()));
        QHash<QString, int> constants;
        for (auto m = constant.globalMatch(code); m.hasNext();) {
            const auto match = m.next();
            constants.insert(match.captured(1), match.captured(2).toInt());
        }
        for (auto m = lookup.globalMatch(code); m.hasNext();) {
            const auto match = m.next();
            const QString written = match.captured(1);
            Fill fill;
            fill.number = written.front().isDigit() ? written.toInt() : constants.value(written);
            fill.place = relative + QLatin1Char(':') +
                         QString::number(code.left(match.capturedStart()).count(u'\n') + 1);
            qsizetype end = match.capturedEnd() - 1;
            do {
                const qsizetype open = code.indexOf(u'(', end);
                fill.arguments << Arguments(code, open, &end);
            } while (nextArg.match(QStringView(code).mid(end)).hasMatch());
            fills.push_back(fill);
        }
    }
    return fills;
}

bool PassedThroughIsolated(const QString &argument)
{
    static const QRegularExpression isolated(QStringLiteral(R"(\b(?:Isolated|Quoted|NamedList|MechanismsNamed)\()"));
    return argument.contains(isolated);
}

// Each call that fills a name text fills its names through Isolated; a call that fills another text with what
// looks like a name fills one of the program's own names, or a text to add to the table above.
TEST(NameTexts, EveryCallFillsTheNamesThroughIsolated)
{
    const QString root = qEnvironmentVariable("QV_SOURCE_DIR");
    if (root.isEmpty())
        GTEST_SKIP() << "QV_SOURCE_DIR names no source tree";
    static const QRegularExpression looksLikeAName(
        QStringLiteral(R"((?:project|mech|system|motor|drive|amp|row)\w*(?:name|text)\b|\bname\b|Name\()"),
        QRegularExpression::CaseInsensitiveOption);
    const std::vector<Fill> fills = FillsIn(root);
    ASSERT_GT(fills.size(), 50u) << "the source tree was not read";
    std::vector<int> filled;
    for (const Fill &fill : fills) {
        SCOPED_TRACE(fill.place.toStdString() + ": text " + std::to_string(fill.number));
        if (const NameText *nameText = NameTextOf(fill.number)) {
            filled.push_back(fill.number);
            for (const int place : nameText->names) {
                ASSERT_LE(place, fill.arguments.size());
                EXPECT_TRUE(PassedThroughIsolated(fill.arguments.at(place - 1)))
                    << "%" << place << " is filled with " << fill.arguments.at(place - 1).toStdString();
            }
            continue;
        }
        if (std::find(std::begin(kProgramsOwnNames), std::end(kProgramsOwnNames), fill.number) !=
            std::end(kProgramsOwnNames))
            continue;
        for (const QString &argument : fill.arguments)
            EXPECT_FALSE(argument.contains(looksLikeAName) && !PassedThroughIsolated(argument))
                << argument.toStdString() << ": a user's name? Then the text belongs in the table, filled through "
                << "Isolated";
    }
    for (const NameText &nameText : kNameTexts)
        EXPECT_NE(std::find(filled.begin(), filled.end(), nameText.number), filled.end())
            << "text " << nameText.number << " is filled nowhere the check looks";
}

} // namespace
