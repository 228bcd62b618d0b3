#pragma once
// The PDF writer over libharu: PDF 1.3 documents in the installed Liberation fonts (FontFiles.h: sans-serif,
// serif and fixed faces, each in four styles), every character of a text drawn as written, each face's
// glyphs the document uses embedded; lines and pictures. The document is built in memory, each text drawn
// into its page as it comes (HaruFace.h), and written to its file by EndDoc, which embeds the fonts' subsets.
#include "platform/pdf/PdfWriter.h"

#include <array>
#include <memory>
#include <string>

namespace pdf {

class HaruFace;

class HaruPdfWriter final : public PdfWriter {
public:
    HaruPdfWriter();
    ~HaruPdfWriter() override;
    HaruPdfWriter(const HaruPdfWriter &) = delete;
    HaruPdfWriter &operator=(const HaruPdfWriter &) = delete;

    void SetScale(double pointsPerUnit) override;
    void SetPaperSize(PaperSize size) override;
    void SetMargins(double left, double top, double right, double bottom) override;
    void SetCompression(bool compressed) override;

    void BeginDoc(const QString &path) override;
    void EndDoc() override;
    bool IsBegun() const override { return begun_; }
    bool IsEnded() const override { return ended_; }

    void BeginPage() override;
    void EndPage() override;
    int PageCount() const override { return pageCount_; }

    void SetFont(const QString &name, double sizePoints, int styleFlags) override;
    double TextHeight() const override;
    double TextLength(const QString &text) const override;

    void DrawText(double x, double y, const QString &text) override;
    void MoveTo(double x, double y) override;
    void DrawLineTo(double x, double y) override;
    void DrawImage(const QString &file, double x, double y, double width, double height) override;
    void DrawPicture(const QImage &picture, const QString &name, double x, double y, double width,
                     double height) override;

    QString MissingCharacters() const override { return missing_; }

    // The standard face a font name and style flags stand for ("Helvetica-Bold" for Arial bold): its line
    // box places and measures the texts of the face drawn in its place.
    static const char *BaseFontName(const QString &name, int styleFlags);

private:
    void ThrowOnError(const char *step) const;
    void *OpenPage(const char *step) const;              // the open page, or 482
    HaruFace &Face(const QString &name, int styleFlags); // loaded at its first use
    double PageX(double x) const;
    double PageY(double y) const;

    void *doc_ = nullptr;                             // HPDF_Doc
    void *page_ = nullptr;                            // HPDF_Page, while a page is open
    std::array<std::unique_ptr<HaruFace>, 12> faces_; // by family and style
    HaruFace *face_ = nullptr;
    QString fontName_; // the name and style flags face_ was set for
    int fontStyle_ = 0;
    double fontSize_ = 0;
    double scale_ = 1.0; // points per unit
    double pageWidthPt_ = 612;
    double pageHeightPt_ = 792;
    double marginLeft_ = 0, marginTop_ = 0;
    double penX_ = 0, penY_ = 0;
    int pageCount_ = 0;
    bool compressed_ = true; // as the library starts
    bool begun_ = false;
    bool ended_ = false;
    QString path_;
    QString missing_; // drawn as the replacement mark, each once
    // The font and size the open page's texts are drawn in since its last text: set again only when another is
    // asked for.
    void *pageFont_ = nullptr; // HPDF_Dict
    double pageFontSize_ = 0;
    std::string content_;  // the operators of the text being drawn
    std::string outlines_; // and of the glyphs it draws as outlines
};

} // namespace pdf
