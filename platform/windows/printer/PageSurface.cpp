/*
 * Draws report pages with QPainter, either on the default printer or on a picture kept in memory,
 * and turns the inches of its callers into device dots. Both surfaces keep the font as a name, a
 * size and a weight, and build a QFont from them for each measurement and each text. The printer
 * surface holds one painter open from the first drawing until EndDoc, while the picture surface
 * makes a painter for each drawing. OpenPrinterSurface picks between an installed factory and the
 * real printer.
 */
#include "platform/windows/printer/PageSurface.h"

#include "foundation/errors/AppError.h"
#include "foundation/files/RefusedWrite.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <cerrno>

namespace printing {
namespace {

QFont FontOf(const QString &name, double points, bool bold)
{
    QFont font(name);
    // Qt ignores a point size of zero or less with a warning, so such a size becomes 1 point.
    font.setPointSizeF(points > 0 ? points : 1);
    font.setBold(bold);
    return font;
}

// The program's one factory slot; an empty function means the real printer. As a local static it
// is built at first use, whatever order the statics of other files start in.
PageSurfaceFactory &InstalledFactory()
{
    static PageSurfaceFactory factory;
    return factory;
}

errors::AppError PrinterError(const QString &what)
{
    return errors::AppError(ErrorNumbers::PrinterError, QStringLiteral("Printer error: %1").arg(what));
}

// The default printer, drawn on through one painter for the whole document.
class PrinterPageSurface final : public PageSurface {
public:
    PrinterPageSurface()
    {
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        if (info.isNull())
            throw PrinterError(QStringLiteral("no default printer is installed."));
        printer_ = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
        // Puts the painter's origin at the corner of the printable area instead of the paper's, so
        // that positions agree with the paintRect behind ScaleWidth and ScaleHeight.
        printer_->setFullPage(false);
    }
    ~PrinterPageSurface() override
    {
        // A document left without EndDoc is ended here, and a failure to end it is not reported,
        // since a destructor must not throw.
        if (painter_.isActive())
            painter_.end();
    }

    double ScaleWidth() const override { return printer_->pageLayout().paintRect(QPageLayout::Inch).width(); }
    double ScaleHeight() const override { return printer_->pageLayout().paintRect(QPageLayout::Inch).height(); }
    double OuterWidth() const override { return printer_->pageLayout().fullRect(QPageLayout::Inch).width(); }
    void SetFont(const QString &name, double points, bool bold) override
    {
        fontName_ = name;
        fontSize_ = points;
        bold_ = bold;
    }
    QString FontName() const override { return fontName_; }
    double FontSize() const override { return fontSize_; }
    // The text is not looked at: the result is the height of one line in the current font, even
    // for a text with line breaks.
    double TextHeight(const QString &) const override
    {
        return QFontMetricsF(FontOf(fontName_, fontSize_, bold_), printer_.get()).height() / printer_->resolution();
    }
    double TextWidth(const QString &text) const override
    {
        return QFontMetricsF(FontOf(fontName_, fontSize_, bold_), printer_.get()).horizontalAdvance(text) /
               printer_->resolution();
    }
    void PaintPicture(const QImage &picture, double x, double y) override
    {
        QPainter &p = Painter();
        const double dpi = printer_->resolution();
        // The picture's own density gives its size in inches, 0.0254 being the metres in an inch:
        // 1200 pixels at 11811 dots per metre (300 per inch) are 4 inches wide. Without a density,
        // 96 pixels make an inch.
        const double wide = picture.dotsPerMeterX() > 0 ? picture.width() / (picture.dotsPerMeterX() * 0.0254)
                                                        : picture.width() / 96.0;
        const double high = picture.dotsPerMeterY() > 0 ? picture.height() / (picture.dotsPerMeterY() * 0.0254)
                                                        : picture.height() / 96.0;
        p.drawImage(QRectF(x * dpi, y * dpi, wide * dpi, high * dpi), picture);
    }
    void NewPage() override
    {
        // Opens the document if nothing was drawn yet, because QPrinter can start a new page only
        // while it is being painted on.
        Painter();
        if (!printer_->newPage())
            throw PrinterError(QStringLiteral("the printer refused a new sheet."));
    }
    void EndDoc() override
    {
        // An inactive painter cannot be ended, so a document without any drawing is opened first.
        Painter();
        if (!painter_.end())
            throw PrinterError(QStringLiteral("the document could not be ended."));
    }

protected:
    void DrawText(double x, double y, const QString &text) override
    {
        QPainter &p = Painter();
        const QFont font = FontOf(fontName_, fontSize_, bold_);
        p.setFont(font);
        const double dpi = printer_->resolution();
        // drawText takes the baseline, so the ascent is added to put the top of the text at y: at
        // 600 dots per inch, y = 1 and an ascent of 90 give a baseline at 690.
        p.drawText(QPointF(x * dpi, y * dpi + QFontMetricsF(font, printer_.get()).ascent()), text);
    }
    void DrawLine(double x1, double y1, double x2, double y2) override
    {
        const double dpi = printer_->resolution();
        Painter().drawLine(QPointF(x1 * dpi, y1 * dpi), QPointF(x2 * dpi, y2 * dpi));
    }

private:
    // Begins the document at the first call and hands out the same painter until EndDoc; a call
    // after that begins another document. A printer that cannot be opened therefore throws at the
    // first drawing, not in the constructor.
    QPainter &Painter()
    {
        if (!painter_.isActive() && !painter_.begin(printer_.get()))
            throw PrinterError(QStringLiteral("the printer could not be opened."));
        return painter_;
    }

    // Declared before the painter, so that it is destroyed after the painter that draws on it.
    std::unique_ptr<QPrinter> printer_;
    QPainter painter_;
    QString fontName_ = QStringLiteral("Arial");
    double fontSize_ = 10;
    bool bold_ = false;
};

} // namespace

ImagePageSurface::ImagePageSurface()
    : image_(static_cast<int>(8.5 * DotsPerInch), 11 * DotsPerInch, QImage::Format_RGB32)
{
    // 96 / 0.0254 is 3779.5, rounded to 3780 dots per metre. Qt turns point sizes into pixels by
    // this density, so 12 points are 16 pixels whatever the screen's density is.
    const int dotsPerMeter = static_cast<int>(DotsPerInch / 0.0254 + 0.5);
    image_.setDotsPerMeterX(dotsPerMeter);
    image_.setDotsPerMeterY(dotsPerMeter);
    // A new QImage holds uninitialised pixels until it is filled.
    Clear();
}

void ImagePageSurface::Clear() { image_.fill(Qt::white); }

void ImagePageSurface::SetFont(const QString &name, double points, bool bold)
{
    fontName_ = name;
    fontSize_ = points;
    bold_ = bold;
}

double ImagePageSurface::TextHeight(const QString &) const
{
    return QFontMetricsF(FontOf(fontName_, fontSize_, bold_), &image_).height() / DotsPerInch;
}

double ImagePageSurface::TextWidth(const QString &text) const
{
    return QFontMetricsF(FontOf(fontName_, fontSize_, bold_), &image_).horizontalAdvance(text) / DotsPerInch;
}

void ImagePageSurface::DrawText(double x, double y, const QString &text)
{
    QPainter painter(&image_);
    const QFont font = FontOf(fontName_, fontSize_, bold_);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(x * DotsPerInch, y * DotsPerInch + QFontMetricsF(font, &image_).ascent()), text);
}

void ImagePageSurface::DrawLine(double x1, double y1, double x2, double y2)
{
    QPainter painter(&image_);
    painter.setPen(Qt::black);
    painter.drawLine(QPointF(x1 * DotsPerInch, y1 * DotsPerInch), QPointF(x2 * DotsPerInch, y2 * DotsPerInch));
}

void ImagePageSurface::PaintPicture(const QImage &picture, double x, double y)
{
    QPainter painter(&image_);
    // Page dots for one picture pixel: at 11811 dots per metre the scale is 0.32, so 600 pixels
    // cover 192 dots, or 2 inches. Without a density one pixel covers one dot.
    const double scaleX = picture.dotsPerMeterX() > 0 ? DotsPerInch / (picture.dotsPerMeterX() * 0.0254) : 1.0;
    const double scaleY = picture.dotsPerMeterY() > 0 ? DotsPerInch / (picture.dotsPerMeterY() * 0.0254) : 1.0;
    painter.drawImage(QRectF(x * DotsPerInch, y * DotsPerInch, picture.width() * scaleX, picture.height() * scaleY),
                      picture);
}

void ImagePageSurface::Save(const QString &file) const
{
    // A bitmap is always encoded: a page that cannot be saved is a write the disk or its folder refused.
    if (!image_.save(file, "BMP")) {
        // Taken at once, before a later call can overwrite errno.
        const int systemError = errno;
        throw files::RefusedWriteError(files::RefusalAt(file, systemError),
                                       QStringLiteral("Path/File access error: %1").arg(file));
    }
}

void ImagePageSurface::Load(const QString &file)
{
    // Read into a picture of its own, so a failed read leaves the current page as it was.
    QImage page(file);
    if (page.isNull())
        throw errors::AppError(ErrorNumbers::PathFileAccess, QStringLiteral("Path/File access error: %1").arg(file));
    image_ = page.convertToFormat(QImage::Format_RGB32);
}

std::unique_ptr<PageSurface> OpenPrinterSurface()
{
    // Asked before a printer is looked for, so an installed factory works on a system without one.
    if (InstalledFactory())
        return InstalledFactory()();
    return std::make_unique<PrinterPageSurface>();
}

// Scopes nest, each holding the factory it displaced, so they must end in the reverse order of
// their making: with A and then B, ending B brings A back, and ending A brings back what was there
// before.
ScopedPrinterSurfaceFactory::ScopedPrinterSurfaceFactory(PageSurfaceFactory factory)
    : previous_(std::move(InstalledFactory()))
{
    InstalledFactory() = std::move(factory);
}

ScopedPrinterSurfaceFactory::~ScopedPrinterSurfaceFactory() { InstalledFactory() = std::move(previous_); }

} // namespace printing
