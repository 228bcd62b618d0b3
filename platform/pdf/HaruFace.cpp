#include "platform/pdf/HaruFace.h"

#include "platform/pdf/FontSubset.h"
#include "platform/pdf/HaruErrors.h"
#include "platform/pdf/PageContent.h"
#include "platform/pdf/PdfWriter.h"

#include <QCryptographicHash>

// The document's memory manager and object table, which the library's own fonts are made with, are read from its
// structure: its interface makes fonts of its encoders only, whose codes are characters, not glyphs.
#include <hpdf_version.h>
#if HPDF_VERSION_ID != 20300
#error "Fonts are made through the internals of the PDF library's version 2.3.0: check them on this version."
#endif
#include <hb-ot.h>
#include <hpdf_doc.h>
#include <hpdf_objects.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <string>

namespace pdf {
namespace {

// The box of a standard face, asked of the library once per program.
HPDF_Box StandardBox(const char *standardFace)
{
    static std::mutex guard;
    static std::map<std::string, HPDF_Box> boxes;
    const std::lock_guard lock(guard);
    const auto known = boxes.find(standardFace);
    if (known != boxes.end())
        return known->second;
    const HPDF_Doc scratch = HPDF_New(nullptr, nullptr);
    const HPDF_Font font = scratch ? HPDF_GetFont(scratch, standardFace, nullptr) : nullptr;
    const HPDF_Box box = font ? HPDF_Font_GetBBox(font) : HPDF_Box{};
    if (scratch)
        HPDF_Free(scratch);
    if (!font)
        throw WriterError(QStringLiteral("SetFont: the face %1 is unknown.").arg(QLatin1String(standardFace)));
    boxes.emplace(standardFace, box);
    return box;
}

void AppendCharacter(std::string &map, char32_t c)
{
    map += '<';
    if (QChar::requiresSurrogates(c)) {
        AppendHexCode(map, QChar::highSurrogate(c));
        AppendHexCode(map, QChar::lowSurrogate(c));
    } else {
        AppendHexCode(map, c);
    }
    map += '>';
}

// The text map of a font whose codes are glyph numbers: each glyph drawn to the character it stands for, at
// most a hundred to a block.
std::string TextMap(const std::vector<char32_t> &characters, const std::map<std::uint32_t, QString> &clusters)
{
    std::string map = "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                      "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
                      "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
                      "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
    std::vector<std::uint32_t> glyphs;
    for (std::uint32_t glyph = 0; glyph < characters.size(); ++glyph)
        if (characters[glyph] != 0 || clusters.count(glyph))
            glyphs.push_back(glyph);
    constexpr std::size_t kPerBlock = 100;
    for (std::size_t first = 0; first < glyphs.size(); first += kPerBlock) {
        const std::size_t count = std::min(kPerBlock, glyphs.size() - first);
        map += std::to_string(count) + " beginbfchar\n";
        for (std::size_t i = first; i < first + count; ++i) {
            map += '<';
            AppendHexCode(map, glyphs[i]);
            map += "> ";
            if (characters[glyphs[i]] != 0) {
                AppendCharacter(map, characters[glyphs[i]]);
            } else {
                map += '<';
                for (const QChar c : clusters.at(glyphs[i]))
                    AppendHexCode(map, c.unicode());
                map += '>';
            }
            map += '\n';
        }
        map += "endbfchar\n";
    }
    map += "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
    return map;
}

} // namespace

HaruFace::HaruFace(FontFamily family, int styleFlags, const char *standardFace)
    : family_(family), style_(styleFlags), file_(FontFace::Installed(FontFilePath(family, styleFlags))),
      box_(StandardBox(standardFace))
{}

bool HaruFace::Plain(const QString &text) const
{
    return PrintsAsItIs(text, [this](char32_t c) { return file_.Glyph(c) != 0; }) && !NeedsShaping(text);
}

HaruFace::Laid HaruFace::Lay(const QString &text) const
{
    Laid laid;
    // A mark typed after its letter prints as the letter that has it, where the face has one.
    const bool shaping = NeedsShaping(text);
    const QString composed = shaping ? text.normalized(QString::NormalizationForm_C) : text;
    laid.printed = TextAsPrinted(composed, [this](char32_t c) { return file_.Glyph(c) != 0; });
    if (!NeedsShaping(laid.printed.text)) {
        for (const QChar c : laid.printed.text)
            laid.width += file_.WidthInThousandths(file_.Glyph(c.unicode()));
        return laid;
    }
    const ShapedText shaped = Shape(file_, laid.printed.text);
    laid.shaped = true;
    laid.glyphs = shaped.glyphs;
    laid.width = shaped.width;
    // Readers extract a left-to-right text as it was typed (unless a character of it prints as the mark); one with
    // a right-to-left run from its glyphs' characters, which they take as drawn from left to right and turn back
    // into the order of reading.
    if (!shaped.rightToLeft)
        laid.actual = laid.printed.text == composed ? text : laid.printed.text;
    return laid;
}

double HaruFace::Width(const QString &text) const
{
    if (Plain(text)) {
        double width = 0;
        for (const QChar c : text)
            width += file_.WidthInThousandths(file_.Glyph(c.unicode()));
        return width;
    }
    return Lay(text).width;
}

void HaruFace::Use(std::uint32_t glyph, char32_t character)
{
    if (used_.empty()) {
        used_.assign(file_.GlyphCount(), false);
        characters_.assign(file_.GlyphCount(), 0);
    }
    if (glyph >= used_.size())
        return;
    used_[glyph] = true;
    if (characters_[glyph] == 0)
        characters_[glyph] = character;
}

void HaruFace::Draw(std::string &content, const QString &text, double size, double x, double y, QString &missing)
{
    const auto plainGlyphs = [&](const QString &printed) {
        AppendNumber(content, x);
        AppendNumber(content, y);
        content += "Td\n(";
        for (const QChar c : printed) {
            const std::uint32_t glyph = file_.Glyph(c.unicode());
            Use(glyph, c.unicode());
            AppendGlyphCode(content, glyph);
        }
        content += ") Tj\n";
    };
    if (Plain(text))
        return plainGlyphs(text);
    const Laid laid = Lay(text);
    AddOnce(missing, laid.printed.missing);
    if (!laid.shaped)
        return plainGlyphs(laid.printed.text);
    if (!laid.actual.isEmpty()) {
        content += "/Span << /ActualText ";
        AppendTextString(content, laid.actual);
        content += " >> BDC\n";
    }
    const double scale = size / 1000.0;
    for (const PlacedGlyph &placed : laid.glyphs) {
        Use(placed.glyph, placed.characters);
        content += "1 0 0 1 ";
        AppendNumber(content, x + placed.x * scale);
        AppendNumber(content, y + placed.y * scale);
        content += "Tm\n<";
        AppendHexCode(content, placed.glyph);
        content += "> Tj\n";
    }
    if (!laid.actual.isEmpty())
        content += "EMC\n";
}

void HaruFace::Use(std::uint32_t glyph, const QString &characters)
{
    const QList<uint> ucs4 = characters.toUcs4();
    Use(glyph, ucs4.size() == 1 ? char32_t(ucs4[0]) : 0);
    if (ucs4.size() > 1 && glyph < characters_.size() && characters_[glyph] == 0)
        clusters_.emplace(glyph, characters);
}

HPDF_Dict HaruFace::Font(HPDF_Doc doc)
{
    if (!font_) {
        font_ = HPDF_Dict_New(doc->mmgr);
        if (font_ && HPDF_Xref_Add(doc->xref, font_) != HPDF_OK)
            font_ = nullptr; // the table frees it
        ThrowOnHaruError(doc, "SetFont");
        if (!font_)
            throw WriterError(QStringLiteral("SetFont: the font %1 could not be made.").arg(file_.Path()));
    }
    return font_;
}

void HaruFace::Finish(HPDF_Doc doc, bool compressed)
{
    if (!font_)
        return;
    Use(0, 0); // the missing glyph, which every font has
    const QByteArray subset = FontSubset(file_, used_);
    const HPDF_MMgr memory = doc->mmgr;
    const HPDF_Xref objects = doc->xref;
    const auto indirect = [&](HPDF_Dict dict) {
        if (!dict || HPDF_Xref_Add(objects, dict) != HPDF_OK)
            ThrowOnHaruError(doc, "EndDoc");
        return dict;
    };
    const auto stream = [&](const char *bytes, std::size_t size) {
        const HPDF_Dict dict = HPDF_DictStream_New(memory, objects);
        ThrowOnHaruError(doc, "EndDoc");
        if (compressed)
            dict->filter = HPDF_STREAM_FILTER_FLATE_DECODE;
        HPDF_Stream_Write(dict->stream, reinterpret_cast<const HPDF_BYTE *>(bytes), static_cast<HPDF_UINT>(size));
        return dict;
    };

    // A subset is named by a tag of six capitals its glyphs give, before the face's name.
    QCryptographicHash hash(QCryptographicHash::Md5);
    hash.addData(file_.PostScriptName());
    for (std::size_t glyph = 0; glyph < used_.size(); ++glyph)
        if (used_[glyph])
            hash.addData(QByteArrayView(reinterpret_cast<const char *>(&glyph), sizeof glyph));
    const QByteArray digest = hash.result();
    QByteArray name(6, 'A');
    for (int i = 0; i < 6; ++i)
        name[i] = char('A' + static_cast<unsigned char>(digest[i]) % 26);
    name += '+' + file_.PostScriptName();

    hb_font_t *font = file_.Font();
    const double thousandths = 1000.0 / file_.UnitsPerEm();
    const auto measure = [&](double units) { return static_cast<HPDF_INT>(std::lround(units * thousandths)); };
    hb_font_extents_t extents{};
    hb_font_get_h_extents(font, &extents);
    hb_position_t capHeight = 0;
    hb_ot_metrics_get_position(font, HB_OT_METRICS_TAG_CAP_HEIGHT, &capHeight);
    double left = 0, bottom = 0, right = 0, top = 0;
    for (std::uint32_t glyph = 0; glyph < used_.size(); ++glyph) {
        hb_glyph_extents_t box{};
        if (!used_[glyph] || !hb_font_get_glyph_extents(font, glyph, &box))
            continue;
        left = std::min<double>(left, box.x_bearing);
        right = std::max<double>(right, box.x_bearing + box.width);
        top = std::max<double>(top, box.y_bearing);
        bottom = std::min<double>(bottom, box.y_bearing + box.height);
    }

    const HPDF_Dict file = stream(subset.constData(), std::size_t(subset.size()));
    HPDF_Dict_AddNumber(file, "Length1", static_cast<HPDF_INT32>(subset.size()));
    const HPDF_Dict descriptor = indirect(HPDF_Dict_New(memory));
    HPDF_Dict_AddName(descriptor, "Type", "FontDescriptor");
    HPDF_Dict_AddName(descriptor, "FontName", name.constData());
    const int flags = 32 /* not symbolic */ | (family_ == FontFamily::Fixed ? 1 : 0) |
                      (family_ == FontFamily::Serif ? 2 : 0) | (style_ & FontStyle::Italic ? 64 : 0);
    HPDF_Dict_AddNumber(descriptor, "Flags", flags);
    const HPDF_Array bbox = HPDF_Array_New(memory);
    HPDF_Dict_Add(descriptor, "FontBBox", bbox);
    for (const double edge : {left, bottom, right, top})
        HPDF_Array_AddNumber(bbox, measure(edge));
    HPDF_Dict_AddReal(descriptor, "ItalicAngle", hb_style_get_value(font, HB_STYLE_TAG_SLANT_ANGLE));
    HPDF_Dict_AddNumber(descriptor, "Ascent", measure(extents.ascender));
    HPDF_Dict_AddNumber(descriptor, "Descent", measure(extents.descender));
    HPDF_Dict_AddNumber(descriptor, "CapHeight", measure(capHeight));
    HPDF_Dict_AddNumber(descriptor, "StemV", style_ & FontStyle::Bold ? 120 : 80);
    HPDF_Dict_Add(descriptor, "FontFile2", file);

    // The widths of the glyphs drawn, those the texts were measured with: a run of widths for each run of glyphs.
    const HPDF_Array widths = HPDF_Array_New(memory);
    for (std::uint32_t glyph = 0; glyph < used_.size();) {
        if (!used_[glyph]) {
            ++glyph;
            continue;
        }
        HPDF_Array_AddNumber(widths, static_cast<HPDF_INT32>(glyph));
        const HPDF_Array run = HPDF_Array_New(memory);
        HPDF_Array_Add(widths, run);
        for (; glyph < used_.size() && used_[glyph]; ++glyph)
            HPDF_Array_AddNumber(run, file_.WidthInThousandths(glyph));
    }

    const HPDF_Dict glyphs = indirect(HPDF_Dict_New(memory));
    HPDF_Dict_AddName(glyphs, "Type", "Font");
    HPDF_Dict_AddName(glyphs, "Subtype", "CIDFontType2");
    HPDF_Dict_AddName(glyphs, "BaseFont", name.constData());
    const HPDF_Dict system = HPDF_Dict_New(memory);
    HPDF_Dict_Add(glyphs, "CIDSystemInfo", system);
    HPDF_Dict_Add(system, "Registry", HPDF_String_New(memory, "Adobe", nullptr));
    HPDF_Dict_Add(system, "Ordering", HPDF_String_New(memory, "Identity", nullptr));
    HPDF_Dict_AddNumber(system, "Supplement", 0);
    HPDF_Dict_Add(glyphs, "FontDescriptor", descriptor);
    HPDF_Dict_Add(glyphs, "W", widths);
    HPDF_Dict_AddName(glyphs, "CIDToGIDMap", "Identity");

    const std::string map = TextMap(characters_, clusters_);
    const HPDF_Dict textMap = stream(map.data(), map.size());
    HPDF_Dict_AddName(font_, "Type", "Font");
    HPDF_Dict_AddName(font_, "Subtype", "Type0");
    HPDF_Dict_AddName(font_, "BaseFont", name.constData());
    HPDF_Dict_AddName(font_, "Encoding", "Identity-H");
    const HPDF_Array descendants = HPDF_Array_New(memory);
    HPDF_Dict_Add(font_, "DescendantFonts", descendants);
    HPDF_Array_Add(descendants, glyphs);
    HPDF_Dict_Add(font_, "ToUnicode", textMap);
    ThrowOnHaruError(doc, "EndDoc");
}

} // namespace pdf
