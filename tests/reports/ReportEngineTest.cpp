// The report engine over a recording document: page walk, layout, values and failures.
#include "foundation/errors/AppError.h"
#include "foundation/state/AppState.h"
#include "platform/dao/Recordset.h"
#include "platform/pdf/PdfWriter.h"
#include "platform/windows/ui/TestDialogs.h"
#include "common/windows/errors/ErrorReportCapture.h"
#include "common/windows/texts/ShowNotice.h"
#include "database/Databases.h"
#include "reports/engine/PDFReport.h"
#include "RecordingWriter.h"
#include "fixtures/ProgramFolder.h"
#include "fixtures/Rows.h"

#include <QFile>
#include <QImage>
#include <QLocale>

#include <gtest/gtest.h>

namespace {

using reporttest::DrawnText;
using reporttest::RecordingWriter;

using reporttest::TextItem;

class ReportEngineTest : public ::testing::Test {
protected:
    void WriteFile(const QString &name, const QStringList &lines)
    {
        QFile file(folder_.File(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(lines.join("\r\n").toUtf8() + "\r\n");
    }

    // A report on template `lines` drawing into the recording document.
    std::unique_ptr<reports::PDFReport> NewReport(const QStringList &lines)
    {
        WriteFile("test.rpt", lines);
        auto report = std::make_unique<reports::PDFReport>();
        report->setReportFile("test.rpt");
        report->setCurrentPDF(writer_);
        return report;
    }

    // Expects a message box with the report's error title whose text starts with `start`.
    void ExpectMessage(const QString &start)
    {
        dialogs_.QueueAnswer(ui::Answer::OK);
        expectedMessages_ << start;
    }
    void CheckMessages()
    {
        QStringList shown;
        for (const ui::ShownBox &box : dialogs_.Shown()) {
            if (box.kind == ui::BoxKind::Message)
                shown << box.text;
        }
        ASSERT_EQ(shown.size(), expectedMessages_.size()) << shown.join("\n").toStdString();
        for (int i = 0; i < shown.size(); ++i)
            EXPECT_TRUE(shown[i].startsWith(expectedMessages_[i])) << shown[i].toStdString();
    }

    static double Y(const DrawnText *text) { return text ? text->y : -1; }
    static double X(const DrawnText *text) { return text ? text->x : -1; }

    fixtures::ProgramFolder folder_{{.units = true}};
    ui::TestDialogs dialogs_;
    QStringList expectedMessages_;
    std::shared_ptr<RecordingWriter> writer_ = std::make_shared<RecordingWriter>();
};

const QStringList kMargins{"[~Margins]", "Left=1", "Top=1", "Bottom=1"};
const QStringList kFooter{"[~Page Footer]", "Text=Foot", "Y=10.5", "FontSize=10", "EndText"};

TEST_F(ReportEngineTest, NewReportHasItsDefaults)
{
    reports::PDFReport report;
    EXPECT_FLOAT_EQ(report.LeftMargin(), 1.0f);
    EXPECT_FLOAT_EQ(report.RightMargin(), 1.0f);
    EXPECT_FLOAT_EQ(report.TopMargin(), 1.0f);
    EXPECT_FLOAT_EQ(report.BottomMargin(), 1.0f);
    EXPECT_EQ(report.DatabaseFileName(), "systems.mdb");
    EXPECT_TRUE(report.SelectString().isEmpty());
    EXPECT_TRUE(report.OutputFilename().isEmpty());
    EXPECT_EQ(report.CurrentX(), 0);
    EXPECT_EQ(report.CurrentY(), 0);
    EXPECT_FALSE(report.MinLineHeightSet());
    EXPECT_EQ(report.CurrentPDF(), nullptr);
    EXPECT_EQ(report.LineSlot(), -1);
    report.setFormulas(100, "A=1");
    EXPECT_EQ(report.Formulas(100), "A=1");
    EXPECT_THROW(report.setFormulas(101, "B=2"), errors::AppError);
}

TEST_F(ReportEngineTest, WalksHeaderAndFooterOnOnePageWithoutRecordSource)
{
    // "Text=" followed by a number prints that text of the string table; "7a" is no number.
    auto report = NewReport(kMargins + QStringList{"[~Page Header]"} +
                            TextItem("Text=Title // a comment", {"Line=0", "FontSize=10"}) +
                            TextItem("Text= 2566 ", {"Line=+1", "FontSize=10", "FontName=ArialBold"}) +
                            TextItem("Text=7a", {"Line=+1", "FontSize=10"}) + QStringList{"[~Details]"} +
                            TextItem("Text=never", {"Line=0"}) + kFooter);
    EXPECT_EQ(report->ReportPrint(), 0);
    EXPECT_EQ(writer_->PageCount(), 1);
    EXPECT_EQ(writer_->Texts(), (QStringList{"Title ", "Error", "7a", "Foot"}));
    EXPECT_DOUBLE_EQ(Y(writer_->Find("Title ")), 1.0);
    EXPECT_DOUBLE_EQ(X(writer_->Find("Title ")), 1.0);
    EXPECT_DOUBLE_EQ(Y(writer_->Find("Error")), 1.2);
    EXPECT_TRUE(writer_->Find("Error")->bold);
    EXPECT_EQ(writer_->Find("Error")->font, "Arial");
    EXPECT_DOUBLE_EQ(Y(writer_->Find("7a")), 1.4);
    EXPECT_DOUBLE_EQ(Y(writer_->Find("Foot")), 10.5);
    CheckMessages();
}

TEST_F(ReportEngineTest, AlignmentsPlaceTextsAcross)
{
    auto report = NewReport(QStringList{"[~Margins]", "Left=0.5", "[~Page Header]"} +
                            TextItem("Text=abc", {"Y=1", "X=2", "FontSize=10"}) +
                            TextItem("Text=abcd", {"Y=1", "X=5", "Alignment=Right", "FontSize=10"}) +
                            TextItem("Text=ab", {"Y=1", "Alignment=Center", "FontSize=10"}) +
                            TextItem("Text=cd", {"Y=1", "X=3", "Alignment=Center", "FontSize=10"}) +
                            TextItem("Variable=a", {"Y=1", "X=5", "Alignment=Decimal", "FontSize=10"}) +
                            TextItem("Variable=b", {"Y=1", "X=5", "Alignment=Decimal", "FontSize=10"}) +
                            TextItem("Variable=c", {"Y=1", "X=5", "Alignment=Scientific", "FontSize=10"}) +
                            TextItem("Variable=d", {"Y=1", "X=5", "Alignment=Scientific", "FontSize=10"}) +
                            TextItem("Text=stay", {"Y=1", "X=1", "Alignment=centre", "FontSize=10"}) + kFooter);
    // Numbers come as named values: a literal text that reads as a number is a string-table number.
    report->setFormulas(0, "a=12.5");
    report->setFormulas(1, "b=12");
    report->setFormulas(2, "c=1.23E-05");
    report->setFormulas(3, "d=123");
    ASSERT_EQ(report->ReportPrint(), 0);
    const std::pair<const char *, double> expected[] = {
        {"abc", 2.5}, {"abcd", 5.1},     {"ab", 3.9},  {"cd", 3.4},   {"12.5", 5.2},
        {"12.", 5.2}, {"1.23E-05", 5.0}, {"123", 5.5}, {"stay", 5.5}, // stays where "123" began
    };
    for (const auto &[text, x] : expected)
        EXPECT_NEAR(X(writer_->Find(text)), x, 1e-9) << text;
    CheckMessages();
}

TEST_F(ReportEngineTest, LineSlotsAndYPlaceTextsDown)
{
    auto report = NewReport(
        kMargins + QStringList{"[~Page Header]"} + TextItem("Text=three", {"Line=3", "FontSize=10"}) +
        TextItem("Text=four", {"Line=+1", "FontSize=10"}) + TextItem("Text=again", {"FontSize=10"}) +
        TextItem("Text=low", {"Y=12", "FontSize=10"}) + TextItem("Text=five", {"Y=5", "FontSize=10"}) +
        TextItem("Text=zero", {"Y=5", "Line=2", "FontSize=10"}) + kFooter);
    ASSERT_EQ(report->ReportPrint(), 0);
    // Slots start at the Arial 11 pt height (0.22 here); each text gives its slot its own height.
    EXPECT_NEAR(Y(writer_->Find("three")), 1.66, 1e-9);
    EXPECT_NEAR(Y(writer_->Find("four")), 1.86, 1e-9);
    EXPECT_NEAR(Y(writer_->Find("again")), 1.86, 1e-9);
    EXPECT_NEAR(Y(writer_->Find("low")), 10.6, 1e-9);
    EXPECT_NEAR(Y(writer_->Find("five")), 5.0, 1e-9);
    EXPECT_NEAR(Y(writer_->Find("zero")), 0.0, 1e-9);
    EXPECT_EQ(report->LineSlot(), 2);
    CheckMessages();
}

TEST_F(ReportEngineTest, TextFailuresAreShownAndEndTheirSection)
{
    ExpectMessage("An error occurred during TextPrint.\r\nstrText = first\r\n9 "); // slot -1
    auto report = NewReport(kMargins + QStringList{"[~Page Header]"} + TextItem("Text=first", {}) +
                            TextItem("Text=skipped", {"Line=0"}) + kFooter);
    EXPECT_EQ(report->ReportPrint(), 0);
    EXPECT_EQ(writer_->Texts(), QStringList{"Foot"});
    CheckMessages();
}

TEST_F(ReportEngineTest, FormatsAndSignificantDigitsShapeTexts)
{
    ExpectMessage("An error occurred during TextPrint.\r\nstrText = abc");
    auto report = NewReport(
        kMargins + QStringList{"[~Page Header]"} + TextItem("Variable=pi", {"Y=1", "Digits=3"}) +
        TextItem("Text=", {"Y=2", "Digits=3"}) + TextItem("Variable=half", {"Y=3", "Format=0.000"}) +
        TextItem("Text=word", {"Y=4", "Format=0.000"}) + TextItem("Text=abc", {"Y=5", "Digits=3"}) + kFooter);
    report->setFormulas(0, "pi=3.14159");
    report->setFormulas(1, "half=2.5");
    EXPECT_EQ(report->ReportPrint(), 0);
    EXPECT_EQ(writer_->Texts(), (QStringList{"3.14", "0.00", "2.500", "word", "Foot"}));
    CheckMessages();
}

// A figure wider than its column prints in exponent form, or as "-" where even that is too wide: cut short it
// would be another number, and at full width it would print over its neighbour. A text prints whole, smaller.
TEST_F(ReportEngineTest, FiguresTooWideForTheirColumnPrintShorterNeverCut)
{
    const QStringList column{"FontSize=10", "Format=#0.00", "Width=0.8"}; // eight characters
    auto report = NewReport(kMargins + QStringList{"[~Page Header]"} +
                            TextItem("Variable=small", QStringList{"Y=1"} + column) +
                            TextItem("Variable=huge", QStringList{"Y=2"} + column) +
                            TextItem("Variable=margin", QStringList{"Y=3"} + column) +
                            TextItem("Variable=huge", {"Y=4", "FontSize=10", "Format=#0.00", "Width=0.4"}) +
                            TextItem("Text=abcdefghijkl", {"Y=5", "FontSize=10", "Width=0.8"}) + kFooter);
    report->setFormulas(0, "small=1.5");
    report->setFormulas(1, "huge=1.23456E+20");
    report->setFormulas(2, "margin=-3.7E+18");
    EXPECT_EQ(report->ReportPrint(), 0);
    EXPECT_EQ(writer_->Texts(), (QStringList{"1.50", "1.2E+20", "-3.7E+18", "-", "abcdefghijkl", "Foot"}));
    const DrawnText *text = writer_->Find("abcdefghijkl");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->size, 6); // twelve characters of 0.06 in
}

// A text prints in its own size where it fits its place, blanks that pad its end not counted (a unit stored
// as "N   " beside "per"); a wider one (a 40-character name, a long note) prints whole in a smaller size, never
// below 8 pt, one word or several (a note that would need 7 pt, a name of 40 capitals that would need 7 pt,
// continue on a second line in their own size), and where even that is too wide in its own size on as many lines
// as it needs, broken between words, or inside a word of 40 capitals. It never runs over the next text of its line nor past the margins
// (1 and 7.5 in here), centred or aligned right as well, and is never cut: cut short, a name would read as another. What follows moves down by
// the lines the text continued on.
TEST_F(ReportEngineTest, TextsPrintInTheirOwnSizeElseSmallerDownToAReadableSizeElseOnMoreLines)
{
    const QString note = QStringLiteral("Line <b>3</b> &amp; <img src=/tmp/x.png>"); // 40 characters: 4 in at 10 pt
    const QString capitals = QString(40, QLatin1Char('W'));
    const QString unit = QStringLiteral("N   ");
    struct Case {
        const char *where;
        QStringList items; // the page header's items; the name is the Variable "Name"
        double rightBound; // where each line of the name must end, in inches from the paper's left edge
        QString name;
        double size;       // the size the name prints in
        QStringList lines; // as it prints
    };
    const QStringList label{"FontSize=10", "Line=0"};
    const QStringList beforeNeighbour = TextItem("Text=Project:", label) +
                                        TextItem("Variable=Name", {"FontSize=10", "X=1.3"}) +
                                        TextItem("Text=Mechanism:", {"FontSize=10", "X=3.75"}) +
                                        TextItem("Text=below", {"FontSize=10", "Line=+1"});
    const QStringList atMargin = TextItem("Text=Mechanism:", label) +
                                 TextItem("Variable=Name", {"FontSize=10", "X=3.6"}) +
                                 TextItem("Text=below", {"FontSize=10", "Line=+1"});
    const QStringList inColumn = TextItem("Variable=Name", {"FontSize=10", "Line=0", "Width=1.7"}) +
                                 TextItem("Text=below", {"FontSize=10", "Line=+1"});
    const QStringList centred = TextItem("Variable=Name", {"FontSize=10", "Line=0", "Alignment=Center"}) +
                                TextItem("Text=below", {"FontSize=10", "Line=+1"});
    const QStringList alignedRight = TextItem("Variable=Name", {"FontSize=10", "Line=0", "X=3", "Alignment=Right"}) +
                                     TextItem("Text=below", {"FontSize=10", "Line=+1"});
    const QStringList beforeUnitText = TextItem("Text=Web tension:", label) +
                                       TextItem("Variable=Name", {"FontSize=10", "X=1.5"}) +
                                       TextItem("Text=per mm", {"FontSize=10", "X=1.62"}) +
                                       TextItem("Text=below", {"FontSize=10", "Line=+1"});
    const Case cases[] = {
        {"a short name before the next text",
         beforeNeighbour,
         1 + 3.75,
         QStringLiteral("Infeed axis"),
         10,
         {QStringLiteral("Infeed axis")}},
        {"a note before the next text",
         beforeNeighbour,
         1 + 3.75 - 0.1,
         note,
         10,
         {QStringLiteral("Line <b>3</b> &amp;"), QStringLiteral("<img src=/tmp/x.png>")}},
        {"capitals before the next text",
         beforeNeighbour,
         1 + 3.75 - 0.1,
         capitals,
         10,
         {capitals.left(23), capitals.mid(23)}},
        {"a note at the right margin",
         atMargin,
         7.5,
         note,
         10,
         {QStringLiteral("Line <b>3</b> &amp; <img"), QStringLiteral("src=/tmp/x.png>")}},
        {"capitals at the right margin", atMargin, 7.5, capitals, 10, {capitals.left(29), capitals.mid(29)}},
        {"a note in a column of its width",
         inColumn,
         1 + 1.7,
         note,
         10,
         {QStringLiteral("Line <b>3</b>"), QStringLiteral("&amp; <img"), QStringLiteral("src=/tmp/x.png>")}},
        {"capitals in a column of its width",
         inColumn,
         1 + 1.7,
         capitals,
         10,
         {capitals.left(17), capitals.mid(17, 17), capitals.mid(34)}},
        {"a padded unit just before its text", beforeUnitText, 1 + 1.62, unit, 10, {unit}},
        // Centred on the page (4 in), as far as the nearer margin: 6 in wide at most.
        {"70 capitals centred", centred, 4 + 3, QString(70, QLatin1Char('W')), 8, {QString(70, QLatin1Char('W'))}},
        // Aligned right at 4 in: up to the left margin, 3 in.
        {"capitals aligned right", alignedRight, 1 + 3, capitals, 10, {capitals.left(30), capitals.mid(30)}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.where);
        writer_ = std::make_shared<RecordingWriter>();
        auto report = NewReport(kMargins + QStringList{"[~Page Header]"} + c.items + kFooter);
        report->setFormulas(0, QStringLiteral("Name=") + c.name);
        ASSERT_EQ(report->ReportPrint(), 0);
        QStringList lines;
        double y = 1;
        for (const DrawnText &text : writer_->texts) {
            if (!c.lines.contains(text.text))
                continue;
            lines << text.text;
            EXPECT_EQ(text.size, c.size) << text.text.toStdString();
            EXPECT_GE(text.x, 1 - 1e-9) << text.text.toStdString(); // the left margin
            EXPECT_LE(text.x + QString(text.text).trimmed().size() * text.size * 0.01, c.rightBound + 1e-9)
                << text.text.toStdString();
            // Each line on its slot's baseline (four fifths down a 0.2 in line), one slot below the last.
            EXPECT_NEAR(text.y + 0.8 * text.size * 0.02, y + 0.8 * 0.2, 1e-9) << text.text.toStdString();
            y += 0.2;
        }
        EXPECT_EQ(lines, c.lines);
        const DrawnText *below = writer_->Find(QStringLiteral("below"));
        ASSERT_NE(below, nullptr);
        EXPECT_NEAR(below->y, y, 1e-9);
        for (const DrawnText &text : writer_->texts)
            if (!c.lines.contains(text.text)) {
                EXPECT_EQ(text.size, 10) << text.text.toStdString();
            }
    }
    CheckMessages();
}

TEST_F(ReportEngineTest, StylesFromTheStyleFileAndInlineBlocks)
{
    WriteFile("styles.rpt", {"ReportStyle=Big", "FontSize=20", "FontBold=True", "EndStyle", "ReportStyle=Right",
                             "Alignment=Right", "X=6", "EndStyle"});
    auto report = NewReport(
        kMargins +
        QStringList{"[~Page Header]", "ReportStyle=Big", "FontSize=30", "EndStyle", "ReportStyle=Small", "FontSize=8",
                    "EndStyle"} +
        TextItem("Text=big", {"Y=1", "Style=Big"}) + TextItem("Text=small", {"Y=2", "Style=Small"}) +
        TextItem("Text=override", {"Y=3", "Style=Big", "FontSize=9"}) +
        TextItem("Text=none", {"Y=4", "Style=Nothing"}) + TextItem("Text=right", {"Y=5", "Style=Right"}) + kFooter);
    report->setStyleFile("styles.rpt");
    ASSERT_EQ(report->ReportPrint(), 0);
    EXPECT_EQ(writer_->Find("big")->size, 20); // the style file defined Big first
    EXPECT_TRUE(writer_->Find("big")->bold);
    EXPECT_EQ(writer_->Find("small")->size, 8);
    EXPECT_EQ(writer_->Find("override")->size, 9);
    EXPECT_EQ(writer_->Find("none")->size, 11);
    EXPECT_NEAR(X(writer_->Find("right")), 7 - 0.6, 1e-9); // the style's own 12 pt
    CheckMessages();
}

TEST_F(ReportEngineTest, MissingStyleFileIsReported)
{
    dialogs_.QueueAnswer(ui::Answer::OK);
    reports::PDFReport report;
    report.setStyleFile("missing.rpt");
    ASSERT_EQ(dialogs_.Shown().size(), 1u);
    EXPECT_EQ(dialogs_.Shown()[0].text, "Failure to open style definition file: missing.rpt");
    EXPECT_EQ(dialogs_.Shown()[0].title, "Failed to open file");
    EXPECT_EQ(report.StyleFile(), "missing.rpt");
}

// A style file that cannot be read, or holds no style, is told once; the report is then not drawn at all
// (without its styles every text would come out in the wrong size and place).
TEST_F(ReportEngineTest, AReportWhoseStyleFileFailedDrawsNothingAndSaysNoMore)
{
    WriteFile("garbage.rpt", {"\x01\x02 not a style file", "Title=16"});
    const struct {
        const char *file;
        const char *says;
    } cases[] = {
        {"missing.rpt", "Failure to open style definition file: missing.rpt"},
        {"garbage.rpt", "Failure to open style definition file: garbage.rpt\r\nThe file holds no report style"},
    };
    for (const auto &c : cases) {
        auto report = NewReport(kMargins + QStringList{"[~Page Header]", "Text=x", "Line=0", "EndText"} + kFooter);
        ExpectMessage(c.says);
        report->setStyleFile(c.file);
        EXPECT_EQ(report->ReportPrint(), -1) << c.file;
        EXPECT_TRUE(writer_->texts.empty()) << c.file;
    }
    CheckMessages();
}

TEST_F(ReportEngineTest, LinesAndPictures)
{
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(folder_.File("logo.bmp"), "BMP"));
    ExpectMessage("An error occurred during ImagePrint.");
    auto report = NewReport(
        kMargins + QStringList{"[~Page Header]"} + TextItem("Text=Title", {"Line=0", "FontSize=10"}) +
        QStringList{"Graphic Line=",    "X=0.5",      "Length=3", "Line=0",     "EndGraphic",    "Graphic Line=",
                    "Alignment=Center", "Length=2.5", "Y=20",     "EndGraphic", "Image=logo",    "X=2",
                    "Line=2",           "Height=2",   "Width=9",  "EndImage",   "Image=missing", "EndImage",
                    "Text=after",       "Y=3",        "EndText",  "end"} +
        kFooter);
    ASSERT_EQ(report->ReportPrint(), 0);
    ASSERT_EQ(writer_->lines.size(), 1u); // the second lies below the page
    EXPECT_DOUBLE_EQ(writer_->lines[0].x1, 1.5);
    EXPECT_DOUBLE_EQ(writer_->lines[0].x2, 4.5);
    EXPECT_NEAR(writer_->lines[0].y1, 1.22, 1e-9); // a tenth of a text height under "Title" (top 1.0, 0.2 high)
    ASSERT_EQ(writer_->images.size(), 1u);
    EXPECT_EQ(writer_->images[0].file, folder_.File("logo.bmp"));
    EXPECT_DOUBLE_EQ(writer_->images[0].x, 2);
    EXPECT_NEAR(writer_->images[0].y, 0.35 + 0.2 + 0.22, 1e-9); // slots 0 and 1 above it
    EXPECT_DOUBLE_EQ(writer_->images[0].width, 4);              // the bitmap's own aspect ratio
    EXPECT_DOUBLE_EQ(writer_->images[0].height, 2);
    EXPECT_EQ(writer_->Find("after"), nullptr); // the failed picture ended the section
    CheckMessages();
}

TEST_F(ReportEngineTest, TemplateFailuresStopTheRun)
{
    ExpectMessage("An error occurred opening the report definition file.\r\n53 ");
    reports::PDFReport missing;
    missing.setReportFile("missing.rpt");
    missing.setCurrentPDF(writer_);
    EXPECT_EQ(missing.ReportPrint(), -1);

    // A template without its margins (a damaged file, or no template at all) names itself and what it lacks.
    ExpectMessage("An error occurred opening the report definition file.\r\n"
                  "The report template test.rpt is damaged or not a report template: it has no [~Margins] section.");
    auto noMargins = NewReport({"[~Page Header]", "Text=x", "Line=0", "EndText"});
    EXPECT_EQ(noMargins->ReportPrint(), -1);

    ExpectMessage(
        "An error occurred opening the report definition file.\r\n62 Input past end of file: test.rpt is empty");
    auto empty = NewReport({});
    QFile(folder_.File("test.rpt")).resize(0);
    EXPECT_EQ(empty->ReportPrint(), -1);

    ExpectMessage("An error occurred during MarginsGet.");
    auto badMargins = NewReport({"[~Margins]", "Left"});
    EXPECT_EQ(badMargins->ReportPrint(), -1);

    ExpectMessage("Database setup error - ");
    auto badDatabase = NewReport({"[~Database]", "LINKTO=x", "[~Margins]"});
    EXPECT_EQ(badDatabase->ReportPrint(), -1);

    ExpectMessage("An error occurred during PageHeaderPrint.\r\n9 ");
    auto noHeader = NewReport(kMargins + kFooter);
    EXPECT_EQ(noHeader->ReportPrint(), -1);
    EXPECT_TRUE(writer_->texts.empty());
    CheckMessages();
}

TEST_F(ReportEngineTest, ReportWithoutDocumentIsReported)
{
    std::vector<error_dialog::ReportedError> reports;
    error_dialog::ExpectErrorReport(dialogs_, reports);
    error_dialog::ExpectErrorReport(dialogs_, reports);
    auto report = NewReport(kMargins + QStringList{"[~Page Header]", "Text=x", "Line=0", "EndText"} + kFooter);
    report->setCurrentPDF(nullptr);
    EXPECT_EQ(report->ReportPrint(), -1);
    EXPECT_FALSE(report->PDFClose(texts::ShowNotice));
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].proc, "ReportPrint");
    EXPECT_EQ(reports[1].proc, "PDFClose");
}

// A report's date is written as the program's language writes it, whatever the system's language; where the
// system speaks the program's language its own conventions stay (a British English system).
TEST_F(ReportEngineTest, TheDateFollowsTheProgramsLanguage)
{
    struct Case {
        QLocale system;
        std::int32_t offset;
        QLocale expected;
    };
    const QLocale british(QLocale::English, QLocale::UnitedKingdom);
    const QLocale german(QLocale::German, QLocale::Germany);
    const Case cases[] = {{british, 20000, QLocale(QLocale::German)},
                          {british, 0, british},
                          {german, 0, QLocale(QLocale::English)},
                          {german, 20000, german}};
    const QLocale before;
    for (const Case &c : cases) {
        QLocale::setDefault(c.system);
        Flags().LanguageOffset = c.offset;
        writer_->texts.clear();
        auto report = NewReport(kMargins + QStringList{"[~Page Header]"} + TextItem("Special=Date", {"Line=0"}) +
                                kFooter);
        EXPECT_EQ(report->ReportPrint(), 0);
        const QString today = c.expected.toString(QDate::currentDate(), QLocale::ShortFormat);
        EXPECT_NE(writer_->Find(today), nullptr)
            << c.system.name().toStdString() << " " << c.offset << ": " << writer_->Texts().join(" | ").toStdString();
    }
    QLocale::setDefault(before);
    Flags().LanguageOffset = 0;
}

} // namespace

namespace {

TEST(ShippedStyleFile, ReadsWithoutFailureIntoItsStyles)
{
    QStringList lines;
    ASSERT_TRUE(reports::ReadTextLines(fixtures::SourceDataFolder() + "reports/pdfstyles.rpt", &lines));
    reports::StyleSheet styles;
    styles.ReadFile(lines);
    EXPECT_EQ(styles.Count(), 8);
    for (const char *name : {"Title", "Heading", "Label", "Value", "Units", "Text", "Small", "Footer"})
        EXPECT_NE(styles.Find(name), nullptr) << name;
}

} // namespace
