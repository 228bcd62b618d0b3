#pragma once
// The drawing surface over a white QImage back buffer at 96 dpi, so that point sizes of fonts
// map to the same pixels on every machine. Lines are not antialiased.
#include "charts/core/Surface.h"

#include <QImage>
#include <QSize>

namespace charts {

class ImageSurface final : public Surface {
public:
    // The back buffer is made at its first use: a chart is mostly sized again before it draws.
    explicit ImageSurface(QSize size = QSize());

    // Null while nothing has used the surface (a picture shown on white looks the same).
    const QImage &Image() const { return image_; }
    // New size; what was drawn stays in the part that both sizes share, the rest is white.
    void Resize(QSize size);
    // Writes the picture as a Windows bitmap, replacing an existing file. Raises 75 or 76.
    void SaveBitmap(const QString &path) const;

    int Width() const override { return size_.width(); }
    int Height() const override { return size_.height(); }
    double TextWidth(const FontSpec &font, const QString &text) override;
    double TextHeight(const FontSpec &font, const QString &text) override;
    void Line(QPointF from, QPointF to, const QColor &color, int width) override;
    void Box(QPointF a, QPointF b, const QColor &outline, const std::optional<QColor> &fill) override;
    void Text(QPointF topLeft, const QString &text, const FontSpec &font, const QColor &color) override;
    void Clear() override;

private:
    QImage &Made() const; // the back buffer, made white at the surface's size when not yet

    QSize size_;
    mutable QImage image_;
};

} // namespace charts
