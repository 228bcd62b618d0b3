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
    // The width of a printed text (UTF-8) in thousandths of the font size.
    double Width(const QByteArray &printedUtf8) const;

private:
    bool HasGlyph(char32_t c) const;

    HPDF_Font font_ = nullptr;
    HPDF_FontDef glyphs_ = nullptr;
    HPDF_Box box_{};
    mutable std::vector<signed char> known_; // per character of the BMP: -1 not asked yet, 0 no glyph, 1 a glyph
};

} // namespace pdf
