#pragma once
// The PDF writer the report engine drives: one document, its pages, fonts with their metrics, text,
// lines and bitmap pictures.
//
// Coordinates and sizes are in the document's unit (SetScale; points until it is set), measured from
// the top-left corner of the page (after the writer's own margins) with y growing downwards. A text
// drawn at y has the top of its line (the font's bounding box) at y.
//
// A document is shared by reference between the reports that add pages to it: hold it in a
// std::shared_ptr. Every failure throws AppError (75 for files, 482 for the writer itself).
#include <QString>

#include <functional>
#include <memory>

class QImage;

namespace pdf {

inline constexpr double PointsPerInch = 72.0;

enum class PaperSize { Letter, A4 };

// Style flags of SetFont.
namespace FontStyle {
inline constexpr int Regular = 0;
inline constexpr int Bold = 1;
inline constexpr int Italic = 2;
} // namespace FontStyle

class PdfWriter {
public:
    virtual ~PdfWriter() = default;

    // Document set-up, before BeginDoc.
    virtual void SetScale(double pointsPerUnit) = 0;                                   // 72: one unit is one inch
    virtual void SetPaperSize(PaperSize size) = 0;                                     // portrait; Letter by default
    virtual void SetMargins(double left, double top, double right, double bottom) = 0; // in units
    virtual void SetCompression(bool compressed) = 0;                                  // page contents deflated

    // Begins the document for `path`: the path is tried for writing at once (so a locked or unwritable
    // path fails here, not at the end), and so are the font files texts print in (pdf::MissingFont, see
    // FontFiles.h); EndDoc writes the file whole (files::WriteWholeFile), so an earlier document of that
    // name stays as it was until then, and also when writing fails.
    virtual void BeginDoc(const QString &path) = 0;
    // Ends an open page, gives a document without pages one empty page, and writes the file.
    virtual void EndDoc() = 0;
    virtual bool IsBegun() const = 0;
    virtual bool IsEnded() const = 0;

    // Starts a new page, ending the one still open.
    virtual void BeginPage() = 0;
    virtual void EndPage() = 0;
    virtual int PageCount() const = 0;

    // Font by name ("Arial", "Times New Roman", "Courier New" ...; unknown names draw in the sans-serif
    // face), size in points and style flags. Metrics follow the current font; both are 0 before any.
    virtual void SetFont(const QString &name, double sizePoints, int styleFlags) = 0;
    virtual double TextHeight() const = 0;
    virtual double TextLength(const QString &text) const = 0;

    // Every character of a text is drawn as written; one the font has no glyph for is drawn as a visible
    // mark (pdf::kReplacementMark), and the characters so drawn are listed here, each once.
    virtual QString MissingCharacters() const = 0;

    // Drawing on the open page (482 when none is open).
    virtual void DrawText(double x, double y, const QString &text) = 0;
    virtual void MoveTo(double x, double y) = 0;
    virtual void DrawLineTo(double x, double y) = 0;
    // A bitmap file (BMP, PNG, JPEG) with its top-left corner at (x, y), stretched to the size given.
    virtual void DrawImage(const QString &file, double x, double y, double width, double height) = 0;
    // A picture in memory, placed as DrawImage places a file; `name` names it in a failure.
    virtual void DrawPicture(const QImage &picture, const QString &name, double x, double y, double width,
                             double height) = 0;
};

// A new, empty document (the libharu writer, or what a test installed).
std::shared_ptr<PdfWriter> CreatePdfWriter();

// Tests: documents created while it lives come from `factory`; the previous factory comes back after.
class ScopedWriterFactory {
public:
    using Factory = std::function<std::shared_ptr<PdfWriter>()>;
    explicit ScopedWriterFactory(Factory factory);
    ~ScopedWriterFactory();
    ScopedWriterFactory(const ScopedWriterFactory &) = delete;
    ScopedWriterFactory &operator=(const ScopedWriterFactory &) = delete;

private:
    Factory previous_;
};

} // namespace pdf
