// The engine's record source, value items and record conditions on the project and catalog databases,
// and whole documents written by the libharu writer.
#include "platform/dao/Recordset.h"
#include "platform/settings/Settings.h"
#include "platform/shell/Desktop.h"
#include "platform/windows/ui/TestDialogs.h"
#include "common/format/NumberFormat.h"
#include "common/texts/LanguageStrings.h"
#include "common/texts/RefusedWriteText.h"
#include "common/units/ValueConvert.h"
#include "common/windows/errors/ErrorReportCapture.h"
#include "common/windows/texts/ShowNotice.h"
#include "database/Databases.h"
#include "reports/engine/PDFReport.h"
#include "RecordingWriter.h"
#include "fixtures/ProgramFolder.h"
#include "fixtures/Rows.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using reporttest::RecordingWriter;
using reporttest::TextItem;

// The tests write small report templates into a program folder, add rows to the databases, print
// through reports::PDFReport and compare what came out. Most use a fixture whose report draws into
// a RecordingWriter, so texts, positions and pages can be checked without a PDF. The
// ReportDocuments tests stand apart: they take a report through PDFInitialize, ReportPrint,
// PDFClose and PDFDisplay, in part or in whole, and look at the file, the recorded open requests
// and the message boxes. A template is pieced together from line lists whose order matters, since
// each list carries on in the section where the one before it stopped.
const QStringList kMechanismSource{"[~Database]",
                                   "DATABASEFILENAME=mech.mdb",
                                   "SELECTSTRING=SELECT * FROM LeadScrews",
                                   "[~Margins]",
                                   "Left=1",
                                   "Top=1",
                                   "Bottom=1",
                                   "[~Page Header]"};
// Continues the page header that kMechanismSource leaves open, gives it its one text and then
// opens the details section. The details lines of a test must therefore follow directly, and
// kRecordsFooter after them.
const QStringList kHeaderEnd{"Text=Title", "Line=0", "FontSize=10", "EndText", "[~Details]"};
const QStringList kRecordsFooter{"[~Page Footer]", "Text=Foot", "Y=10.5", "FontSize=10", "EndText"};

// Holds what a printing test needs. The members are built before the constructor's body runs, so
// the program folder exists by the time the first project is added. They are destroyed in reverse
// order, which lets the settings scope end before its temporary folder is removed.
class ReportRecordsTest : public ::testing::Test {
protected:
    ReportRecordsTest()
    {
        settingsScope_ = std::make_unique<settings::ScopedSettingsFolder>(settingsDir_.path());
        projectId_ = fixtures::AddProject("P1");
    }

    // Writes the lines with CRLF endings, the last one included. The QFile is closed when the
    // method returns, so the content is on disk before a report opens it.
    void WriteFile(const QString &name, const QStringList &lines)
    {
        QFile file(folder_.File(name));
        // A failed assertion leaves this helper only, not the test that called it; the test is
        // marked failed but runs on.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(lines.join("\r\n").toUtf8() + "\r\n");
    }

    // A report over the project's mechanisms with these details lines.
    std::unique_ptr<reports::PDFReport> NewReport(const QStringList &details)
    {
        WriteFile("test.rpt", kMechanismSource + kHeaderEnd + details + kRecordsFooter);
        auto report = std::make_unique<reports::PDFReport>();
        report->setReportFile("test.rpt");
        // The report shares the fixture's writer, so what it drew can still be read from writer_
        // after printing.
        report->setCurrentPDF(writer_);
        return report;
    }

    // Returns what the records drew, in drawing order. The header and footer texts are removed on
    // every page, so a details item must not print "Title" or "Foot" itself or it would vanish
    // from the result.
    QStringList DetailTexts() const
    {
        QStringList texts = writer_->Texts();
        texts.removeAll("Title");
        texts.removeAll("Foot");
        return texts;
    }

    // Counts straight from the database with a new snapshot, independent of the report, so it
    // shows what a print run left in the table.
    int MechanismCount()
    {
        auto rs = Databases().dbMech->OpenRecordset("SELECT COUNT(*) AS n FROM LeadScrews",
                                                    dao::RecordsetType::Snapshot);
        return rs->Get("n").toInt();
    }

    fixtures::ProgramFolder folder_{{.units = true}};
    QTemporaryDir settingsDir_;
    std::unique_ptr<settings::ScopedSettingsFolder> settingsScope_;
    ui::TestDialogs dialogs_;
    std::shared_ptr<RecordingWriter> writer_ = std::make_shared<RecordingWriter>();
    std::int32_t projectId_ = 0;
};

TEST_F(ReportRecordsTest, DetailsPrintOncePerSelectedRecordInOrder)
{
    // Beta is added before Alpha, so the expected order can come from the sort order alone, and
    // the mechanism of the second project shows that the criteria filter.
    fixtures::AddMechanism(projectId_, "Beta");
    const std::int32_t alpha = fixtures::AddMechanism(projectId_, "Alpha");
    fixtures::AddMechanism(fixtures::AddProject("P2"), "Other");
    auto report = NewReport(TextItem("Field=MechName", {"Line=1", "FontSize=10"}));
    report->setRecordSelectionCriteria("ProjectID = ?");
    // The values fill the question marks of the criteria in order. They are bound, not pasted in:
    // the select string checked below still has its question mark after printing.
    report->setRecordSelectionParameters({projectId_});
    report->setRecordSortOrder("MechName");
    ASSERT_EQ(report->ReportPrint(), 0);
    EXPECT_EQ(DetailTexts(), (QStringList{"Alpha", "Beta"}));
    EXPECT_EQ(report->SelectString(), "SELECT * FROM LeadScrews WHERE ProjectID = ? ORDER BY MechName");
    // Each record starts one text height below where the one before left off.
    EXPECT_NEAR(writer_->Find("Alpha")->y, 1.2, 1e-9);
    // The top margin of 1 plus slot 1 of 0.2 gives Alpha's 1.2. Beta's record starts at 1.2 + 0.2
    // = 1.4, and its own Line=1 adds another 0.2, which makes 1.6. A record of one line thus takes
    // 0.4.
    EXPECT_NEAR(writer_->Find("Beta")->y, 1.6, 1e-9);
    (void)alpha;
}

TEST_F(ReportRecordsTest, CriteriaCannotChangeTheDatabase)
{
    fixtures::AddMechanism(projectId_, "Kept");
    std::vector<error_dialog::ReportedError> reports;
    // Has to be in place before printing, because the report of the error comes up while
    // ReportPrint is still running.
    error_dialog::ExpectErrorReport(dialogs_, reports);
    auto report = NewReport(TextItem("Field=MechName", {"Line=1"}));
    report->setRecordSelectionCriteria("1=1; DELETE FROM LeadScrews");
    // A second statement behind the criteria makes the whole print run fail: -1 comes back, one
    // error naming ReportPrint is reported, and the mechanism is still there.
    EXPECT_EQ(report->ReportPrint(), -1);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].proc, "ReportPrint");
    EXPECT_EQ(MechanismCount(), 1);
}

TEST_F(ReportRecordsTest, RecordsBreakPagesWithFooterAndHeaderBetween)
{
    // The numbers are padded to two digits so that sorting by text equals sorting by number;
    // without the zero, M10 would come before M2.
    for (int i = 1; i <= 30; ++i)
        fixtures::AddMechanism(projectId_, QString("M%1").arg(i, 2, 10, QChar('0')));
    auto report = NewReport(TextItem("Field=MechName", {"Line=1", "FontSize=10"}));
    report->setRecordSortOrder("MechName");
    ASSERT_EQ(report->ReportPrint(), 0);
    // The first page takes 23 records and the second the other 7. Header and footer are drawn once
    // on each page, hence two of both.
    EXPECT_EQ(writer_->PageCount(), 2);
    EXPECT_EQ(writer_->Texts().count("Foot"), 2);
    EXPECT_EQ(writer_->Texts().count("Title"), 2);
    // 1.2 + 0.4 x 22 = 10.0 still fits above the bottom margin; the 24th record goes below the new header.
    EXPECT_EQ(writer_->Find("M23")->page, 1);
    EXPECT_NEAR(writer_->Find("M23")->y, 10.0, 1e-6);
    EXPECT_EQ(writer_->Find("M24")->page, 2);
    EXPECT_NEAR(writer_->Find("M24")->y, 1.2, 1e-6);
    EXPECT_EQ(writer_->Find("M30")->page, 2);
}

// A name too wide for its column even at 6 pt continues on further lines (40 capitals: four lines of ten at
// 10 pt in an inch); the next record starts below its last line, so no row prints over the name above it, and
// the footer keeps its place: the records break to a new page before one would reach it.
TEST_F(ReportRecordsTest, ARecordStartsBelowTheLinesItsNameContinuedOnAndTheFooterStays)
{
    // 38 capitals and a two-digit number make 40 characters. The number keeps the names distinct
    // and in order when they are sorted as text.
    for (int i = 1; i <= 12; ++i)
        fixtures::AddMechanism(projectId_, QString(38, QLatin1Char('W')) + QString("%1").arg(i, 2, 10, QChar('0')));
    // The second item has no Line of its own, so it prints on the slot where the name began. Its y
    // marks the first line of each record, however many lines the name goes on for.
    auto report = NewReport(TextItem("Field=MechName", {"Line=1", "FontSize=10", "Width=1"}) +
                            TextItem("Text=figure", {"FontSize=10", "X=2"}));
    report->setRecordSortOrder("MechName");
    ASSERT_EQ(report->ReportPrint(), 0);
    EXPECT_EQ(writer_->Texts().count("figure"), 12);
    // Three of a name's four lines are ten plain capitals; the fourth is eight capitals and the
    // number and doesn't match. 12 records x 3 lines = 36.
    EXPECT_EQ(writer_->Texts().count(QString(10, QLatin1Char('W'))), 36);
    // Each record a slot and four lines of 0.2 in below the one before; nine records to a page.
    double previous = 0;
    // Walks the texts in the order they were drawn, so neighbouring figures belong to neighbouring
    // records.
    for (const auto &text : writer_->texts) {
        if (text.text == "Foot") {
            EXPECT_NEAR(text.y, 10.5, 1e-9);
        } else if (text.text == "figure") {
            // Leaves out the first figure, which has none before it, and the first one on a new
            // page, where y jumps back towards the top and the difference means nothing.
            if (previous > 0 && text.y > previous) {
                EXPECT_NEAR(text.y - previous, 1.0, 1e-9);
            }
            previous = text.y;
            // The first page's figures stand at 1.2, 2.2 and so on to 9.2, and 9.2 + 0.8 = 10.0
            // stays above the footer. A tenth record at 10.2 would reach 11.0, so it has to go to
            // the next page.
            EXPECT_LE(text.y + 4 * 0.2, 10.5 + 1e-9) << "its name's last line above the footer";
        }
    }
    EXPECT_EQ(writer_->PageCount(), 2);
}

TEST_F(ReportRecordsTest, ValueItemsResolveNamedValuesFieldsAndParts)
{
    const qint64 reducer = fixtures::AddRow(*Databases().dbMech, "Reducer1",
                                            {{"sngEffGr", 0.9}, {"strDopUnits", fixtures::UnitCode("mm")}});
    // A second reducer that the mechanism doesn't link to. Its 0.5 would turn up in the output if
    // the report read the table's current row instead of following Reducer1ID.
    const qint64 other = fixtures::AddRow(*Databases().dbMech, "Reducer1", {{"sngEffGr", 0.5}});
    fixtures::AddSystem(77, "Servo 77", 1);
    fixtures::AddMechanism(projectId_, "M1", "Leadscrew",
                           {{"Reducer1ID", reducer},
                            {"sngLead", 2.5},
                            {"SelectedSystem", 77},
                            {"strLeadUnits", fixtures::UnitCode("mm")}});
    // Puts the shared table on the unlinked row before printing; the last check of the test
    // expects to find it there again.
    Databases().tblReducer1->Seek("=", {other});
    // Ten items give nine texts, because the unknown named value prints nothing at all. An
    // equation multiplies a named value by a field or by another named value: 3 x 2.5 = 7.5, while
    // "abc" counts as 0. A part the mechanism has no link to gives an empty text, and unit codes
    // print as the unit's name.
    auto report = NewReport(
        TextItem("Variable=Name", {"Line=1"}) + TextItem("Variable=Nobody", {"Line=+5"}) +
        TextItem("Equation=Qty*sngLead", {"Line=+1"}) + TextItem("Equation=Qty*Price", {"Line=+1"}) +
        TextItem("Field=Reducer1.sngEffGr", {"Line=+1"}) + TextItem("Field=Reducer1.strDopUnits", {"Line=+1"}) +
        TextItem("Field=Reducer2.sngEffGr", {"Line=+1"}) + TextItem("Field=strLeadUnits", {"Line=+1"}) +
        TextItem("Special=LinkedSystem", {"Line=+1"}) + TextItem("Special=Hello", {"Line=+1"}) + QStringList{"end"});
    report->setFormulas(3, "Name=A");
    // The same name at a later index doesn't replace the earlier one: the report prints A. The
    // indexes may also have gaps, as 0 to 2 and 4 to 6 are never set here.
    report->setFormulas(7, "Name=B");
    report->setFormulas(8, "Qty=3");
    report->setFormulas(9, "Price=abc");
    ASSERT_EQ(report->ReportPrint(), 0);
    EXPECT_EQ(DetailTexts(), (QStringList{"A", "7.5", "0", "0.9", "mm", "", "mm", "Servo 77", "Hello"}));
    // Line=1 and eight steps of +1 make 9. Had the Line=+5 of the missing value counted, the slot
    // would be 14.
    EXPECT_EQ(report->LineSlot(), 9); // the missing named value moved nothing
    EXPECT_EQ(Databases().tblReducer1->Get("lngReducerID").toLongLong(), other); // left where it was
}

// A number field laid out by its Format or Digits prints the number its text, the general form of seven significant
// digits, shows: a single of 1.2349999 shows 1.235, which rounds to 1.24, where its own digits would round to 1.23.
// A whole number is laid out as itself, a text field that reads as a number as that number.
TEST_F(ReportRecordsTest, NumberFieldsAreLaidOutAsTheNumbersTheirTextsShow)
{
    // The name is a number written as text, so that the last item can show how a text field is
    // laid out by a number format.
    fixtures::AddMechanism(projectId_, "2.5", "Leadscrew", {{"sngLead", 1.2349999}, {"sngTravel", 123456789.0}});
    auto report = NewReport(
        TextItem("Field=sngLead", {"Line=1", "Format=#0.00"}) + TextItem("Field=sngLead", {"Line=+1", "Digits=3"}) +
        TextItem("Field=sngLead", {"Line=+1"}) + TextItem("Field=sngTravel", {"Line=+1", "Format=0.0##E+00"}) +
        TextItem("Field=ProjectID", {"Line=+1", "Format=#0.00"}) +
        TextItem("Field=MechName", {"Line=+1", "Format=#0.00"}) + QStringList{"end"});
    ASSERT_EQ(report->ReportPrint(), 0);
    // 123456789 shows as 1.234568E+08 in seven digits, and the format with three decimals makes
    // that 1.235E+08. The project number, being whole, just gains its two decimals, and the name
    // "2.5" becomes 2.50.
    EXPECT_EQ(DetailTexts(),
              (QStringList{"1.24", "1.24", "1.235", "1.235E+08", QString::number(projectId_) + ".00", "2.50"}));
}

TEST_F(ReportRecordsTest, EmptyLinksAndMissingRowsPrintEmptyTexts)
{
    // Three ways of having nothing to show: a reducer link to a row that doesn't exist, a coupling
    // link that is never set, and -1 for the selected system.
    fixtures::AddMechanism(projectId_, "M1", "Leadscrew", {{"Reducer1ID", 999}, {"SelectedSystem", -1}});
    auto report = NewReport(TextItem("Field=Reducer1.sngEffGr", {"Line=1"}) +
                            TextItem("Field=Coupling1.sngJ", {"Line=+1"}) +
                            TextItem("Special=LinkedSystem", {"Line=+1"}) + QStringList{"end"});
    ASSERT_EQ(report->ReportPrint(), 0);
    // An empty text is still drawn for each item, unlike for an unknown named value, which draws
    // nothing. None of the three cases brings up a message box.
    EXPECT_EQ(DetailTexts(), (QStringList{"", "", ""}));
}

TEST_F(ReportRecordsTest, ValueErrorsAreShownAndSkipTheRestOfTheRecord)
{
    fixtures::AddMechanism(projectId_, "M1");
    // One answer for one box. The error ends the record, so the unknown field further down is
    // never reached and can't bring up a second one.
    dialogs_.QueueAnswer(ui::Answer::OK);
    auto report = NewReport(TextItem("Text=shown", {"Line=1"}) + TextItem("Equation=NoStar", {"Line=+1"}) +
                            TextItem("Text=skipped", {"Line=+1"}) + TextItem("Field=NoSuchField", {"Line=+1"}) +
                            QStringList{"end"});
    report->setFormulas(0, "x=1");
    // A value error costs the rest of its record but not the report, so printing still returns 0.
    // Criteria that can't be run make it return -1 instead.
    ASSERT_EQ(report->ReportPrint(), 0);
    EXPECT_EQ(DetailTexts(), QStringList{"shown"});
    ASSERT_EQ(dialogs_.Shown().size(), 1u);
    EXPECT_TRUE(dialogs_.Shown()[0].text.startsWith("Error printing NoStar\r\n13 "));
    EXPECT_EQ(dialogs_.Shown()[0].title, "Error");
}

TEST_F(ReportRecordsTest, ConditionsChooseWhatPrintsPerRecord)
{
    fixtures::AddMechanism(projectId_, "Screw", "Leadscrew", {{"SelectedSystem", 5}, {"logResultsCalculated", true}});
    fixtures::AddMechanism(projectId_, "Motor", "Linear");
    fixtures::AddMechanism(projectId_, "Blank");
    // Null has to be written afterwards, since a mechanism added without a type isn't relied on to
    // hold Null. It tests the comparisons: with no type, neither = nor <> holds, so "notlinear"
    // stays away for this record.
    Databases().dbMech->Execute("UPDATE LeadScrews SET MechType = NULL WHERE MechName = ?", {"Blank"});
    // The value RESOURCE#3046 has to match the type Leadscrew, so it is looked up as a program
    // text and not compared as written. A condition that is just a field name holds when the field
    // is true.
    auto report = NewReport(
        TextItem("Field=MechName", {"Line=1"}) +
        TextItem("Text=selected", {"Line=+1", "Condition=NOTNULL SelectedSystem"}) +
        TextItem("Text=unselected", {"Line=+1", "Condition=ISNULL SelectedSystem"}) +
        TextItem("Text=screw", {"Line=+1", "Condition=MechType=RESOURCE#3046"}) +
        TextItem("Text=notlinear", {"Line=+1", "Condition=MechType<>Linear"}) +
        TextItem("Text=calculated", {"Line=+1", "Condition=logResultsCalculated"}) +
        // The comparison hides it on the screw; NOTNULL after it must not show it again.
        TextItem("Text=linearselected", {"Line=+1", "Condition=MechType=Linear", "Condition=NOTNULL SelectedSystem"}) +
        QStringList{"end"});
    report->setRecordSortOrder("MechID");
    ASSERT_EQ(report->ReportPrint(), 0);
    // The item with two conditions prints for no record: Screw has a system but isn't linear,
    // Motor is linear but has no system, and Blank has neither. Both conditions must hold for an
    // item to print.
    EXPECT_EQ(DetailTexts(), (QStringList{"Screw", "selected", "screw", "notlinear", "calculated", "Motor",
                                          "unselected", "Blank", "unselected"}));
}

TEST_F(ReportRecordsTest, ClearedPrintFlagKeepsTheSlotButDrawsNothing)
{
    fixtures::AddMechanism(projectId_, "M1");
    // The hidden item states its condition before its Line=+1. With "a" on slot 1 the step is then
    // passed over, and "b" lands on slot 2 where it would otherwise be on 3.
    auto report = NewReport(TextItem("Text=a", {"Line=1", "FontSize=10"}) +
                            TextItem("Text=hidden", {"Condition=NOTNULL SelectedSystem", "Line=+1"}) +
                            TextItem("Text=b", {"Line=+1", "FontSize=10"}) + QStringList{"end"});
    ASSERT_EQ(report->ReportPrint(), 0);
    EXPECT_EQ(DetailTexts(), (QStringList{"a", "b"}));
    EXPECT_EQ(report->LineSlot(), 2); // the hidden item did not advance the slot
}

TEST_F(ReportRecordsTest, ProfileTorqueInTheUsersDisplayUnit)
{
    settings::SaveSetting("Default Units 440", "Torque", fixtures::UnitCode("oz-in"));
    const std::int32_t mech = fixtures::AddMechanism(projectId_, "M1");
    // The select string reads nothing but ProfilePoints, so the mechanism the points belong to is
    // made the current row of the shared table first.
    Databases().tblLeadScrews->Seek("=", {mech});
    fixtures::AddRow(*Databases().dbMech, "ProfilePoints",
                     {{"ProfileID", mech}, {"sngTqRequired", 2.0}, {"strTqRequiredUnits", fixtures::UnitCode("N-m")}});
    // The unit is asked for both before and after the value. Before it there is no unit to print
    // yet; after it, the unit is the one the value was converted to. A template must therefore
    // place the value item first.
    WriteFile("torque.rpt", QStringList{"[~Database]", "DATABASEFILENAME=mech.mdb",
                                        "SELECTSTRING=SELECT * FROM ProfilePoints", "[~Margins]", "[~Page Header]"} +
                                kHeaderEnd + TextItem("ProfileTorqueUnits=", {"Line=1"}) +
                                TextItem("ProfileTorqueValue=", {"Line=+1"}) +
                                TextItem("ProfileTorqueUnits=", {"Line=+1"}) + QStringList{"end"} + kRecordsFooter);
    reports::PDFReport report;
    report.setReportFile("torque.rpt");
    report.setCurrentPDF(writer_);
    ASSERT_EQ(report.ReportPrint(), 0);
    const QString converted = format::General(units::ValueConvert(2.0f, "N-m", "oz-in"));
    // The expected figure comes from the same conversion the program uses, so this line makes sure
    // that a conversion took place: a torque printed unconverted would read 2.
    EXPECT_NE(converted, "2");
    EXPECT_EQ(DetailTexts(), (QStringList{"", converted, fixtures::UnitCode("oz-in")}));
}

// A point no system evaluated (its torque unit blank or Null) prints neither a figure nor a unit.
TEST_F(ReportRecordsTest, AProfileTorqueNeverComputedPrintsNothing)
{
    const std::int32_t mech = fixtures::AddMechanism(projectId_, "M1");
    Databases().tblLeadScrews->Seek("=", {mech});
    // Two points, one with the code of the blank unit and one with Null. Each draws two empty
    // texts, which makes the four expected below; the stored 0 must not appear as a figure.
    for (const QVariant &unit : {QVariant(fixtures::UnitCode("")), QVariant()})
        fixtures::AddRow(*Databases().dbMech, "ProfilePoints",
                         {{"ProfileID", mech}, {"sngTqRequired", 0.0}, {"strTqRequiredUnits", unit}});
    WriteFile("torque.rpt", QStringList{"[~Database]", "DATABASEFILENAME=mech.mdb",
                                        "SELECTSTRING=SELECT * FROM ProfilePoints", "[~Margins]", "[~Page Header]"} +
                                kHeaderEnd + TextItem("ProfileTorqueValue=", {"Line=1"}) +
                                TextItem("ProfileTorqueUnits=", {"Line=+1"}) + QStringList{"end"} + kRecordsFooter);
    reports::PDFReport report;
    report.setReportFile("torque.rpt");
    report.setCurrentPDF(writer_);
    ASSERT_EQ(report.ReportPrint(), 0);
    EXPECT_EQ(DetailTexts(), (QStringList{"", "", "", ""}));
}

TEST(ReportDocuments, TwoTemplatesShareOneDocumentThatOpensInTheViewer)
{
    fixtures::ProgramFolder folder;
    ui::TestDialogs dialogs;
    desktop::ScopedOpenRecorder opened;
    // These templates have no database section, so each prints a single page made of its header
    // and footer, without any records.
    for (const char *name : {"one.rpt", "two.rpt"}) {
        QFile file(folder.File(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QString("[~Margins]\r\n[~Page Header]\r\nText=%1\r\nLine=0\r\nEndText\r\n[~Page Footer]\r\n"
                           "Text=Foot\r\nY=10.5\r\nEndText\r\n")
                       .arg(name)
                       .toUtf8());
    }
    reports::PDFReport first;
    first.setReportFile("one.rpt");
    first.setOutputFilename("Shared.pdf");
    // Only the first report creates a document. The second is handed that document through
    // setCurrentPDF and adds its page to it, so it needs neither an output name nor a
    // PDFInitialize of its own.
    ASSERT_TRUE(first.PDFInitialize(folder.File(first.OutputFilename()), texts::ShowNotice));
    EXPECT_EQ(first.ReportPrint(), 0);
    reports::PDFReport second;
    second.setReportFile("two.rpt");
    second.setCurrentPDF(first.CurrentPDF());
    EXPECT_EQ(second.ReportPrint(), 0);
    EXPECT_EQ(first.CurrentPDF()->PageCount(), 2);
    // The file is read further down, so the document has to be closed first, and closing has to
    // wait until both reports have printed.
    ASSERT_TRUE(first.PDFClose(texts::ShowNotice));
    ASSERT_TRUE(first.PDFDisplay(texts::ShowNotice));

    QFile written(folder.File("Shared.pdf"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF-1."));
    // The page tree of a PDF states its number of pages as /Count, so the bytes on disk confirm
    // both pages without a PDF reader.
    EXPECT_TRUE(bytes.contains("/Count 2"));
    // The recorder takes the request to open the file, so the test can check the path that would
    // have been opened.
    ASSERT_EQ(opened.Requests().size(), 1);
    EXPECT_TRUE(opened.Requests()[0].endsWith("/Shared.pdf")) << opened.Requests()[0].toStdString();
}

// Neither a document whose folder is missing nor one that no program opens is a fault of the program: each is
// one plain message that names the file.
TEST(ReportDocuments, ADocumentThatCannotBeWrittenOrShownIsOnePlainMessage)
{
    fixtures::ProgramFolder folder;
    ui::TestDialogs dialogs;
    desktop::ScopedOpenRecorder opened;
    // Makes each request to open a file fail, which the second half needs. The first half doesn't
    // get that far, as its document can't even be begun.
    opened.SetResult(false);
    reports::PDFReport report;
    report.setOutputFilename("Missing.pdf");
    dialogs.QueueAnswer(ui::Answer::OK);
    EXPECT_FALSE(report.PDFInitialize(folder.File("no such folder/Missing.pdf"), texts::ShowNotice));
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_EQ(
        dialogs.Shown()[0].text,
        texts::RefusedWriteText(3911, {QDir::toNativeSeparators(folder.File("no such folder/Missing.pdf"))},
                                {errors::RefusalCause::FolderMissing, folder.File("no such folder/Missing.pdf")}));

    // A written document that no program on the machine opens: a plain message with its place.
    QFile written(folder.File("Written.pdf"));
    // A few bytes written by hand are enough. PDFDisplay finds the file by its output name in the
    // program folder, with no PDFInitialize or printing before it on that report.
    ASSERT_TRUE(written.open(QIODevice::WriteOnly));
    written.write("%PDF-1.3\n");
    written.close();
    reports::PDFReport shown;
    shown.setOutputFilename("Written.pdf");
    dialogs.QueueAnswer(ui::Answer::OK);
    EXPECT_FALSE(shown.PDFDisplay(texts::ShowNotice));
    // The list keeps the box of the first half, so the count is 2 and the newest box is the last
    // one.
    ASSERT_EQ(dialogs.Shown().size(), 2u);
    const ui::ShownBox &box = dialogs.Shown().back();
    EXPECT_EQ(box.kind, ui::BoxKind::Message);
    EXPECT_EQ(box.icon, ui::Icon::Information);
    EXPECT_EQ(box.title, "No PDF viewer found");
    EXPECT_TRUE(box.text.endsWith(QDir::toNativeSeparators(folder.File("Written.pdf")))) << box.text.toStdString();
}

// A template that prints the name of each mechanism of the program folder's projects file, one per line.
void MechanismNamesTemplate(const fixtures::ProgramFolder &folder)
{
    QFile file(folder.File("names.rpt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write((kMechanismSource + kHeaderEnd + TextItem("Field=MechName", {"Line=1"}) + kRecordsFooter)
                   .join("\r\n")
                   .toUtf8() +
               "\r\n");
}

// Names with characters no installed font has: the document prints them as a mark, and the user is told once,
// as it opens, which characters those are; a document whose names all print tells nothing.
TEST(ReportDocuments, CharactersNoFontHasAreToldOnceAsTheDocumentOpens)
{
    fixtures::ProgramFolder folder{{.units = true}};
    ui::TestDialogs dialogs;
    desktop::ScopedOpenRecorder opened;
    MechanismNamesTemplate(folder);
    const std::int32_t project = fixtures::AddProject("P1");
    // The first name is Polish and Greek and prints in full. The other two hold three different
    // characters without a glyph, one of them in both names and one outside the 16-bit range.
    for (const char *name : {"\u0141\u00f3d\u017a \u03bc\u03c9", "\u4e2d\u6587 axis", "axis \u4e2d \U0001F600"})
        fixtures::AddMechanism(project, QString::fromUtf8(name));
    for (const bool withMissing : {false, true}) {
        SCOPED_TRACE(withMissing);
        reports::PDFReport report;
        report.setReportFile("names.rpt");
        // The filter leaves just the printable name for the first pass; an empty criteria text
        // selects every mechanism for the second. Both passes write the same file name.
        report.setRecordSelectionCriteria(withMissing ? QString() : QStringLiteral("MechName NOT LIKE '%axis%'"));
        report.setOutputFilename("Names.pdf");
        ASSERT_TRUE(report.PDFInitialize(folder.File(report.OutputFilename()), texts::ShowNotice));
        ASSERT_EQ(report.ReportPrint(), 0);
        ASSERT_TRUE(report.PDFClose(texts::ShowNotice));
        std::vector<texts::Notice> told;
        // Notices go into a list instead of a box. The result is true with or without one: a
        // missing character is told to the user but doesn't keep the document from opening.
        EXPECT_TRUE(report.PDFDisplay([&told](const texts::Notice &notice) { told.push_back(notice); }));
        if (!withMissing) {
            EXPECT_TRUE(told.empty());
            continue;
        }
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told[0].number, 3816);
        EXPECT_EQ(told[0].title, texts::LoadLanguageString(3817));
        // The character that occurs in both names is listed once, and the characters stand in the
        // order they were met. The emoji is given as one code point, U+1F600, not as its two
        // UTF-16 halves.
        EXPECT_EQ(told[0].text, texts::LoadLanguageString(3816).arg(
                                    QString::fromUtf8("\u4e2d (U+4E2D), \u6587 (U+6587), \U0001F600 (U+1F600)")));
    }
    EXPECT_EQ(opened.Requests().size(), 2);
}

// A machine without the report fonts: one plain message that says what to install and names the file looked
// for, no error report, no document.
TEST(ReportDocuments, AMachineWithoutTheReportFontsIsOnePlainMessage)
{
    fixtures::ProgramFolder folder;
    ui::TestDialogs dialogs; // an error report would be a box the test did not expect
    QTemporaryDir noFonts;
    const QByteArray dataFolders = qgetenv("XDG_DATA_DIRS");
    // The fonts are looked for below the folders in this variable, so pointing it at an empty
    // folder makes them missing for this process.
    qputenv("XDG_DATA_DIRS", noFonts.path().toLocal8Bit());
    reports::PDFReport report;
    report.setOutputFilename("Report.pdf");
    dialogs.QueueAnswer(ui::Answer::OK);
    const bool begun = report.PDFInitialize(folder.File(report.OutputFilename()), texts::ShowNotice);
    // Put back before the first check, because a failed ASSERT would leave the test at once and
    // later tests in the same process would find no fonts.
    qputenv("XDG_DATA_DIRS", dataFolders);
    EXPECT_FALSE(begun);
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    const ui::ShownBox &box = dialogs.Shown()[0];
    EXPECT_EQ(box.kind, ui::BoxKind::Message);
    EXPECT_TRUE(box.text.startsWith(texts::LoadLanguageString(3815))) << box.text.toStdString();
    EXPECT_TRUE(box.text.contains("LiberationSans-Regular.ttf")) << box.text.toStdString();
    EXPECT_FALSE(QFile::exists(folder.File("Report.pdf")));
}

} // namespace
