#include "platform/pdf/FontSubset.h"

#include <QtEndian>

#include <algorithm>
#include <map>
#include <utility>

namespace pdf {
namespace {

constexpr std::uint16_t kMoreComponents = 0x0020;
constexpr std::uint16_t kHasInstructions = 0x0100;

void Put16(QByteArray &out, std::uint16_t value)
{
    const char bytes[2] = {char(value >> 8), char(value)};
    out.append(bytes, 2);
}

void Put32(QByteArray &out, std::uint32_t value)
{
    Put16(out, std::uint16_t(value >> 16));
    Put16(out, std::uint16_t(value));
}

void Set16(QByteArray &out, qsizetype at, std::uint16_t value) { qToBigEndian(value, out.data() + at); }

// The components of a composite glyph: where each one's flags stand (its glyph number follows them), and
// where the last one ends. None in a simple glyph.
struct Components {
    std::vector<qsizetype> positions;
    qsizetype end = 0;
};

Components ComponentsOf(const QByteArray &glyph)
{
    Components components;
    if (glyph.size() < 10 || qFromBigEndian<std::int16_t>(glyph.constData()) >= 0)
        return components;
    qsizetype at = 10;
    while (at + 4 <= glyph.size()) {
        const auto flags = qFromBigEndian<std::uint16_t>(glyph.constData() + at);
        components.positions.push_back(at);
        at += 4 + (flags & 0x0001 ? 4 : 2); // the offsets: words or bytes
        if (flags & 0x0008)
            at += 2; // one scale
        else if (flags & 0x0040)
            at += 4; // a scale for x and y
        else if (flags & 0x0080)
            at += 8; // a two by two transformation
        if (!(flags & kMoreComponents))
            break;
    }
    components.end = std::min(at, glyph.size());
    return components;
}

// A glyph without its instructions: they hint the outline at the grid of a screen's pixels with the face's
// programs, which the subset leaves out (a document is drawn at the reader's resolution, or printed).
QByteArray WithoutInstructions(QByteArray glyph)
{
    const Components components = ComponentsOf(glyph);
    if (!components.positions.empty()) {
        for (const qsizetype at : components.positions)
            Set16(glyph, at, qFromBigEndian<std::uint16_t>(glyph.constData() + at) & ~kHasInstructions);
        return glyph.left(components.end);
    }
    if (glyph.size() < 12)
        return glyph;
    const qsizetype contours = qFromBigEndian<std::int16_t>(glyph.constData());
    const qsizetype lengthAt = 10 + 2 * contours;
    if (lengthAt + 2 > glyph.size())
        return glyph;
    const auto length = qFromBigEndian<std::uint16_t>(glyph.constData() + lengthAt);
    if (length == 0 || lengthAt + 2 + length > glyph.size())
        return glyph;
    QByteArray simple = glyph.left(lengthAt);
    Put16(simple, 0);
    return simple + glyph.mid(lengthAt + 2 + length);
}

// The face's names that tell what it is and its license, in the Windows Unicode records the library reads:
// the copyright, the family, style, unique and full names, the version, the name of its glyphs' program, the
// trademark and the license with its address.
QByteArray Names(const QByteArray &name)
{
    if (name.size() < 6)
        return name;
    const auto count = qFromBigEndian<std::uint16_t>(name.constData() + 2);
    const auto strings = qFromBigEndian<std::uint16_t>(name.constData() + 4);
    QByteArray records, text;
    std::uint16_t kept = 0;
    for (std::uint16_t i = 0; i < count; ++i) {
        const qsizetype at = 6 + 12 * i;
        if (at + 12 > name.size())
            break;
        std::uint16_t field[6];
        for (int f = 0; f < 6; ++f)
            field[f] = qFromBigEndian<std::uint16_t>(name.constData() + at + 2 * f);
        const std::uint16_t id = field[3];
        if (field[0] != 3 || field[1] != 1 || field[2] != 0x409 || (id > 7 && id != 13 && id != 14) ||
            strings + field[5] + field[4] > name.size())
            continue;
        for (int f = 0; f < 5; ++f)
            Put16(records, field[f]);
        Put16(records, std::uint16_t(text.size()));
        text += name.mid(strings + field[5], field[4]);
        ++kept;
    }
    QByteArray table;
    Put16(table, 0);
    Put16(table, kept);
    Put16(table, std::uint16_t(6 + records.size()));
    return table + records + text;
}

class SubsetGlyphs {
public:
    explicit SubsetGlyphs(const TrueTypeFile &face) : face_(face) { Number(0); }

    std::uint16_t Number(std::uint16_t glyph)
    {
        const auto [at, added] = numbers_.emplace(glyph, std::uint16_t(order_.size()));
        if (added) {
            order_.push_back(glyph);
            const QByteArray data = face_.GlyphData(glyph);
            for (const qsizetype at : ComponentsOf(data).positions)
                Number(qFromBigEndian<std::uint16_t>(data.constData() + at + 2));
        }
        return at->second;
    }

    const std::vector<std::uint16_t> &Order() const { return order_; }

    // A glyph's outline with its components' numbers in the subset, without its hinting instructions.
    QByteArray Outline(std::uint16_t glyph) const
    {
        QByteArray data = face_.GlyphData(glyph);
        for (const qsizetype at : ComponentsOf(data).positions)
            Set16(data, at + 2, numbers_.at(qFromBigEndian<std::uint16_t>(data.constData() + at + 2)));
        return WithoutInstructions(data);
    }

private:
    const TrueTypeFile &face_;
    std::map<std::uint16_t, std::uint16_t> numbers_; // the face's glyph to the subset's
    std::vector<std::uint16_t> order_;               // the face's glyphs by their number in the subset
};

// A character map of one Windows Unicode table in segments (format 4): the characters in a few segments that
// list the glyph of each of their codes, a new one where the next character lies far beyond the last, and the
// segment that closes the table. The PDF library looks up every code of the BMP in it, each through the
// segments in turn: few segments keep that short.
QByteArray CharacterMap(const std::vector<std::pair<char32_t, std::uint16_t>> &glyphs)
{
    constexpr char32_t kGapInSegment = 256; // codes of no character a segment lists rather than end
    struct Segment {
        std::uint16_t start, end;
        std::vector<std::uint16_t> glyphs; // by code from start; none for the closing segment
    };
    std::vector<Segment> segments;
    for (const auto &[c, glyph] : glyphs) {
        if (segments.empty() || c - segments.back().end > kGapInSegment)
            segments.push_back({std::uint16_t(c), std::uint16_t(c), {}});
        Segment &segment = segments.back();
        segment.end = std::uint16_t(c);
        segment.glyphs.resize(c - segment.start + 1, 0);
        segment.glyphs.back() = glyph;
    }
    segments.push_back({0xFFFF, 0xFFFF, {}});
    const auto count = std::uint16_t(segments.size());
    std::uint16_t searchRange = 2, entrySelector = 0;
    while (searchRange * 2 <= count * 2) {
        searchRange *= 2;
        ++entrySelector;
    }
    QByteArray table;
    Put16(table, 0); // version
    Put16(table, 1); // one table
    Put16(table, 3); // Windows
    Put16(table, 1); // Unicode BMP
    Put32(table, 12);
    QByteArray map;
    Put16(map, 4); // format
    Put16(map, 0); // its length, below
    Put16(map, 0); // language
    Put16(map, std::uint16_t(2 * count));
    Put16(map, searchRange);
    Put16(map, entrySelector);
    Put16(map, std::uint16_t(2 * count - searchRange));
    for (const Segment &s : segments)
        Put16(map, s.end);
    Put16(map, 0); // reserved
    for (const Segment &s : segments)
        Put16(map, s.start);
    for (const Segment &s : segments)
        Put16(map, s.glyphs.empty() ? 1 : 0); // the closing segment's code maps to glyph 0
    // Each range offset counts the bytes from itself to its segment's first glyph in the list that follows.
    std::size_t listed = 0;
    for (std::uint16_t i = 0; i < count; ++i) {
        const Segment &s = segments[i];
        Put16(map, s.glyphs.empty() ? 0 : std::uint16_t(2 * (count - i) + 2 * listed));
        listed += s.glyphs.size();
    }
    for (const Segment &s : segments)
        for (const std::uint16_t glyph : s.glyphs)
            Put16(map, glyph);
    Set16(map, 2, std::uint16_t(map.size()));
    return table + map;
}

std::uint32_t CheckSum(const QByteArray &padded)
{
    std::uint32_t sum = 0;
    for (qsizetype at = 0; at + 4 <= padded.size(); at += 4)
        sum += qFromBigEndian<std::uint32_t>(padded.constData() + at);
    return sum;
}

QByteArray FontFile(const std::vector<std::pair<const char *, QByteArray>> &tables)
{
    const auto count = std::uint16_t(tables.size());
    std::uint16_t searchRange = 16, entrySelector = 0;
    while (searchRange * 2 <= count * 16) {
        searchRange *= 2;
        ++entrySelector;
    }
    QByteArray file;
    Put32(file, 0x00010000);
    Put16(file, count);
    Put16(file, searchRange);
    Put16(file, entrySelector);
    Put16(file, std::uint16_t(count * 16 - searchRange));
    auto offset = std::uint32_t(12 + 16 * count);
    QByteArray bodies;
    for (const auto &[tag, table] : tables) {
        QByteArray padded = table;
        padded.append((4 - padded.size() % 4) % 4, '\0');
        file.append(tag, 4);
        Put32(file, CheckSum(padded));
        Put32(file, offset + std::uint32_t(bodies.size()));
        Put32(file, std::uint32_t(table.size()));
        bodies += padded;
    }
    return file + bodies;
}

} // namespace

QByteArray FontSubset(const TrueTypeFile &face, const std::vector<char32_t> &characters)
{
    SubsetGlyphs glyphs(face);
    std::vector<std::pair<char32_t, std::uint16_t>> map;
    for (const char32_t c : characters)
        map.emplace_back(c, glyphs.Number(face.Glyph(c)));

    QByteArray glyf, loca, hmtx;
    for (const std::uint16_t glyph : glyphs.Order()) {
        Put32(loca, std::uint32_t(glyf.size()));
        glyf += glyphs.Outline(glyph); // as long as the face's, which pads it where it needs to
        Put16(hmtx, face.Advance(glyph));
        Put16(hmtx, std::uint16_t(face.LeftBearing(glyph)));
    }
    Put32(loca, std::uint32_t(glyf.size()));
    const auto glyphCount = std::uint16_t(glyphs.Order().size());

    QByteArray head = face.Table("head");
    Set16(head, 8, 0); // the whole file's check sum adjustment, which no reader of an embedded font asks
    Set16(head, 10, 0);
    Set16(head, 50, 1); // long glyph offsets
    QByteArray hhea = face.Table("hhea");
    Set16(hhea, 34, glyphCount); // every glyph with a long metric
    QByteArray maxp = face.Table("maxp");
    Set16(maxp, 4, glyphCount);
    QByteArray post = face.Table("post").left(32);
    post.resize(32, '\0');
    Set16(post, 0, 3); // version 3: no glyph names
    Set16(post, 2, 0);

    // The tables the PDF library takes from a face, in the order of their tags.
    return FontFile({{"OS/2", face.Table("OS/2")},
                     {"cmap", CharacterMap(map)},
                     {"cvt ", {}},
                     {"fpgm", {}},
                     {"glyf", glyf},
                     {"head", head},
                     {"hhea", hhea},
                     {"hmtx", hmtx},
                     {"loca", loca},
                     {"maxp", maxp},
                     {"name", Names(face.Table("name"))},
                     {"post", post},
                     {"prep", {}}});
}

} // namespace pdf
