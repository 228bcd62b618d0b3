// The string table as shipped: well-formed files, numbers where they belong, and a text in both
// languages for every number the program's code asks for.
#include "common/texts/ResStringMatches.h"
#include "common/texts/StringFile.h"
#include "common/texts/StringTable.h"
#include "TextReferences.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A German text stands at the number of its English text plus this offset, so the German for 1101
// is 21101. The tests below tell the two languages apart by this value alone: a number above it
// counts as German.
constexpr int GermanOffset = 20000;

// A file that cannot be opened gives a null string and no error of its own. The parse test still
// notices, because it also expects at least one text from each file.
QString ReadFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// An unset variable gives an empty string, so a caller must check for that before it scans
// anything.
QString SourceDir() { return qEnvironmentVariable("QV_SOURCE_DIR"); }

TEST(StringTableFiles, ParseWithoutProblemsAndHoldNumbersOnlyInTheirLanguage)
{
    const struct {
        const char *resource;
        int offset;
    } files[] = {{":/strings/english.txt", 0}, {":/strings/german.txt", GermanOffset}};
    for (const auto &file : files) {
        const texts::StringFileContents contents = texts::ParseStringFile(ReadFile(QString::fromUtf8(file.resource)));
        EXPECT_TRUE(contents.problems.isEmpty()) << file.resource << ": " << contents.problems.join("; ").toStdString();
        EXPECT_FALSE(contents.texts.isEmpty()) << file.resource;
        for (auto it = contents.texts.cbegin(); it != contents.texts.cend(); ++it) {
            // Taking the offset off lets one check serve both files: 21101 in the German file is
            // tested as 1101, while a stray 1101 there is tested as -18899.
            const int english = it.key() - file.offset;
            EXPECT_TRUE(texts_test::IsTextNumber(english)) << file.resource << " holds number " << it.key();
            EXPECT_FALSE(it->isEmpty()) << file.resource << " has an empty text at " << it.key();
        }
    }
}

// This looks from the German side. The coverage tests start from English numbers or from the code,
// so neither would notice a German text whose English partner is gone.
TEST(StringTableFiles, GermanTextsStandOnlyBesideAnEnglishText)
{
    for (const int number : texts::Numbers()) {
        if (number > GermanOffset) {
            EXPECT_TRUE(texts::Find(number - GermanOffset)) << "German " << number << " without English";
        }
    }
}

TEST(StringTableFiles, TextsKeepTheirBlanksAndQuotes)
{
    // The optional is compared directly, so a missing number fails the expectation instead of
    // being dereferenced. The blanks matter because such texts are joined to others or compared by
    // their beginning.
    EXPECT_EQ(texts::Find(3024), QString("Rack travels with "));
    EXPECT_EQ(texts::Find(2544), QString(" Lengthen time or increase max. speed."));
}

// Option captions are stored cut to their column (in English now; earlier versions stored the language of the
// save), and read back by comparing the stored text with the leading characters of every option's English and
// German text. Each caption of
// either language, cut to its column, must therefore still name its own option: the first one the readers
// test, or the last one of the window's group where the binding chooses the last match.
struct StoredChoices {
    // Spelt as in the schema file, since ColumnWidth searches for this name between double quotes.
    const char *column;
    QList<int> options; // in the order they are tested
    bool lastMatchWins;
};

// Takes the width from the schema itself, so a changed column is tested at its new width. A
// declaration reading "RackBy" TEXT(30) would give 30. The result is -1 when the schema cannot be
// opened or holds no such TEXT declaration.
int ColumnWidth(const QString &column)
{
    QFile schema(qEnvironmentVariable("QV_TEST_DATA_DIR") + QStringLiteral("/schema/mech.sql"));
    if (!schema.open(QIODevice::ReadOnly))
        return -1;
    // The name goes into the pattern unescaped, so it must hold no characters special to regular
    // expressions. The first declaration found counts, whichever table it stands in.
    const QRegularExpression declaration(u'"' + column + QStringLiteral(R"("\s+TEXT\((\d+)\))"));
    const auto match = declaration.match(QString::fromUtf8(schema.readAll()));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

TEST(StringTableFiles, StoredChoiceCaptionsNameTheirOwnOptionWithinTheirColumn)
{
    // The order inside each list is part of the test: where captions share a beginning, it decides
    // which option a shortened text is taken for.
    const StoredChoices groups[] = {
        {"strDefinedBy", {1759, 1758, 1757}, false}, {"ReducerDefine", {1976, 1975}, false},
        {"InputPulleyBy", {1993, 1992}, false},      {"OutputPulleyBy", {1993, 1992}, false},
        {"strRegenType", {1555, 1554}, true},        {"strBusPowerBy", {1563, 1562, 1561, 1560, 1559}, true},
    };
    for (const StoredChoices &group : groups) {
        const int width = ColumnWidth(QString::fromLatin1(group.column));
        // This has to stop the test: left() with a negative width returns the whole text, so the
        // captions would be compared uncut and a column that was never found could pass.
        ASSERT_GT(width, 0) << group.column;
        for (const int option : group.options) {
            for (const int offset : {0, GermanOffset}) {
                const QString stored = texts::Find(option + offset).value_or(QString()).left(width);
                int recognised = 0;
                for (const int candidate : group.options) {
                    // Zero means nothing recognised yet. Without lastMatchWins the first match
                    // blocks later ones; with it, each later match overwrites. For {1976, 1975},
                    // if the cut caption of 1975 also matched 1976, recognised would stay 1976 and
                    // the check for 1975 would fail. For {1555, 1554} the later 1554 would win
                    // instead.
                    if (texts::ResStringMatches(stored, candidate) && (group.lastMatchWins || !recognised))
                        recognised = candidate;
                }
                EXPECT_EQ(recognised, option) << group.column << ": \"" << stored.toStdString() << "\"";
            }
        }
    }
    // The rack option is told apart by whether the stored text begins "Rack travels with " in either language.
    const int rackWidth = ColumnWidth(QStringLiteral("RackBy"));
    ASSERT_GT(rackWidth, 0);
    for (const int offset : {0, GermanOffset}) {
        // Both outcomes are needed: 1116 must still be recognised after the cut and 1113 must not,
        // so a check that accepts everything fails as surely as one that loses the beginning.
        EXPECT_TRUE(texts::RackTravelsCheck(texts::Find(1116 + offset)->left(rackWidth))) << offset;
        EXPECT_FALSE(texts::RackTravelsCheck(texts::Find(1113 + offset)->left(rackWidth))) << offset;
    }
}

// One line of a string file, and whether the parser must take it without reporting a problem.
struct FormatCase {
    const char *line;
    bool valid;
};

TEST(StringFileFormat, ReadsBackWhatItWritesAndRejectsMalformedLines)
{
    // Holds what a plain line would lose or misread: blanks at both ends, quotes, a backslash and
    // a line break inside the text.
    const QString awkward = QStringLiteral("  say \"Plot\"\\then\nnext line  ");
    const texts::StringFileContents roundTrip = texts::ParseStringFile(texts::FormatStringFileLine(1234, awkward) +
                                                                       u'\n');
    EXPECT_EQ(roundTrip.texts.value(1234), awkward);
    EXPECT_TRUE(roundTrip.problems.isEmpty());

    // The rejected lines each break one rule: a blank instead of the tab, a key that is no number,
    // a missing opening or closing quote, a bare quote inside the text, an unknown escape, and a
    // number out of range. An empty text is well-formed here, although the shipped files may not
    // contain one.
    const FormatCase cases[] = {
        {"# comment", true},       {"", true},
        {"1000\t\"\"", true},      {"1000\t\"a \"", true},
        {"1000 \"a\"", false},     {"x\t\"a\"", false},
        {"1000\ta", false},        {"1000\t\"a", false},
        {"1000\t\"a\"b\"", false}, {"1000\t\"a\\q\"", false},
        {"40000\t\"a\"", false},
    };
    for (const FormatCase &c : cases) {
        const texts::StringFileContents contents = texts::ParseStringFile(QString::fromUtf8(c.line));
        EXPECT_EQ(contents.problems.isEmpty(), c.valid) << c.line;
    }
    // The repeated number is reported once, for the pair of lines, not once for each line.
    EXPECT_EQ(texts::ParseStringFile("1000\t\"a\"\n1000\t\"b\"\n").problems.size(), 1) << "a number given twice";
}

// Texts spelt the same in German: units, symbols, names, and the placeholder captions of popup
// menus that are replaced before they are shown. A German text may equal the English one only for
// these, or for texts without letters ("%", "X", ">>").
const QSet<QString> &SameInGerman()
{
    // Built on the first call and then shared by reference. Entries match exactly, including case
    // and punctuation, which is why "Motor" and "Motor:", or "mnu" and "Mnu", stand side by side.
    static const QSet<QString> words = {
        "Motor", "Motor:", "Name:",    "Servo", "Linear", "Status", "Start", "Stop", "Details", "OK",         "System",
        "Info",  "Test",   "Material", "Plot",  "Filter", "Hz",     "kN",    "mm",   "m",       "min",        "kg-m²",
        "°C",    "µ",      "N/W^0.5",  "X",     "J",      "p",      "mnu",   "Mnu",  "sub",     "UnitsPopup",
    };
    return words;
}

// False for an empty text and for signs such as ">>". "°C" and "µ" do count as having letters, so
// they need their entries in the list above.
bool HasLetters(const QString &text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

// Every way the program writes a text number, and places that look alike but ask for no text.
TEST(StringTableCoverage, ScannerFindsEveryKindOfReferenceOutsideTestsAndComments)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    // Creates the folder first, because opening a QFile for writing does not. A failed ASSERT
    // leaves only this lambda, not the test, so an unwritten file also shows up later as numbers
    // missing from the result.
    const auto write = [&](const QString &relative, const QByteArray &text) {
        QDir(root.path()).mkpath(QFileInfo(relative).path());
        QFile file(root.filePath(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    };
    // Tags, lookups with literals, ternaries, constants and arrays.
    write("mechanisms/frmX.cpp",
          "SetTag(lbl, \"Field=sngX;RC=1101;\");\n"
          "SetTag(opt, \"Field=strBy;DefaultRC=1562;\");\n"
          "SetTag(cmd, \"Tooltip=2697;\");\n"
          "title = texts::LoadLanguageString( 2566 );\n"
          "kind = texts::LoadEnglishString(3047);\n"
          "if (texts::ResStringMatches(NullCheck(rs(\"By\"), \"\"), 1976)) {}\n"
          "box->setText(LoadLanguageString(custom ? 2509 : 2504));\n"
          "SetTag(frame, QStringLiteral(\"RC=%1;\").arg(in ? 1989 : 1979));\n"
          "constexpr int TextSearching = 2523;\n"
          "const int languages[3] = {2399, 2400, 2401};\n"
          "void Show() { LoadLanguageString(TextSearching); LoadLanguageString(languages[i]); }\n"
          "    // an example only: RC=9001; LoadLanguageString(1003)\n"
          "/* and this: LoadLanguageString(1004) */\n"
          "QRect geometry(10, 10, 1440, 2000); Sleep(1500);\n"
          "ui::MsgBox(\"LoadLanguageString(1005)\");\n");
    // Helpers that hand a parameter on, learnt from their bodies, also through one another.
    write("mechanisms/PartControls.cpp",
          "namespace { QString RcTag(int rc) { return QStringLiteral(\"RC=%1;\").arg(rc); } }\n"
          "QLabel *NewLabel(QWidget *parent, const QString &name, int rc)\n"
          "{ SetTag(label, RcTag(rc)); return label; }\n"
          "QString Pair(int first, int second) { return LoadLanguageString(first) + Text(second); }\n"
          "QString Text(int id) { return texts::LoadLanguageString(id); }\n"
          "void Place(QWidget *w, int left, int top) { w->move(left, top); }\n");
    // 1765 counts because NewLabel hands its third argument to RcTag. Pair looks up 2528 itself
    // and passes 2529 on to Text. Place only moves a widget, so 1200 and 1300 must not be found.
    write("mechanisms/frmY.cpp", "NewLabel(this, QStringLiteral(\"lblCount\"), 1765);\n"
                                 "Reject(ProfileMessages::Pair(2528, 2529));\n"
                                 "Place(this, 1200, 1300);\n");
    // Results of functions that are looked up, and fields of tables that are looked up.
    write("mechanisms/Rules.h", "struct LabelCaption {\n    const char *label;\n    int textId;\n};\n"
                                "struct Kind {\n    const char *name;\n    int titleTextId;\n    bool flag;\n"
                                "    QString Title() const;\n    std::array<LabelCaption, 2> labels{};\n};\n");
    // 2643 and 2600 count as results of Refusal, but its 150 does not. In the table, 2728 stands
    // in the place of titleTextId and 2510 and 2511 in that of textId. The 2000 of the QSize
    // belongs to no field that is looked up.
    write("mechanisms/Rules.cpp",
          "#include \"mechanisms/Rules.h\"\n"
          "int Refusal(float v) { if (v == 0) return 2643; return v > 150 ? 2600 : 0; }\n"
          "const Kind kinds[] = {{\"Disc\", 2728, false, {{{\"lblL\", 2510}, {\"lblW\", 2511}}}}};\n"
          "QSize size{300, 2000};\n");
    // These lookups are what turn the numbers in Rules.cpp into text numbers: through a variable
    // holding a result, through a member reached by pointer, and through a loop variable over an
    // array field.
    write("mechanisms/frmZ.cpp",
          "#include \"mechanisms/Rules.h\"\n"
          "void A() { if (const int message = Rules::Refusal(x)) MsgBox(LoadLanguageString(message)); }\n"
          "void B() { setWindowTitle(LoadLanguageString(kind_->titleTextId)); }\n"
          "void C() { for (const LabelCaption &c : kind_->labels) LoadLanguageString(c.textId); }\n");
    // A result handed on through helpers, each found only in the one before: every one's return is read.
    QByteArray chain;
    // Writes Step0 to Step23, each returning the next. Only Step0 is looked up, so 2645 is found
    // only if the scanner follows all 24 calls down to Step24.
    for (int step = 0; step < 24; ++step)
        chain += QStringLiteral("int Step%1() { return Step%2(); }\n").arg(step).arg(step + 1).toLatin1();
    write("mechanisms/Steps.cpp", chain + "int Step24() { return 2645; }\n");
    write("mechanisms/frmSteps.cpp", "void D() { MsgBox(LoadLanguageString(Step0())); }\n");
    write("shell/frmMain.ui", "<property name=\"Tag\"><string>RC=2399;</string></property>");
    // 1549 and 3046 are expected from the report; "Text=Axis" is a literal caption and gives no
    // number.
    write("data/reports/sheet.rpt", "Text=1549\nText=Axis\nCondition=MechType=RESOURCE#3046\n");
    // 2450 here and 2451 below are real lookups in folders the scan must leave out.
    write("tests/shell/test_x.cpp", "LoadLanguageString(2450);");
    write("build-release/gen.cpp", "LoadLanguageString(2451);");
    const QList<int> found = texts_test::ReferencedTextNumbers(root.path()).keys();
    // Map keys come sorted and without repeats, so the list is ascending and 2399, used in both
    // frmX.cpp and frmMain.ui, stands once. Numbers from comments, message strings, geometry and
    // Sleep must be absent.
    EXPECT_EQ(found, QList<int>({1101, 1549, 1562, 1765, 1976, 1979, 1989, 2399, 2400, 2401, 2504, 2509, 2510,
                                 2511, 2523, 2528, 2529, 2566, 2600, 2643, 2645, 2697, 2728, 3046, 3047}));
}

// Blanks at the ends are ignored, so "Motor " is allowed through the entry "Motor".
bool GermanMayEqualEnglish(const QString &english)
{
    return !HasLetters(english) || SameInGerman().contains(english.trimmed());
}

TEST(StringTableCoverage, EveryEnglishTextHasItsGermanTranslation)
{
    for (const int number : texts::Numbers()) {
        // German numbers are skipped because each is reached from its English partner.
        if (number > GermanOffset)
            continue;
        const QString english = *texts::Find(number);
        const auto german = texts::Find(number + GermanOffset);
        ASSERT_TRUE(german) << "no German text for " << number << " \"" << english.toStdString() << "\"";
        EXPECT_TRUE(*german != english || GermanMayEqualEnglish(english))
            << "German text " << number + GermanOffset << " is the English \"" << english.toStdString() << "\"";
        // A trailing blank separates a text from what is appended to it, so losing it in one
        // language would run words together.
        EXPECT_EQ(german->endsWith(u' '), english.endsWith(u' ')) << "trailing blank differs at " << number;
        // Only the number of "&" signs is compared, so the translation may put its access key on
        // another letter.
        EXPECT_EQ(german->count(u'&'), english.count(u'&')) << "access key differs at " << number;
    }
}

TEST(StringTableCoverage, EveryNumberTheCodeAsksForHasAnEnglishAndAGermanText)
{
    ASSERT_FALSE(SourceDir().isEmpty()) << "QV_SOURCE_DIR is not set";
    const QMap<int, QString> referenced = texts_test::ReferencedTextNumbers(SourceDir());
    // Without this, a scan that found nothing would pass, since the loop below would have nothing
    // to check.
    ASSERT_FALSE(referenced.isEmpty()) << "no text references found under " << SourceDir().toStdString();
    for (auto it = referenced.cbegin(); it != referenced.cend(); ++it) {
        const int number = it.key();
        const std::string where = it.value().toStdString();
        const auto english = texts::Find(number);
        // The test ends at the first number without a text, as the lines below dereference both
        // results. The map's value, the place of the reference, goes into each message.
        ASSERT_TRUE(english && !english->isEmpty())
            << "no English text " << number << " (asked for in " << where << ")";
        const auto german = texts::Find(number + GermanOffset);
        ASSERT_TRUE(german && !german->isEmpty()) << "no German text " << number + GermanOffset << " (" << where << ")";
        if (*german == *english) {
            EXPECT_TRUE(GermanMayEqualEnglish(*english))
                << "German text " << number + GermanOffset << " is the English \"" << english->toStdString()
                << "\" untranslated (" << where << ")";
        }
    }
}

} // namespace
