#pragma once
// One face of the report fonts in a libharu document. Texts are measured with the face's own widths (the
// installed file, read once per program), which are those of the standard face for the letters both have,
// and placed in the line box of the standard face the font name stood for before, so that line heights and
// baselines stay as they were. A text is drawn into its page at once, by the face's glyph numbers (a font of
// two-byte codes that are mostly the glyphs' numbers); the face keeps only which glyphs the document drew, and
// the characters each code stands for. When the document ends it embeds the subset of those glyphs
// (FontSubset.h) and a text map from the codes to their characters. A text with right-to-left characters,
// combining marks or characters that show nothing is shaped (ShapedText.h) and drawn in its order of reading,
// each glyph by a code that stands for the characters it draws, so that a reader extracts the text as typed
// (composed) whether it follows the text's direction or the order the glyphs are drawn in.
#include "platform/pdf/FontFace.h"
#include "platform/pdf/FontFiles.h"
#include "platform/pdf/PrintedText.h"
#include "platform/pdf/ShapedText.h"

#include <QString>

#include <hpdf.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace pdf {

class HaruFace {
public:
    // The face of `family` and `styleFlags`, measured with the line box of the standard face `standardFace`
    // ("Helvetica-Bold" ...). MissingFont when the face's file is not installed.
    HaruFace(FontFamily family, int styleFlags, const char *standardFace);
    HaruFace(const HaruFace &) = delete;
    HaruFace &operator=(const HaruFace &) = delete;

    // The top and the bottom (below 0) of the standard face's box, in thousandths of the font size.
    double BoxTop() const { return box_.top; }
    double BoxBottom() const { return box_.bottom; }

    // The width of a text as drawn, in thousandths of the font size.
    double Width(const QString &text) const;

    // Appends to `content`, inside a text object whose font is this face's at `size` points, the operators that
    // draw `text` with the start of its baseline at (x, y) points on the page, and to `outlines` those of the
    // glyphs it draws as outlines (ShapedText.h), which go after the text object; adds to `missing` the
    // characters drawn as the replacement mark (PrintedText.h).
    void Draw(std::string &content, std::string &outlines, const QString &text, double size, double x, double y,
              QString &missing);

    // The face's font in `doc`, made empty at its first use: Finish writes it.
    HPDF_Dict Font(HPDF_Doc doc);
    // Writes the font of the glyphs drawn, with their subset, widths and text map, once the last text is drawn;
    // the subset and the map are deflated when `compressed`. AppError 482 when the library fails.
    void Finish(HPDF_Doc doc, bool compressed);

private:
    // A text as the face draws it: as printed, and shaped where it needs it.
    struct Laid {
        PrintedText printed;
        bool shaped = false;
        std::vector<PlacedGlyph> glyphs; // when shaped
        double width = 0;                // thousandths
    };
    // A code drawn with a glyph that its own code does not stand for: the glyph for other characters (a letter
    // the face draws in another form before a mark, a character that shows nothing), or given another width.
    struct FurtherCode {
        std::uint32_t glyph;
        QString characters;
        int width; // thousandths
    };
    static constexpr char32_t kSeveral = 0xFFFFFFFF; // a glyph's own code stands for the text in texts_

    bool Plain(const QString &text) const;
    Laid Lay(const QString &text) const;
    // The code that draws `glyph` standing for `character`: the glyph's own number, which stands for the first
    // characters it is drawn for with the face's width, or a further code (FurtherCode) for others.
    std::uint32_t Code(std::uint32_t glyph, char32_t character)
    {
        if (glyph < characters_.size() && characters_[glyph] == character)
            return glyph;
        return Code(glyph, QString::fromUcs4(&character, 1), file_.WidthInThousandths(glyph));
    }
    std::uint32_t Code(std::uint32_t glyph, const QString &characters, int width);
    void Prepare(); // the tables by glyph, at the first glyph drawn

    FontFamily family_;
    int style_;
    const FontFace &file_;
    HPDF_Box box_{};
    std::vector<bool> used_;                 // by glyph: drawn in the document
    std::vector<char32_t> characters_;       // by glyph: the character its own code stands for, 0 for none yet
    std::map<std::uint32_t, QString> texts_; // by glyph: what its own code stands for when not one character
    std::vector<FurtherCode> further_;       // the codes after the face's glyphs
    std::map<std::tuple<std::uint32_t, int, QString>, std::uint32_t> furtherCodes_; // by glyph, width, characters
    HPDF_Dict font_ = nullptr;
};

} // namespace pdf
