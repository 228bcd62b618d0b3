// Where the page walk puts what a template places by its Y (texts, rules, pictures) and the page footer while
// texts above continue on further lines and records break the page: a place below such a text moves down as far
// as the text continues and no further than to the footer, and the footer keeps its places on every page.
//
// The recording document's metrics are round: a 10 pt text is 0.2 in high and 0.1 in a character, so a text of
// two words of eight letters in a column an inch wide (too wide even at 6 pt) prints on two lines, one word each.
#include "platform/windows/ui/TestDialogs.h"
#include "database/Databases.h"
#include "reports/engine/DrawnBoxes.h"
#include "reports/engine/PDFReport.h"
#include "LayoutCheck.h"
#include "RecordingWriter.h"
#include "fixtures/ProgramFolder.h"
#include "fixtures/Rows.h"

#include <QFile>
#include <QImage>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using reporttest::DrawnText;
using reporttest::RecordingWriter;
using reporttest::TextItem;

// A text of `lines` words of eight letters: on that many lines in a column an inch wide.
QString Words(int lines, char first = 'a')
{
    QStringList words;
    for (int i = 0; i < lines; ++i)
        words << QString(8, QLatin1Char(static_cast<char>(first + i)));
    return words.join(QLatin1Char(' '));
}

// A text item in a column an inch wide at 10 pt, with its other attributes.
QStringList Column(const QString &text, const QStringList &attributes)
{
    return TextItem(QStringLiteral("Text=") + text, QStringList{"FontSize=10", "Width=1"} + attributes);
}

const QStringList kFoot = TextItem("Text=Foot", {"Y=10.5", "FontSize=10"});

class PageWalkPlaces : public ::testing::Test {
protected:
    // Prints a template of these sections into the recording document: over the project's mechanisms in the
    // order of their names where `overMechanisms`, else without records (the header and the footer alone).
    void Print(const QStringList &header, const QStringList &details, const QStringList &footer,
               bool overMechanisms = true)
    {
        QStringList lines;
        if (overMechanisms)
            lines << "[~Database]"
                  << "DATABASEFILENAME=mech.mdb"
                  << "SELECTSTRING=SELECT * FROM LeadScrews"
                  << "RECORDSORTORDER=MechName";
        lines << "[~Margins]"
              << "Left=1"
              << "Top=1"
              << "Bottom=1"
              << "[~Page Header]" << header << "[~Details]" << details << "[~Page Footer]" << footer;
        QFile file(folder_.File("test.rpt"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(lines.join("\r\n").toUtf8() + "\r\n");
        file.close();
        reports::PDFReport report;
        report.setReportFile("test.rpt");
        report.setCurrentPDF(writer_);
        ASSERT_EQ(report.ReportPrint(), 0);
    }

    // The mechanisms "<stem>01", "<stem>02" ... of the project, `more` written into each.
    void AddMechanisms(int count, const QString &stem, const QVariantMap &more = {})
    {
        for (int i = 1; i <= count; ++i)
            fixtures::AddMechanism(project_, stem + QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')),
                                   QStringLiteral("Leadscrew"), more);
    }

    // Every drawn text equal to `text`, in the order drawn.
    std::vector<DrawnText> All(const QString &text) const
    {
        std::vector<DrawnText> found;
        for (const DrawnText &drawn : writer_->texts)
            if (drawn.text == text)
                found.push_back(drawn);
        return found;
    }

    double Y(const QString &text) const
    {
        const DrawnText *drawn = writer_->Find(text);
        return drawn ? drawn->y : -1;
    }

    fixtures::ProgramFolder folder_{{.units = true}};
    ui::TestDialogs dialogs_;
    std::shared_ptr<RecordingWriter> writer_ = std::make_shared<RecordingWriter>();
    std::int32_t project_ = fixtures::AddProject("P");
};

// A text placed by its Y below texts that continue on further lines moves down as far as they continue: below
// each of them, one moved by another counted too, beside each other in one line once; one above them stays, and
// one that continues itself moves no further than its last line reaching the footer's top (10.5 in).
TEST_F(PageWalkPlaces, TextsPlacedByYMoveDownAsFarAsTheTextsAboveThemContinue)
{
    struct Case {
        const char *name;
        QStringList header;
        QString text; // placed by its Y
        double y;     // where it prints
    };
    const Case cases[] = {
        {"below a text of two lines", Column(Words(2), {"Y=2"}) + TextItem("Text=Placed", {"Y=3"}), "Placed", 3.2},
        {"above it", Column(Words(2), {"Y=2"}) + TextItem("Text=Placed", {"Y=1.5"}), "Placed", 1.5},
        {"below a text of three lines", Column(Words(3), {"Y=2"}) + TextItem("Text=Placed", {"Y=3"}), "Placed", 3.4},
        // The second text moves down to 4.2 and continues from 4.4: a text at 4.3, below its first line, follows.
        {"below two, the second moved by the first",
         Column(Words(2), {"Y=2"}) + Column(Words(2, 'p'), {"Y=4"}) + TextItem("Text=Placed", {"Y=4.3"}), "Placed",
         4.7},
        {"below two side by side in one line",
         Column(Words(2), {"Line=0"}) + Column(Words(2, 'p'), {"X=3"}) + TextItem("Text=Placed", {"Y=5"}), "Placed",
         5.2},
        {"continuing itself near the footer", Column(Words(2), {"Y=2"}) + Column(Words(2, 'p'), {"Y=10"}),
         QString(8, QLatin1Char('p')), 10.1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        writer_ = std::make_shared<RecordingWriter>();
        Print(c.header, {}, kFoot, false);
        EXPECT_NEAR(Y(c.text), c.y, 1e-9) << writer_->Texts().join(" | ").toStdString();
        EXPECT_NEAR(Y("Foot"), 10.5, 1e-9);
    }
}

// A picture placed by its Y moves down with the texts above it; so does a rule's place, and a rule that they push
// below the page (11 in) is left out. A rule is drawn under the text before it: its place only decides that.
TEST_F(PageWalkPlaces, PicturesAndRulesPlacedByYMoveDownWithTheTextsAboveThem)
{
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(folder_.File("logo.bmp"), "BMP"));
    // The rules' places are the section's top (1 in) and their Y: 10.75 and 10.9 in, moved 0.2 in.
    Print(Column(Words(2), {"Y=2"}) + QStringList{"Image=logo", "X=5", "Y=3", "Height=0.5", "EndImage",
                                                  "Graphic Line=", "Y=9.75", "Length=2", "EndGraphic",
                                                  "Graphic Line=", "Y=9.9", "Length=3", "EndGraphic"},
          {}, kFoot, false);
    ASSERT_EQ(writer_->images.size(), 1u);
    EXPECT_NEAR(writer_->images[0].y, 3 + 0.2 + 0.35, 1e-9);
    ASSERT_EQ(writer_->lines.size(), 1u);
    EXPECT_NEAR(writer_->lines[0].x2 - writer_->lines[0].x1, 2, 1e-9);
}

// The page header and footer never break the page, not even with a text in a line slot below the page's body:
// each prints where its slot is, once a page.
TEST_F(PageWalkPlaces, AHeaderOrFooterTextBelowThePagesBodyBreaksNoPage)
{
    const QStringList low = TextItem("Text=Low", {"Line=44", "FontSize=10"}); // 44 slots of 0.22 in: 9.68 in
    for (const bool inHeader : {true, false}) {
        SCOPED_TRACE(inHeader ? "header" : "footer");
        writer_ = std::make_shared<RecordingWriter>();
        Print(TextItem("Text=Title", {"Line=0", "FontSize=10"}) + (inHeader ? low : QStringList{}), {},
              kFoot + (inHeader ? QStringList{} : low), false);
        EXPECT_EQ(writer_->PageCount(), 1);
        EXPECT_EQ(All("Low").size(), 1u);
    }
}

// The records continue their names on three lines and a text beside them on two, with a row below: the record
// that breaks the page prints below the new page's header as it would have on the page before, its row below the
// name's last line, and the page header's text placed low on the page keeps its place on every page.
TEST_F(PageWalkPlaces, ARecordThatBreaksThePageKeepsItsPlacesOnTheNewPage)
{
    AddMechanisms(12, Words(2, 'm') + QLatin1Char(' '));
    reports::ScopedDrawnBoxes drawn;
    // The header's text placed low comes first: the details begin below the header's last text.
    Print(TextItem("Text=Overleaf", {"Y=10.2", "X=5", "FontSize=10"}) +
              TextItem("Text=Title", {"Line=0", "FontSize=10"}),
          TextItem("Field=MechName", {"Line=1", "FontSize=10", "Width=1"}) + Column(Words(2, 'p'), {"X=2"}) +
              TextItem("Text=row", {"Line=+1", "FontSize=10"}),
          kFoot);
    ASSERT_GE(writer_->PageCount(), 2);
    for (const QString &problem : reporttest::LayoutProblems(drawn.Boxes()))
        ADD_FAILURE() << problem.toStdString();
    for (const DrawnText &overleaf : All("Overleaf"))
        EXPECT_NEAR(overleaf.y, 10.2, 1e-9) << "page " << overleaf.page;
    EXPECT_EQ(All("Overleaf").size(), static_cast<std::size_t>(writer_->PageCount()));
    // Each record's row a slot below the third line of its name, its number.
    const std::vector<DrawnText> rows = All("row");
    ASSERT_EQ(rows.size(), 12u);
    for (int record = 1; record <= 12; ++record) {
        const DrawnText *number = writer_->Find(QStringLiteral("%1").arg(record, 2, 10, QLatin1Char('0')));
        ASSERT_NE(number, nullptr) << record;
        const DrawnText &row = rows[static_cast<std::size_t>(record - 1)];
        EXPECT_EQ(row.page, number->page) << record;
        EXPECT_NEAR(row.y, number->y + 0.2, 1e-9) << record;
    }
}

// One record whose text lies in a slot below the page's body goes to the next page with its record; a text of
// the record placed by its Y below it there moves down as far as the text continues.
TEST_F(PageWalkPlaces, ATextPlacedByYBelowTheTextThatBrokeThePageMovesDownWithIt)
{
    AddMechanisms(1, "Axis");
    Print(TextItem("Text=Title", {"Line=0", "FontSize=10"}),
          Column(Words(2), {"Line=44"}) + TextItem("Text=Placed", {"Y=2", "FontSize=10"}), kFoot);
    ASSERT_EQ(writer_->PageCount(), 2);
    const DrawnText *first = writer_->Find(QString(8, QLatin1Char('a')));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->page, 2);
    EXPECT_LT(first->y, 2); // below the header, above the text placed by Y
    const DrawnText *placed = writer_->Find("Placed");
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->page, 2);
    EXPECT_NEAR(placed->y, 2.2, 1e-9);
}

// The footer's rule, picture and text are where the footer puts them on every page, whatever the body above them
// continued on: the rule under the footer's first line (10.5 in less a text's height, and a tenth of it below), the
// picture 0.35 in below its Y.
TEST_F(PageWalkPlaces, TheFooterKeepsItsRulePictureAndTextOnEveryPage)
{
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(folder_.File("logo.bmp"), "BMP"));
    AddMechanisms(12, Words(3, 'm') + QLatin1Char(' '));
    Print(TextItem("Text=Title", {"Line=0", "FontSize=10"}),
          TextItem("Field=MechName", {"Line=1", "FontSize=10", "Width=1"}),
          QStringList{"Graphic Line=", "Y=9.9", "Length=6.5", "EndGraphic", "Image=logo", "X=6", "Y=9.85", "Height=0.3",
                      "EndImage"} +
              kFoot);
    const int pages = writer_->PageCount();
    ASSERT_GE(pages, 2);
    ASSERT_EQ(writer_->lines.size(), static_cast<std::size_t>(pages));
    ASSERT_EQ(writer_->images.size(), static_cast<std::size_t>(pages));
    ASSERT_EQ(All("Foot").size(), static_cast<std::size_t>(pages));
    for (int page = 1; page <= pages; ++page) {
        const auto i = static_cast<std::size_t>(page - 1);
        EXPECT_EQ(writer_->lines[i].page, page);
        EXPECT_NEAR(writer_->lines[i].y1, 10.5 - 0.2 + 0.22, 1e-9) << "page " << page;
        EXPECT_EQ(writer_->images[i].page, page);
        EXPECT_NEAR(writer_->images[i].y, 9.85 + 0.35, 1e-9) << "page " << page;
        EXPECT_NEAR(All("Foot")[i].y, 10.5, 1e-9) << "page " << page;
    }
}

// A footer note printed for some records (its condition) holds the body above it on the pages of those records
// only (the record a page begins with): the body of another page runs down to the footer's text. After the last
// record the footer has no record to test the note's condition on, which is told.
TEST_F(PageWalkPlaces, AFooterNotePrintedForSomeRecordsHoldsTheBodyAboveItOnTheirPagesOnly)
{
    AddMechanisms(25, "Flagged", {{"logLimitSW", -1}});
    AddMechanisms(40, "Plain", {{"logLimitSW", 0}});
    dialogs_.QueueAnswer(ui::Answer::OK);
    Print(TextItem("Text=Title", {"Line=0", "FontSize=10"}), TextItem("Field=MechName", {"Line=1", "FontSize=10"}),
          kFoot + TextItem("Text=Note", {"Y=9", "FontSize=10", "Condition=logLimitSW"}));
    ASSERT_EQ(dialogs_.Shown().size(), 1u);
    EXPECT_TRUE(dialogs_.Shown()[0].text.startsWith("An error occurred during TextPrint.\r\nstrText = Note"))
        << dialogs_.Shown()[0].text.toStdString();
    // Records of 0.4 in from 1.2 in: the first page holds 20 flagged ones, the second begins with the five others
    // and goes on with plain ones, the third begins with plain ones and runs below the note.
    ASSERT_GE(writer_->PageCount(), 3);
    std::vector<double> lowest(static_cast<std::size_t>(writer_->PageCount()) + 1, 0.0);
    for (const DrawnText &text : writer_->texts)
        if (text.text != "Title" && text.text != "Foot" && text.text != "Note")
            lowest[static_cast<std::size_t>(text.page)] = std::max(lowest[static_cast<std::size_t>(text.page)],
                                                                   text.y + 0.2);
    EXPECT_LE(lowest[1], 9 + 1e-9);
    EXPECT_LE(lowest[2], 9 + 1e-9);
    EXPECT_GT(lowest[3], 9 + 1e-9);
    EXPECT_LE(lowest[3], 10.5 + 1e-9);
    ASSERT_EQ(All("Note").size(), 1u);
    EXPECT_EQ(All("Note")[0].page, 1);
}

} // namespace
