// The string table as shipped: well-formed files, numbers where they belong, and a text in both
// languages for every number the program's code asks for.
#include "common/texts/StringFile.h"
#include "common/texts/StringTable.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

constexpr int GermanOffset = 20000;
constexpr int EnglishOnly = 3057;   // the one English text without a German counterpart

bool IsEnglishNumber(int n)
{
    return (n >= 1000 && n <= 2401) || (n >= 2500 && n <= 2730) || (n >= 2800 && n <= 3054) || n == EnglishOnly;
}

QString ReadFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QString SourceDir() { return qEnvironmentVariable("QV_SOURCE_DIR"); }

TEST(StringTableFiles, ParseWithoutProblemsAndHoldNumbersOnlyInTheirLanguage)
{
    const struct {
        const char *resource;
        int offset;
    } files[] = {{":/strings/english.txt", 0}, {":/strings/german.txt", GermanOffset}};
    for (const auto &file : files) {
        const StringFileContents contents = ParseStringFile(ReadFile(QString::fromUtf8(file.resource)));
        EXPECT_TRUE(contents.problems.isEmpty()) << file.resource << ": " << contents.problems.join("; ").toStdString();
        EXPECT_FALSE(contents.texts.isEmpty()) << file.resource;
        for (auto it = contents.texts.cbegin(); it != contents.texts.cend(); ++it) {
            const int english = it.key() - file.offset;
            EXPECT_TRUE(IsEnglishNumber(english) && english != (file.offset ? EnglishOnly : 0))
                << file.resource << " holds number " << it.key();
            EXPECT_FALSE(it->isEmpty()) << file.resource << " has an empty text at " << it.key();
        }
    }
}

TEST(StringTableFiles, GermanTextsStandOnlyBesideAnEnglishText)
{
    for (const int number : StringTable::Numbers()) {
        if (number > GermanOffset)
            EXPECT_TRUE(StringTable::Find(number - GermanOffset)) << "German " << number << " without English";
    }
}

TEST(StringTableFiles, TextsKeepTheirBlanksAndQuotes)
{
    EXPECT_EQ(StringTable::Find(3024), QString("Rack travels with "));
    EXPECT_EQ(StringTable::Find(2544), QString(" Lengthen time or increase max. speed."));
    EXPECT_FALSE(StringTable::Find(GermanOffset + EnglishOnly));
}

struct FormatCase {
    const char *line;
    bool valid;
};

TEST(StringFileFormat, ReadsBackWhatItWritesAndRejectsMalformedLines)
{
    const QString awkward = QStringLiteral("  say \"Plot\"\\then\nnext line  ");
    const StringFileContents roundTrip = ParseStringFile(FormatStringFileLine(1234, awkward) + u'\n');
    EXPECT_EQ(roundTrip.texts.value(1234), awkward);
    EXPECT_TRUE(roundTrip.problems.isEmpty());

    const FormatCase cases[] = {
        {"# comment", true},        {"", true},
        {"1000\t\"\"", true},       {"1000\t\"a \"", true},
        {"1000 \"a\"", false},      {"x\t\"a\"", false},
        {"1000\ta", false},         {"1000\t\"a", false},
        {"1000\t\"a\"b\"", false},  {"1000\t\"a\\q\"", false},
        {"40000\t\"a\"", false},
    };
    for (const FormatCase &c : cases) {
        const StringFileContents contents = ParseStringFile(QString::fromUtf8(c.line));
        EXPECT_EQ(contents.problems.isEmpty(), c.valid) << c.line;
    }
    EXPECT_EQ(ParseStringFile("1000\t\"a\"\n1000\t\"b\"\n").problems.size(), 1) << "a number given twice";
}

// Where the program asks for a text by number: caption and default keys of control tags
// ("RC=1141;", "DefaultRC=1562;"), numeric tooltips, and the lookup calls written with a number.
// Numbers written this way are the convention, so that this test sees every window as it lands.
void AddCallReferences(const QString &source, QMap<int, QString> &found, const QString &where)
{
    // ResStringMatches(text, n): the number is the last argument, after a first one that may hold calls.
    static const QString call = QStringLiteral("ResStringMatches(");
    for (qsizetype at = source.indexOf(call); at >= 0; at = source.indexOf(call, at + 1)) {
        int depth = 1;
        qsizetype end = at + call.size();
        for (; end < source.size() && depth > 0; ++end)
            depth += source[end] == u'(' ? 1 : source[end] == u')' ? -1 : 0;
        const QString arguments = source.mid(at + call.size(), end - at - call.size() - 1);
        bool isNumber = false;
        const int number = arguments.section(u',', -1).trimmed().toInt(&isNumber);
        if (isNumber)
            found.insert(number, where);
    }
}

QMap<int, QString> ReferencedTextNumbers(const QString &root)
{
    static const QRegularExpression references(QStringLiteral(
        R"((?:\bRC=|DefaultRC=|\bTooltip=|LoadLanguageString\(\s*|LoadEnglishString\(\s*)(\d+))"));
    static const QRegularExpression lineComments(QStringLiteral(R"((^|\s)//[^\n]*)"));
    static const QStringList skipped = {"tests", "data", "scripts", "bench", ".git"};
    QMap<int, QString> found;
    QDirIterator files(root, {"*.cpp", "*.h", "*.ui"}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        const QString relative = QDir(root).relativeFilePath(path);
        const QString top = relative.section(u'/', 0, 0);
        if (skipped.contains(top) || top.startsWith(QStringLiteral("build")))
            continue;
        QString source = ReadFile(path);
        source.remove(lineComments);   // examples in comments are no requests
        for (auto match = references.globalMatch(source); match.hasNext();)
            found.insert(match.next().captured(1).toInt(), relative);
        AddCallReferences(source, found, relative);
    }
    return found;
}

// Texts spelt the same in German: units, symbols, names, and the placeholder captions of popup
// menus that are replaced before they are shown. A German text may equal the English one only for
// these, or for texts without letters ("%", "X", ">>").
const QSet<QString> &SameInGerman()
{
    static const QSet<QString> words = {
        "Motor", "Motor:", "Servo", "Linear", "Status", "Start", "Stop", "Details", "OK", "System", "Info",
        "Test", "Material", "Plot", "Filter", "Hz", "kN", "mm", "m", "min", "kg-m²", "°C", "µ", "N/W^0.5",
        "X", "J", "p", "mnu", "Mnu", "sub", "UnitsPopup",
    };
    return words;
}

bool HasLetters(const QString &text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

TEST(StringTableCoverage, ScannerFindsEveryKindOfReferenceOutsideTestsAndComments)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const auto write = [&](const QString &relative, const QByteArray &text) {
        QDir(root.path()).mkpath(QFileInfo(relative).path());
        QFile file(root.filePath(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    };
    write("mechanisms/frmX.cpp", "SetTag(lbl, \"Field=sngX;RC=1101;\");\n"
                                 "SetTag(opt, \"Field=strBy;DefaultRC=1562;\");\n"
                                 "SetTag(cmd, \"Tooltip=2697;\");\n"
                                 "title = mdlInternational::LoadLanguageString( 2566 );\n"
                                 "kind = mdlInternational::LoadEnglishString(3047);\n"
                                 "if (SearchCode::ResStringMatches(NullCheck(rs(\"By\"), \"\"), 1976)) {}\n"
                                 "    // an example only: RC=9001;\n");
    write("shell/frmMain.ui", "<property name=\"Tag\"><string>RC=2399;</string></property>");
    write("tests/shell/test_x.cpp", "LoadLanguageString(2450);");
    write("build-release/gen.cpp", "LoadLanguageString(2451);");
    const QList<int> found = ReferencedTextNumbers(root.path()).keys();
    EXPECT_EQ(found, QList<int>({1101, 1562, 1976, 2399, 2566, 2697, 3047}));
}

bool GermanMayEqualEnglish(const QString &english)
{
    return !HasLetters(english) || SameInGerman().contains(english.trimmed());
}

TEST(StringTableCoverage, EveryEnglishTextHasItsGermanTranslation)
{
    for (const int number : StringTable::Numbers()) {
        if (number > GermanOffset || number == EnglishOnly)
            continue;
        const QString english = *StringTable::Find(number);
        const auto german = StringTable::Find(number + GermanOffset);
        ASSERT_TRUE(german) << "no German text for " << number << " \"" << english.toStdString() << "\"";
        EXPECT_TRUE(*german != english || GermanMayEqualEnglish(english))
            << "German text " << number + GermanOffset << " is the English \"" << english.toStdString() << "\"";
        EXPECT_EQ(german->endsWith(u' '), english.endsWith(u' ')) << "trailing blank differs at " << number;
        EXPECT_EQ(german->count(u'&'), english.count(u'&')) << "access key differs at " << number;
    }
}

TEST(StringTableCoverage, EveryNumberTheCodeAsksForHasAnEnglishAndAGermanText)
{
    ASSERT_FALSE(SourceDir().isEmpty()) << "QV_SOURCE_DIR is not set";
    const QMap<int, QString> referenced = ReferencedTextNumbers(SourceDir());
    ASSERT_FALSE(referenced.isEmpty()) << "no text references found under " << SourceDir().toStdString();
    for (auto it = referenced.cbegin(); it != referenced.cend(); ++it) {
        const int number = it.key();
        const std::string where = it.value().toStdString();
        const auto english = StringTable::Find(number);
        ASSERT_TRUE(english && !english->isEmpty()) << "no English text " << number << " (asked for in " << where << ")";
        if (number == EnglishOnly)
            continue;
        const auto german = StringTable::Find(number + GermanOffset);
        ASSERT_TRUE(german && !german->isEmpty()) << "no German text " << number + GermanOffset << " (" << where << ")";
        if (*german == *english)
            EXPECT_TRUE(GermanMayEqualEnglish(*english))
                << "German text " << number + GermanOffset << " is the English \"" << english->toStdString()
                << "\" untranslated (" << where << ")";
    }
}

}
