// The frame every builder shares: named values, the open-file test, the document and the pictures.
#include "BuilderFixture.h"
#include "common/errors/AppError.h"
#include "common/state/AppState.h"
#include "reports/RecordingWriter.h"
#include "reports/builders/ReportDocument.h"
#include "reports/builders/ReportPictures.h"
#include "reports/builders/ReportSection.h"

#include <QFile>
#include <QImage>

using namespace reportbuilderstest;

TEST(ReportSection, NamedValuesAreFoundByExactNameInIndexOrder)
{
    reports::ReportSection section;
    section.Set(7, QStringLiteral("Total="), QStringLiteral("1=2"));
    section.Set(3, QStringLiteral("Name="), QStringLiteral("A"));
    section.Set(9, QStringLiteral("Name="), QStringLiteral("B"));
    section.Set(100, QStringLiteral("Last="), QStringLiteral("x"));
    section.Set(0, QStringLiteral("Empty="), QString());
    EXPECT_EQ(section.Value(QStringLiteral("Total=")), "1=2");
    EXPECT_EQ(section.Value(QStringLiteral("Name=")), "A") << "the lower index wins";
    EXPECT_EQ(section.Value(QStringLiteral("Last=")), "x") << "index 100 is stored and found";
    EXPECT_TRUE(section.Has(QStringLiteral("Empty=")));
    EXPECT_FALSE(section.Has(QStringLiteral("name=")));
    try {
        section.Set(101, QStringLiteral("Beyond="), QStringLiteral("x"));
        ADD_FAILURE() << "index 101 was taken";
    } catch (const AppError &e) {
        EXPECT_EQ(e.Number(), 9);
    }
}

class ReportFrame : public BuilderFixture {};

TEST_F(ReportFrame, AnEarlierDocumentIsDeletedAndNoneIsNoFailure)
{
    EXPECT_TRUE(reports::OutputFileRelease(QStringLiteral("MechResults.PDF"), QStringLiteral("MechResults.PDF")));
    QFile old(folder.File(QStringLiteral("MechResults.PDF")));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.close();
    EXPECT_TRUE(reports::OutputFileRelease(QStringLiteral("MechResults.PDF"), QStringLiteral("MechResults.PDF")));
    EXPECT_FALSE(old.exists());
    EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(ReportFrame, ADocumentHeldOpenIsToldAndRefused)
{
    reports::ScopedFileRemover refused([](const QString &) { return false; });
    dialogs.QueueAnswer(ui::Answer::OK);
    EXPECT_FALSE(reports::OutputFileRelease(QStringLiteral("Catalog_Specs.pdf"), QStringLiteral("Catalog_Specs.PDF")));
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    const ui::ShownBox &box = dialogs.Shown()[0];
    EXPECT_EQ(box.title, "Unable to run report");
    EXPECT_EQ(box.text, "A new report cannot be run until all open reports are closed.\r\n"
                        "Please close the Catalog_Specs.PDF file in your Acrobat Reader.");
    EXPECT_EQ(box.icon, ui::Icon::Information);
}

TEST_F(ReportFrame, ADocumentNotFinishedLeavesNoFileAndOpensNothing)
{
    {
        reports::PdfDocument document(QStringLiteral("MechResults.PDF"));
        ASSERT_TRUE(document.Begin());
        document.Print(reports::ReportSection(QStringLiteral("lsinput.rpt"), QStringLiteral("mech.mdb")));
    }
    EXPECT_FALSE(QFile::exists(folder.File(QStringLiteral("MechResults.PDF"))));
    EXPECT_TRUE(opened.Requests().empty());
}

TEST_F(ReportFrame, AFinishedDocumentIsWrittenAndOpened)
{
    reports::PdfDocument document(QStringLiteral("MechResults.PDF"));
    ASSERT_TRUE(document.Begin());
    reports::ReportSection section(QStringLiteral("lsinput.rpt"), QStringLiteral("mech.mdb"));
    section.criteria = QStringLiteral("MechID=") + QString::number(mechId);
    section.SetPrepared(0);
    document.Print(section);
    EXPECT_TRUE(document.Finish());
    QFile written(folder.File(QStringLiteral("MechResults.PDF")));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.read(5) == "%PDF-");
    ASSERT_EQ(opened.Requests().size(), 1);
    EXPECT_TRUE(opened.Requests()[0].endsWith(QStringLiteral("MechResults.PDF")));
}

TEST_F(ReportFrame, APictureThatShowsNothingIsWrittenAsASmallBlankBitmap)
{
    reports::PictureWrite(QImage(), reports::PicturePath(reports::AmpPicture));
    QFile picture(folder.File(reports::AmpPicture));
    ASSERT_TRUE(picture.open(QIODevice::ReadOnly));
    EXPECT_TRUE(picture.read(2) == "BM");
    const QImage read(folder.File(reports::AmpPicture));
    EXPECT_FALSE(read.isNull());
    reports::PictureDelete(reports::AmpPicture);
    reports::PictureDelete(reports::AmpPicture);   // a missing picture is no failure
    EXPECT_FALSE(PictureExists(reports::AmpPicture));
}
