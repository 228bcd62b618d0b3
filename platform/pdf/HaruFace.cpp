#include "platform/pdf/HaruFace.h"

#include "platform/pdf/HaruErrors.h"

#include <hpdf_doc.h>
#include <hpdf_fontdef.h>
#include <hpdf_objects.h>
#include <hpdf_streams.h>

#include <algorithm>

namespace pdf {
namespace {

constexpr const char *kEncoding = "UTF-8";
constexpr qint16 kNotAsked = -2; // a character's width not looked up yet

// The text of a character code as a reader extracts or copies it: the library's Unicode encoder gives each
// character the code of its code point (the BMP's; surrogates never occur), so the map is the identity. The
// library writes a map of its own there that readers refuse, and fall back on guesses from the glyphs.
const QByteArray &IdentityToUnicode()
{
    static const QByteArray map = [] {
        QByteArray m("/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                     "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
                     "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
                     "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n");
        std::vector<int> highBytes; // a range may differ in its last byte only
        for (int high = 0; high < 256; ++high)
            if (high < 0xD8 || high > 0xDF)
                highBytes.push_back(high);
        constexpr std::size_t kRangesPerBlock = 100;
        for (std::size_t first = 0; first < highBytes.size(); first += kRangesPerBlock) {
            const std::size_t count = std::min(kRangesPerBlock, highBytes.size() - first);
            m += QByteArray::number(static_cast<qulonglong>(count)) + " beginbfrange\n";
            for (std::size_t i = first; i < first + count; ++i) {
                const QByteArray high = QByteArray::number(highBytes[i], 16).toUpper().rightJustified(2, '0');
                m += '<' + high + "00> <" + high + "FF> <" + high + "00>\n";
            }
            m += "endbfrange\n";
        }
        m += "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
        return m;
    }();
    return map;
}

void ToUnicodeReplace(HPDF_Doc doc, HPDF_Font font)
{
    auto map = static_cast<HPDF_Dict>(HPDF_Dict_GetItem(font, "ToUnicode", HPDF_OCLASS_DICT));
    ThrowOnHaruError(doc, "SetFont");
    if (!map || !map->stream)
        throw WriterError(QStringLiteral("SetFont: the font has no text map."));
    // The entries of an encoding's map, which a text map has no use for; one the library did not write is no fault.
    for (const char *key : {"Type", "CMapName", "CIDSystemInfo", "WMode"})
        HPDF_Dict_RemoveElement(map, key);
    HPDF_ResetError(doc);
    HPDF_MemStream_FreeData(map->stream);
    const QByteArray &text = IdentityToUnicode();
    HPDF_Stream_Write(map->stream, reinterpret_cast<const HPDF_BYTE *>(text.constData()),
                      static_cast<HPDF_UINT>(text.size()));
    ThrowOnHaruError(doc, "SetFont");
}

} // namespace

HaruFace::HaruFace(HPDF_Doc doc, FontFamily family, int styleFlags, const char *standardFace)
{
    const HPDF_FontDef standard = HPDF_GetFontDef(doc, standardFace);
    ThrowOnHaruError(doc, "SetFont");
    if (!standard)
        throw WriterError(QStringLiteral("SetFont: the face %1 is unknown.").arg(QLatin1String(standardFace)));
    box_ = standard->font_bbox;

    const QByteArray file = FontFilePath(family, styleFlags).toLocal8Bit();
    const char *name = HPDF_LoadTTFontFromFile(doc, file.constData(), HPDF_TRUE);
    ThrowOnHaruError(doc, "SetFont");
    if (!name)
        throw WriterError(QStringLiteral("SetFont: the font %1 could not be read.").arg(QString::fromLocal8Bit(file)));
    glyphs_ = HPDF_GetFontDef(doc, name);
    font_ = HPDF_GetFont(doc, name, kEncoding);
    ThrowOnHaruError(doc, "SetFont");
    if (!glyphs_ || !font_)
        throw WriterError(QStringLiteral("SetFont: the font %1 could not be read.").arg(QString::fromLocal8Bit(file)));
    ToUnicodeReplace(doc, font_);
}

int HaruFace::CharacterWidth(char32_t c) const
{
    if (c > 0xFFFF)
        return -1; // the library's encoder and glyph look-up take the BMP only
    if (widths_.empty())
        widths_.assign(0x10000, kNotAsked);
    qint16 &width = widths_[c];
    if (width == kNotAsked)
        width = HPDF_TTFontDef_GetGlyphid(glyphs_, static_cast<HPDF_UINT16>(c)) != 0
                    ? HPDF_TTFontDef_GetCharWidth(glyphs_, static_cast<HPDF_UINT16>(c))
                    : -1;
    return width;
}

PrintedText HaruFace::Printed(const QString &text) const
{
    return TextAsPrinted(text, [this](char32_t c) { return CharacterWidth(c) >= 0; });
}

double HaruFace::Width(const QString &printed) const
{
    double width = 0;
    const QChar *const end = printed.constData() + printed.size();
    for (const QChar *at = printed.constData(); at != end; ++at) {
        char32_t c = at->unicode();
        if (at->isHighSurrogate() && at + 1 != end && at[1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(at[0], at[1]);
            ++at;
        }
        width += std::max(CharacterWidth(c), 0);
    }
    return width;
}

} // namespace pdf
