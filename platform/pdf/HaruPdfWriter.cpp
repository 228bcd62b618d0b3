#include "platform/pdf/HaruPdfWriter.h"

#include "foundation/errors/AppError.h"
#include "foundation/files/RefusedWrite.h"
#include "foundation/files/WholeFile.h"
#include "platform/pdf/FontFiles.h"
#include "platform/pdf/HaruErrors.h"
#include "platform/pdf/HaruFace.h"
#include "platform/pdf/PageContent.h"

#include <QFile>
#include <QImage>

#include <hpdf.h>
// A picture is handed to the library a row at a time through its loader from a stream, which is not part of
// its interface: that loader needs the document's memory manager and object table, read from its internal
// structures, which are those of this version only (the interface's loader from memory takes a packed copy
// of the whole picture beside it).
#if HPDF_VERSION_ID != 20300
#error "Pictures are handed to the PDF library through the internals of version 2.3.0: check them on this version."
#endif
#include <hpdf_image.h>
// Texts are written into the page's contents as they come, in fonts whose codes are glyph numbers, which the
// library's text calls do not make: the page's content stream and its table of fonts are reached directly.
#include <hpdf_pages.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace pdf {
namespace {

void IgnoreHaruError(HPDF_STATUS, HPDF_STATUS, void *)
{
    // Errors are read back with HPDF_GetError after each call; nothing may unwind through the C library.
}

HPDF_Doc Doc(void *p) { return static_cast<HPDF_Doc>(p); }
HPDF_Page Page(void *p) { return static_cast<HPDF_Page>(p); }

} // namespace

HaruPdfWriter::HaruPdfWriter()
{
    doc_ = HPDF_New(IgnoreHaruError, nullptr);
    if (!doc_)
        throw WriterError(QStringLiteral("The PDF writer could not be created."));
    HPDF_SetCompressionMode(Doc(doc_), HPDF_COMP_ALL);
    HPDF_UseUTFEncodings(Doc(doc_));
    ThrowOnError("HaruPdfWriter");
}

HaruPdfWriter::~HaruPdfWriter()
{
    if (doc_)
        HPDF_Free(Doc(doc_));
}

const char *HaruPdfWriter::BaseFontName(const QString &name, int styleFlags)
{
    static const char *const kFaces[3][4] = {
        {"Helvetica", "Helvetica-Bold", "Helvetica-Oblique", "Helvetica-BoldOblique"},
        {"Times-Roman", "Times-Bold", "Times-Italic", "Times-BoldItalic"},
        {"Courier", "Courier-Bold", "Courier-Oblique", "Courier-BoldOblique"}};
    const int style = (styleFlags & FontStyle::Bold ? 1 : 0) + (styleFlags & FontStyle::Italic ? 2 : 0);
    return kFaces[static_cast<int>(FamilyOf(name))][style];
}

void HaruPdfWriter::ThrowOnError(const char *step) const { ThrowOnHaruError(Doc(doc_), step); }

void *HaruPdfWriter::OpenPage(const char *step) const
{
    if (!page_)
        throw WriterError(QStringLiteral("%1: no page is open.").arg(QLatin1String(step)));
    return page_;
}

double HaruPdfWriter::PageX(double x) const { return (marginLeft_ + x) * scale_; }
double HaruPdfWriter::PageY(double y) const { return pageHeightPt_ - (marginTop_ + y) * scale_; }

void HaruPdfWriter::SetScale(double pointsPerUnit)
{
    if (!(pointsPerUnit > 0))
        throw errors::AppError(ErrorNumbers::InvalidProcedureCall, QStringLiteral("Invalid procedure call or argument"),
                               QStringLiteral("SetScale"));
    scale_ = pointsPerUnit;
}

void HaruPdfWriter::SetPaperSize(PaperSize size)
{
    if (size == PaperSize::A4) {
        pageWidthPt_ = 595.276;
        pageHeightPt_ = 841.89;
    } else {
        pageWidthPt_ = 612;
        pageHeightPt_ = 792;
    }
}

void HaruPdfWriter::SetMargins(double left, double top, double, double)
{
    marginLeft_ = left;
    marginTop_ = top;
}

void HaruPdfWriter::SetCompression(bool compressed)
{
    HPDF_SetCompressionMode(Doc(doc_), compressed ? HPDF_COMP_ALL : HPDF_COMP_NONE);
    ThrowOnError("SetCompression");
    compressed_ = compressed;
}

void HaruPdfWriter::BeginDoc(const QString &path)
{
    // A path that cannot be written fails now, not after the whole report; an earlier document under that
    // name stays as it is until EndDoc replaces it whole.
    QFile file(path);
    const bool existed = file.exists();
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        throw files::RefusedWriteError(files::RefusalAt(path, errno),
                                       QStringLiteral("Path/File access error: %1 (%2)").arg(path, file.errorString()),
                                       QStringLiteral("BeginDoc"));
    file.close();
    if (!existed)
        file.remove();
    // Texts print in the sans-serif faces whatever their font name: a machine without them fails here, before
    // any work (MissingFont). Each face is read when a text first asks for it.
    for (const int style :
         {FontStyle::Regular, FontStyle::Bold, FontStyle::Italic, FontStyle::Bold | FontStyle::Italic})
        FontFilePath(FontFamily::Sans, style);
    path_ = path;
    begun_ = true;
    ended_ = false;
}

void HaruPdfWriter::EndDoc()
{
    if (!begun_)
        throw WriterError(QStringLiteral("EndDoc: no document has been begun."));
    if (ended_)
        return;
    if (pageCount_ == 0)
        BeginPage();
    EndPage();
    for (const std::unique_ptr<HaruFace> &face : faces_)
        if (face)
            face->Finish(Doc(doc_), compressed_);
    HPDF_SaveToStream(Doc(doc_));
    ThrowOnError("EndDoc");
    QByteArray bytes(static_cast<qsizetype>(HPDF_GetStreamSize(Doc(doc_))), Qt::Uninitialized);
    HPDF_UINT32 size = static_cast<HPDF_UINT32>(bytes.size());
    HPDF_ReadFromStream(Doc(doc_), reinterpret_cast<HPDF_BYTE *>(bytes.data()), &size);
    bytes.truncate(size);
    files::WriteWholeFile(path_, bytes, QStringLiteral("EndDoc"));
    ended_ = true;
}

void HaruPdfWriter::BeginPage()
{
    if (!begun_ || ended_)
        throw WriterError(QStringLiteral("BeginPage: the document is not open."));
    EndPage();
    HPDF_Page page = HPDF_AddPage(Doc(doc_));
    ThrowOnError("BeginPage");
    HPDF_Page_SetWidth(page, static_cast<HPDF_REAL>(pageWidthPt_));
    HPDF_Page_SetHeight(page, static_cast<HPDF_REAL>(pageHeightPt_));
    ThrowOnError("BeginPage");
    page_ = page;
    pageFont_ = nullptr;
    ++pageCount_;
}

void HaruPdfWriter::EndPage() { page_ = nullptr; }

HaruFace &HaruPdfWriter::Face(const QString &name, int styleFlags)
{
    const FontFamily family = FamilyOf(name);
    const int style = styleFlags & (FontStyle::Bold | FontStyle::Italic);
    std::unique_ptr<HaruFace> &face = faces_[static_cast<std::size_t>(static_cast<int>(family) * 4 + style)];
    if (!face)
        face = std::make_unique<HaruFace>(family, style, BaseFontName(name, style));
    return *face;
}

void HaruPdfWriter::SetFont(const QString &name, double sizePoints, int styleFlags)
{
    if (!(sizePoints > 0))
        throw errors::AppError(ErrorNumbers::InvalidProcedureCall,
                               QStringLiteral("Invalid font size %1").arg(sizePoints), QStringLiteral("SetFont"));
    // A report sets the font of every text it draws, mostly the one it had.
    if (!face_ || name != fontName_ || styleFlags != fontStyle_) {
        face_ = &Face(name, styleFlags);
        fontName_ = name;
        fontStyle_ = styleFlags;
    }
    fontSize_ = sizePoints;
}

double HaruPdfWriter::TextHeight() const
{
    if (!face_)
        return 0;
    return (face_->BoxTop() - face_->BoxBottom()) / 1000.0 * fontSize_ / scale_;
}

double HaruPdfWriter::TextLength(const QString &text) const
{
    if (!face_ || text.isEmpty())
        return 0;
    return face_->Width(text) / 1000.0 * fontSize_ / scale_;
}

void HaruPdfWriter::DrawText(double x, double y, const QString &text)
{
    HPDF_Page page = Page(OpenPage("DrawText"));
    if (!face_)
        throw WriterError(QStringLiteral("DrawText: no font is set."));
    if (text.isEmpty())
        return;
    const double baseline = y + face_->BoxTop() / 1000.0 * fontSize_ / scale_;
    const HPDF_Dict font = face_->Font(Doc(doc_));
    content_.assign("BT\n");
    // The page keeps its font across texts.
    if (font != pageFont_ || fontSize_ != pageFontSize_) {
        const char *name = HPDF_Page_GetLocalFontName(page, font);
        ThrowOnError("DrawText");
        if (!name)
            throw WriterError(QStringLiteral("DrawText: the font could not be set."));
        content_ += '/';
        content_ += name;
        content_ += ' ';
        AppendNumber(content_, fontSize_);
        content_ += "Tf\n";
        pageFont_ = font;
        pageFontSize_ = fontSize_;
    }
    outlines_.clear();
    face_->Draw(content_, outlines_, text, fontSize_, PageX(x), PageY(baseline), missing_);
    content_ += "ET\n";
    content_ += outlines_;
    const auto attributes = static_cast<HPDF_PageAttr>(page->attr);
    HPDF_Stream_Write(attributes->stream, reinterpret_cast<const HPDF_BYTE *>(content_.data()),
                      static_cast<HPDF_UINT>(content_.size()));
    ThrowOnError("DrawText");
}

void HaruPdfWriter::MoveTo(double x, double y)
{
    penX_ = x;
    penY_ = y;
}

void HaruPdfWriter::DrawLineTo(double x, double y)
{
    HPDF_Page page = Page(OpenPage("DrawLineTo"));
    HPDF_Page_MoveTo(page, static_cast<HPDF_REAL>(PageX(penX_)), static_cast<HPDF_REAL>(PageY(penY_)));
    HPDF_Page_LineTo(page, static_cast<HPDF_REAL>(PageX(x)), static_cast<HPDF_REAL>(PageY(y)));
    HPDF_Page_Stroke(page);
    ThrowOnError("DrawLineTo");
    penX_ = x;
    penY_ = y;
}

namespace {

// The picture's pixels as rows of red, green and blue bytes without padding, read by the PDF library a
// buffer at a time into the image it keeps: no packed copy of the whole picture is made beside it. A bitmap
// read from a file is mostly 32-bit RGB, a chart 8-bit with a colour table: their rows are packed one at a
// time, not through a converted copy.
class PixelStream {
public:
    explicit PixelStream(const QImage &picture)
        : rgb_(Packable(picture) ? picture : picture.convertToFormat(QImage::Format_RGB888)),
          rowBytes_(static_cast<qsizetype>(rgb_.width()) * 3), size_(rowBytes_ * rgb_.height())
    {
        if (rgb_.format() == QImage::Format_Indexed8) {
            colors_ = rgb_.colorTable();
            colors_.resize(256, 0); // an index beyond the table is black, as in a converted copy
        }
    }

    // A stream of the PDF library that reads this one; freed with HPDF_Stream_Free.
    HPDF_Stream Open(HPDF_MMgr memory) { return HPDF_CallbackReader_New(memory, Read, Seek, Tell, Size, this); }

private:
    static bool Packable(const QImage &picture)
    {
        return picture.format() == QImage::Format_RGB32 || picture.format() == QImage::Format_Indexed8;
    }
    static PixelStream &Of(HPDF_Stream stream) { return *static_cast<PixelStream *>(stream->attr); }

    static HPDF_STATUS Read(HPDF_Stream stream, HPDF_BYTE *out, HPDF_UINT *size)
    {
        PixelStream &self = Of(stream);
        HPDF_UINT written = 0;
        while (written < *size && self.offset_ < self.size_) {
            const int row = static_cast<int>(self.offset_ / self.rowBytes_);
            const qsizetype inRow = self.offset_ % self.rowBytes_;
            const qsizetype count = std::min<qsizetype>(self.rowBytes_ - inRow, *size - written);
            std::memcpy(out + written, self.Row(row) + inRow, static_cast<size_t>(count));
            written += static_cast<HPDF_UINT>(count);
            self.offset_ += count;
        }
        *size = written;
        return self.offset_ < self.size_ ? HPDF_OK : HPDF_STREAM_EOF;
    }
    static HPDF_STATUS Seek(HPDF_Stream stream, HPDF_INT position, HPDF_WhenceMode mode)
    {
        PixelStream &self = Of(stream);
        if (mode != HPDF_SEEK_SET || position < 0 || position > self.size_)
            return HPDF_INVALID_OPERATION;
        self.offset_ = position;
        return HPDF_OK;
    }
    static HPDF_INT32 Tell(HPDF_Stream stream) { return static_cast<HPDF_INT32>(Of(stream).offset_); }
    static HPDF_UINT32 Size(HPDF_Stream stream) { return static_cast<HPDF_UINT32>(Of(stream).size_); }

    const char *Row(int row)
    {
        if (rgb_.format() == QImage::Format_RGB888)
            return reinterpret_cast<const char *>(rgb_.constScanLine(row));
        if (row != packedRow_) {
            packed_.resize(rowBytes_);
            auto *out = reinterpret_cast<uchar *>(packed_.data());
            const uchar *indexes = rgb_.constScanLine(row);
            const auto *pixels = reinterpret_cast<const QRgb *>(indexes);
            const QRgb *colors = colors_.constData();
            const bool indexed = rgb_.format() == QImage::Format_Indexed8;
            // No call per pixel: a build without optimisation pays for each, and a chart has many.
            for (int x = 0, width = rgb_.width(); x < width; ++x) {
                const QRgb pixel = indexed ? colors[indexes[x]] : pixels[x];
                *out++ = static_cast<uchar>(pixel >> 16); // red
                *out++ = static_cast<uchar>(pixel >> 8);  // green
                *out++ = static_cast<uchar>(pixel);       // blue
            }
            packedRow_ = row;
        }
        return packed_.constData();
    }

    const QImage rgb_;
    const qsizetype rowBytes_;
    const qsizetype size_;
    qsizetype offset_ = 0;
    QList<QRgb> colors_; // of an 8-bit picture, 256 entries
    QByteArray packed_;  // the row packedRow_ of a 32-bit or 8-bit picture
    int packedRow_ = -1;
};

} // namespace

void HaruPdfWriter::DrawImage(const QString &file, double x, double y, double width, double height)
{
    Page(OpenPage("DrawImage")); // 482 without an open page, before the file is read
    const QImage picture(file);
    if (picture.isNull())
        throw errors::AppError(ErrorNumbers::PathFileAccess,
                               QStringLiteral("The picture %1 could not be read.").arg(file),
                               QStringLiteral("DrawImage"));
    DrawPicture(picture, file, x, y, width, height);
}

void HaruPdfWriter::DrawPicture(const QImage &picture, const QString &name, double x, double y, double width,
                                double height)
{
    HPDF_Page page = Page(OpenPage("DrawImage"));
    if (picture.isNull())
        throw errors::AppError(ErrorNumbers::PathFileAccess,
                               QStringLiteral("The picture %1 could not be read.").arg(name),
                               QStringLiteral("DrawImage"));
    // The library's loader from memory takes the whole picture packed; its loader from a stream is given
    // what that one takes from the document (its memory manager, object table and compression for images).
    PixelStream pixels(picture);
    const HPDF_Doc doc = Doc(doc_);
    const HPDF_Stream source = pixels.Open(doc->mmgr);
    HPDF_Image image = source ? HPDF_Image_LoadRawImage(doc->mmgr, source, doc->xref,
                                                        static_cast<HPDF_UINT>(picture.width()),
                                                        static_cast<HPDF_UINT>(picture.height()), HPDF_CS_DEVICE_RGB)
                              : nullptr;
    if (source)
        HPDF_Stream_Free(source);
    ThrowOnError("DrawImage");
    if (!image)
        throw WriterError(QStringLiteral("DrawImage: the picture %1 could not be placed.").arg(name));
    if (doc->compression_mode & HPDF_COMP_IMAGE)
        image->filter = HPDF_STREAM_FILTER_FLATE_DECODE;
    HPDF_Page_DrawImage(page, image, static_cast<HPDF_REAL>(PageX(x)), static_cast<HPDF_REAL>(PageY(y + height)),
                        static_cast<HPDF_REAL>(width * scale_), static_cast<HPDF_REAL>(height * scale_));
    ThrowOnError("DrawImage");
}

} // namespace pdf
