#pragma once
// One face of the report fonts in a libharu document. Texts are measured with the face's own widths (the
// installed file, read once per program), which are those of the standard face for the letters both have,
// and placed in the line box of the standard face the font name stood for before, so that line heights and
// baselines stay as they were. The document embeds the glyphs of the characters it printed in the face, and
// no others: the fonts are loaded from that subset once every text is known. A text whose characters all have
// a code in the standard encoding (WinAnsiText.h) prints in a font of that encoding, any other one in a font
// of the library's Unicode encoder (two bytes a character, and a text map the library gets wrong).
#include "platform/pdf/FontFiles.h"
#include "platform/pdf/PrintedText.h"
#include "platform/pdf/TrueTypeFile.h"

#include <QString>

#include <hpdf.h>

#include <memory>
#include <vector>

namespace pdf {

class ScratchFile;

class HaruFace {
public:
    // The face of `family` and `styleFlags`, measured with the line box of the standard face `standardFace`
    // ("Helvetica-Bold" ...). MissingFont when the face's file is not installed.
    HaruFace(FontFamily family, int styleFlags, const char *standardFace);
    ~HaruFace();
    HaruFace(const HaruFace &) = delete;
    HaruFace &operator=(const HaruFace &) = delete;

    // The top and the bottom (below 0) of the standard face's box, in thousandths of the font size.
    double BoxTop() const { return box_.top; }
    double BoxBottom() const { return box_.bottom; }

    // The text as this face prints it (PrintedText.h).
    PrintedText Printed(const QString &text) const;
    // The width of a printed text in thousandths of the font size: the sum of its characters' widths, as the
    // document gives them to the reader.
    double Width(const QString &printed) const;

    // A printed text as the font it prints in takes it.
    struct Encoded {
        bool unicode = false; // in the Unicode font (UTF-8), else in the standard encoding's
        QByteArray bytes;
    };
    // Notes the characters of a printed text as ones the document draws.
    Encoded Use(const QString &printed);
    // The font of the texts of that kind, loaded into `doc` with the glyphs of every text used, once the last
    // is known; AppError 482 when the library fails. The document is saved before this face is destroyed:
    // the library reads the glyphs then.
    HPDF_Font Font(HPDF_Doc doc, bool unicode);

private:
    const char *Loaded(HPDF_Doc doc);

    const TrueTypeFile &file_;
    HPDF_Box box_{};
    // The characters used, in the order met, and of them those of texts in the Unicode font; each also
    // marked by its code in the BMP.
    struct UsedCharacters {
        std::vector<char32_t> list;
        std::vector<bool> marked;
        void Add(const QString &printed);
        std::vector<char32_t> Sorted() const;
    };
    UsedCharacters used_;
    UsedCharacters usedUnicode_;
    std::unique_ptr<ScratchFile> subsetFile_;
    const char *name_ = nullptr; // of the subset loaded into the document
    HPDF_Font standardFont_ = nullptr;
    HPDF_Font unicodeFont_ = nullptr;
};

} // namespace pdf
