/*
 * Parses a TrueType font into lookup tables for measuring text and hands out raw tables and glyph
 * outlines. The constructor maps or reads the file, checks the table directory, then fills the
 * character map, metrics and glyph offsets through bounds-checked big-endian reads. A failed check
 * throws Damaged, which becomes one WriterError. The query methods then work from these vectors
 * and from views into the file's bytes, and Installed shares one instance per path.
 */
#include "platform/pdf/TrueTypeFile.h"

#include "platform/pdf/HaruErrors.h"

#include <QFile>
#include <QtEndian>

#include <cstring>
#include <map>
#include <memory>
#include <mutex>

namespace pdf {
namespace {

// Thrown from the reading below; the constructor turns it into the writer's error naming the file.
struct Damaged {};

// The bounds check also covers absent tables: Table gives an empty array for them, so the first
// read from one throws Damaged.
std::uint16_t U16(const QByteArray &bytes, qsizetype at)
{
    if (at < 0 || at + 2 > bytes.size())
        throw Damaged{};
    return qFromBigEndian<std::uint16_t>(bytes.constData() + at);
}

std::uint32_t U32(const QByteArray &bytes, qsizetype at)
{
    if (at < 0 || at + 4 > bytes.size())
        throw Damaged{};
    return qFromBigEndian<std::uint32_t>(bytes.constData() + at);
}

} // namespace

TrueTypeFile::TrueTypeFile(const QString &path) : path_(path), file_(path)
{
    // Mapped, a face costs the program's memory only the pages of it that are read: its maps and the glyphs
    // documents print.
    if (file_.open(QIODevice::ReadOnly)) {
        // fromRawData copies nothing, so bytes_ and the views Table cuts from it are valid only
        // while file_ keeps the mapping. If the open fails, bytes_ stays empty and the first U16
        // below throws.
        if (const uchar *mapped = file_.map(0, file_.size()))
            bytes_ = QByteArray::fromRawData(reinterpret_cast<const char *>(mapped), file_.size());
        else
            bytes_ = file_.readAll();
    }
    try {
        const int tableCount = U16(bytes_, 4);
        for (int i = 0; i < tableCount; ++i) {
            const qsizetype record = 12 + 16 * i;
            TableEntry entry{};
            std::memcpy(entry.tag, bytes_.constData() + record, 4);
            entry.offset = U32(bytes_, record + 8);
            entry.length = U32(bytes_, record + 12);
            // Checked here once, so Table can cut its view without a check of its own.
            if (qsizetype(entry.offset) + qsizetype(entry.length) > bytes_.size())
                throw Damaged{};
            tables_.push_back(entry);
        }
        const QByteArray head = Table("head");
        unitsPerEm_ = U16(head, 18);
        glyphCount_ = U16(Table("maxp"), 4);
        // WidthInThousandths divides by the first, and Advance falls back on glyph 0, which needs
        // at least one glyph. The three readers below depend on glyphCount_ being set.
        if (unitsPerEm_ == 0 || glyphCount_ == 0)
            throw Damaged{};
        ReadCharacterMap();
        ReadMetrics();
        ReadGlyphOffsets();
    } catch (const Damaged &) {
        throw WriterError(QStringLiteral("SetFont: the font %1 could not be read.").arg(path));
    }
}

const TrueTypeFile &TrueTypeFile::Installed(const QString &path)
{
    static std::mutex guard;
    static std::map<QString, std::unique_ptr<const TrueTypeFile>> files;
    const std::lock_guard lock(guard);
    std::unique_ptr<const TrueTypeFile> &file = files[path];
    // A constructor that throws leaves the entry null, so the next call for that path tries again.
    if (!file)
        file = std::make_unique<const TrueTypeFile>(path);
    return *file;
}

QByteArray TrueTypeFile::Table(const char *tag) const
{
    for (const TableEntry &entry : tables_)
        if (std::memcmp(entry.tag, tag, 4) == 0)
            return QByteArray::fromRawData(bytes_.constData() + entry.offset, entry.length);
    return {};
}

void TrueTypeFile::ReadCharacterMap()
{
    // The Windows Unicode map (platform 3, encoding 1) in segments (format 4).
    const QByteArray cmap = Table("cmap");
    qsizetype map = -1;
    for (int i = 0, count = U16(cmap, 2); i < count && map < 0; ++i) {
        const qsizetype record = 4 + 8 * i;
        const qsizetype at = U32(cmap, record + 4);
        if (U16(cmap, record) == 3 && U16(cmap, record + 2) == 1 && U16(cmap, at) == 4)
            map = at;
    }
    if (map < 0)
        throw Damaged{};
    const int segments = U16(cmap, map + 6) / 2;
    const qsizetype ends = map + 14;
    // The extra 2 skips the padding word after the end codes: with 3 segments, ends is map + 14
    // and starts is map + 22.
    const qsizetype starts = ends + 2 * segments + 2;
    const qsizetype deltas = starts + 2 * segments;
    const qsizetype rangeOffsets = deltas + 2 * segments;
    for (int s = 0; s < segments; ++s) {
        const std::uint16_t end = U16(cmap, ends + 2 * s);
        const std::uint16_t start = U16(cmap, starts + 2 * s);
        const std::uint16_t delta = U16(cmap, deltas + 2 * s);
        const qsizetype rangeOffsetAt = rangeOffsets + 2 * s;
        const std::uint16_t rangeOffset = U16(cmap, rangeOffsetAt);
        for (std::uint32_t c = start; c <= end && c != 0xFFFF; ++c) {
            std::uint16_t glyph = 0;
            if (rangeOffset == 0) {
                // The sum wraps at 65536, which lets delta act as a negative: 65 + 65476 = 65541
                // gives glyph 5.
                glyph = static_cast<std::uint16_t>(c + delta);
            } else {
                // The offset counts in bytes from its own position in the table: at 100 with
                // offset 8, the fourth character of the segment reads at 114.
                glyph = U16(cmap, rangeOffsetAt + rangeOffset + 2 * (c - start));
                if (glyph != 0)
                    glyph = static_cast<std::uint16_t>(glyph + delta);
            }
            if (glyph == 0 || glyph >= glyphCount_)
                continue;
            // Character 0x20AC lands in block 0x20, slot 0xAC; blocks without a mapped character
            // stay null, and Glyph answers 0 for them.
            std::unique_ptr<GlyphBlock> &block = glyphs_[c >> 8];
            if (!block)
                block = std::make_unique<GlyphBlock>(GlyphBlock{});
            (*block)[c & 0xFF] = glyph;
        }
    }
}

void TrueTypeFile::ReadMetrics()
{
    const int longMetrics = U16(Table("hhea"), 34);
    const QByteArray hmtx = Table("hmtx");
    if (longMetrics == 0)
        throw Damaged{};
    advances_.resize(glyphCount_);
    bearings_.resize(glyphCount_);
    // The glyphs past the long metrics have the advance of the last one, and a bearing each.
    for (int g = 0; g < glyphCount_; ++g) {
        if (g < longMetrics) {
            advances_[g] = U16(hmtx, 4 * g);
            bearings_[g] = static_cast<std::int16_t>(U16(hmtx, 4 * g + 2));
        } else {
            advances_[g] = advances_[longMetrics - 1];
            // With 3 long metrics, glyph 5 has its bearing at 12 + 4 = 16.
            bearings_[g] = static_cast<std::int16_t>(U16(hmtx, 4 * longMetrics + 2 * (g - longMetrics)));
        }
    }
}

void TrueTypeFile::ReadGlyphOffsets()
{
    const bool longOffsets = U16(Table("head"), 50) != 0;
    const QByteArray loca = Table("loca");
    const auto glyfLength = static_cast<std::uint32_t>(Table("glyf").size());
    glyphStart_.resize(glyphCount_ + 1);
    for (int g = 0; g <= glyphCount_; ++g) {
        // Short offsets are stored halved: 150 stands for byte 300.
        glyphStart_[g] = longOffsets ? U32(loca, 4 * g) : 2u * U16(loca, 2 * g);
        // Offsets that never fall or pass the table's end give GlyphData a valid range; two equal
        // neighbours mean an empty outline.
        if (glyphStart_[g] > glyfLength || (g > 0 && glyphStart_[g] < glyphStart_[g - 1]))
            throw Damaged{};
    }
}

int TrueTypeFile::WidthInThousandths(std::uint16_t glyph) const
{
    // An advance of 1229 at 2048 units per em gives 600.
    return static_cast<std::uint16_t>(std::uint32_t(Advance(glyph)) * 1000 / std::uint32_t(unitsPerEm_));
}

std::uint16_t TrueTypeFile::Advance(std::uint16_t glyph) const
{
    return glyph < advances_.size() ? advances_[glyph] : advances_.front();
}

std::int16_t TrueTypeFile::LeftBearing(std::uint16_t glyph) const
{
    return glyph < bearings_.size() ? bearings_[glyph] : 0;
}

QByteArray TrueTypeFile::GlyphData(std::uint16_t glyph) const
{
    if (glyph >= glyphCount_)
        return {};
    return Table("glyf").mid(glyphStart_[glyph], glyphStart_[glyph + 1] - glyphStart_[glyph]);
}

} // namespace pdf
