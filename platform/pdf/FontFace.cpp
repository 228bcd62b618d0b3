/*
 * Loads a font file through HarfBuzz and works out in advance what measuring asks for: the glyph
 * of each character up to U+FFFF, and the advance of each glyph in thousandths. The constructor
 * fills both tables, or throws when the file gives no usable face. Installed keeps one face per
 * path until the program ends, so a reference it returned stays good.
 */
#include "platform/pdf/FontFace.h"

#include "platform/pdf/HaruErrors.h"

#include <QFile>
#include <QFileInfo>

#include <hb-ot.h>

#include <map>
#include <mutex>

namespace pdf {

FontFace::FontFace(const QString &path) : path_(path)
{
    // Mapped, a face costs the program's memory only the pages of it that are read.
    hb_blob_t *blob = hb_blob_create_from_file_or_fail(QFile::encodeName(path).constData());
    if (blob) {
        face_ = hb_face_create(blob, 0);
        hb_blob_destroy(blob);
    }
    const unsigned glyphCount = face_ ? hb_face_get_glyph_count(face_) : 0;
    unitsPerEm_ = face_ ? static_cast<int>(hb_face_get_upem(face_)) : 0;
    if (glyphCount == 0 || unitsPerEm_ == 0) {
        // The destructor does not run when the constructor throws, so the face is released here.
        // HarfBuzz takes the null left by a file that could not be opened.
        hb_face_destroy(face_); // the empty face when the file was no font
        throw WriterError(QStringLiteral("SetFont: the font %1 could not be read.").arg(path));
    }
    font_ = hb_font_create(face_);
    hb_font_make_immutable(font_);

    char name[64] = {};
    unsigned nameLength = sizeof name;
    // nameLength goes in as the buffer's size and comes back as the bytes written, so a name over
    // 63 bytes is cut.
    hb_ot_name_get_utf8(face_, HB_OT_NAME_ID_POSTSCRIPT_NAME, HB_LANGUAGE_INVALID, &nameLength, name);
    postScriptName_ = nameLength > 0 ? QByteArray(name, nameLength) : QFileInfo(path).completeBaseName().toLatin1();

    hb_set_t *characters = hb_set_create();
    hb_face_collect_unicodes(face_, characters);
    // The set is walked in ascending order, so the loop can stop at the first character past
    // U+FFFF; Glyph asks HarfBuzz for those.
    for (hb_codepoint_t c = HB_SET_VALUE_INVALID; hb_set_next(characters, &c) && c <= 0xFFFF;) {
        hb_codepoint_t glyph = 0;
        if (!hb_font_get_nominal_glyph(font_, c, &glyph) || glyph > 0xFFFF)
            continue;
        // U+0416 goes to block 0x04, place 0x16.
        std::unique_ptr<GlyphBlock> &block = glyphs_[c >> 8];
        if (!block)
            block = std::make_unique<GlyphBlock>(GlyphBlock{});
        (*block)[c & 0xFF] = static_cast<std::uint16_t>(glyph);
    }
    hb_set_destroy(characters);

    widths_.resize(glyphCount);
    // The font keeps its default scale, the face's units: an advance of 1139 at 2048 units per em
    // gives 556.
    for (unsigned glyph = 0; glyph < glyphCount; ++glyph)
        widths_[glyph] = static_cast<int>(hb_font_get_glyph_h_advance(font_, glyph) * 1000 / unitsPerEm_);
}

FontFace::~FontFace()
{
    hb_font_destroy(font_);
    hb_face_destroy(face_);
}

const FontFace &FontFace::Installed(const QString &path)
{
    static std::mutex guard;
    static std::map<QString, std::unique_ptr<const FontFace>> faces;
    const std::lock_guard lock(guard);
    // When the constructor throws, the entry stays null and the next call for this path tries
    // again.
    std::unique_ptr<const FontFace> &face = faces[path];
    if (!face)
        face = std::make_unique<const FontFace>(path);
    return *face;
}

} // namespace pdf
