// The installed faces as the PDF writer reads them, and the smaller files its documents embed.
#include "platform/pdf/FontFace.h"

#include "platform/pdf/FontFiles.h"
#include "platform/pdf/FontSubset.h"
#include "platform/pdf/PdfWriter.h"
#include "platform/pdf/ShapedText.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <hb-ot.h>
#include <hpdf.h>

#include <algorithm>

namespace {

using pdf::FontFamily;

struct Face {
    FontFamily family;
    int style;
};

const Face kFaces[] = {
    {FontFamily::Sans, pdf::FontStyle::Regular},  {FontFamily::Sans, pdf::FontStyle::Bold},
    {FontFamily::Sans, pdf::FontStyle::Italic},   {FontFamily::Sans, pdf::FontStyle::Bold | pdf::FontStyle::Italic},
    {FontFamily::Serif, pdf::FontStyle::Regular}, {FontFamily::Serif, pdf::FontStyle::Bold},
    {FontFamily::Serif, pdf::FontStyle::Italic},  {FontFamily::Serif, pdf::FontStyle::Bold | pdf::FontStyle::Italic},
    {FontFamily::Fixed, pdf::FontStyle::Regular}, {FontFamily::Fixed, pdf::FontStyle::Bold},
    {FontFamily::Fixed, pdf::FontStyle::Italic},  {FontFamily::Fixed, pdf::FontStyle::Bold | pdf::FontStyle::Italic},
};

// What a glyph draws: the points of its outline, as HarfBuzz reads them. Equal in two files when the glyph
// draws the same.
void Add(void *points, std::initializer_list<float> values)
{
    static_cast<std::vector<float> *>(points)->insert(static_cast<std::vector<float> *>(points)->end(), values);
}

std::vector<float> Outline(hb_font_t *font, hb_codepoint_t glyph)
{
    static hb_draw_funcs_t *const funcs = [] {
        hb_draw_funcs_t *f = hb_draw_funcs_create();
        hb_draw_funcs_set_move_to_func(
            f,
            [](hb_draw_funcs_t *, void *points, hb_draw_state_t *, float x, float y, void *) {
                Add(points, {-1e9f, x, y}); // a contour begins
            },
            nullptr, nullptr);
        hb_draw_funcs_set_line_to_func(
            f,
            [](hb_draw_funcs_t *, void *points, hb_draw_state_t *, float x, float y, void *) {
                Add(points, {x, y});
            },
            nullptr, nullptr);
        hb_draw_funcs_set_quadratic_to_func(
            f,
            [](hb_draw_funcs_t *, void *points, hb_draw_state_t *, float cx, float cy, float x, float y, void *) {
                Add(points, {cx, cy, x, y});
            },
            nullptr, nullptr);
        hb_draw_funcs_make_immutable(f);
        return f;
    }();
    std::vector<float> points;
    hb_font_get_glyph_shape(font, glyph, funcs, &points);
    return points;
}

// Every character the writer measures has the width the library gives the reader in the document, so a text
// placed by its measure ends where the reader draws its end.
TEST(InstalledFaces, MeasureEveryCharacterAsTheLibraryWritesIt)
{
    for (const Face &face : kFaces) {
        const QString path = pdf::FontFilePath(face.family, face.style);
        SCOPED_TRACE(path.toStdString());
        const pdf::FontFace &file = pdf::FontFace::Installed(path);
        const HPDF_Doc doc = HPDF_New(nullptr, nullptr);
        ASSERT_NE(doc, nullptr);
        HPDF_UseUTFEncodings(doc);
        const char *name = HPDF_LoadTTFontFromFile(doc, QFile::encodeName(path).constData(), HPDF_TRUE);
        ASSERT_NE(name, nullptr);
        const HPDF_Font font = HPDF_GetFont(doc, name, "UTF-8");
        ASSERT_NE(font, nullptr);
        int characters = 0;
        for (char32_t c = 0x20; c <= 0xFFFD; ++c) {
            if (file.Glyph(c) == 0)
                continue;
            ++characters;
            const QByteArray text = QString(QChar(char16_t(c))).toUtf8();
            const HPDF_TextWidth width = HPDF_Font_TextWidth(
                font, reinterpret_cast<const HPDF_BYTE *>(text.constData()), text.size());
            ASSERT_EQ(file.WidthInThousandths(file.Glyph(c)), int(width.width)) << std::hex << unsigned(c);
        }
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
    file.write("not a font");
    file.close();
    try {
        pdf::FontFace read(path);
        FAIL() << "read";
    } catch (const errors::AppError &e) {
        EXPECT_EQ(e.Number(), ErrorNumbers::PrinterError);
        EXPECT_TRUE(e.Description().contains(path)) << e.Description().toStdString();
    }
}

// The subset draws each glyph kept with the face's outline and width under its number in the face (accented
// letters are made of other glyphs, which come along), and no other glyph; the hinting and the layout tables
// are left out.
TEST(FontSubset, KeepsTheOutlinesAndWidthsOfItsGlyphsOnly)
{
    const QString texts[] = {
        QStringLiteral("Infeed axis 25 kg-m\u00b2"),
        QString::fromUtf8("Gr\u00f6\u00dfe \u00c5\u00e9\u0151\u0159\u021b \u00b5m \u2013 \u25a1"),
        QString::fromUtf8(
            "\u03bc\u03c9 \u0395\u03bb\u03bb\u03ac\u03b4\u03b1 \u041f\u0440\u0438\u0432\u043e\u0434 \u0401"),
        QString::fromUtf8("\u05e9\u05b8\u05c1\u05dc\u05d5\u05b9\u05dd"), // Hebrew with its points
    };
    for (const Face &face : kFaces) {
        const pdf::FontFace &full = pdf::FontFace::Installed(pdf::FontFilePath(face.family, face.style));
        for (const QString &text : texts) {
            SCOPED_TRACE((full.Path() + QLatin1Char(' ') + text).toStdString());
            std::vector<bool> kept(full.GlyphCount(), false);
            for (const QChar c : text)
                kept[full.Glyph(c.unicode())] = true;
            const QByteArray bytes = pdf::FontSubset(full, kept);
            hb_blob_t *blob = hb_blob_create(bytes.constData(), unsigned(bytes.size()), HB_MEMORY_MODE_READONLY,
                                             nullptr, nullptr);
            hb_face_t *subsetFace = hb_face_create(blob, 0);
            hb_font_t *subset = hb_font_create(subsetFace);

            EXPECT_EQ(hb_face_reference_table(subsetFace, HB_TAG('f', 'p', 'g', 'm')), hb_blob_get_empty());
            EXPECT_EQ(hb_face_reference_table(subsetFace, HB_TAG('G', 'S', 'U', 'B')), hb_blob_get_empty());
            for (const QChar c : text) {
                const hb_codepoint_t glyph = full.Glyph(c.unicode());
                EXPECT_EQ(hb_font_get_glyph_h_advance(subset, glyph), hb_font_get_glyph_h_advance(full.Font(), glyph));
                EXPECT_EQ(Outline(subset, glyph), Outline(full.Font(), glyph)) << std::hex << unsigned(c.unicode());
            }
            for (const char32_t other : {U'Q', U'z', U'\u00e4', U'\u0416'})
                if (!text.contains(QChar(char16_t(other)))) {
                    EXPECT_TRUE(Outline(subset, full.Glyph(other)).empty()) << std::hex << unsigned(other);
                }
            hb_font_destroy(subset);
            hb_face_destroy(subsetFace);
            hb_blob_destroy(blob);
        }
    }
}

} // namespace

namespace {

const pdf::FontFace &Sans() { return pdf::FontFace::Installed(pdf::FontFilePath(FontFamily::Sans, 0)); }

std::vector<std::uint32_t> GlyphsOf(const QString &text)
{
    std::vector<std::uint32_t> glyphs;
    for (const uint c : text.toUcs4())
        glyphs.push_back(Sans().Glyph(c));
    return glyphs;
}

// Texts of the scripts that read from left to right without marks print a glyph a character; right-to-left
// characters, combining marks and characters that show nothing need shaping.
TEST(ShapedText, OnlyRightToLeftTextsMarksAndInvisibleCharactersNeedShaping)
{
    const std::pair<QString, bool> cases[] = {
        {QStringLiteral("Infeed axis 25 kg-m"), false},
        {QString::fromUtf8(
             "\u0141\u00f3d\u017a \u0395\u03bb\u03bb\u03ac\u03b4\u03b1 \u041f\u0440\u0438\u0432\u043e\u0434"),
         false},
        {QString::fromUtf8("\u05e6\u05d9\u05e8"), true},
        {QString::fromUtf8("Axis \u05e6\u05d9\u05e8"), true},
        {QString::fromUtf8("Ame\u0301lie"), true},
        {QString::fromUtf8("A\u200dB"), true},            // a joiner
        {QString::fromUtf8("Feed\u00adaxis"), true},      // a soft hyphen
        {QString::fromUtf8("\u2068Axis 1\u2069."), true}, // an isolate
    };
    for (const auto &[text, shaped] : cases)
        EXPECT_EQ(pdf::NeedsShaping(text), shaped) << text.toStdString();
}

// What a shaped text's glyphs stand for, in their order.
QString Read(const pdf::ShapedText &shaped)
{
    QString read;
    for (const pdf::PlacedGlyph &placed : shaped.glyphs)
        read += placed.characters;
    return read;
}

// A right-to-left run is drawn from its last character to its first, within a line that keeps its own order,
// the letters at their own widths; its glyphs come in the order of reading.
TEST(ShapedText, RightToLeftRunsPrintInTheirOrderOfReading)
{
    struct Case {
        QString text;
        QString drawn; // the characters from left to right
    };
    const Case cases[] = {
        {QString::fromUtf8("\u05de\u05e0\u05d5\u05e2 \u05e6\u05d9\u05e8"),
         QString::fromUtf8("\u05e8\u05d9\u05e6 \u05e2\u05d5\u05e0\u05de")},
        {QString::fromUtf8("Axis \u05e6\u05d9\u05e8 B"), QString::fromUtf8("Axis \u05e8\u05d9\u05e6 B")},
        {QString::fromUtf8("\u05e6\u05d9\u05e8 12"), QString::fromUtf8("12 \u05e8\u05d9\u05e6")},
        // An isolate keeps a right-to-left name from turning the sentence around it.
        {QString::fromUtf8("\u2068\u05e6\u05d9\u05e8\u2069: 12."), QString::fromUtf8("\u05e8\u05d9\u05e6: 12.")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const pdf::ShapedText shaped = pdf::Shape(Sans(), c.text);
        EXPECT_EQ(Read(shaped), QString(c.text).remove(QChar(0x2068)).remove(QChar(0x2069)));
        std::vector<pdf::PlacedGlyph> fromTheLeft = shaped.glyphs;
        std::sort(fromTheLeft.begin(), fromTheLeft.end(),
                  [](const pdf::PlacedGlyph &a, const pdf::PlacedGlyph &b) { return a.x < b.x; });
        std::vector<std::uint32_t> glyphs;
        double width = 0;
        for (const pdf::PlacedGlyph &placed : fromTheLeft) {
            glyphs.push_back(placed.glyph);
            EXPECT_NEAR(placed.x, width, 1.0 * glyphs.size()); // the widths rounded down, each by under one
            width += Sans().WidthInThousandths(placed.glyph);
        }
        EXPECT_EQ(glyphs, GlyphsOf(c.drawn));
        EXPECT_NEAR(shaped.width, width, 1.0 * glyphs.size());
    }
}

// A combining mark is set on its letter: within the letter's width, raised over it where it belongs above, taking
// no room of its own. It is drawn as an outline: the letter's glyph stands for the letter, and the mark's
// character follows it on an invisible glyph.
TEST(ShapedText, CombiningMarksSitOnTheirLetters)
{
    const QString letters[] = {QStringLiteral("q"), QStringLiteral("x"), QString::fromUtf8("\u05e9")};
    const QString marks[] = {QString::fromUtf8("\u0307"), QString::fromUtf8("\u0302"), QString::fromUtf8("\u05b8")};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE((letters[i] + marks[i]).toStdString());
        const pdf::ShapedText shaped = pdf::Shape(Sans(), letters[i] + marks[i]);
        ASSERT_EQ(shaped.glyphs.size(), 3u);
        const double letterWidth = Sans().WidthInThousandths(Sans().Glyph(letters[i].toUcs4()[0]));
        EXPECT_NEAR(shaped.width, letterWidth, 1.0);
        EXPECT_EQ(shaped.glyphs[0].kind, pdf::PlacedGlyph::Kind::Text);
        EXPECT_EQ(shaped.glyphs[0].characters, letters[i]);
        const pdf::PlacedGlyph &mark = shaped.glyphs[1];
        EXPECT_EQ(mark.kind, pdf::PlacedGlyph::Kind::Outline);
        EXPECT_NE(mark.glyph, 0u); // the mark, or the form of it the face sets on that letter
        hb_glyph_extents_t box{};
        ASSERT_TRUE(hb_font_get_glyph_extents(Sans().Font(), mark.glyph, &box));
        const double thousandths = 1000.0 / Sans().UnitsPerEm();
        const double left = mark.x + box.x_bearing * thousandths;
        const double right = left + box.width * thousandths;
        EXPECT_GE(left, -letterWidth * 0.1);
        EXPECT_LE(right, letterWidth * 1.1);
        EXPECT_EQ(shaped.glyphs[2].kind, pdf::PlacedGlyph::Kind::Invisible);
        EXPECT_EQ(shaped.glyphs[2].characters, marks[i]);
    }
}

// Every character of a shaped text is stood for once, in the order typed, by a glyph of its own: a letter by
// the glyph that draws it (also one the face composes with its mark), every other character by an invisible
// glyph placed after its letter in the direction of reading, just inside the letter's box; the bidirectional
// controls by none. What shows nothing takes no room and draws no ink.
TEST(ShapedText, EveryCharacterIsStoodForOnceInItsOrder)
{
    const QString texts[] = {
        QString::fromUtf8("\u05de\u05b7\u05e0\u05b0\u05d2\u05b0\u05bc\u05e0\u05d5\u05b9\u05df "
                          "\u05d4\u05b7\u05d6\u05b8\u05bc\u05e0\u05b8\u05d4"),        // Hebrew with points
        QString::fromUtf8("\u05e9\u05c1\u05b8\u05dc\u05d5\u05b9\u05dd \u05d1\u05bc"), // composed by the face
        QString::fromUtf8("q\u0301 \u00e9\u0302 x\u0323\u0302"),                      // marks no letter has
        QString::fromUtf8("A\u200dB \u00ad C\u200b\ufe0f"),                           // characters that show nothing
        QString::fromUtf8("\u2067Axis\u2069 \u202b\u05e6\u202c\u200e"),               // bidirectional controls
    };
    const std::uint32_t blank = Sans().Glyph(U' ');
    for (const QString &text : texts) {
        SCOPED_TRACE(text.toStdString());
        const pdf::ShapedText shaped = pdf::Shape(Sans(), text);
        QString typed = text;
        typed.remove(QRegularExpression(QStringLiteral("[\u200e\u202a-\u202e\u2066-\u2069]")));
        EXPECT_EQ(Read(shaped), typed);
        for (std::size_t i = 0; i < shaped.glyphs.size(); ++i) {
            const pdf::PlacedGlyph &glyph = shaped.glyphs[i];
            if (glyph.kind == pdf::PlacedGlyph::Kind::Outline) {
                EXPECT_TRUE(glyph.characters.isEmpty());
                continue;
            }
            EXPECT_EQ(glyph.characters.toUcs4().size(), 1) << i;
            if (glyph.kind == pdf::PlacedGlyph::Kind::Invisible) {
                EXPECT_EQ(glyph.glyph, blank) << i; // no ink
                EXPECT_EQ(glyph.width, 1) << i;
            }
        }
    }
    const QString shown = QStringLiteral("AB  C");
    double width = 0;
    for (const std::uint32_t glyph : GlyphsOf(shown))
        width += Sans().WidthInThousandths(glyph);
    EXPECT_NEAR(pdf::Shape(Sans(), QString::fromUtf8("A\u200dB \u00ad C\u200b\ufe0f")).width, width,
                1.0 * shown.size());
}

} // namespace
