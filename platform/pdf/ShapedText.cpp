#include "platform/pdf/ShapedText.h"

#include "platform/pdf/PrintedText.h"

#include <QList>
#include <QString>

#include <fribidi.h>

#include <algorithm>
#include <cmath>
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

// A glyph of a shaped run and the character it comes from: HarfBuzz keeps a cluster for every character (marks
// included) unless a glyph draws several.
struct RunGlyph {
    unsigned cluster; // the index in the text of its first character
    bool rightToLeft;
    double advance; // thousandths
    PlacedGlyph placed;
};

// How far apart in the order of reading the invisible glyphs of a letter are placed: a thousandth of the size,
// nothing to see, but enough for a reader that orders a line's glyphs by where they begin.
constexpr double kReadingStep = 1.0;

} // namespace

bool NeedsShaping(const QString &text)
{
    // A character beyond the first plane (a tag, a variation selector of plane 14 ...) is taken as one that may
    // need it: such texts are rare, and those that do not are found so once their missing characters are marks.
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        if (code < 0x300) {
            if (code == 0xAD)
                return true; // the soft hyphen, the one character before the marks that shows nothing
            continue;
        }
        if (c.isMark() || IsRightToLeft(c.direction()) || IsDefaultIgnorable(code) || c.isSurrogate())
            return true;
    }
    return false;
}

namespace {

// The glyphs of `ucs4` in the order FriBidi's levels show it from left to right: runs of one level whose
// characters follow each other, each shaped by HarfBuzz in the direction of its level, placed one after the other.
std::vector<RunGlyph> ShapeRuns(const FontFace &face, const QList<uint> &ucs4, double &width)
{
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

    std::vector<RunGlyph> glyphs;
    const double thousandths = 1000.0 / face.UnitsPerEm();
    hb_buffer_t *buffer = hb_buffer_create();
    for (FriBidiStrIndex start = 0; start < length;) {
        const FriBidiLevel level = levels[std::size_t(visual[std::size_t(start)])];
        const bool rightToLeft = FRIBIDI_LEVEL_IS_RTL(level);
        const int step = rightToLeft ? -1 : 1;
        FriBidiStrIndex end = start + 1;
        while (end < length && levels[std::size_t(visual[std::size_t(end)])] == level &&
               visual[std::size_t(end)] == visual[std::size_t(end - 1)] + step)
            ++end;
        const FriBidiStrIndex first = rightToLeft ? visual[std::size_t(end - 1)] : visual[std::size_t(start)];
        hb_buffer_clear_contents(buffer);
        hb_buffer_add_utf32(buffer, ucs4.constData(), int(length), unsigned(first), int(end - start));
        hb_buffer_set_direction(buffer, rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
        // Each character its own cluster, so that each glyph is known by the character it draws; a mark that
        // begins the text is drawn alone, not on a dotted circle that was not typed.
        hb_buffer_set_cluster_level(buffer, HB_BUFFER_CLUSTER_LEVEL_CHARACTERS);
        hb_buffer_set_flags(buffer, hb_buffer_flags_t(HB_BUFFER_FLAG_DO_NOT_INSERT_DOTTED_CIRCLE |
                                                      (first == 0 ? HB_BUFFER_FLAG_BOT : 0) |
                                                      (first + (end - start) == length ? HB_BUFFER_FLAG_EOT : 0)));
        hb_buffer_guess_segment_properties(buffer);
        hb_shape(face.Font(), buffer, Features().data(), unsigned(Features().size()));
        unsigned count = 0;
        const hb_glyph_info_t *infos = hb_buffer_get_glyph_infos(buffer, &count);
        const hb_glyph_position_t *positions = hb_buffer_get_glyph_positions(buffer, &count);
        for (unsigned i = 0; i < count; ++i) {
            glyphs.push_back({infos[i].cluster,
                              rightToLeft,
                              positions[i].x_advance * thousandths,
                              {infos[i].codepoint, width + positions[i].x_offset * thousandths,
                               positions[i].y_offset * thousandths, QString(), PlacedGlyph::Kind::Outline}});
            width += positions[i].x_advance * thousandths;
        }
        start = end;
    }
    hb_buffer_destroy(buffer);
    return glyphs;
}

// By character: the index of the first character of its letter, a character with the marks that follow it (and
// any character a glyph draws together with the one before it).
std::vector<unsigned> Letters(const QList<uint> &ucs4, const std::vector<RunGlyph> &glyphs)
{
    std::vector<unsigned> clusters;
    for (const RunGlyph &glyph : glyphs)
        clusters.push_back(glyph.cluster);
    std::sort(clusters.begin(), clusters.end());
    std::vector<unsigned> letter(ucs4.size());
    for (unsigned c = 0; c < unsigned(ucs4.size()); ++c) {
        const bool joined = c > 0 &&
                            (QChar::isMark(ucs4[c]) || !std::binary_search(clusters.begin(), clusters.end(), c));
        letter[c] = joined ? letter[c - 1] : c;
    }
    return letter;
}

} // namespace

ShapedText Shape(const FontFace &face, const QString &text)
{
    const QList<uint> ucs4 = text.toUcs4();
    const auto characterAt = [&](unsigned index) {
        return QString::fromUcs4(reinterpret_cast<const char32_t *>(ucs4.constData()) + index, 1);
    };
    ShapedText shaped;
    std::vector<RunGlyph> glyphs = ShapeRuns(face, ucs4, shaped.width);
    // The letters in the order of reading.
    const std::vector<unsigned> letter = Letters(ucs4, glyphs);
    std::stable_sort(glyphs.begin(), glyphs.end(),
                     [&](const RunGlyph &a, const RunGlyph &b) { return letter[a.cluster] < letter[b.cluster]; });

    const std::uint32_t blank = face.Glyph(U' ');
    shaped.glyphs.reserve(glyphs.size());
    std::size_t next = 0; // the first glyph of the next letter
    for (unsigned first = 0; first < unsigned(ucs4.size());) {
        unsigned end = first + 1;
        while (end < unsigned(ucs4.size()) && letter[end] == first)
            ++end;
        const auto glyphsEnd = std::size_t(
            std::find_if(glyphs.begin() + std::ptrdiff_t(next), glyphs.end(),
                         [&](const RunGlyph &glyph) { return letter[glyph.cluster] != first; }) -
            glyphs.begin());
        // The glyph of the letter's first character stands for it, and comes first; the others are outlines.
        for (std::size_t i = next; i < glyphsEnd; ++i)
            if (glyphs[i].cluster == first) {
                std::rotate(glyphs.begin() + std::ptrdiff_t(next), glyphs.begin() + std::ptrdiff_t(i),
                            glyphs.begin() + std::ptrdiff_t(i + 1));
                break;
            }
        unsigned character = first;
        while (character < end && IsBidiControl(ucs4[character]))
            ++character; // it ordered the text
        bool rightToLeft = false;
        PlacedGlyph last{};
        for (std::size_t i = next; i < glyphsEnd; ++i) {
            PlacedGlyph placed = std::move(glyphs[i].placed);
            rightToLeft = glyphs[i].rightToLeft;
            if (i == next && character < end) {
                const char32_t c = ucs4[character];
                placed.characters = characterAt(character++);
                placed.kind = PlacedGlyph::Kind::Text;
                placed.width = rightToLeft ? int(std::ceil(glyphs[i].advance)) : face.WidthInThousandths(placed.glyph);
                if (IsDefaultIgnorable(c)) {
                    // It shows nothing, just before what follows it (which begins where it stands).
                    placed.kind = PlacedGlyph::Kind::Invisible;
                    placed.x -= kReadingStep;
                    placed.width = int(kReadingStep);
                    if (blank != 0)
                        placed.glyph = blank;
                }
                last = placed;
            } else if (IsDefaultIgnorable(ucs4[glyphs[i].cluster])) {
                continue; // its outline is blank
            }
            shaped.glyphs.push_back(std::move(placed));
        }
        // The letter's other characters follow its glyph in the direction of reading: a right-to-left letter's
        // before where it begins, a left-to-right one's before where it ends.
        const double advance = last.kind == PlacedGlyph::Kind::Text ? last.width : 0;
        double x = rightToLeft ? last.x : last.x + advance - kReadingStep * (end - character + 1);
        for (; character < end; ++character) {
            if (IsBidiControl(ucs4[character]))
                continue;
            x += rightToLeft ? -kReadingStep : kReadingStep;
            shaped.glyphs.push_back(
                {blank, x, last.y, characterAt(character), PlacedGlyph::Kind::Invisible, int(kReadingStep)});
        }
        next = glyphsEnd;
        first = end;
    }
    return shaped;
}

} // namespace pdf
