// The frame every builder shares: named values, the open-file test, the document and the pictures.
#include "foundation/errors/AppError.h"
#include "foundation/state/AppState.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "reports/RecordingWriter.h"
#include "reports/builders/ReportDocument.h"
#include "reports/builders/ReportPictures.h"
#include "reports/builders/ReportSection.h"
#include "reports/engine/HeldPictures.h"
#include "reports/engine/OutputFile.h"
#include "reports/engine/RecordSource.h"
#include "BuilderFixture.h"
#include "FakeReportWindows.h"
#include "fixtures/DiskLimit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QScopeGuard>

#include <unistd.h>

using namespace reportbuilderstest;

// Exercises what a report is built on, checking results through a scratch folder, scripted message
// boxes and a record of the files asked to be opened. A section carries indexed name and value
// pairs. A document goes from a test that its output file can be replaced, through Begin and
// Print, to Finish, which puts the file in place and asks for it to be opened. Alongside that,
// record sources share one connection while a sharing scope is alive, and pictures can be held in
// memory instead of being written as bitmaps. The language setting is global state, so a test that
// changes it has to put it back.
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
    } catch (const errors::AppError &e) {
        EXPECT_EQ(e.Number(), 9);
    }
}

// The windows object is handed to the release check and to each document. The message boxes and
// open requests that result are read back through the fixture's dialogs and opened members.
class ReportFrame : public BuilderFixture {
protected:
    FakeReportWindows windows;
};

TEST_F(ReportFrame, AnEarlierDocumentStaysUntilTheNewOneIsComplete)
{
    // With no file of that name in the folder yet, the release check succeeds and shows no box.
    EXPECT_TRUE(
        reports::OutputFileRelease(windows, QStringLiteral("MechResults.PDF"), QStringLiteral("MechResults.PDF")));
    QFile old(folder.File(QStringLiteral("MechResults.PDF")));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("earlier");
    old.close();
    // The second call meets a real, closed file. It must answer true without deleting or
    // truncating it, which the read of "earlier" just below confirms.
    EXPECT_TRUE(
        reports::OutputFileRelease(windows, QStringLiteral("MechResults.PDF"), QStringLiteral("MechResults.PDF")));
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "earlier");
    old.close();
    EXPECT_TRUE(dialogs.Shown().empty());

    // Begin, Print and Finish run in that order. The old file is read between Print and Finish,
    // because replacing it any sooner would lose the earlier report if the new one failed.
    reports::PdfDocument document(windows, QStringLiteral("MechResults.PDF"));
    ASSERT_TRUE(document.Begin());
    reports::ReportSection section(QStringLiteral("lsinput.rpt"), QStringLiteral("mech.mdb"));
    section.criteria = QStringLiteral("MechID=") + QString::number(mechId);
    document.Print(section);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "earlier") << "not replaced before the document is complete";
    old.close();
    EXPECT_TRUE(document.Finish());
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_TRUE(old.read(5) == "%PDF-");
    // Hidden files are listed too, so a leftover working file whose name contains MechResults
    // would show up even if it began with a dot.
    EXPECT_EQ(QDir(folder.File(QString())).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("MechResults")),
              QStringList({QStringLiteral("MechResults.PDF")}))
        << "nothing left beside it";
}

// A name that cannot take a document is told as what it is, never as a document held open in a viewer, and
// nothing is written.
TEST_F(ReportFrame, ANameThatIsAFolderOrInAFolderThatCannotBeWrittenIsToldAsSuch)
{
    // A folder takes the document's name, so the first case fails on the name itself, while the
    // second fails because the parent folder is missing.
    ASSERT_TRUE(QDir(folder.File(QString())).mkdir(QStringLiteral("MechResults.PDF")));
    struct Case {
        QString name;
        QString says;
    };
    const Case cases[] = {
        {QStringLiteral("MechResults.PDF"), QStringLiteral("a folder has that name")},
        {QStringLiteral("no such folder/MechResults.PDF"), QStringLiteral("its folder does not exist")},
    };
    for (const Case &c : cases) {
        // The answer is queued before the call because the refusal shows its box inside
        // OutputFileRelease.
        dialogs.QueueAnswer(ui::Answer::OK);
        EXPECT_FALSE(reports::OutputFileRelease(windows, c.name, QStringLiteral("MechResults.PDF")));
        ASSERT_FALSE(dialogs.Shown().empty());
        const ui::ShownBox &box = dialogs.Shown().back();
        EXPECT_TRUE(box.text.contains(c.says)) << box.text.toStdString();
        EXPECT_TRUE(box.text.contains(QDir::toNativeSeparators(folder.File(c.name)))) << box.text.toStdString();
        // Being asked to close something belongs to the held-open message. Here there is no viewer
        // to close, so such advice would mislead the user.
        EXPECT_FALSE(box.text.contains(QStringLiteral("close"))) << box.text.toStdString();
        EXPECT_EQ(box.icon, ui::Icon::Exclamation);
    }
    EXPECT_TRUE(QFileInfo(folder.File(QStringLiteral("MechResults.PDF"))).isDir());

    if (::geteuid() == 0)
        return; // the superuser writes into a read-only folder
    const QString readOnly = folder.File(QStringLiteral("readonly"));
    ASSERT_TRUE(QDir().mkdir(readOnly));
    // Read and execute without write lets the folder be entered and examined but no file be
    // created in it.
    QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ExeOwner);
    dialogs.QueueAnswer(ui::Answer::OK);
    EXPECT_FALSE(reports::OutputFileRelease(windows, QStringLiteral("readonly/MechResults.PDF"),
                                            QStringLiteral("MechResults.PDF")));
    EXPECT_TRUE(dialogs.Shown().back().text.contains(QStringLiteral("is read-only")))
        << dialogs.Shown().back().text.toStdString();
    // Write permission is given back so that the folder is an ordinary one again for whatever runs
    // after this test.
    QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// A disk that fills up while the document is written: the failure is one plain message (no error report)
// that names the file, the earlier document stays byte for byte and is not opened, and nothing is left
// beside it.
TEST_F(ReportFrame, AFullDiskLeavesTheEarlierDocumentAsItWas)
{
    const QString output = folder.File(QStringLiteral("MechResults.PDF"));
    QByteArray earlier(300, 'e');
    {
        // The inner scope destroys the QFile, which flushes and closes it, so all 300 bytes are on
        // disk before the release check runs.
        QFile old(output);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(earlier);
    }
    dialogs.QueueAnswer(ui::Answer::OK);
    {
        ASSERT_TRUE(
            reports::OutputFileRelease(windows, QStringLiteral("MechResults.PDF"), QStringLiteral("MechResults.PDF")));
        reports::PdfDocument document(windows, QStringLiteral("MechResults.PDF"));
        ASSERT_TRUE(document.Begin());
        reports::ReportSection section(QStringLiteral("lsinput.rpt"), QStringLiteral("mech.mdb"));
        section.criteria = QStringLiteral("MechID=") + QString::number(mechId);
        document.Print(section);
        // The limit starts after Print, so the failure under test is the one met in Finish. Being
        // declared after the document, it is also lifted before the document is destroyed, and the
        // checks below run without it.
        fixtures::DiskLimit full(1000);
        EXPECT_FALSE(document.Finish());
    }
    EXPECT_TRUE(errors.empty());
    // Exactly one box for the whole run: a second message about the same failure, for example from
    // the document's destructor, would make this fail.
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    const QString told = dialogs.Shown()[0].text;
    EXPECT_TRUE(told.contains(QDir::toNativeSeparators(output))) << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("An earlier report of that name is kept as it was")))
        << told.toStdString();
    QFile old(output);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), earlier);
    // The earlier file still exists under the expected name, so opening it would show the user an
    // old report as if it were the new one.
    EXPECT_TRUE(opened.Requests().isEmpty());
    EXPECT_EQ(QDir(folder.File(QString())).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("MechResults")),
              QStringList({QStringLiteral("MechResults.PDF")}));
}

// The message names the document and the user's PDF viewer, whichever program that is, in the user's language.
TEST_F(ReportFrame, ADocumentHeldOpenIsToldAndRefused)
{
    // The replaced check reports every path as held open, so no viewer or real file is needed.
    reports::ScopedHeldOpenCheck held([](const QString &) { return true; });
    // An ASSERT that fails returns from the test early. The guard still resets the global offset
    // then, so later tests do not run in German.
    const auto english = qScopeGuard([] { Flags().LanguageOffset = 0; });
    const struct {
        std::int32_t languageOffset;
        const char *title;
        const char *text;
    } cases[] = {
        {0, "Unable to run report",
         "A new report cannot be run until all open reports are closed.\n"
         "Please close the Catalog_Specs.PDF file in your PDF viewer."},
        {20000, "Bericht kann nicht erstellt werden",
         "Ein neuer Bericht kann erst erstellt werden, wenn alle offenen Berichte geschlossen sind.\n"
         "Bitte schließen Sie die Datei Catalog_Specs.PDF in Ihrem PDF-Anzeigeprogramm."},
    };
    for (const auto &c : cases) {
        Flags().LanguageOffset = c.languageOffset;
        dialogs.QueueAnswer(ui::Answer::OK);
        // Boxes pile up over the cases, so each case compares with the count taken just before its
        // own call: 0 to 1 for English, then 1 to 2 for German.
        const std::size_t before = dialogs.Shown().size();
        // The two names differ in case on purpose. The expected text has Catalog_Specs.PDF, which
        // shows that the message uses the second argument and not the file name in the first.
        EXPECT_FALSE(reports::OutputFileRelease(windows, QStringLiteral("Catalog_Specs.pdf"),
                                                QStringLiteral("Catalog_Specs.PDF")));
        ASSERT_EQ(dialogs.Shown().size(), before + 1) << c.languageOffset;
        const ui::ShownBox &box = dialogs.Shown().back();
        EXPECT_EQ(box.title, QString::fromUtf8(c.title));
        EXPECT_EQ(box.text, QString::fromUtf8(c.text));
        EXPECT_EQ(box.icon, ui::Icon::Information);
    }
}

// The inner scope ends without Finish, so the destructor has to drop the printed section: no file
// appears under the final name and no open request is made.
TEST_F(ReportFrame, ADocumentNotFinishedLeavesNoFileAndOpensNothing)
{
    {
        reports::PdfDocument document(windows, QStringLiteral("MechResults.PDF"));
        ASSERT_TRUE(document.Begin());
        document.Print(reports::ReportSection(QStringLiteral("lsinput.rpt"), QStringLiteral("mech.mdb")));
    }
    EXPECT_FALSE(QFile::exists(folder.File(QStringLiteral("MechResults.PDF"))));
    EXPECT_TRUE(opened.Requests().empty());
}

TEST_F(ReportFrame, AFinishedDocumentIsWrittenAndOpened)
{
    reports::PdfDocument document(windows, QStringLiteral("MechResults.PDF"));
    ASSERT_TRUE(document.Begin());
    reports::ReportSection section(QStringLiteral("lsinput.rpt"), QStringLiteral("mech.mdb"));
    section.criteria = QStringLiteral("MechID=") + QString::number(mechId);
    section.SetPrepared(0);
    document.Print(section);
    EXPECT_TRUE(document.Finish());
    QFile written(folder.File(QStringLiteral("MechResults.PDF")));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.read(5) == "%PDF-");
    // One request for one document. Only the end of it is compared, since the scratch folder in
    // front of the name varies.
    ASSERT_EQ(opened.Requests().size(), 1);
    EXPECT_TRUE(opened.Requests()[0].endsWith(QStringLiteral("MechResults.PDF")));
}

TEST_F(ReportFrame, TheSectionsOfADocumentShareAConnectionThatReadsTheRowsAsTheyAreNow)
{
    const QString query = QStringLiteral("SELECT SystemName FROM Systems WHERE SystemID = 106");
    // The connection goes back to the caller through the reference and outlives the call, while
    // the recordset is closed when the lambda returns. That lets the test compare which connection
    // each read was given.
    const auto read = [&](std::shared_ptr<dao::Database> &database) {
        std::unique_ptr<dao::Recordset> rows;
        reports::OpenRecordSource(QStringLiteral("systems.mdb"), query, {}, database, rows);
        return dao::ToText(rows->Get(QStringLiteral("SystemName")));
    };
    std::shared_ptr<dao::Database> alone, again;
    read(alone);
    read(again);
    EXPECT_NE(alone, again) << "without a document each record source opens its own";

    std::shared_ptr<dao::Database> first, second;
    {
        // The scope object is not passed to read. Its mere existence makes OpenRecordSource hand
        // out a shared connection, so it must live as long as the sections that are to share.
        reports::SharedRecordSources document;
        EXPECT_EQ(read(first), QStringLiteral("VX-08-1-H / VD-G2 230 V"));
        // The row changes between two reads on one connection. The second must return the new
        // name, so sharing may not serve rows kept from the first read.
        CatalogSet(QStringLiteral("Systems"), QStringLiteral("SystemID"), 106,
                   {{"SystemName", QStringLiteral("Renamed")}});
        EXPECT_EQ(read(second), QStringLiteral("Renamed")) << "a later section reads the row as changed since";
        EXPECT_EQ(first, second);
    }
    // The count of 2 is first plus second. A third owner would mean that the connection was still
    // kept after the document's scope had ended.
    EXPECT_EQ(first.use_count(), 2) << "only the sections' own handles are left";
}

// Each image goes both ways, written as a bitmap and read back, then held in memory, and the
// pixels must agree. The set covers a null image, plain colour, both alpha layouts and a palette
// with a translucent entry, where a shortcut around the file could easily differ.
TEST_F(ReportFrame, AHeldPictureIsPlacedAsItsWrittenBitmapWouldBe)
{
    QImage translucent(5, 3, QImage::Format_ARGB32);
    translucent.fill(qRgba(200, 100, 50, 128));
    QImage premultiplied = translucent.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage rgb(7, 2, QImage::Format_RGB32);
    rgb.fill(qRgb(1, 2, 3));
    // One odd pixel in the last column of the last row makes a flipped or shifted copy show up,
    // which a single flat colour would hide.
    rgb.setPixel(6, 1, qRgb(250, 128, 7));
    QImage indexed(4, 4, QImage::Format_Indexed8);
    indexed.setColorTable({qRgba(10, 20, 30, 255), qRgba(90, 80, 70, 100)});
    indexed.fill(1);
    const QImage images[] = {QImage(),      rgb,     translucent,
                             premultiplied, indexed, rgb.convertToFormat(QImage::Format_RGB888)};
    for (const QImage &image : images) {
        reports::PictureWrite(image, reports::PicturePath(reports::AmpPicture));
        const QImage written(folder.File(reports::AmpPicture), "BMP");
        reports::PictureHold(image, reports::AmpPicture);
        const QImage *held = reports::HeldPicture(reports::PicturePath(reports::AmpPicture));
        ASSERT_NE(held, nullptr);
        // Both sides are converted to RGB888 because QImage equality also depends on the format,
        // and the held image need not have the format the BMP reader picks.
        EXPECT_EQ(held->convertToFormat(QImage::Format_RGB888), written.convertToFormat(QImage::Format_RGB888))
            << image.format();
    }
    // One delete has to clear both forms, the image held in memory and the bitmap on disk, or a
    // later report could pick up a stale picture.
    reports::PictureDelete(reports::AmpPicture);
    EXPECT_EQ(reports::HeldPicture(reports::PicturePath(reports::AmpPicture)), nullptr);
    EXPECT_FALSE(PictureExists(reports::AmpPicture));
}

// A null image still yields a file that starts with the BMP signature and loads as a non-null
// image, so whoever places the picture finds something readable.
TEST_F(ReportFrame, APictureThatShowsNothingIsWrittenAsASmallBlankBitmap)
{
    reports::PictureWrite(QImage(), reports::PicturePath(reports::AmpPicture));
    QFile picture(folder.File(reports::AmpPicture));
    ASSERT_TRUE(picture.open(QIODevice::ReadOnly));
    EXPECT_TRUE(picture.read(2) == "BM");
    const QImage read(folder.File(reports::AmpPicture));
    EXPECT_FALSE(read.isNull());
    reports::PictureDelete(reports::AmpPicture);
    reports::PictureDelete(reports::AmpPicture); // a missing picture is no failure
    EXPECT_FALSE(PictureExists(reports::AmpPicture));
}
