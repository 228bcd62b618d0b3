/*
 * Cuts a face down to the glyphs marked in a list and returns the result as the bytes of a font
 * file. The choices are collected in a HarfBuzz subset input: the glyphs to keep, the flags and
 * the tables to drop. A failure to make the input or the subset throws WriterError.
 */
#include "platform/pdf/FontSubset.h"

#include "platform/pdf/HaruErrors.h"

#include <hb-subset.h>

namespace pdf {

QByteArray FontSubset(const FontFace &face, const std::vector<bool> &glyphs)
{
    hb_subset_input_t *input = hb_subset_input_create_or_fail();
    if (!input)
        throw WriterError(QStringLiteral("EndDoc: the font %1 could not be subset.").arg(face.Path()));
    // This set and the drop set below belong to the input and go with it, so neither is destroyed
    // here.
    hb_set_t *keep = hb_subset_input_glyph_set(input);
    for (std::size_t glyph = 0; glyph < glyphs.size(); ++glyph)
        if (glyphs[glyph])
            hb_set_add(keep, static_cast<hb_codepoint_t>(glyph));
    // The page contents name glyphs by their number in the face.
    hb_subset_input_set_flags(input, HB_SUBSET_FLAGS_RETAIN_GIDS | HB_SUBSET_FLAGS_NO_HINTING);
    // The set already holds the tables HarfBuzz drops by default; these tags are added to them.
    hb_set_t *drop = hb_subset_input_set(input, HB_SUBSET_SETS_DROP_TABLE_TAG);
    for (const char *tag : {"GSUB", "GPOS", "GDEF", "kern", "gasp", "hdmx", "VDMX", "LTSH", "DSIG", "meta", "FFTM",
                            "PCLT", "BASE", "JSTF", "morx", "kerx", "vhea", "vmtx", "prop"})
        hb_set_add(drop, hb_tag_from_string(tag, 4));
    hb_face_t *subset = hb_subset_or_fail(face.Face(), input);
    hb_subset_input_destroy(input);
    if (!subset)
        throw WriterError(QStringLiteral("EndDoc: the font %1 could not be subset.").arg(face.Path()));
    hb_blob_t *blob = hb_face_reference_blob(subset);
    unsigned length = 0;
    const char *data = hb_blob_get_data(blob, &length);
    // The data belongs to the blob, so it is copied before the blob is released.
    QByteArray bytes(data, static_cast<qsizetype>(length));
    hb_blob_destroy(blob);
    hb_face_destroy(subset);
    return bytes;
}

} // namespace pdf
