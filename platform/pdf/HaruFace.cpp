/*
 * Measures and draws texts in one installed face, and writes that face into the document as a
 * composite font whose codes are mostly glyph numbers. Font hands out an empty dictionary that
 * pages can refer to while drawing goes on. Draw passes each glyph it shows as text through Code,
 * which records the glyph, its characters and its width. Finish builds the subset, the widths and
 * the text map from those records, so it must come after the last Draw.
 */
#include "platform/pdf/HaruFace.h"

#include "platform/pdf/FontSubset.h"
#include "platform/pdf/GlyphOutline.h"
#include "platform/pdf/HaruErrors.h"
#include "platform/pdf/PageContent.h"
#include "platform/pdf/PdfWriter.h"

#include <QCryptographicHash>
#include <QList>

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
#include <tuple>
#include <utility>
#include <vector>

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
    // The font lives in the scratch document, so its box is copied out before the document is
    // freed.
    const HPDF_Doc scratch = HPDF_New(nullptr, nullptr);
    const HPDF_Font font = scratch ? HPDF_GetFont(scratch, standardFace, nullptr) : nullptr;
    const HPDF_Box box = font ? HPDF_Font_GetBBox(font) : HPDF_Box{};
    if (scratch)
        HPDF_Free(scratch);
    // An unknown face throws before anything is stored, so the map holds only boxes the library
    // gave.
    if (!font)
        throw WriterError(QStringLiteral("SetFont: the face %1 is unknown.").arg(QLatin1String(standardFace)));
    boxes.emplace(standardFace, box);
    return box;
}

// The text map of a font: each code drawn to the characters it stands for, at most a hundred to a block.
std::string TextMap(const std::vector<std::pair<std::uint32_t, QString>> &codes)
{
    std::string map = "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                      "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
                      "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
                      "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
    constexpr std::size_t kPerBlock = 100;
    // 250 codes make blocks of 100, 100 and 50.
    for (std::size_t first = 0; first < codes.size(); first += kPerBlock) {
        const std::size_t count = std::min(kPerBlock, codes.size() - first);
        map += std::to_string(count) + " beginbfchar\n";
        for (std::size_t i = first; i < first + count; ++i) {
            map += '<';
            AppendHexCode(map, codes[i].first);
            map += "> <";
            // The characters go out as UTF-16 units, the form a text map takes, so one past U+FFFF
            // becomes its two surrogates.
            for (const QChar c : codes[i].second)
                AppendHexCode(map, c.unicode());
            map += ">\n";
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

// The test by which Width and Draw skip Lay: each character can then be drawn with its own glyph,
// in the order typed. Glyph 0 counts as not having the character.
bool HaruFace::Plain(const QString &text) const
{
    return PrintsAsItIs(text, [this](char32_t c) { return file_.Glyph(c) != 0; }) && !NeedsShaping(text);
}

HaruFace::Laid HaruFace::Lay(const QString &text) const
{
    Laid laid;
    // A mark typed after its letter prints as the letter that has it, where the face has one.
    const QString composed = NeedsShaping(text) ? text.normalized(QString::NormalizationForm_C) : text;
    // Composing comes before this step, so that the face is asked for the composed letter, such as
    // U+00E9 for an e followed by U+0301.
    laid.printed = TextAsPrinted(composed, [this](char32_t c) { return file_.Glyph(c) != 0; });
    // Asked again of the text to be printed, since composing or replacing characters may have
    // removed what needed shaping. A text that needs none gets a width but no glyph list.
    if (!NeedsShaping(laid.printed.text)) {
        for (const QChar c : laid.printed.text)
            laid.width += file_.WidthInThousandths(file_.Glyph(c.unicode()));
        return laid;
    }
    ShapedText shaped = Shape(file_, laid.printed.text);
    laid.shaped = true;
    laid.glyphs = std::move(shaped.glyphs);
    laid.width = shaped.width;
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

void HaruFace::Prepare()
{
    // The records are sized at first use and kept by later calls. Finish calls this too, for a
    // font that was asked for but drew nothing.
    if (used_.empty()) {
        used_.assign(file_.GlyphCount(), false);
        characters_.assign(file_.GlyphCount(), 0);
    }
}

// Gives the code that shows a glyph with these characters and this width. The glyph's own number
// serves the first characters it is drawn for, at the face's own width. Any other combination gets
// a further code, numbered on from the glyph count: in a face of 2000 glyphs the first is 2000,
// the next 2001.
std::uint32_t HaruFace::Code(std::uint32_t glyph, const QString &characters, int width)
{
    Prepare();
    if (glyph >= used_.size())
        return 0;
    // Marked whichever code is chosen, because a further code draws the same outline and needs it
    // in the subset.
    used_[glyph] = true;
    if (width == file_.WidthInThousandths(glyph)) {
        const QList<uint> ucs4 = characters.toUcs4();
        // kSeveral stands for anything but exactly one character, an empty text included; texts_
        // then holds the text itself.
        const char32_t one = ucs4.size() == 1 ? char32_t(ucs4[0]) : kSeveral;
        // Zero means that no characters have claimed the glyph's own number yet.
        if (characters_[glyph] == 0) {
            characters_[glyph] = one;
            if (one == kSeveral)
                texts_.emplace(glyph, characters);
        }
        // Two different texts both read as kSeveral, so for those the stored text is compared as
        // well.
        if (characters_[glyph] == one && (one != kSeveral || texts_.at(glyph) == characters))
            return glyph;
    }
    const auto key = std::make_tuple(glyph, width, characters);
    const auto known = furtherCodes_.find(key);
    if (known != furtherCodes_.end())
        return known->second;
    const auto code = std::uint32_t(used_.size() + further_.size());
    if (code > 0xFFFF)
        return glyph; // no code left: the glyph reads as its first characters
    // A code is its index in further_ plus the glyph count. Finish writes widths, glyphs and
    // characters in this order, so entries must not be moved or removed.
    further_.push_back({glyph, characters, width});
    furtherCodes_.emplace(key, code);
    return code;
}

// Text operators go to content and filled outlines to outlines, because a path may not be drawn
// inside a text object. The caller has to have begun the text object and set the font.
void HaruFace::Draw(std::string &content, std::string &outlines, const QString &text, double size, double x, double y,
                    QString &missing)
{
    // Td moves from the start of the current line, so x and y are page positions only in a text
    // object just begun. Shaped glyphs use Tm, which sets the position outright.
    const auto plainGlyphs = [&](const QString &printed) {
        AppendNumber(content, x);
        AppendNumber(content, y);
        content += "Td\n(";
        for (const QChar c : printed)
            AppendGlyphCode(content, Code(file_.Glyph(c.unicode()), c.unicode()));
        content += ") Tj\n";
    };
    if (Plain(text))
        return plainGlyphs(text);
    const Laid laid = Lay(text);
    AddOnce(missing, laid.printed.missing);
    if (!laid.shaped)
        return plainGlyphs(laid.printed.text);
    // Placements are in thousandths of the size: an offset of 250 at 12 points is 3 points.
    const double scale = size / 1000.0;
    for (const PlacedGlyph &placed : laid.glyphs) {
        const double glyphX = x + placed.x * scale;
        const double glyphY = y + placed.y * scale;
        // An outline does not go through Code, so drawing it neither adds the glyph to the subset
        // nor gives it an entry in the text map.
        if (placed.kind == PlacedGlyph::Kind::Outline) {
            AppendGlyphOutline(outlines, file_, placed.glyph, size, glyphX, glyphY);
            continue;
        }
        content += "1 0 0 1 ";
        AppendNumber(content, glyphX);
        AppendNumber(content, glyphY);
        content += "Tm\n<";
        AppendHexCode(content, Code(placed.glyph, placed.characters, placed.width));
        content += "> Tj\n";
    }
}

HPDF_Dict HaruFace::Font(HPDF_Doc doc)
{
    // Only the object is made here, so that pages can refer to it; its entries wait for Finish,
    // when the glyphs are known.
    if (!font_) {
        font_ = HPDF_Dict_New(doc->mmgr);
        if (font_ && HPDF_Xref_Add(doc->xref, font_) != HPDF_OK)
            font_ = nullptr; // the table frees it
        // Checked before the null test, so that an error the library noted is reported with its
        // number.
        ThrowOnHaruError(doc, "SetFont");
        if (!font_)
            throw WriterError(QStringLiteral("SetFont: the font %1 could not be made.").arg(file_.Path()));
    }
    return font_;
}

void HaruFace::Finish(HPDF_Doc doc, bool compressed)
{
    // A face whose font was never asked for leaves nothing in the document.
    if (!font_)
        return;
    Prepare();
    used_[0] = true; // the missing glyph, which every font has
    const QByteArray subset = FontSubset(file_, used_);
    const HPDF_MMgr memory = doc->mmgr;
    const HPDF_Xref objects = doc->xref;
    // Entering a dictionary in the object table gives it a number, so that others hold a reference
    // to it instead of its contents.
    const auto indirect = [&](HPDF_Dict dict) {
        if (!dict || HPDF_Xref_Add(objects, dict) != HPDF_OK)
            ThrowOnHaruError(doc, "EndDoc");
        return dict;
    };
    // The library enters a stream in the object table itself, so it must not go through indirect
    // as well. The bytes are copied, which lets callers pass local buffers.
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
    // The digest covers the face's name and the numbers of the used glyphs, so the same selection
    // gives the same tag. A byte of 200 leaves 18 and becomes S.
    for (int i = 0; i < 6; ++i)
        name[i] = char('A' + static_cast<unsigned char>(digest[i]) % 26);
    name += '+' + file_.PostScriptName();

    hb_font_t *font = file_.Font();
    const double thousandths = 1000.0 / file_.UnitsPerEm();
    // Rounds to the nearest, unlike the glyph widths, which are rounded down: 1466 of 2048 units
    // gives 716.
    const auto measure = [&](double units) { return static_cast<HPDF_INT>(std::lround(units * thousandths)); };
    hb_font_extents_t extents{};
    hb_font_get_h_extents(font, &extents);
    hb_position_t capHeight = 0;
    hb_ot_metrics_get_position(font, HB_OT_METRICS_TAG_CAP_HEIGHT, &capHeight);
    // Starting from zero keeps the origin inside the box, even when no glyph has extents.
    double left = 0, bottom = 0, right = 0, top = 0;
    for (std::uint32_t glyph = 0; glyph < used_.size(); ++glyph) {
        hb_glyph_extents_t box{};
        if (!used_[glyph] || !hb_font_get_glyph_extents(font, glyph, &box))
            continue;
        left = std::min<double>(left, box.x_bearing);
        right = std::max<double>(right, box.x_bearing + box.width);
        top = std::max<double>(top, box.y_bearing);
        // HarfBuzz gives heights downwards as negative numbers: a top of 1400 with a height of
        // -1420 puts the bottom at -20.
        bottom = std::min<double>(bottom, box.y_bearing + box.height);
    }

    const HPDF_Dict file = stream(subset.constData(), std::size_t(subset.size()));
    // Length1 is the font file's length before compression.
    HPDF_Dict_AddNumber(file, "Length1", static_cast<HPDF_INT32>(subset.size()));
    const HPDF_Dict descriptor = indirect(HPDF_Dict_New(memory));
    HPDF_Dict_AddName(descriptor, "Type", "FontDescriptor");
    HPDF_Dict_AddName(descriptor, "FontName", name.constData());
    // Serif italic gives 32 + 2 + 64 = 98.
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
    // StemV is not measured from the outlines but set by the bold flag alone.
    HPDF_Dict_AddNumber(descriptor, "StemV", style_ & FontStyle::Bold ? 120 : 80);
    HPDF_Dict_Add(descriptor, "FontFile2", file);

    // The widths of the glyphs drawn, those the texts were measured with: a run of widths for each run of glyphs.
    const HPDF_Array widths = HPDF_Array_New(memory);
    // Glyphs 3, 4, 5 and 9 give 3 [w3 w4 w5] 9 [w9]. The loop has no step of its own: either the
    // skip or the inner loop moves glyph on.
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
    // Further codes follow each other without gaps from the glyph count, so one run holds them
    // all, each with the width it was asked for.
    if (!further_.empty()) {
        HPDF_Array_AddNumber(widths, static_cast<HPDF_INT32>(used_.size()));
        const HPDF_Array run = HPDF_Array_New(memory);
        HPDF_Array_Add(widths, run);
        for (const FurtherCode &code : further_)
            HPDF_Array_AddNumber(run, code.width);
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
    if (further_.empty()) {
        HPDF_Dict_AddName(glyphs, "CIDToGIDMap", "Identity");
    } else {
        // Each code its glyph: the glyphs' own, then the further codes'.
        std::string glyphOfCode;
        // Each code takes two bytes, high byte first, and is found by its position: code 2000 is
        // read at byte 4000. That is why glyphs not used are written as well.
        glyphOfCode.reserve(2 * (used_.size() + further_.size()));
        for (std::uint32_t glyph = 0; glyph < used_.size(); ++glyph)
            glyphOfCode += {char(glyph >> 8), char(glyph)};
        for (const FurtherCode &code : further_)
            glyphOfCode += {char(code.glyph >> 8), char(code.glyph)};
        HPDF_Dict_Add(glyphs, "CIDToGIDMap", stream(glyphOfCode.data(), glyphOfCode.size()));
    }

    std::vector<std::pair<std::uint32_t, QString>> codes;
    // A used glyph with no recorded characters, such as a missing glyph that was never drawn, gets
    // no entry in the text map.
    for (std::uint32_t glyph = 0; glyph < used_.size(); ++glyph)
        if (characters_[glyph] == kSeveral)
            codes.emplace_back(glyph, texts_.at(glyph));
        else if (characters_[glyph] != 0)
            codes.emplace_back(glyph, QString::fromUcs4(&characters_[glyph], 1));
    for (std::size_t index = 0; index < further_.size(); ++index)
        codes.emplace_back(std::uint32_t(used_.size() + index), further_[index].characters);
    const std::string map = TextMap(codes);
    const HPDF_Dict textMap = stream(map.data(), map.size());
    // The dictionary that Font handed out is filled in place, so the references pages already hold
    // lead to the finished font.
    HPDF_Dict_AddName(font_, "Type", "Font");
    HPDF_Dict_AddName(font_, "Subtype", "Type0");
    HPDF_Dict_AddName(font_, "BaseFont", name.constData());
    // Identity-H reads two bytes as one code and leaves it unchanged, which fits the codes Draw
    // writes.
    HPDF_Dict_AddName(font_, "Encoding", "Identity-H");
    const HPDF_Array descendants = HPDF_Array_New(memory);
    HPDF_Dict_Add(font_, "DescendantFonts", descendants);
    HPDF_Array_Add(descendants, glyphs);
    HPDF_Dict_Add(font_, "ToUnicode", textMap);
    // The calls that add entries report through the document, so this check covers those made
    // since the last one.
    ThrowOnHaruError(doc, "EndDoc");
}

} // namespace pdf
