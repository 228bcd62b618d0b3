// The libharu writer: documents written to disk and read back.
#include "foundation/errors/AppError.h"
#include "platform/pdf/HaruPdfWriter.h"
#include "platform/pdf/WinAnsiText.h"
#include "fixtures/DiskLimit.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace {

using pdf::HaruPdfWriter;

class PdfWriterTest : public ::testing::Test {
protected:
    QString PathOf(const QString &name) const { return dir_.filePath(name); }

    // A writer set up as the report engine sets it up, but with readable page contents.
    std::unique_ptr<HaruPdfWriter> NewInchWriter()
    {
        auto writer = std::make_unique<HaruPdfWriter>();
        writer->SetScale(pdf::PointsPerInch);
        writer->SetPaperSize(pdf::PaperSize::Letter);
        writer->SetMargins(0, 0, 0, 0);
        writer->SetCompression(false);
        return writer;
    }

    static QByteArray Read(const QString &path)
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        return file.readAll();
    }

    QTemporaryDir dir_;
};

TEST_F(PdfWriterTest, WritesPagesTextLinesAndPicturesReadableBack)
{
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QString bitmap = PathOf("logo.bmp");
    ASSERT_TRUE(picture.save(bitmap, "BMP"));

    auto writer = NewInchWriter();
    const QString path = PathOf("out.pdf");
    writer->BeginDoc(path);
    writer->BeginPage();
    writer->SetFont("Arial", 11, pdf::FontStyle::Regular);
    writer->DrawText(1.0, 1.0, "Hello World");
    writer->MoveTo(1.0, 2.0);
    writer->DrawLineTo(3.0, 2.0);
    writer->BeginPage(); // ends the first page
    writer->SetFont("Arial", 12, pdf::FontStyle::Bold);
    writer->DrawText(1.0, 1.0, QString::fromUtf8("Torque 5 N-m \u00b0C"));
    writer->DrawImage(bitmap, 1.0, 3.0, 4.0, 2.0);
    writer->EndDoc();
    EXPECT_TRUE(writer->IsEnded());
    EXPECT_EQ(writer->PageCount(), 2);

    const QByteArray bytes = Read(path);
    EXPECT_TRUE(bytes.startsWith("%PDF-1.")) << bytes.left(10).toStdString();
    EXPECT_TRUE(bytes.trimmed().endsWith("%%EOF"));
    EXPECT_TRUE(bytes.contains("/Count 2"));
    EXPECT_TRUE(bytes.contains("(Hello World) Tj"));
    EXPECT_TRUE(bytes.contains("/BaseFont /Helvetica-Bold"));
    EXPECT_TRUE(bytes.contains("(Torque 5 N-m \\260C) Tj")); // degree sign: code page byte 0xB0
    EXPECT_TRUE(bytes.contains("/Subtype /Image"));
    // The line from (1, 2) to (3, 2) inches: 72 and 216 points across, 792 - 144 = 648 points up.
    EXPECT_TRUE(QRegularExpression(R"(72 648 m\s+216 648 l)").match(QString::fromLatin1(bytes)).hasMatch());
}

TEST_F(PdfWriterTest, DocumentWithoutPagesGetsOneEmptyPage)
{
    auto writer = NewInchWriter();
    writer->BeginDoc(PathOf("empty.pdf"));
    writer->EndDoc();
    EXPECT_EQ(writer->PageCount(), 1);
    EXPECT_TRUE(Read(PathOf("empty.pdf")).contains("/Count 1"));
}

TEST_F(PdfWriterTest, FileThatCannotBeCreatedFailsAtBeginDoc)
{
    auto writer = NewInchWriter();
    try {
        writer->BeginDoc(PathOf("no such folder/out.pdf"));
        FAIL() << "BeginDoc must fail";
    } catch (const errors::AppError &e) {
        EXPECT_EQ(e.Number(), ErrorNumbers::PathFileAccess);
    }
    EXPECT_FALSE(writer->IsBegun());
}

// A report that cannot be written whole (a full disk) is reported, and the earlier document of that name
// stays as it was: neither BeginDoc nor a failed EndDoc empties it.
TEST_F(PdfWriterTest, AReportThatCannotBeWrittenLeavesTheEarlierDocument)
{
    const QString path = PathOf("report.pdf");
    const QByteArray earlier(5000, 'o');
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(earlier);
    }
    auto writer = NewInchWriter();
    writer->BeginDoc(path);
    EXPECT_EQ(Read(path), earlier);
    writer->BeginPage();
    writer->SetFont("Arial", 11, pdf::FontStyle::Regular);
    writer->DrawText(1.0, 1.0, "A report longer than the room left on the disk");
    {
        fixtures::DiskLimit full(200);
        EXPECT_THROW(writer->EndDoc(), errors::AppError);
    }
    EXPECT_EQ(Read(path), earlier);
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList{"report.pdf"});
}

TEST_F(PdfWriterTest, DrawingWithoutOpenPageOrMissingPictureFails)
{
    auto writer = NewInchWriter();
    writer->BeginDoc(PathOf("x.pdf"));
    writer->SetFont("Arial", 11, 0);
    EXPECT_THROW(writer->DrawText(1, 1, "x"), errors::AppError);
    writer->BeginPage();
    writer->EndPage();
    EXPECT_THROW(writer->DrawLineTo(1, 1), errors::AppError);
    writer->BeginPage();
    EXPECT_THROW(writer->DrawImage(PathOf("missing.bmp"), 0, 0, 1, 1), errors::AppError);
    writer->EndDoc(); // the failures leave the document usable
    EXPECT_EQ(writer->PageCount(), 2);
}

// A picture is stored as rows of red, green and blue bytes without padding, whatever its format; its rows
// are wider than four bytes apart and longer together than the library's read buffer.
TEST_F(PdfWriterTest, PicturesAreStoredAsTheirPackedRgbRows)
{
    QImage gradient(601, 40, QImage::Format_RGB32);
    for (int y = 0; y < gradient.height(); ++y)
        for (int x = 0; x < gradient.width(); ++x)
            gradient.setPixel(x, y, qRgb(x % 256, (x + 7 * y) % 256, (3 * y) % 256));
    const std::vector<QImage::Format> formats = {QImage::Format_RGB32, QImage::Format_ARGB32, QImage::Format_RGB888,
                                                 QImage::Format_Indexed8};
    for (const QImage::Format format : formats) {
        SCOPED_TRACE(static_cast<int>(format));
        const QImage picture = gradient.convertToFormat(format);
        const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
        QByteArray expected;
        for (int y = 0; y < rgb.height(); ++y)
            expected.append(reinterpret_cast<const char *>(rgb.constScanLine(y)), rgb.width() * 3);

        auto writer = NewInchWriter();
        const QString path = PathOf("picture.pdf");
        writer->BeginDoc(path);
        writer->BeginPage();
        writer->DrawPicture(picture, QStringLiteral("gradient"), 1.0, 1.0, 6.0, 0.4);
        writer->EndDoc();

        const QByteArray bytes = Read(path);
        EXPECT_TRUE(bytes.contains("/Width 601"));
        EXPECT_TRUE(bytes.contains("/Height 40"));
        EXPECT_TRUE(bytes.contains(expected));
    }
}

TEST_F(PdfWriterTest, MetricsFollowTheFontAndTheScale)
{
    HaruPdfWriter points; // no scale set: one unit is one point
    EXPECT_EQ(points.TextHeight(), 0);
    EXPECT_EQ(points.TextLength("abc"), 0);
    points.SetFont("Arial", 10, 0);
    const double heightPt = points.TextHeight();
    EXPECT_NEAR(heightPt, 11.56, 0.01); // the sans-serif face's box: 1.156 em
    EXPECT_NEAR(points.TextLength("W"), 9.44, 0.01);
    EXPECT_DOUBLE_EQ(points.TextLength("WW"), 2 * points.TextLength("W"));
    EXPECT_EQ(points.TextLength(""), 0);

    auto inches = NewInchWriter();
    inches->SetFont("Arial", 20, 0);
    EXPECT_NEAR(inches->TextHeight(), 2 * heightPt / 72.0, 1e-9);
    inches->SetFont("Arial", 20, pdf::FontStyle::Bold);
    EXPECT_GT(inches->TextLength("Report"), 0);
}

TEST(PdfFontNames, NamesAndStylesChooseTheStandardFaces)
{
    struct Case {
        const char *name;
        int style;
        const char *face;
    };
    const Case cases[] = {
        {"Arial", 0, "Helvetica"},
        {"Arial", pdf::FontStyle::Bold, "Helvetica-Bold"},
        {"Arial", pdf::FontStyle::Italic, "Helvetica-Oblique"},
        {"Arial", pdf::FontStyle::Bold | pdf::FontStyle::Italic, "Helvetica-BoldOblique"},
        {"Times New Roman", 0, "Times-Roman"},
        {"Times New Roman", pdf::FontStyle::Italic, "Times-Italic"},
        {"Courier New", pdf::FontStyle::Bold, "Courier-Bold"},
        {"COURIER", 0, "Courier"},
        {"Some Unknown Face", 0, "Helvetica"},
        {"MS Sans Serif", 0, "Helvetica"},
    };
    for (const Case &c : cases)
        EXPECT_STREQ(HaruPdfWriter::BaseFontName(c.name, c.style), c.face) << c.name << " " << c.style;
}

TEST(PdfWinAnsi, TextsBecomeCodePageBytes)
{
    EXPECT_EQ(pdf::WinAnsiBytes("abc"), QByteArray("abc"));
    EXPECT_EQ(pdf::WinAnsiBytes(QString::fromUtf8("kg-m\u00b2 \u00b5m")), QByteArray("kg-m\xb2 \xb5m"));
    EXPECT_EQ(pdf::WinAnsiBytes(QString::fromUtf8("\u20ac \u2013")), QByteArray("\x80 \x96"));
    EXPECT_EQ(pdf::WinAnsiBytes(QString::fromUtf8("\u03a9")), QByteArray("?"));
}

} // namespace
