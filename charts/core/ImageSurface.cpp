#include "charts/core/ImageSurface.h"

#include "charts/core/ChartError.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QImageWriter>
#include <QPainter>

namespace charts {

namespace {

constexpr int kDotsPerMeter96Dpi = 3780;

QImage BlankImage(QSize size)
{
    QImage image(size.expandedTo(QSize(0, 0)), QImage::Format_RGB32);
    image.setDotsPerMeterX(kDotsPerMeter96Dpi);
    image.setDotsPerMeterY(kDotsPerMeter96Dpi);
    image.setDevicePixelRatio(1);
    image.fill(Qt::white);
    return image;
}

QFont FontOf(const FontSpec &spec)
{
    QFont font(spec.name);
    font.setPointSizeF(spec.size > 0 ? spec.size : 1.0);
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    return font;
}

// Text is measured against a fixed 96-dpi device, so an empty picture measures like any other.
QImage &MeasuringDevice()
{
    static QImage device = BlankImage(QSize(1, 1));
    return device;
}

} // namespace

ImageSurface::ImageSurface(QSize size) : size_(size.expandedTo(QSize(0, 0))) {}

QImage &ImageSurface::Made() const
{
    if (image_.isNull())
        image_ = BlankImage(size_);
    return image_;
}

void ImageSurface::Resize(QSize size)
{
    size = size.expandedTo(QSize(0, 0));
    if (size == size_)
        return;
    size_ = size;
    if (image_.isNull())
        return; // nothing drawn yet: the buffer is made at the new size when it is used
    QImage resized = BlankImage(size);
    if (!resized.isNull()) {
        QPainter painter(&resized);
        painter.drawImage(0, 0, image_);
    }
    image_ = resized;
}

void ImageSurface::SaveBitmap(const QString &path) const
{
    if (path.trimmed().isEmpty())
        Raise(ErrorNumber::FileAccess);
    const QFileInfo file(path);
    if (!file.absoluteDir().exists())
        Raise(ErrorNumber::PathNotFound);
    // Encoded first, then written: a write the file refuses (a full disk) is told by the file, where the
    // image writer knows only "Unknown error".
    QBuffer encoded;
    encoded.open(QIODevice::WriteOnly);
    QImageWriter writer(&encoded, "BMP");
    if (!writer.write(Made()))
        Raise(ErrorNumber::FileAccess,
              ErrorText(ErrorNumber::FileAccess) + QStringLiteral(": ") + writer.errorString());
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(encoded.data()) != encoded.size() || !out.flush()) {
        // A write cut short without an error of its own is one the disk had no room for.
        const QString why = out.error() == QFileDevice::NoError ? QStringLiteral("the disk is full")
                                                                : out.errorString();
        out.remove();
        Raise(ErrorNumber::FileAccess, ErrorText(ErrorNumber::FileAccess) + QStringLiteral(": ") + why);
    }
}

double ImageSurface::TextWidth(const FontSpec &font, const QString &text)
{
    return QFontMetricsF(FontOf(font), &MeasuringDevice()).horizontalAdvance(text);
}

double ImageSurface::TextHeight(const FontSpec &font, const QString &)
{
    return QFontMetricsF(FontOf(font), &MeasuringDevice()).height();
}

void ImageSurface::Line(QPointF from, QPointF to, const QColor &color, int width)
{
    if (Made().isNull())
        return;
    QPainter painter(&image_);
    QPen pen(color);
    pen.setWidth(width > 1 ? width : 0);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    painter.setPen(pen);
    painter.drawLine(from, to);
}

void ImageSurface::Box(QPointF a, QPointF b, const QColor &outline, const std::optional<QColor> &fill)
{
    if (Made().isNull())
        return;
    QPainter painter(&image_);
    const QRectF rect = QRectF(a, b).normalized();
    if (fill)
        painter.fillRect(rect, *fill);
    painter.setPen(QPen(outline, 0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect);
}

void ImageSurface::Text(QPointF topLeft, const QString &text, const FontSpec &font, const QColor &color)
{
    if (text.isEmpty() || Made().isNull())
        return;
    QPainter painter(&image_);
    const QFont qfont = FontOf(font);
    painter.setFont(qfont);
    painter.setPen(color);
    painter.drawText(QPointF(topLeft.x(), topLeft.y() + QFontMetricsF(qfont, &MeasuringDevice()).ascent()), text);
}

void ImageSurface::Clear() { Made().fill(Qt::white); }

} // namespace charts
