// The installed faces as the PDF writer reads them, and the smaller files its documents embed.
#include "platform/pdf/FontSubset.h"

#include "platform/pdf/FontFiles.h"
#include "platform/pdf/PdfWriter.h"
#include "platform/pdf/TrueTypeFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>
#include <hpdf.h>

#include <algorithm>

namespace {

using pdf::FontFamily;
using pdf::TrueTypeFile;

// One row of the table that the width test and the subset test run over. The style is an int
// because bold and italic are flags joined with a bitwise or.
struct Face {
    FontFamily family;
    int style;
};

// Three families in four styles each. A face missing here is checked by neither test that loops
// over the table.
const Face kFaces[] = {
    {FontFamily::Sans, pdf::FontStyle::Regular},  {FontFamily::Sans, pdf::FontStyle::Bold},
    {FontFamily::Sans, pdf::FontStyle::Italic},   {FontFamily::Sans, pdf::FontStyle::Bold | pdf::FontStyle::Italic},
    {FontFamily::Serif, pdf::FontStyle::Regular}, {FontFamily::Serif, pdf::FontStyle::Bold},
    {FontFamily::Serif, pdf::FontStyle::Italic},  {FontFamily::Serif, pdf::FontStyle::Bold | pdf::FontStyle::Italic},
    {FontFamily::Fixed, pdf::FontStyle::Regular}, {FontFamily::Fixed, pdf::FontStyle::Bold},
    {FontFamily::Fixed, pdf::FontStyle::Italic},  {FontFamily::Fixed, pdf::FontStyle::Bold | pdf::FontStyle::Italic},
};

// What a glyph draws: its points and contours, without its hinting instructions, with each component's
// placement and its own shape in place of its number. Equal in two files when the glyph draws the same.
QByteArray Shape(const TrueTypeFile &file, std::uint16_t glyph)
{
    // Glyph numbers may differ between a face and its subset, so the caller looks the number up in
    // each file and only the returned bytes are compared.
    const QByteArray data = file.GlyphData(glyph);
    // A glyph that draws nothing, such as the space, has no data, and reading the ten-byte header
    // would run past its end.
    if (data.size() < 10)
        return data;
    const auto contours = qFromBigEndian<std::int16_t>(data.constData());
    if (contours >= 0) {
        // A simple glyph has its header, two bytes for each contour's last point, then the length
        // of its instructions. With 2 contours the length is at byte 14 and the outline resumes at
        // 16 plus that length. Length and instructions are both cut, so a hinted and an unhinted
        // copy compare equal.
        const qsizetype instructions = 10 + 2 * contours;
        const auto length = qFromBigEndian<std::uint16_t>(data.constData() + instructions);
        return data.left(instructions) + data.mid(instructions + 2 + length);
    }
    QByteArray shape = data.left(10);
    for (qsizetype at = 10;;) {
        const auto flags = qFromBigEndian<std::uint16_t>(data.constData() + at);
        const auto component = qFromBigEndian<std::uint16_t>(data.constData() + at + 2);
        // A component's record is four bytes of flags and number, its offsets as words or bytes,
        // and an optional scale of 2, 4 or 8 bytes. Flags 0x0023 give word offsets and no scale,
        // so a record at 10 ends at 18.
        const qsizetype next = at + 4 + (flags & 0x0001 ? 4 : 2) +
                               (flags & 0x0008   ? 2
                                : flags & 0x0040 ? 4
                                : flags & 0x0080 ? 8
                                                 : 0);
        // Bit 0x0100 only announces instructions, so 0x0123 and 0x0023 must read alike. The
        // component's own shape, found by recursion, stands in for its number.
        shape += QByteArray::number(flags & ~0x0100) + '[' + Shape(file, component) + ']' +
                 data.mid(at + 4, next - at - 4);
        at = next;
        // Bit 0x0020 says another component follows. Returning at the last one leaves out the
        // instructions that may come after it.
        if (!(flags & 0x0020))
            return shape;
    }
}

// Every character the writer measures has the width the library gives the reader in the document, so a text
// placed by its measure ends where the reader draws its end.
TEST(InstalledFaces, MeasureEveryCharacterAsTheLibraryWritesIt)
{
    for (const Face &face : kFaces) {
        const QString path = pdf::FontFilePath(face.family, face.style);
        SCOPED_TRACE(path.toStdString());
        const TrueTypeFile &file = TrueTypeFile::Installed(path);
        const HPDF_Doc doc = HPDF_New(nullptr, nullptr);
        ASSERT_NE(doc, nullptr);
        // The "UTF-8" encoder exists in a document only after this call, so it has to come before
        // HPDF_GetFont.
        HPDF_UseUTFEncodings(doc);
        const char *name = HPDF_LoadTTFontFromFile(doc, QFile::encodeName(path).constData(), HPDF_TRUE);
        ASSERT_NE(name, nullptr);
        const HPDF_Font font = HPDF_GetFont(doc, name, "UTF-8");
        ASSERT_NE(font, nullptr);
        int characters = 0;
        // The range stays within one UTF-16 unit, so the cast to char16_t below loses nothing.
        for (char32_t c = 0x20; c <= 0xFFFD; ++c) {
            // Glyph 0 stands for a character the face lacks.
            if (file.Glyph(c) == 0)
                continue;
            ++characters;
            const QByteArray text = QString(QChar(char16_t(c))).toUtf8();
            const HPDF_TextWidth width = HPDF_Font_TextWidth(
                font, reinterpret_cast<const HPDF_BYTE *>(text.constData()), text.size());
            ASSERT_EQ(file.WidthInThousandths(file.Glyph(c)), int(width.width)) << std::hex << unsigned(c);
        }
        // Keeps the loop from passing on nothing if the face maps hardly any characters.
        EXPECT_GT(characters, 1000); // Latin, Greek and Cyrillic
        HPDF_Free(doc);
    }
}

TEST(InstalledFaces, AFileThatIsNoFontFailsAsTheWritersError)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("not-a-font.ttf");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Ten bytes, fewer than the twelve of a TrueType file's header.
    file.write("not a font");
    file.close();
    try {
        TrueTypeFile read(path);
        FAIL() << "read";
    } catch (const errors::AppError &e) {
        EXPECT_EQ(e.Number(), ErrorNumbers::PrinterError);
        EXPECT_TRUE(e.Description().contains(path)) << e.Description().toStdString();
    }
}

// The subset draws each of its characters with the face's outline and width (accented letters are made of
// other glyphs, which come along), and no other character; the hinting is left out.
TEST(FontSubset, KeepsTheOutlinesAndWidthsOfItsCharactersOnly)
{
    const QString texts[] = {
        QStringLiteral("Infeed axis 25 kg-m\u00b2"),
        QString::fromUtf8("Gr\u00f6\u00dfe \u00c5\u00e9\u0151\u0159\u021b \u00b5m \u2013 \u25a1"),
        QString::fromUtf8(
            "\u03bc\u03c9 \u0395\u03bb\u03bb\u03ac\u03b4\u03b1 \u041f\u0440\u0438\u0432\u043e\u0434 \u0401"),
    };
    QTemporaryDir dir;
    for (const Face &face : kFaces) {
        const TrueTypeFile &full = TrueTypeFile::Installed(pdf::FontFilePath(face.family, face.style));
        for (const QString &text : texts) {
            SCOPED_TRACE((full.Path() + QLatin1Char(' ') + text).toStdString());
            std::vector<char32_t> characters;
            for (const QChar c : text)
                characters.push_back(c.unicode());
            // std::unique drops only neighbouring duplicates, hence the sort. The first text has
            // 20 characters and 17 distinct ones, so its subset may hold at most 34 glyphs.
            std::sort(characters.begin(), characters.end());
            characters.erase(std::unique(characters.begin(), characters.end()), characters.end());

            const QString path = dir.filePath("subset.ttf");
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(pdf::FontSubset(full, characters));
            // Closing flushes the bytes to disk before the subset is read back by its path.
            file.close();
            const TrueTypeFile subset(path);

            EXPECT_LE(subset.GlyphCount(), 2 * int(characters.size()));
            EXPECT_TRUE(subset.Table("fpgm").isEmpty());
            for (const char32_t c : characters) {
                // Stops the test here, since the comparisons below would otherwise measure the
                // missing glyph.
                ASSERT_NE(subset.Glyph(c), 0) << std::hex << unsigned(c);
                EXPECT_EQ(subset.WidthInThousandths(subset.Glyph(c)), full.WidthInThousandths(full.Glyph(c)));
                EXPECT_EQ(subset.LeftBearing(subset.Glyph(c)), full.LeftBearing(full.Glyph(c)));
                EXPECT_EQ(Shape(subset, subset.Glyph(c)), Shape(full, full.Glyph(c))) << std::hex << unsigned(c);
            }
            // Skips a letter that a text does contain, so the texts can change without breaking
            // this check.
            for (const char32_t other : {U'Q', U'z', U'\u00e4', U'\u0416'})
                if (std::find(characters.begin(), characters.end(), other) == characters.end()) {
                    EXPECT_EQ(subset.Glyph(other), 0) << std::hex << unsigned(other);
                }
        }
    }
}

} // namespace
