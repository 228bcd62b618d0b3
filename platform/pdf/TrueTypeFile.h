#pragma once
// A TrueType font file read once per program: the glyph each character of the BMP draws with (the Windows
// Unicode map, the one the PDF library reads too) and each glyph's advance width, for measuring texts without
// a document; and the file's tables, from which FontSubset writes the smaller file a document embeds.
#include <QByteArray>
#include <QFile>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace pdf {

class TrueTypeFile {
public:
    // Reads the file at `path`; WriterError (482) when it cannot be read or is no TrueType font.
    explicit TrueTypeFile(const QString &path);

    // The file of `path`, read at its first use in the program and kept.
    static const TrueTypeFile &Installed(const QString &path);

    const QString &Path() const { return path_; }
    // The glyph of a character of the BMP, 0 (the missing glyph) when the face has none.
    std::uint16_t Glyph(char32_t c) const
    {
        if (c > 0xFFFF)
            return 0;
        const std::unique_ptr<GlyphBlock> &block = glyphs_[c >> 8];
        return block ? (*block)[c & 0xFF] : 0;
    }
    // A glyph's advance in thousandths of the font size, rounded down as the PDF library gives it.
    int WidthInThousandths(std::uint16_t glyph) const;
    int GlyphCount() const { return glyphCount_; }

    // The table of that tag, empty when the file has none.
    QByteArray Table(const char *tag) const;
    // The outline of a glyph as the glyph table stores it (empty for a glyph without one).
    QByteArray GlyphData(std::uint16_t glyph) const;
    // The advance and the left side bearing of a glyph, in font units.
    std::uint16_t Advance(std::uint16_t glyph) const;
    std::int16_t LeftBearing(std::uint16_t glyph) const;

private:
    void ReadCharacterMap();
    void ReadMetrics();
    void ReadGlyphOffsets();

    QString path_;
    QFile file_;
    QByteArray bytes_; // the file's, mapped into memory where the system can
    using GlyphBlock = std::array<std::uint16_t, 256>;
    struct TableEntry {
        char tag[4];
        std::uint32_t offset;
        std::uint32_t length;
    };
    std::vector<TableEntry> tables_;
    int glyphCount_ = 0;
    int unitsPerEm_ = 1000;
    std::array<std::unique_ptr<GlyphBlock>, 256> glyphs_; // by character of the BMP, the blocks of 256 it maps
    std::vector<std::uint16_t> advances_;                 // by glyph
    std::vector<std::int16_t> bearings_;                  // by glyph
    std::vector<std::uint32_t> glyphStart_; // by glyph, one more than glyphs: its offset in the glyph table
};

} // namespace pdf
