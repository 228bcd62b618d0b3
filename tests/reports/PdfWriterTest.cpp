// The libharu writer: documents written to disk and read back.
#include "foundation/errors/AppError.h"
#include "platform/pdf/FontFiles.h"
#include "platform/pdf/HaruPdfWriter.h"
#include "platform/pdf/PrintedText.h"
#include "reports/LongestNames.h"
#include "fixtures/DiskLimit.h"
#include "fixtures/PdfTools.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <hpdf.h>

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
    EXPECT_TRUE(bytes.contains("/Subtype /Image"));
    // The line from (1, 2) to (3, 2) inches: 72 and 216 points across, 792 - 144 = 648 points up.
    EXPECT_TRUE(QRegularExpression(R"(72 648 m\s+216 648 l)").match(QString::fromLatin1(bytes)).hasMatch());
    const fixtures::PdfToolOutput text = fixtures::PdfToText(path);
    EXPECT_TRUE(text.out.contains(QStringLiteral("Hello World"))) << text.out.toStdString();
    EXPECT_TRUE(text.out.contains(QString::fromUtf8("Torque 5 N-m \u00b0C"))) << text.out.toStdString();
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

// Names in the scripts of the program's users, in the regular and the bold face, each read back from the page as
// written (right to left in its order of reading, combining accents with their letters), and the faces that drew
// them embedded in the document with a map from their codes to the text.
TEST_F(PdfWriterTest, EveryLetterOfANameReadsBackAsWritten)
{
    const QStringList names = {
        QString::fromUtf8("\u0141\u00f3d\u017a \u010c\u0159 \u03bc\u03c9 \u0395\u03bb\u03bb\u03ac\u03b4\u03b1"),
        QString::fromUtf8("A\u011f\u0131r y\u00fck \u0130stanbul \u015fube"), // Turkish
        QString::fromUtf8(
            "\u041f\u0440\u0438\u0432\u043e\u0434 \u043f\u043e\u0434\u0430\u0447\u0438 \u0401\u0436"), // Cyrillic
        QString::fromUtf8(
            "\u0150r\u00fcl\u0151 \u0165a\u017e\u0161 \u021b\u0103r\u0103 \u0219ir"), // Hungarian, Slovak, Romanian
        QString::fromUtf8("Gr\u00f6\u00dfe \u00c6r\u00f8 \u0152uvre \u00f1"), // Latin-1 and the code page's letters
        QString::fromUtf8("kg-m\u00b2 25 \u00b0C 5 \u00b5m \u2013 3 \u20ac \u2030"),               // units and signs
        QString::fromUtf8("\u05de\u05e0\u05d5\u05e2 \u05e6\u05d9\u05e8 \u05e8\u05d0\u05e9\u05d9"), // Hebrew
        QString::fromUtf8("Ame\u0301lie Zo\u0308e \u0395\u03bb\u03bb\u03b1\u0301\u03b4\u03b1"),    // combining accents
        QString::fromUtf8("q\u0307 x\u0323\u0302"), // marks no letter of the face has
    };
    auto writer = NewInchWriter();
    const QString path = PathOf("names.pdf");
    writer->BeginDoc(path);
    writer->BeginPage();
    double y = 1.0;
    for (const int style : {pdf::FontStyle::Regular, pdf::FontStyle::Bold}) {
        writer->SetFont("Arial", 11, style);
        for (const QString &name : names) {
            writer->DrawText(1.0, y, name);
            y += 0.3;
        }
    }
    writer->EndDoc();

    const fixtures::PdfToolOutput text = fixtures::PdfToText(path);
    ASSERT_TRUE(text.ran) << text.complaints.toStdString();
    EXPECT_EQ(text.complaints, QString()); // a text map the reader takes as it is
    // The reader gives a right-to-left run between the marks that embed it, and a letter with a mark as the
    // one character that has it, where there is one.
    static const QRegularExpression embedding(QStringLiteral("[\u202a-\u202e]"));
    QStringList lines;
    for (const QString &line : text.out.split(QLatin1Char('\n')))
        if (!line.trimmed().isEmpty())
            lines << line.trimmed().remove(embedding);
    QStringList composed;
    for (const QString &name : names)
        composed << name.normalized(QString::NormalizationForm_C);
    EXPECT_EQ(lines.join(QLatin1Char('\n')).toStdString(), (composed + composed).join(QLatin1Char('\n')).toStdString());

    const fixtures::PdfToolOutput fonts = fixtures::PdfFonts(path);
    ASSERT_TRUE(fonts.ran) << fonts.complaints.toStdString();
    // name, type, encoding, then "emb sub uni" and the object's number and generation: each face one font of its
    // glyphs, embedded as a subset, with its text map.
    const QStringList rows = fonts.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
    EXPECT_EQ(rows.size(), 2) << fonts.out.toStdString();
    for (const QString &row : rows) {
        const QStringList fields = row.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        ASSERT_GE(fields.size(), 6) << row.toStdString();
        EXPECT_TRUE(row.contains(QLatin1String("Identity-H"))) << row.toStdString();
        EXPECT_EQ(fields.mid(fields.size() - 5, 3), (QStringList{"yes", "yes", "yes"})) << row.toStdString();
    }
    EXPECT_EQ(Read(path).count("/FontFile2"), 2); // one subset a face
}

// The lines a reader extracted, trimmed, without empty ones and without the marks pdftotext wraps
// right-to-left runs in, composed as typed text is (pdfminer and MuPDF give a mark typed after its letter as
// it is, pdftotext the letter that has it).
QStringList ReadLines(const QString &out)
{
    static const QRegularExpression embedding(QStringLiteral("[\u202a-\u202e]"));
    QStringList lines;
    for (QString line : out.split(QLatin1Char('\n'))) {
        line = line.remove(embedding).trimmed().normalized(QString::NormalizationForm_C);
        if (!line.isEmpty())
            lines << line;
    }
    return lines;
}

// What a reader should extract of a name: as typed, composed, each character of a script the faces do not draw
// (Arabic, the emoji) as the mark it prints as.
QString ReadAs(const QString &name)
{
    QString read;
    for (const char32_t c : name.normalized(QString::NormalizationForm_C).toUcs4()) {
        if (c == 0xFEFF)
            continue; // a zero width no-break space reads as nothing to every reader
        const bool drawn = !(c >= 0x600 && c <= 0x6ff) && c < 0x1f000 && c != 0x2764;
        read += drawn ? QString::fromUcs4(&c, 1) : QString(QChar(char16_t(pdf::kReplacementMark)));
    }
    return read;
}

// What a reader extracts from a document is the text as typed: letters with their marks and points (each mark as
// its own character), right to left or not, joiners and variation selectors where they were typed, over the
// longest names of every script, in a report's size and at 6 pt, bold. MuPDF takes the glyphs in the order
// they are drawn, the order of reading: it reads every name, though it begins a new line where a name changes
// direction. pdfminer and pdftotext order a line's glyphs by place (pdftotext turning right-to-left runs around
// itself), so they are asked of the names of one direction: a right-to-left name with digits and Latin has no
// order of place that reads as typed. Before, the pointed Hebrew read with letters doubled and missing, and marks
// no letter of the faces has were lost to pdfminer and MuPDF; a zero width no-break space read as nothing to two
// readers and as U+FFFD to MuPDF (now it is left out for all three).
TEST_F(PdfWriterTest, TheLongestNamesOfEveryScriptReadBackAsTyped)
{
    QStringList names;
    std::vector<bool> oneDirection;
    for (const reporttest::NameScript &script : reporttest::NameScripts()) {
        // Ending in a letter of the script: a digit would make a right-to-left name one of two directions.
        const QChar last = script.words.front().isHighSurrogate() ? QLatin1Char('1') : script.words.front();
        for (const int length : {reporttest::kLongestName, reporttest::kLongestSystemName}) {
            names << reporttest::NameOfLength(script, length, last);
            oneDirection.push_back(QLatin1String(script.script) != QLatin1String("mixed"));
        }
    }
    names << QString::fromUtf8("\ufeffWide\ufeff axis\ufeff"); // a byte order mark pasted with the name
    oneDirection.push_back(true);
    struct Size {
        double points;
        int style;
    };
    for (const Size size : {Size{11, pdf::FontStyle::Regular}, Size{6, pdf::FontStyle::Bold}}) {
        SCOPED_TRACE(size.points);
        auto writer = NewInchWriter();
        const QString path = PathOf(QStringLiteral("longest-%1.pdf").arg(size.points));
        writer->BeginDoc(path);
        writer->BeginPage();
        writer->SetFont("Arial", size.points, size.style);
        double y = 0.5;
        for (const QString &name : names) {
            writer->DrawText(0.5, y, name);
            y += 0.35;
        }
        writer->EndDoc();
        QStringList all, ofOneDirection;
        for (std::size_t i = 0; i < std::size_t(names.size()); ++i) {
            all << ReadAs(names.at(qsizetype(i)));
            if (oneDirection[i])
                ofOneDirection << all.back();
        }
        const fixtures::PdfToolOutput mupdf = fixtures::MuPdfText(path);
        ASSERT_TRUE(mupdf.ran) << mupdf.complaints.toStdString();
        EXPECT_EQ(mupdf.complaints, QString());
        static const QRegularExpression blanks(QStringLiteral("\\s"));
        EXPECT_EQ(ReadLines(mupdf.out).join(QString()).remove(blanks).toStdString(),
                  all.join(QString()).remove(blanks).toStdString());
        for (const auto &[reader, read] : {std::pair("pdfminer", fixtures::PdfMinerText(path)),
                                           std::pair("pdftotext", fixtures::PdfToText(path, false))}) {
            SCOPED_TRACE(reader);
            ASSERT_TRUE(read.ran) << read.complaints.toStdString();
            EXPECT_EQ(read.complaints, QString());
            const QStringList lines = ReadLines(read.out);
            for (const QString &name : ofOneDirection)
                EXPECT_TRUE(lines.contains(name)) << name.toStdString() << " in\n" << read.out.toStdString();
        }
    }
}

// A character no installed font has prints as a visible mark, neither vanishing nor reading as a "?" the user
// could have typed, and the document lists it once (a lone half of a surrogate pair as the replacement
// character); the line breaks and tabs of a multi-line note print as spaces. The mark is measured as drawn.
TEST_F(PdfWriterTest, ACharacterNoFontHasPrintsAsAMarkListedOnce)
{
    const QString mark(QChar(static_cast<char16_t>(pdf::kReplacementMark)));
    struct Case {
        QString drawn;
        QString read; // as pdftotext reads the line
    };
    const Case cases[] = {
        {QString::fromUtf8("\u4e2d\u6587 Axis"), mark + mark + QStringLiteral(" Axis")},
        {QString::fromUtf8("Axis \U0001F600 and \u4e2d"),
         QStringLiteral("Axis ") + mark + QStringLiteral(" and ") + mark},
        {QStringLiteral("line\nbreak\ttab"), QStringLiteral("line break tab")},
        {QString(QChar(0xD800)) + QStringLiteral("half"), mark + QStringLiteral("half")},
        // A script the faces do not draw, right to left or not.
        {QString::fromUtf8("\u0645\u062d\u0648\u0631 \u0915\u094d\u0937 B"),
         mark + mark + mark + mark + QStringLiteral(" ") + mark + mark + mark + QStringLiteral(" B")},
    };
    auto writer = NewInchWriter();
    const QString path = PathOf("marks.pdf");
    writer->BeginDoc(path);
    writer->BeginPage();
    writer->SetFont("Arial", 11, pdf::FontStyle::Regular);
    double y = 1.0;
    for (const Case &c : cases) {
        writer->DrawText(1.0, y, c.drawn);
        y += 0.3;
    }
    EXPECT_EQ(writer->MissingCharacters(),
              QString::fromUtf8("\u4e2d\u6587\U0001F600\uFFFD\u0645\u062d\u0648\u0631\u0915\u094d\u0937"));
    EXPECT_DOUBLE_EQ(writer->TextLength(QString::fromUtf8("\u4e2d")), writer->TextLength(mark));
    EXPECT_DOUBLE_EQ(writer->TextLength(QString::fromUtf8("\U0001F600")), writer->TextLength(mark));
    EXPECT_DOUBLE_EQ(writer->TextLength(QStringLiteral("a\tb")), writer->TextLength(QStringLiteral("a b")));
    writer->EndDoc();

    const fixtures::PdfToolOutput text = fixtures::PdfToText(path);
    ASSERT_TRUE(text.ran) << text.complaints.toStdString();
    QStringList lines;
    for (const QString &line : text.out.split(QLatin1Char('\n')))
        if (!line.trimmed().isEmpty())
            lines << line.trimmed();
    QStringList read;
    for (const Case &c : cases)
        read << c.read;
    EXPECT_EQ(lines, read);
}

// Characters that show nothing of their own (a joiner, a variation selector, a zero width space, a soft hyphen,
// the isolates a name is put into a sentence with) take no room and no ink, whether a face has a glyph for them
// or not, and are not listed among the characters not printed: a text with them prints as the text without
// them, read from the page as poppler draws it. Before, the joiner printed as a bar and the variation selector as
// a square of its own, and was listed.
TEST_F(PdfWriterTest, CharactersThatShowNothingTakeNoRoomAndNoInk)
{
    struct Case {
        QString typed;
        QString shown;
    };
    const Case cases[] = {
        {QString::fromUtf8("Axis A\u200dB"), QStringLiteral("Axis AB")},
        {QString::fromUtf8("Axis\ufe0f 1"), QStringLiteral("Axis 1")},
        {QString::fromUtf8("Zero\u200bwidth\u2060space"), QStringLiteral("Zerowidthspace")},
        {QString::fromUtf8("Soft\u00adhyphen"), QStringLiteral("Softhyphen")},
        {QString::fromUtf8("\u2068Infeed\u2069: 0 W."), QStringLiteral("Infeed: 0 W.")},
        {QString::fromUtf8("\u05e6\u05d9\u05e8\u200d\u05e8"), QString::fromUtf8("\u05e6\u05d9\u05e8\u05e8")},
    };
    auto writer = NewInchWriter();
    const QString path = PathOf("nothing.pdf");
    writer->BeginDoc(path);
    writer->BeginPage();
    writer->SetFont("Arial", 14, pdf::FontStyle::Regular);
    double y = 0.5;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        EXPECT_NEAR(writer->TextLength(c.typed), writer->TextLength(c.shown), 0.005);
        writer->DrawText(0.5, y, c.typed);
        writer->DrawText(4.5, y, c.shown);
        y += 0.5;
    }
    EXPECT_EQ(writer->MissingCharacters(), QString());
    writer->EndDoc();

    constexpr int dotsPerInch = 100;
    const QImage page = fixtures::PdfPagePicture(path, 1, dotsPerInch).convertToFormat(QImage::Format_Grayscale8);
    ASSERT_FALSE(page.isNull());
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].typed.toStdString());
        const int top = int((0.5 + 0.5 * double(i)) * dotsPerInch);
        const QImage typed = page.copy(int(0.5 * dotsPerInch), top, 4 * dotsPerInch, dotsPerInch / 2);
        const QImage shown = page.copy(int(4.5 * dotsPerInch), top, 4 * dotsPerInch, dotsPerInch / 2);
        int ink = 0, differing = 0;
        for (int row = 0; row < typed.height(); ++row)
            for (int column = 0; column < typed.width(); ++column) {
                const int a = typed.pixelColor(column, row).value(), b = shown.pixelColor(column, row).value();
                ink += b < 128;
                differing += std::abs(a - b) > 64; // a place a hundredth of a point apart draws a shade apart
            }
        EXPECT_GT(ink, 20);
        EXPECT_EQ(differing, 0);
    }
}

// The report fonts are looked for where the system keeps installed data: each of the system's data folders in
// turn; a machine without them fails as the document begins, naming the file and the folders looked in.
TEST_F(PdfWriterTest, TheFontsAreFoundInTheSystemsDataFoldersOrTheDocumentFailsAtOnce)
{
    const QString installed = pdf::FontFilePath(pdf::FontFamily::Sans, 0).section('/', 0, -5); // the data folder
    const QByteArray dataFolders = qgetenv("XDG_DATA_DIRS");
    const auto restore = qScopeGuard([&] { qputenv("XDG_DATA_DIRS", dataFolders); });
    const QString empty = PathOf("empty");
    const QString fonts = PathOf("fonts");
    ASSERT_TRUE(QDir().mkpath(empty));
    ASSERT_TRUE(QDir().mkpath(fonts + "/fonts/truetype/liberation2"));

    qputenv("XDG_DATA_DIRS", empty.toLocal8Bit());
    auto writer = NewInchWriter();
    try {
        writer->BeginDoc(PathOf("no fonts.pdf"));
        ADD_FAILURE() << "BeginDoc must fail";
    } catch (const pdf::MissingFont &missing) {
        EXPECT_EQ(missing.Number(), 53);
        EXPECT_EQ(missing.File(), "LiberationSans-Regular.ttf");
        EXPECT_TRUE(missing.Description().contains(empty + "/fonts/truetype/liberation2"))
            << missing.Description().toStdString();
    }
    EXPECT_FALSE(writer->IsBegun());
    EXPECT_FALSE(QFile::exists(PathOf("no fonts.pdf")));

    // The sans-serif faces in the second of two folders: found there; a serif text asks for a face no folder has.
    for (const char *face : {"Regular", "Bold", "Italic", "BoldItalic"}) {
        const QString file = QStringLiteral("/fonts/truetype/liberation2/LiberationSans-%1.ttf").arg(face);
        ASSERT_TRUE(QFile::link(installed + file, fonts + file)) << file.toStdString();
    }
    qputenv("XDG_DATA_DIRS", (empty + ':' + fonts).toLocal8Bit());
    writer = NewInchWriter();
    writer->BeginDoc(PathOf("sans.pdf"));
    writer->BeginPage();
    writer->SetFont("Arial", 11, pdf::FontStyle::Bold);
    writer->DrawText(1.0, 1.0, QStringLiteral("Axis"));
    EXPECT_THROW(writer->SetFont("Times New Roman", 11, pdf::FontStyle::Regular), pdf::MissingFont);
    writer->EndDoc();
    EXPECT_TRUE(fixtures::PdfToText(PathOf("sans.pdf")).out.contains(QStringLiteral("Axis")));
}

TEST_F(PdfWriterTest, MetricsFollowTheFontAndTheScale)
{
    HaruPdfWriter points; // no scale set: one unit is one point
    EXPECT_EQ(points.TextHeight(), 0);
    EXPECT_EQ(points.TextLength("abc"), 0);
    points.SetFont("Arial", 10, 0);
    const double heightPt = points.TextHeight();
    EXPECT_NEAR(heightPt, 11.56, 0.01); // the standard sans-serif face's box: 1.156 em
    EXPECT_DOUBLE_EQ(points.TextLength("WW"), 2 * points.TextLength("W"));
    EXPECT_EQ(points.TextLength(""), 0);

    auto inches = NewInchWriter();
    inches->SetFont("Arial", 20, 0);
    EXPECT_NEAR(inches->TextHeight(), 2 * heightPt / 72.0, 1e-9);
    inches->SetFont("Arial", 20, pdf::FontStyle::Bold);
    EXPECT_GT(inches->TextLength("Report"), 0);
}

// The faces texts print in keep the layout measured with the standard faces they stand for: the same line box
// and, for every character of the Windows code page, the standard face's width within a thousandth of the size
// (the installed faces give their widths in another unit, rounded). Five signs are drawn narrower or wider by the
// installed faces, as by the faces those copy: the macron, plus-minus, micro sign, middle dot and division sign,
// by up to 0.22 of the size (the macron). The soft hyphen shows nothing and takes no room, as on screen.
TEST(PdfFaces, EveryFaceKeepsTheStandardFacesMetrics)
{
    const HPDF_Doc standard = HPDF_New(nullptr, nullptr);
    ASSERT_NE(standard, nullptr);
    struct Case {
        const char *name;
        int style;
        const char *face;
    };
    const Case cases[] = {
        {"Arial", pdf::FontStyle::Regular, "Helvetica"},
        {"Arial", pdf::FontStyle::Bold, "Helvetica-Bold"},
        {"Arial", pdf::FontStyle::Italic, "Helvetica-Oblique"},
        {"Times New Roman", pdf::FontStyle::Regular, "Times-Roman"},
        {"Times New Roman", pdf::FontStyle::Bold | pdf::FontStyle::Italic, "Times-BoldItalic"},
        {"Courier New", pdf::FontStyle::Regular, "Courier"},
    };
    HaruPdfWriter writer; // one unit is one point: a 1000 pt font measures in thousandths
    for (const Case &c : cases) {
        SCOPED_TRACE(c.face);
        const HPDF_Font font = HPDF_GetFont(standard, c.face, "WinAnsiEncoding");
        ASSERT_NE(font, nullptr);
        writer.SetFont(QString::fromLatin1(c.name), 1000, c.style);
        const HPDF_Box box = HPDF_Font_GetBBox(font);
        EXPECT_NEAR(writer.TextHeight(), box.top - box.bottom, 1e-6);
        // Latin-1, whose code page bytes are their code points (0x7F to 0x9F are control codes there).
        const QString otherWidths = QString::fromUtf8("\u00af\u00b1\u00b5\u00b7\u00f7");
        EXPECT_EQ(writer.TextLength(QString::fromUtf8("\u00ad")), 0);
        for (int code = 0x20; code <= 0xFF; ++code) {
            if ((code >= 0x7F && code < 0xA0) || code == 0xAD)
                continue;
            const auto byte = static_cast<HPDF_BYTE>(code);
            const QString character(QChar(static_cast<char16_t>(code)));
            EXPECT_NEAR(writer.TextLength(character), HPDF_Font_TextWidth(font, &byte, 1).width,
                        otherWidths.contains(character) ? 230.0 : 1.0)
                << code;
        }
        // The code page's letters and signs beyond Latin-1, at their code page bytes in the standard face.
        const std::pair<char16_t, HPDF_BYTE> beyond[] = {{u'\u20ac', 0x80}, {u'\u2013', 0x96}, {u'\u2014', 0x97},
                                                         {u'\u0160', 0x8A}, {u'\u0152', 0x8C}, {u'\u017e', 0x9E},
                                                         {u'\u2026', 0x85}, {u'\u201e', 0x84}, {u'\u2122', 0x99}};
        for (const auto &[character, byte] : beyond)
            EXPECT_NEAR(writer.TextLength(QString(QChar(character))), HPDF_Font_TextWidth(font, &byte, 1).width, 1.0)
                << int(character);
    }
    HPDF_Free(standard);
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

} // namespace

namespace {

// A one-page document of a name and a heading in the sans-serif face and its bold.
qint64 SizeOfOneNamePage(const QString &path, const QString &name)
{
    HaruPdfWriter writer;
    writer.SetScale(pdf::PointsPerInch);
    writer.BeginDoc(path);
    writer.BeginPage();
    writer.SetFont("Arial", 12, pdf::FontStyle::Bold);
    writer.DrawText(1, 1, QStringLiteral("Mechanism:"));
    writer.SetFont("Arial", 10, pdf::FontStyle::Regular);
    writer.DrawText(2, 1, name);
    writer.EndDoc();
    return QFileInfo(path).size();
}

} // namespace

// A document embeds of each face the glyphs it prints: a page of a few words in two faces is a few KiB (the
// whole faces would be about 45 KiB each), and each further letter adds about its outline.
TEST_F(PdfWriterTest, ADocumentEmbedsTheGlyphsItPrintsOnly)
{
    const qint64 few = SizeOfOneNamePage(PathOf("few.pdf"), QStringLiteral("Infeed axis"));
    const qint64 more = SizeOfOneNamePage(PathOf("more.pdf"), QStringLiteral("Infeed axis QWERTYUIOPASDFGHJKLZXCVBNM"));
    EXPECT_LT(few, 8 * 1024);
    EXPECT_GT(more, few);
    EXPECT_LT(more - few, 26 * 120); // 26 capitals of up to 120 bytes each, compressed
}

// A glyph the face draws for two characters (Liberation Serif Italic's "fi" ligature is also a private-use
// character's) stands for each where it is printed for it: one font code for both would read as the first.
TEST_F(PdfWriterTest, AGlyphOfTwoCharactersReadsAsTheOneItWasPrintedFor)
{
    const QString first = QString::fromUtf8("\uFB01"), second = QString::fromUtf8("\uF001");
    auto writer = NewInchWriter();
    const QString path = PathOf("one-glyph.pdf");
    writer->BeginDoc(path);
    writer->BeginPage();
    writer->SetFont("Times New Roman", 14, pdf::FontStyle::Italic);
    writer->DrawText(1.0, 1.0, QStringLiteral("A") + first + QStringLiteral("B"));
    writer->DrawText(1.0, 1.5, QStringLiteral("C") + second + QStringLiteral("D"));
    writer->DrawText(1.0, 2.0, QStringLiteral("E") + first + QStringLiteral("F"));
    writer->EndDoc();

    const fixtures::PdfToolOutput text = fixtures::PdfToText(path);
    ASSERT_TRUE(text.ran) << text.complaints.toStdString();
    QStringList lines;
    for (const QString &line : text.out.split(QLatin1Char('\n')))
        if (!line.trimmed().isEmpty())
            lines << line.trimmed();
    EXPECT_EQ(lines, QStringList({QStringLiteral("A") + first + QStringLiteral("B"),
                                  QStringLiteral("C") + second + QStringLiteral("D"),
                                  QStringLiteral("E") + first + QStringLiteral("F")}));
}
