#include "platform/pdf/ShapedText.h"

#include <QList>
#include <QString>

#include <fribidi.h>

#include <algorithm>
#include <numeric>

namespace pdf {
namespace {

bool IsRightToLeft(QChar::Direction direction)
{
    return direction == QChar::DirR || direction == QChar::DirAL || direction == QChar::DirRLE ||
           direction == QChar::DirRLO || direction == QChar::DirRLI;
}

// The features a text shapes with: marks placed, letters at their own widths.
const std::vector<hb_feature_t> &Features()
{
    static const std::vector<hb_feature_t> features = [] {
        std::vector<hb_feature_t> list;
        for (const char *feature : {"-kern", "-liga", "-clig"}) {
            hb_feature_t parsed;
            if (hb_feature_from_string(feature, -1, &parsed))
                list.push_back(parsed);
        }
        return list;
    }();
    return features;
}

} // namespace

bool NeedsShaping(const QString &text)
{
    for (const QChar c : text)
        if (c.unicode() >= 0x300 && (c.isMark() || IsRightToLeft(c.direction())))
            return true;
    return false;
}

ShapedText Shape(const FontFace &face, const QString &text)
{
    const QList<uint> ucs4 = text.toUcs4();
    const auto *characters = reinterpret_cast<const FriBidiChar *>(ucs4.constData());
    const auto length = static_cast<FriBidiStrIndex>(ucs4.size());
    std::vector<FriBidiCharType> types(ucs4.size());
    std::vector<FriBidiBracketType> brackets(ucs4.size());
    std::vector<FriBidiLevel> levels(ucs4.size());
    std::vector<FriBidiStrIndex> visual(ucs4.size()); // the logical index of each position from the left
    std::iota(visual.begin(), visual.end(), 0);
    fribidi_get_bidi_types(characters, length, types.data());
    fribidi_get_bracket_types(characters, length, types.data(), brackets.data());
    FriBidiParType direction = FRIBIDI_PAR_ON;
    if (length > 0 &&
        (!fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction, levels.data()) ||
         !fribidi_reorder_line(0, types.data(), length, 0, direction, levels.data(), nullptr, visual.data())))
        std::iota(visual.begin(), visual.end(), 0); // as written, when the library has no memory for it

    ShapedText shaped;
    const double thousandths = 1000.0 / face.UnitsPerEm();
    hb_buffer_t *buffer = hb_buffer_create();
    // Runs of one level whose characters follow each other: shaped together, in the direction of their level.
    for (FriBidiStrIndex start = 0; start < length;) {
        const FriBidiLevel level = levels[std::size_t(visual[std::size_t(start)])];
        const bool rightToLeft = FRIBIDI_LEVEL_IS_RTL(level);
        shaped.rightToLeft = shaped.rightToLeft || rightToLeft;
        const int step = rightToLeft ? -1 : 1;
        FriBidiStrIndex end = start + 1;
        while (end < length && levels[std::size_t(visual[std::size_t(end)])] == level &&
               visual[std::size_t(end)] == visual[std::size_t(end - 1)] + step)
            ++end;
        const FriBidiStrIndex first = rightToLeft ? visual[std::size_t(end - 1)] : visual[std::size_t(start)];
        hb_buffer_clear_contents(buffer);
        hb_buffer_add_utf32(buffer, ucs4.constData(), int(length), unsigned(first), int(end - start));
        hb_buffer_set_direction(buffer, rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
        hb_buffer_guess_segment_properties(buffer);
        hb_shape(face.Font(), buffer, Features().data(), unsigned(Features().size()));
        unsigned count = 0;
        const hb_glyph_info_t *infos = hb_buffer_get_glyph_infos(buffer, &count);
        const hb_glyph_position_t *positions = hb_buffer_get_glyph_positions(buffer, &count);
        // A cluster's characters run to the next cluster's first.
        std::vector<unsigned> clusters;
        for (unsigned i = 0; i < count; ++i)
            clusters.push_back(infos[i].cluster);
        std::sort(clusters.begin(), clusters.end());
        clusters.erase(std::unique(clusters.begin(), clusters.end()), clusters.end());
        clusters.push_back(unsigned(first + (end - start)));
        for (unsigned i = 0; i < count; ++i) {
            const unsigned cluster = infos[i].cluster;
            QString characters;
            if (std::none_of(infos, infos + i, [&](const hb_glyph_info_t &info) { return info.cluster == cluster; })) {
                const unsigned next = *std::upper_bound(clusters.begin(), clusters.end(), cluster);
                characters = QString::fromUcs4(reinterpret_cast<const char32_t *>(ucs4.constData()) + cluster,
                                               qsizetype(next - cluster));
            }
            shaped.glyphs.push_back({infos[i].codepoint, shaped.width + positions[i].x_offset * thousandths,
                                     positions[i].y_offset * thousandths, std::move(characters)});
            shaped.width += positions[i].x_advance * thousandths;
        }
        start = end;
    }
    hb_buffer_destroy(buffer);
    return shaped;
}

} // namespace pdf
