#pragma once
// One face of the report fonts in a libharu document. Texts are measured with the face's own widths (the
// installed file, read once per program), which are those of the standard face for the letters both have,
// and placed in the line box of the standard face the font name stood for before, so that line heights and
// baselines stay as they were. The document embeds the glyphs of the characters it printed in the face, and
// no others: Embed loads that subset into it once every text is known.
#include "platform/pdf/FontFiles.h"
#include "platform/pdf/PrintedText.h"
#include "platform/pdf/TrueTypeFile.h"

#include <QString>

#include <hpdf.h>

#include <memory>
#include <vector>

class QTemporaryFile;

namespace pdf {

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

    // Notes the characters of a printed text as ones the document draws.
    void Use(const QString &printed);
    bool IsUsed() const { return !used_.empty(); }
    // The font of the characters used, loaded into `doc` at the first call; AppError 482 when the library
    // fails. The document is saved before this face is destroyed: the library reads the glyphs then.
    HPDF_Font Embed(HPDF_Doc doc);

private:
    const TrueTypeFile &file_;
    HPDF_Box box_{};
    std::vector<bool> used_; // by character of the BMP, empty until one is used
    std::unique_ptr<QTemporaryFile> subsetFile_;
    HPDF_Font font_ = nullptr;
};

} // namespace pdf
