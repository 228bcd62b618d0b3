#include "platform/pdf/HaruFace.h"

#include "platform/pdf/FontSubset.h"
#include "platform/pdf/HaruErrors.h"
#include "platform/pdf/HaruTextMap.h"
#include "platform/pdf/ScratchFile.h"
#include "platform/pdf/WinAnsiText.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <string>

namespace pdf {
namespace {

constexpr const char *kEncoding = "UTF-8";

// The box of a standard face, asked of the library once per program.
HPDF_Box StandardBox(const char *standardFace)
{
    static std::mutex guard;
    static std::map<std::string, HPDF_Box> boxes;
    const std::lock_guard lock(guard);
    const auto known = boxes.find(standardFace);
    if (known != boxes.end())
        return known->second;
    const HPDF_Doc scratch = HPDF_New(nullptr, nullptr);
    const HPDF_Font font = scratch ? HPDF_GetFont(scratch, standardFace, nullptr) : nullptr;
    const HPDF_Box box = font ? HPDF_Font_GetBBox(font) : HPDF_Box{};
    if (scratch)
        HPDF_Free(scratch);
    if (!font)
        throw WriterError(QStringLiteral("SetFont: the face %1 is unknown.").arg(QLatin1String(standardFace)));
    boxes.emplace(standardFace, box);
    return box;
}

} // namespace

HaruFace::HaruFace(FontFamily family, int styleFlags, const char *standardFace)
    : file_(TrueTypeFile::Installed(FontFilePath(family, styleFlags))), box_(StandardBox(standardFace))
{}

HaruFace::~HaruFace() = default;

PrintedText HaruFace::Printed(const QString &text) const
{
    const auto hasGlyph = [this](char32_t c) { return file_.Glyph(c) != 0; };
    if (PrintsAsItIs(text, hasGlyph))
        return {text, QString()};
    return TextAsPrinted(text, hasGlyph);
}

double HaruFace::Width(const QString &printed) const
{
    // Printed texts hold characters of the BMP only: any other became the replacement mark.
    double width = 0;
    for (const QChar c : printed)
        width += file_.WidthInThousandths(file_.Glyph(c.unicode()));
    return width;
}

void HaruFace::UsedCharacters::Add(const QString &printed)
{
    if (marked.empty())
        marked.assign(0x10000, false);
    for (const QChar c : printed) {
        if (!marked[c.unicode()]) {
            marked[c.unicode()] = true;
            list.push_back(c.unicode());
        }
    }
}

std::vector<char32_t> HaruFace::UsedCharacters::Sorted() const
{
    std::vector<char32_t> sorted = list;
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

HaruFace::Encoded HaruFace::Use(const QString &printed)
{
    if (name_)
        throw WriterError(QStringLiteral("DrawText: the document's fonts are written already."));
    used_.Add(printed);
    if (std::optional<QByteArray> bytes = WinAnsiBytes(printed))
        return {false, *std::move(bytes)};
    usedUnicode_.Add(printed);
    return {true, printed.toUtf8()};
}

const char *HaruFace::Loaded(HPDF_Doc doc)
{
    if (name_)
        return name_;
    // Printed texts hold characters the face has glyphs for, and spaces.
    const std::vector<char32_t> characters = used_.Sorted();
    // The library reads a face from a file only, and again when the document is saved.
    subsetFile_ = std::make_unique<ScratchFile>(FontSubset(file_, characters));
    const QByteArray &path = subsetFile_->Path();
    name_ = HPDF_LoadTTFontFromFile(doc, path.constData(), HPDF_TRUE);
    ThrowOnHaruError(doc, "SetFont");
    if (!name_)
        throw WriterError(QStringLiteral("SetFont: the font %1 could not be read.").arg(file_.Path()));
    return name_;
}

HPDF_Font HaruFace::Font(HPDF_Doc doc, bool unicode)
{
    HPDF_Font &font = unicode ? unicodeFont_ : standardFont_;
    if (font)
        return font;
    font = HPDF_GetFont(doc, Loaded(doc), unicode ? kEncoding : kWinAnsiEncoding);
    ThrowOnHaruError(doc, "SetFont");
    if (!font)
        throw WriterError(QStringLiteral("SetFont: the font %1 could not be read.").arg(file_.Path()));
    if (unicode)
        ReplaceTextMap(doc, font, usedUnicode_.Sorted());
    return font;
}

} // namespace pdf
