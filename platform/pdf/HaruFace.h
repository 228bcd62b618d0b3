#pragma once
// One face of the report fonts in a libharu document: its TrueType file embedded (the library writes the
// glyphs the document uses), texts handed to the library as UTF-8 through its Unicode encoder, and the line
// box of the standard face the font name stood for before, so that line heights and baselines stay as they
// were. The widths are the face's own, which are those of the standard face for the letters both have.
#include "platform/pdf/FontFiles.h"
#include "platform/pdf/PrintedText.h"

#include <QByteArray>
#include <QString>

#include <hpdf.h>

#include <vector>

namespace pdf {

class HaruFace {
public:
    // Loads the face of `family` and `styleFlags` into `doc`, measured with the line box of the standard
    // face `standardFace` ("Helvetica-Bold" ...). MissingFont when the face's file is not installed, AppError
    // 482 when the library fails.
    HaruFace(HPDF_Doc doc, FontFamily family, int styleFlags, const char *standardFace);

    HPDF_Font Font() const { return font_; }
    // The top and the bottom (below 0) of the standard face's box, in thousandths of the font size.
    double BoxTop() const { return box_.top; }
    double BoxBottom() const { return box_.bottom; }

    // The text as this face prints it (PrintedText.h).
    PrintedText Printed(const QString &text) const;
    // The width of a printed text in thousandths of the font size: the sum of its characters' widths, as the
    // document gives them to the reader.
    double Width(const QString &printed) const;

private:
    // The width of a character of the BMP, or -1 when the face has no glyph for it.
    int CharacterWidth(char32_t c) const;

    HPDF_Font font_ = nullptr;
    HPDF_FontDef glyphs_ = nullptr;
    HPDF_Box box_{};
    // Per character of the BMP, asked for once: kNotAsked, -1 for no glyph, else its width.
    mutable std::vector<qint16> widths_;
};

} // namespace pdf
