#pragma once
// A font file read once per program through HarfBuzz: the glyph each character draws with, each glyph's
// advance width as documents give it, and the face and font HarfBuzz shapes texts with and subsets.
#include <QByteArray>
#include <QString>

#include <hb.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace pdf {

class FontFace {
public:
    // Reads the file at `path`; WriterError (482) when it cannot be read or is no font.
    explicit FontFace(const QString &path);
    ~FontFace();
    FontFace(const FontFace &) = delete;
    FontFace &operator=(const FontFace &) = delete;

    // The file of `path`, read at its first use in the program and kept.
    static const FontFace &Installed(const QString &path);

    const QString &Path() const { return path_; }
    // The glyph a character draws with, 0 (the missing glyph) when the face has none.
    std::uint32_t Glyph(char32_t c) const
    {
        if (c <= 0xFFFF) {
            const std::unique_ptr<GlyphBlock> &block = glyphs_[c >> 8];
            return block ? (*block)[c & 0xFF] : 0;
        }
        hb_codepoint_t glyph = 0;
        return hb_font_get_nominal_glyph(font_, c, &glyph) ? glyph : 0;
    }
    // A glyph's advance in thousandths of the font size, rounded down: the width a document gives it.
    int WidthInThousandths(std::uint32_t glyph) const { return glyph < widths_.size() ? widths_[glyph] : 0; }
    unsigned GlyphCount() const { return static_cast<unsigned>(widths_.size()); }
    int UnitsPerEm() const { return unitsPerEm_; }
    // The face's PostScript name ("LiberationSans-Bold"), which names its font in a document.
    const QByteArray &PostScriptName() const { return postScriptName_; }

    hb_face_t *Face() const { return face_; }
    // Scaled to the face's units.
    hb_font_t *Font() const { return font_; }

private:
    QString path_;
    hb_face_t *face_ = nullptr;
    hb_font_t *font_ = nullptr;
    int unitsPerEm_ = 1000;
    QByteArray postScriptName_;
    using GlyphBlock = std::array<std::uint16_t, 256>;
    std::array<std::unique_ptr<GlyphBlock>, 256> glyphs_; // by character of the BMP, the blocks of 256 it maps
    std::vector<int> widths_;                             // by glyph
};

} // namespace pdf
