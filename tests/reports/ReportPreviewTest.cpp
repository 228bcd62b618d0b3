// The printer and preview back end and the preview window.
#include "foundation/errors/AppError.h"
#include "platform/windows/ui/TestDialogs.h"
#include "reports/windows/preview/Report.h"
#include "reports/windows/preview/frmReportPreview.h"
#include "RecordingSurface.h"
#include "RecordingWriter.h"
#include "fixtures/ProgramFolder.h"
#include "fixtures/Rows.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

namespace {

using reporttest::RecordingSurface;
using reporttest::TextItem;

// Sends a key press with no release. sendEvent delivers it before it returns, so a test can read
// the scroll bar on the very next line, and the event may live on the stack.
void KeyClick(QWidget *window, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &press);
}

// The start of a template, read from a table in name order. It must end with the details heading,
// because NewReport appends the test's own detail items directly after it.
const QStringList kMechanisms{"[~Database]",
                              "DATABASEFILENAME=mech.mdb",
                              "SELECTSTRING=SELECT * FROM LeadScrews",
                              "RECORDSORTORDER=MechName",
                              "[~Margins]",
                              "Left=1",
                              "Top=1",
                              "Bottom=1",
                              "[~Page Header]",
                              "Text=Title",
                              "Line=0",
                              "FontSize=10",
                              "EndText",
                              "[~Details]"};
// A fixed Y keeps the footer clear of the line slots, so it lands at the same height however many
// records a sheet holds.
const QStringList kPreviewFooter{"[~Page Footer]", "Text=Foot", "Y=10", "FontSize=10", "EndText"};

// Runs reports in a program folder with one project. A run without an output device opens the
// preview; a test that sets device 1 draws into printed_ instead.
class ReportPreviewTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so the program folder already exists when the
    // project is added.
    ReportPreviewTest() { projectId_ = fixtures::AddProject("P"); }

    // Returns void because the ASSERT macros need it. A failed assertion leaves only this
    // function, so the caller carries on with whatever template is there.
    void WriteTemplate(const QStringList &lines)
    {
        QFile file(folder_.File("test.rpt"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(lines.join("\r\n").toUtf8() + "\r\n");
    }

    // The preview's page pictures. The tests count them to see that there is one for each page and
    // that closing the window removes them.
    QStringList PageFilesOnDisk() const { return QDir(folder_.Path()).entryList({"pv*.tmp"}, QDir::Files); }

    // Writes the whole template before the report is given its name. The output device is left
    // alone, so the caller must set device 1 to print.
    std::shared_ptr<reports::Report> NewReport(const QStringList &details)
    {
        WriteTemplate(kMechanisms + details + kPreviewFooter);
        auto report = reports::Report::Create();
        report->setReportFile("test.rpt");
        return report;
    }

    fixtures::ProgramFolder folder_;
    ui::TestDialogs dialogs_;
    std::int32_t projectId_ = 0;
    // Declared before the factory below, whose surfaces write into it, so that it outlives the
    // factory.
    RecordingSurface::Log printed_;
    printing::ScopedPrinterSurfaceFactory printer_{[this] { return std::make_unique<RecordingSurface>(printed_); }};
};

TEST_F(ReportPreviewTest, PrinterRunDrawsSheetsAndEndsTheDocument)
{
    // At 0.4 in a record, 30 records need 12 in, more than one sheet holds, so the run must break.
    // The two-digit numbers make name order the same as the order of adding.
    for (int i = 1; i <= 30; ++i)
        fixtures::AddMechanism(projectId_, QString("M%1").arg(i, 2, 10, QChar('0')));
    auto report = NewReport(TextItem("Field=MechName", {"Line=1", "FontSize=10"}) + QStringList{"end"});
    // Setting the device already asks the factory for the printer surface, so it belongs before
    // ReportPrint.
    report->setOutputDevice(1);
    ASSERT_EQ(report->ReportPrint(), 0);
    EXPECT_EQ(printed_.ended, 1);
    // The header and footer counts below are compared with the sheets begun, so a break that skips
    // or repeats either one shows up.
    EXPECT_EQ(printed_.sheets, report->PageNumber());
    EXPECT_GE(printed_.sheets, 2);
    EXPECT_EQ(printed_.Texts().count("Foot"), printed_.sheets);
    EXPECT_EQ(printed_.Texts().count("Title"), printed_.sheets);
    // Margins count from the paper's edge: a quarter inch of it is not drawable.
    const reporttest::SurfaceText *first = printed_.Find("M01");
    ASSERT_NE(first, nullptr);
    EXPECT_DOUBLE_EQ(first->x, 0.75);
    // The header's line ended at 1.2; slot 1 lies one "M" of 10 pt below that.
    EXPECT_NEAR(first->y, 1.4, 1e-9);
    // Each record starts on the line below the one before: the surface's own line end.
    EXPECT_NEAR(printed_.Find("M02")->y, first->y + 0.2 + 0.2, 1e-9);
    EXPECT_TRUE(!report->PreviewWindow() || !report->PreviewWindow()->isVisible()); // closed by the run
}

// The record that does not fit ends the sheet: the footer, a new sheet with its header, then that record in
// its slot below the header. No record is lost or printed twice at a break.
TEST_F(ReportPreviewTest, TheRecordThatBreaksTheSheetStartsTheNextOneBelowItsHeader)
{
    QStringList names;
    for (int i = 1; i <= 30; ++i) {
        names << QString("M%1").arg(i, 2, 10, QChar('0'));
        fixtures::AddMechanism(projectId_, names.last());
    }
    auto report = NewReport(TextItem("Field=MechName", {"Line=1", "FontSize=10"}) + QStringList{"end"});
    report->setOutputDevice(1);
    ASSERT_EQ(report->ReportPrint(), 0);
    // What is left after the header and footer texts is the records in drawing order. Comparing
    // the whole list with names finds a lost, repeated or misplaced record.
    QStringList records;
    for (const reporttest::SurfaceText &t : printed_.texts)
        if (t.text != "Title" && t.text != "Foot")
            records << t.text;
    EXPECT_EQ(records, names);

    // The first text of sheet 2; the entry before it is then the last one drawn on sheet 1.
    const auto second = std::find_if(printed_.texts.begin(), printed_.texts.end(),
                                     [](const reporttest::SurfaceText &t) { return t.sheet == 2; });
    ASSERT_NE(second, printed_.texts.end());
    // Two texts must follow for std::next below to point at a real entry.
    ASSERT_GE(printed_.texts.end() - second, 2);
    EXPECT_EQ(std::prev(second)->text, "Foot");
    EXPECT_EQ(second->text, "Title");
    EXPECT_NEAR(second->y, 1.0, 1e-9);
    EXPECT_DOUBLE_EQ(std::next(second)->x, 0.75);
    EXPECT_NEAR(std::next(second)->y, 1.4, 1e-9); // as the first record of the first sheet
}

TEST_F(ReportPreviewTest, TextsAlignOnTheDrawableAreaAndKeepTheFontBefore)
{
    // The empty margins section leaves the left margin at 1 in, which the expected place of
    // "right" includes. Without a database section only the header and footer print.
    WriteTemplate(QStringList{"[~Margins]", "[~Page Header]"} +
                  TextItem("Text=centred", {"Y=1", "Alignment=Center", "FontSize=10"}) +
                  TextItem("Text=right", {"Y=2", "X=5", "Alignment=Right"}) +
                  TextItem("Text=low", {"Y=20", "FontSize=10"}) +
                  QStringList{"ProfileTorqueValue=", "Y=3", "EndText", "end"} + kPreviewFooter);
    auto report = reports::Report::Create();
    report->setReportFile("test.rpt");
    report->setOutputDevice(1);
    ASSERT_EQ(report->ReportPrint(), 0);
    // The drawable width is 8 in and seven characters at 10 pt take 0.7 in, so the text starts at
    // 3.65.
    EXPECT_DOUBLE_EQ(printed_.Find("centred")->x, (8.0 - 0.7) / 2);
    EXPECT_EQ(printed_.Find("right")->size, 10); // no font attributes: the text before's font
    // X=5 plus the 1 in margin, less the quarter inch that is not drawable, puts the right edge at
    // 5.75. Five characters take 0.5 in, so the text starts at 5.25.
    EXPECT_DOUBLE_EQ(printed_.Find("right")->x, 5 + 1 - 0.25 - 0.5);
    // Y=20 lies below the sheet, so the text is moved up to 0.4 in above the drawable bottom at
    // 10.5, that is to 10.1, and not dropped.
    EXPECT_NEAR(printed_.Find("low")->y, 10.5 - 0.4, 1e-9);
    EXPECT_EQ(printed_.Texts(), (QStringList{"centred", "right", "low", "Foot"})); // no profile torque here
}

// A graphic line on a line slot gives the slot the current font's height and lies at the item's height; a
// picture sits below the slots above its own, and one that cannot be read is passed over without a word.
TEST_F(ReportPreviewTest, GraphicLinesTakeTheirSlotAndUnreadablePicturesArePassedOver)
{
    ASSERT_TRUE(QImage(8, 4, QImage::Format_RGB32).save(folder_.File("pic.bmp"), "BMP"));
    WriteTemplate(QStringList{"[~Margins]", "Left=1", "Top=1", "Bottom=1", "[~Page Header]"} +
                  TextItem("Text=big", {"Line=0", "FontSize=20"}) +
                  QStringList{"Graphic Line=", "Line=1", "Length=2", "EndGraphic", "Image=missing.bmp", "Line=0",
                              "EndImage", "Image=pic.bmp", "X=0.5", "Line=1", "EndImage"} +
                  TextItem("Text=after", {"Line=2"}) + QStringList{"end"} + kPreviewFooter);
    auto report = reports::Report::Create();
    report->setReportFile("test.rpt");
    report->setOutputDevice(1);
    ASSERT_EQ(report->ReportPrint(), 0);
    ASSERT_EQ(printed_.lines.size(), 1u);
    // Across, the line starts at the margin less a quarter inch and runs for its length of 2.
    // Down, it is 1.0 for the top margin, 0.4 for each of the two slots and a further 0.01.
    EXPECT_EQ(printed_.lines[0], QLineF(0.75, 1.81, 2.75, 1.81)); // below slots 0 and 1, both 20 pt high
    // Slot 1 holds no text, yet counts 0.4 here because the graphic line gave it the height of the
    // 20 pt font: 1.0 + 0.4 + 0.4.
    EXPECT_NEAR(printed_.Find("after")->y, 1.8, 1e-9);
    ASSERT_EQ(printed_.pictures.size(), 1u);
    // A picture's place leaves out the margins: X is taken as written, and 0.4 is the height of
    // slot 0 alone.
    EXPECT_EQ(printed_.pictures[0], QPointF(0.5, 0.4));
    EXPECT_TRUE(dialogs_.Shown().empty());
}

TEST_F(ReportPreviewTest, PreviewRunSavesPagePicturesAndShowsPageOne)
{
    // No device is set, so this run goes to the preview. 60 records at 0.4 in need 24 in, which is
    // several pages.
    for (int i = 1; i <= 60; ++i)
        fixtures::AddMechanism(projectId_, QString("M%1").arg(i, 2, 10, QChar('0')));
    auto report = NewReport(TextItem("Field=MechName", {"Line=1", "FontSize=10", "FontName=Arial"}) +
                            QStringList{"end"});
    ASSERT_EQ(report->ReportPrint(), 0);
    reports::frmReportPreview *preview = report->PreviewWindow();
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->isVisible());
    EXPECT_GE(preview->PageCount(), 2);
    EXPECT_EQ(preview->CurrentPage(), 1);
    EXPECT_EQ(PageFilesOnDisk().size(), preview->PageCount()); // one picture per page, even within a second
    EXPECT_EQ(preview->findChild<QLabel *>("lblPageCount")->text(), QString::number(preview->PageCount()));
    EXPECT_TRUE(preview->findChild<QPushButton *>("cmdNextPage")->isVisibleTo(preview));

    // Kept as a copy, so it still shows page 1 after the window has drawn page 2.
    const QImage first = preview->PageSurface().Image();
    preview->findChild<QPushButton *>("cmdPrevPage")->click(); // already on page 1
    EXPECT_EQ(preview->CurrentPage(), 1);
    preview->findChild<QPushButton *>("cmdNextPage")->click();
    EXPECT_EQ(preview->CurrentPage(), 2);
    EXPECT_NE(preview->PageSurface().Image(), first);
    // Two steps more than there are pages, to show that paging stops at the last one.
    for (int i = 0; i < preview->PageCount() + 2; ++i)
        preview->cmdNextPage_Click();
    EXPECT_EQ(preview->CurrentPage(), preview->PageCount());

    // Watches the report without owning it, so the test can tell when the last owner lets go.
    std::weak_ptr<reports::Report> alive = report;
    report.reset(); // the open window keeps the report
    ASSERT_FALSE(alive.expired());
    // Leaving the window deletes the page pictures and releases the report, which the window alone
    // still held.
    preview->findChild<QPushButton *>("cmdExit")->click();
    EXPECT_TRUE(PageFilesOnDisk().isEmpty());
    EXPECT_TRUE(alive.expired());
}

TEST_F(ReportPreviewTest, ArrowKeysScrollWithinTheirRange)
{
    fixtures::AddMechanism(projectId_, "Only");
    auto report = NewReport(TextItem("Field=MechName", {"Line=1"}) + QStringList{"end"});
    ASSERT_EQ(report->ReportPrint(), 0);
    reports::frmReportPreview *preview = report->PreviewWindow();
    ASSERT_NE(preview, nullptr);
    EXPECT_FALSE(preview->findChild<QPushButton *>("cmdNextPage")->isVisibleTo(preview)); // one page
    auto *vertical = preview->findChild<QScrollBar *>("vscrlPreview");
    // With no range to scroll, the checks below would pass without any key having worked.
    ASSERT_GT(vertical->maximum(), 0);
    EXPECT_EQ(vertical->value(), 0);
    KeyClick(preview, Qt::Key_Up);
    EXPECT_EQ(vertical->value(), 0);
    // More presses than the range needs, so the value must stop at the maximum.
    for (int i = 0; i < 20; ++i)
        KeyClick(preview, Qt::Key_Down);
    EXPECT_EQ(vertical->value(), vertical->maximum());
    // Page Up is not a scrolling key here: the bar stays at its maximum.
    KeyClick(preview, Qt::Key_PageUp);
    EXPECT_EQ(vertical->value(), vertical->maximum());
    preview->close();
    EXPECT_TRUE(PageFilesOnDisk().isEmpty());
}

TEST_F(ReportPreviewTest, PrinterToolPrintsTheSameReportAndClosesThePreview)
{
    fixtures::AddMechanism(projectId_, "Only");
    auto report = NewReport(TextItem("Field=MechName", {"Line=1"}) + QStringList{"end"});
    ASSERT_EQ(report->ReportPrint(), 0);
    reports::frmReportPreview *preview = report->PreviewWindow();
    ASSERT_NE(preview, nullptr);
    // Prints from the open preview. The fixture's factory supplies the surface, so the printout
    // can be checked in printed_.
    preview->picPrinterTool_Click();
    EXPECT_EQ(printed_.ended, 1);
    EXPECT_TRUE(printed_.Find("Only"));
    EXPECT_FALSE(preview->isVisible());
    EXPECT_TRUE(PageFilesOnDisk().isEmpty());
}

TEST_F(ReportPreviewTest, MinimumLineHeightStartsEverySlot)
{
    WriteTemplate(QStringList{"[~Margins]", "MinLineHeight=0.3", "[~Page Header]"} +
                  TextItem("Text=a", {"Line=0", "FontSize=10"}) + TextItem("Text=b", {"Line=2", "FontSize=10"}) +
                  kPreviewFooter);
    auto report = reports::Report::Create();
    report->setReportFile("test.rpt");
    report->setOutputDevice(1);
    ASSERT_EQ(report->ReportPrint(), 0);
    EXPECT_TRUE(report->MinLineHeightSet());
    // Slots that no text has used keep the minimum, from slot 1 to slot 66.
    EXPECT_DOUBLE_EQ(report->LineHeight(1), 0.3);
    EXPECT_DOUBLE_EQ(report->LineHeight(66), 0.3);
    // The minimum is a starting height, not a floor: the 10 pt text lowers slot 0 to 0.2, while
    // the unused slot 1 keeps 0.3, which gives 1.5.
    EXPECT_NEAR(printed_.Find("b")->y, 1.0 + 0.2 + 0.3, 1e-9); // slot 0 took its text's height
}

TEST_F(ReportPreviewTest, FailuresStopTheRunWithoutShowingAnything)
{
    WriteTemplate({"[~Page Header]", "Text=x", "Line=0", "EndText"});
    auto report = reports::Report::Create();
    report->setReportFile("test.rpt");
    // The answer is queued before the run because the message box appears during it.
    dialogs_.QueueAnswer(ui::Answer::OK);
    EXPECT_EQ(report->ReportPrint(), -1); // no margins: the template is named as damaged
    ASSERT_EQ(dialogs_.Shown().size(), 1u);
    EXPECT_TRUE(dialogs_.Shown()[0].text.contains("test.rpt is damaged")) << dialogs_.Shown()[0].text.toStdString();
    // Either no window at all or a hidden one will do.
    EXPECT_FALSE(report->PreviewWindow() && report->PreviewWindow()->isVisible());

    // Takes the place of the fixture's factory within this test. The lambda states its return type
    // because a body that only throws would otherwise be deduced as void.
    printing::ScopedPrinterSurfaceFactory noPrinter(
        []() -> std::unique_ptr<printing::PageSurface> { throw errors::AppError(482, "Printer error"); });
    dialogs_.QueueAnswer(ui::Answer::OK);
    // The factory throws inside this call, which reports the failure itself, so the second box is
    // there before any ReportPrint.
    report->setOutputDevice(1);
    ASSERT_EQ(dialogs_.Shown().size(), 2u);
    EXPECT_EQ(dialogs_.Shown()[1].text, "An error occurred in OutputDevice Let");
    // The device keeps the value it was given even though the printer could not be opened.
    EXPECT_EQ(report->OutputDevice(), 1);
}

} // namespace
