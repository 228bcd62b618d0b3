#include "platform/pdf/HaruTextMap.h"

#include "platform/pdf/HaruErrors.h"

#include <QByteArray>

#include <algorithm>
#include <vector>

// libharu 2.3.0 writes a font of its Unicode encoder with the encoder's own map from codes to glyph numbers
// (a CMap of "cidrange" entries, with the entries of an encoding) where the text map belongs; readers refuse
// it and fall back on guesses from the glyphs. The library has no call that sets a font's text map, so the
// map is rewritten in place through the library's internal structures, which are those of this version only:
// another version is refused here until the map is checked against it.
#include <hpdf_version.h>
#if HPDF_VERSION_ID != 20300
#error "The PDF library's text map of its Unicode fonts is rewritten for version 2.3.0: check it on this version."
#endif
#include <hpdf_objects.h>
#include <hpdf_streams.h>

namespace pdf {
namespace {

// The text of each character code as a reader extracts or copies it: the library's Unicode encoder gives
// each character the code of its code point (the BMP's; surrogates never occur), so the map is the identity
// over the characters the font prints: a range for each run of them (a range may differ in its last byte
// only), at most a hundred ranges to a block.
QByteArray IdentityMap(const std::vector<char32_t> &characters)
{
    struct Range {
        char32_t first, last;
    };
    std::vector<Range> ranges;
    for (const char32_t c : characters) {
        if (!ranges.empty() && ranges.back().last + 1 == c && (c & 0xFF) != 0)
            ranges.back().last = c;
        else
            ranges.push_back({c, c});
    }
    QByteArray map("/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                   "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
                   "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
                   "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n");
    const auto hex = [](char32_t c) {
        return '<' + QByteArray::number(uint(c), 16).toUpper().rightJustified(4, '0') + '>';
    };
    constexpr std::size_t kRangesPerBlock = 100;
    for (std::size_t first = 0; first < ranges.size(); first += kRangesPerBlock) {
        const std::size_t count = std::min(kRangesPerBlock, ranges.size() - first);
        map += QByteArray::number(qulonglong(count)) + " beginbfrange\n";
        for (std::size_t i = first; i < first + count; ++i)
            map += hex(ranges[i].first) + ' ' + hex(ranges[i].last) + ' ' + hex(ranges[i].first) + '\n';
        map += "endbfrange\n";
    }
    map += "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
    return map;
}

} // namespace

void ReplaceTextMap(HPDF_Doc doc, HPDF_Font font, const std::vector<char32_t> &characters)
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
    const QByteArray text = IdentityMap(characters);
    HPDF_Stream_Write(map->stream, reinterpret_cast<const HPDF_BYTE *>(text.constData()),
                      static_cast<HPDF_UINT>(text.size()));
    ThrowOnHaruError(doc, "SetFont");
}

} // namespace pdf
