// A glyph drawn as its outline on the page (marks and points set on their letters): the written document, rendered,
// has its ink where the glyph's own outline puts it.
#include "platform/pdf/FontFace.h"
#include "platform/pdf/FontFiles.h"
#include "platform/pdf/GlyphOutline.h"
#include "fixtures/PdfTools.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <hpdf.h>
#include <hpdf_pages.h>

#include <string>

namespace {

constexpr double kPageSize = 400;  // points, square
constexpr double kGlyphSize = 300; // points
constexpr double kOriginX = 50, kOriginY = 80;
constexpr int kDotsPerInch = 72; // a pixel a point

// A page whose only content is what AppendGlyphOutline writes for `glyph`, rendered.
QImage PageWithOutline(const pdf::FontFace &face, std::uint32_t glyph, const QString &path)
{
    std::string content = "0 g\n";
    pdf::AppendGlyphOutline(content, face, glyph, kGlyphSize, kOriginX, kOriginY);
    HPDF_Doc doc = HPDF_New(nullptr, nullptr);
    HPDF_SetCompressionMode(doc, HPDF_COMP_NONE);
    HPDF_Page page = HPDF_AddPage(doc);
    HPDF_Page_SetWidth(page, HPDF_REAL(kPageSize));
    HPDF_Page_SetHeight(page, HPDF_REAL(kPageSize));
    const auto attributes = static_cast<HPDF_PageAttr>(page->attr);
    HPDF_Stream_Write(attributes->stream, reinterpret_cast<const HPDF_BYTE *>(content.data()),
                      static_cast<HPDF_UINT>(content.size()));
    HPDF_SaveToFile(doc, path.toLocal8Bit().constData());
    HPDF_Free(doc);
    return fixtures::PdfPagePicture(path, 1, kDotsPerInch).convertToFormat(QImage::Format_Grayscale8);
}

// The same glyph filled from the font file's own outline (FreeType's, through Qt), where the page puts it.
QImage ExpectedPicture(const QString &fontFile, std::uint32_t glyph, QSize size)
{
    QImage picture(size, QImage::Format_Grayscale8);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRawFont font(fontFile, kGlyphSize);
    painter.translate(kOriginX, kPageSize - kOriginY); // the baseline, from the page's top
    painter.fillPath(font.pathForGlyph(glyph), Qt::black);
    return picture;
}

} // namespace

TEST(GlyphOutlinePicture, TheInkIsWhereTheGlyphsOutlinePutsIt)
{
    QTemporaryDir dir;
    const QString fontFile = pdf::FontFilePath(pdf::FontFamily::Sans, 0);
    const pdf::FontFace face(fontFile);
    // Round letters (their outlines are quadratic curves), a letter with a hole, and a mark.
    for (const char32_t c : {U'O', U'e', U'@', U'\u0301'}) {
        SCOPED_TRACE(QString::fromUcs4(&c, 1).toStdString());
        const std::uint32_t glyph = face.Glyph(c);
        ASSERT_NE(glyph, 0u);
        const QImage page = PageWithOutline(face, glyph, dir.filePath(QStringLiteral("outline.pdf")));
        ASSERT_FALSE(page.isNull());
        const QImage expected = ExpectedPicture(fontFile, glyph, page.size());
        // Ink where the outline has none within a pixel, or none where it has ink all around: two renderers differ
        // in the edge pixels they colour past the half, a curve drawn otherwise than the outline moves whole runs.
        const auto inked = [](const QImage &picture, int column, int row) {
            return picture.pixelColor(column, row).value() < 128;
        };
        const auto near = [&](const QImage &picture, int column, int row, bool ink) {
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (inked(picture, column + dx, row + dy) == ink)
                        return true;
            return false;
        };
        int ink = 0, misplaced = 0;
        for (int row = 1; row + 1 < page.height(); ++row)
            for (int column = 1; column + 1 < page.width(); ++column) {
                const bool drawn = inked(page, column, row);
                ink += inked(expected, column, row);
                misplaced += !near(expected, column, row, drawn);
            }
        ASSERT_GT(ink, 200) << "the glyph draws nothing to compare with";
        EXPECT_LT(double(misplaced) / ink, 0.01) << misplaced << " of " << ink << " pixels of ink misplaced";
    }
}
