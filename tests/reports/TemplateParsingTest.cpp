// Reading templates and style files from their lines, without files or a document.
#include "foundation/errors/AppError.h"
#include "reports/engine/Formulas.h"
#include "reports/engine/RecordCondition.h"
#include "reports/engine/StyleSheet.h"
#include "reports/engine/TemplateReader.h"

#include <QMap>

#include <gtest/gtest.h>

namespace {

using namespace reports;

// The pairs fix where reading stops: at the first character that cannot continue the number. So
// "1,5" gives 1, "2E" falls back to 2 because its exponent has no digits, and text without a
// number at its start gives 0 instead of an error. Blanks are passed over before the sign and also
// after it, as "- 4" shows.
TEST(TemplateText, LeadingDecimalReadsTheNumberAtTheStart)
{
    const std::pair<const char *, double> cases[] = {
        {"0.5", 0.5},  {"  1.25in", 1.25}, {"-2", -2},  {"+3", 3}, {"abc", 0},  {"", 0},
        {".75", 0.75}, {"1,5", 1},         {"2E1", 20}, {"2E", 2}, {"- 4", -4},
    };
    for (const auto &[text, expected] : cases)
        EXPECT_DOUBLE_EQ(LeadingDecimal(text), expected) << text;
}

// Unlike LeadingDecimal, the whole text must be a number: "7a" is an error here, where the other
// reader would give 7. Halves go to the even neighbour, so 2.5 becomes 2 and 3.5 becomes 4.
TEST(TemplateText, WholeNumbersRoundHalfToEvenAndStayWithin16Bits)
{
    const std::pair<const char *, int> cases[] = {{"7", 7},   {" 7 ", 7},       {"2.5", 2}, {"3.5", 4},
                                                  {"-1", -1}, {"32767", 32767}, {"+2", 2}};
    for (const auto &[text, expected] : cases)
        EXPECT_EQ(WholeNumber(text), expected) << text;
    for (const char *bad : {"7a", "", "abc"}) {
        // Caught by hand instead of with EXPECT_THROW because the error's number is checked as
        // well as its type. The ADD_FAILURE line is reached when the call returns without
        // throwing.
        try {
            WholeNumber(bad);
            ADD_FAILURE() << bad;
        } catch (const errors::AppError &e) {
            EXPECT_EQ(e.Number(), ErrorNumbers::TypeMismatch) << bad;
        }
    }
    // One past the highest value the table accepts, so the range ends exactly at 32767.
    EXPECT_THROW(WholeNumber("32768"), errors::AppError);
}

TEST(StyleSheetReading, BlocksGiveStylesWithDefaultsAndTheFirstNameWins)
{
    StyleSheet styles;
    // Three blocks: a Heading ended by EndStyle, a Plain ended by a line that starts another
    // section, and a second Heading. The first line has no equals sign but stands outside a block,
    // so it is passed over; inside a block such a line is an error, as the next test shows. The
    // unknown key is passed over too.
    styles.ReadFile({"comment line", "ReportStyle=Heading", "FontSize=14", "FontBold=True", "Alignment=Center", "X=1.5",
                     "Unknown=1", "EndStyle", "ReportStyle=Plain", "FontBold=true", "[~ends too]",
                     "ReportStyle=Heading", "FontSize=20", "EndStyle"});
    // Three records for two names: the repeated Heading is stored as well, and Find gives the
    // first.
    ASSERT_EQ(styles.Count(), 3);
    const StyleRecord *heading = styles.Find("Heading");
    // An ASSERT, because the pointer is dereferenced below and Find gives null for an unknown
    // name.
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->FontSize, 14); // the first block of the name
    EXPECT_TRUE(heading->FontBold);
    EXPECT_EQ(heading->Alignment, "Center");
    EXPECT_DOUBLE_EQ(heading->X, 1.5);
    // The block has no FontName line, so this is the record's default, as is the size of 12
    // checked for Plain.
    EXPECT_EQ(heading->FontName, "Arial");
    const StyleRecord *plain = styles.Find("Plain");
    ASSERT_NE(plain, nullptr);
    EXPECT_FALSE(plain->FontBold); // only "True" is bold
    EXPECT_EQ(plain->FontSize, 12);
    EXPECT_EQ(styles.Find("heading"), nullptr); // names are case-sensitive
}

TEST(StyleSheetReading, BadLinesAndUnendedBlocksFailAfterKeepingEarlierStyles)
{
    // Three ways for block B to fail: a size that is not a number, a line without an equals sign,
    // and lines that end before the block does. A style becomes findable when its block has ended,
    // so B is never found, while A stays in the sheet although ReadFile threw. A caller that
    // catches the error therefore holds a partly filled sheet.
    for (const QStringList &lines :
         {QStringList{"ReportStyle=A", "EndStyle", "ReportStyle=B", "FontSize=big", "EndStyle"},
          QStringList{"ReportStyle=A", "EndStyle", "ReportStyle=B", "no equals"},
          QStringList{"ReportStyle=A", "EndStyle", "ReportStyle=B", "FontSize=3"}}) {
        StyleSheet styles;
        EXPECT_THROW(styles.ReadFile(lines), errors::AppError) << lines.join('|').toStdString();
        EXPECT_NE(styles.Find("A"), nullptr);
        EXPECT_EQ(styles.Find("B"), nullptr);
    }
}

// Gives an opened reader over lines held in memory, with a map in place of the files that
// InsertFile lines name. A name the map lacks makes the callback return false and leaves the
// output list untouched.
TemplateReader Reader(const QStringList &lines, QMap<QString, QStringList> files = {})
{
    // The map is captured by value because the reader is returned with its callback, and the
    // parameter is gone by the time a section read calls it.
    TemplateReader reader(lines, [files](const QString &name, QStringList *out) {
        if (!files.contains(name))
            return false;
        *out = files.value(name);
        return true;
    });
    reader.Open();
    return reader;
}

TEST(TemplateReading, DatabaseKeysIgnoreCaseJoinContinuationsAndKeepEqualsInValues)
{
    // The trailing underscore is dropped and the next line joined on, with the blank before the
    // underscore kept: "SELECT * _" and "FROM Systems..." become "SELECT * FROM Systems...". The
    // key ends at the first equals sign, so the one in the WHERE part belongs to the value.
    // LINKFROM is accepted because a LINKTABLE line comes before it.
    TemplateReader reader = Reader({"[~Database]", "selectstring=SELECT * _", "FROM Systems WHERE SystemTypeID=1",
                                    "DatabaseFileName=mech.mdb", "RECORDSORTORDER=SystemName", "Other=1",
                                    "LINKTABLE=Motors", "LINKFROM=MotorID", "[~Margins]"});
    const std::optional<DatabaseKeys> keys = reader.ReadDatabaseSection();
    ASSERT_TRUE(keys);
    EXPECT_EQ(keys->SelectString, "SELECT * FROM Systems WHERE SystemTypeID=1");
    EXPECT_EQ(keys->DatabaseFileName, "mech.mdb");
    EXPECT_EQ(keys->RecordSortOrder, "SystemName");
    // A key without a line in the section stays unset.
    EXPECT_FALSE(keys->RecordSelectionCriteria);
    // The read stops on the next section's marker without passing it, which lets ReadMargins go on
    // from the same line.
    EXPECT_EQ(reader.CurrentLine(), "[~Margins]");
}

// These lines all open with the exact marker, so the section is entered and a fault in it throws.
// A section that is not there gives an empty result instead, as in the next test.
TEST(TemplateReading, DatabaseSectionErrors)
{
    const QStringList cases[] = {
        {"[~Database]", "LINKFROM=MotorID", "[~Margins]"}, // link before any link table
        {"[~Database]", "SELECTSTRING=SELECT *"},          // ends inside the section
        {"[~Database]", "no equals sign", "[~Margins]"},
        {"[~Database]", "SELECTSTRING=SELECT * _"}, // continued past the end
    };
    for (const QStringList &lines : cases) {
        TemplateReader reader = Reader(lines);
        EXPECT_THROW(reader.ReadDatabaseSection(), errors::AppError) << lines.join('|').toStdString();
    }
}

TEST(TemplateReading, OnlyTheExactMarkerOpensADatabaseSection)
{
    // The blank after the marker is enough to stop it matching. The failed read leaves the reader
    // on that line, so ReadMargins meets it too and returns false without looking ahead to the
    // real margins marker.
    TemplateReader reader = Reader({"[~Database] ", "[~Margins]"});
    EXPECT_FALSE(reader.ReadDatabaseSection());
    Margins margins;
    EXPECT_FALSE(reader.ReadMargins(margins)); // not the margins marker either: the report stops
}

TEST(TemplateReading, MarginKeysAreCaseSensitiveNumbers)
{
    // "left=2" comes after "Left=0.5" and does not replace it, since the case differs. Values are
    // read as LeadingDecimal reads them: "0.75in" gives 0.75 and "abc" gives 0. Right has no line
    // and keeps its default of 1.0.
    TemplateReader reader = Reader(
        {"[~Margins]", "Left=0.5", "left=2", "Top=0.75in", "Bottom=abc", "MinLineHeight=0.3", "[~Page Header]"});
    Margins margins;
    ASSERT_TRUE(reader.ReadMargins(margins));
    EXPECT_DOUBLE_EQ(margins.Left, 0.5);
    EXPECT_DOUBLE_EQ(margins.Right, 1.0);
    EXPECT_DOUBLE_EQ(margins.Top, 0.75);
    EXPECT_DOUBLE_EQ(margins.Bottom, 0);
    ASSERT_TRUE(margins.MinLineHeight);
    EXPECT_DOUBLE_EQ(*margins.MinLineHeight, 0.3);

    TemplateReader unended = Reader({"[~Margins]", "Left=0.5"});
    Margins partial;
    // Lines that end before another section marker throw, but the margins read so far are already
    // in the caller's struct, as the next check shows.
    EXPECT_THROW(unended.ReadMargins(partial), errors::AppError);
    EXPECT_DOUBLE_EQ(partial.Left, 0.5);
}

TEST(TemplateReading, PageSectionsStoreLinesWithInsertedFiles)
{
    // The header holds InsertFile lines in four positions: first in the section, after an ordinary
    // line, right after an inserted file, and after an ordinary line again. The EndText that comes
    // in with head.rpt does not end the section; storing goes on to the next marker.
    TemplateReader reader = Reader(
        {"[~Margins]", "[~Page Header]", "InsertFile=first.rpt", "Text=A _", "InsertFile=head.rpt",
         "InsertFile=missing.rpt", "Text=B", "InsertFile=head.rpt", "[~Details]", "Text=C _", "continued", "EndText",
         "[~Page Footer]", "Text=F", "EndText"},
        {{"head.rpt", {"Text=H", "InsertFile=inner.rpt", "EndText"}}, {"first.rpt", {"never"}}});
    Margins margins;
    // Margins are read first because that brings the reader to the page header's marker. A margins
    // section with no keys is accepted.
    ASSERT_TRUE(reader.ReadMargins(margins));
    PageSections sections;
    reader.ReadPageSections(sections);
    // An opening InsertFile line, and one right after an inserted file, stay ordinary lines; a
    // missing file inserts nothing; inserted lines are taken as they are.
    EXPECT_EQ(sections.PageHeader,
              (QStringList{"InsertFile=first.rpt", "Text=A _", "Text=H", "InsertFile=inner.rpt", "EndText",
                           "InsertFile=missing.rpt", "Text=B", "Text=H", "InsertFile=inner.rpt", "EndText"}));
    // Only a section's first line is joined with its continuation.
    EXPECT_EQ(sections.Details, (QStringList{"Text=C continued", "EndText"}));
    EXPECT_EQ(sections.PageFooter, (QStringList{"Text=F", "EndText"}));
}

TEST(TemplateReading, SectionsOutOfOrderAreNotStored)
{
    // The footer comes before the details here. The header and the footer are stored, the details
    // that follow the footer are not, and the read ends without an error.
    TemplateReader reader = Reader(
        {"[~Margins]", "[~Page Header]", "Text=H", "[~Page Footer]", "Text=F", "[~Details]", "Text=D"});
    Margins margins;
    ASSERT_TRUE(reader.ReadMargins(margins));
    PageSections sections;
    reader.ReadPageSections(sections);
    EXPECT_EQ(sections.PageHeader, QStringList{"Text=H"});
    EXPECT_EQ(sections.PageFooter, QStringList{"Text=F"});
    EXPECT_TRUE(sections.Details.isEmpty());
}

TEST(FormulaTable, FirstEntryOfANameGivesEverythingAfterItsFirstEquals)
{
    // Slots 3 and 7 share a name, and Find gives A from slot 3. The entry without an equals sign
    // cannot be found under its text, and names must match in case.
    Formulas formulas;
    formulas.Set(3, "Name=A");
    formulas.Set(7, "Name=B");
    formulas.Set(8, "Total=1=2");
    formulas.Set(9, "NoEquals");
    formulas.Set(100, "Last=z");
    QString value;
    ASSERT_TRUE(formulas.Find("Name", &value));
    EXPECT_EQ(value, "A");
    ASSERT_TRUE(formulas.Find("Total", &value));
    EXPECT_EQ(value, "1=2");
    EXPECT_FALSE(formulas.Find("NoEquals", &value));
    EXPECT_FALSE(formulas.Find("name", &value));
    // At gives the entry as it was set, name included, where Find gives the part after the equals
    // sign. Slot 100 is the last one accepted; 101 throws.
    EXPECT_EQ(formulas.At(100), "Last=z");
    for (int bad : {-1, 101}) {
        EXPECT_THROW(formulas.Set(bad, "x=y"), errors::AppError);
        EXPECT_THROW(formulas.At(bad), errors::AppError);
    }
}

TEST(RecordConditions, TestsParseByBlankThenEqualsThenDifferent)
{
    using Kind = RecordCondition::Kind;
    struct Case {
        const char *text;
        Kind kind;
        const char *field;
        const char *value;
    };
    // The order of the tests decides mixed texts. "MechType = Linear" is split at its first blank,
    // and as its first word is neither NOTNULL nor ISNULL it has no effect. "A=B<>C" has no blank,
    // so the equals sign wins and "B<>C" is the value. A text with none of the three is a yes/no
    // field.
    const Case cases[] = {
        {"NOTNULL SelectedSystem", Kind::NotNull, "SelectedSystem", ""},
        {"ISNULL SelectedSystem", Kind::IsNull, "SelectedSystem", ""},
        {"MechType = Linear", Kind::NoEffect, "= Linear", ""},
        {"MechType=Linear", Kind::Equals, "MechType", "Linear"},
        {"MechType<>Linear", Kind::NotEquals, "MechType", "Linear"},
        {"A=B<>C", Kind::Equals, "A", "B<>C"},
        {"logResultsCalculated", Kind::YesNo, "logResultsCalculated", ""},
    };
    for (const Case &c : cases) {
        const RecordCondition parsed = ParseCondition(c.text);
        EXPECT_EQ(parsed.Test, c.kind) << c.text;
        EXPECT_EQ(parsed.Field, c.field) << c.text;
        EXPECT_EQ(parsed.Value, c.value) << c.text;
    }
}

TEST(RecordConditions, FlagsFollowTheRecord)
{
    // "Empty" is a field that holds null, which differs from a name the record lacks: the lookup
    // below throws for the latter.
    const QMap<QString, dao::Value> record{
        {"MechType", QString("Leadscrew")}, {"Empty", dao::Null()}, {"Done", true}, {"Count", 0}};
    auto field = [&](const QString &name) -> dao::Value {
        if (!record.contains(name))
            throw errors::AppError(3265, "Item not found in this collection.");
        return record.value(name);
    };
    struct Case {
        const char *condition;
        bool flagBefore;
        bool flagAfter;
    };
    // NOTNULL and ISNULL can clear the flag but not set it, while comparisons and yes/no fields
    // overwrite it either way. Null fails both comparisons: "Empty<>Linear" and "Empty=" each give
    // false. Texts are compared with their case. "MechType = Linear" keeps the flag and does not
    // look up its field "= Linear", which would throw.
    const Case cases[] = {
        {"NOTNULL MechType", true, true},
        {"NOTNULL Empty", true, false},
        {"NOTNULL MechType", false, false}, // only clears: a line hidden before stays hidden
        {"ISNULL Empty", true, true},
        {"ISNULL MechType", true, false},
        {"ISNULL Empty", false, false},
        {"MechType=Leadscrew", false, true},
        {"MechType=leadscrew", true, false},
        {"MechType<>Linear", false, true},
        {"Empty<>Linear", true, false},
        {"Empty=", true, false},
        {"Done", false, true},
        {"Count", true, false},
        {"Empty", true, false},
        {"MechType = Linear", true, true},
        {"MechType=RESOURCE#3046", false, true}, // "Leadscrew" in English
    };
    for (const Case &c : cases)
        EXPECT_EQ(ApplyCondition(ParseCondition(c.condition), c.flagBefore, field), c.flagAfter) << c.condition;
    // The lookup's error passes through ApplyCondition to the caller; it does not count as a false
    // condition.
    EXPECT_THROW(ApplyCondition(ParseCondition("Missing=1"), true, field), errors::AppError);
    EXPECT_THROW(ApplyCondition(ParseCondition("MechType"), true, field), errors::AppError); // text as yes/no
}

} // namespace
