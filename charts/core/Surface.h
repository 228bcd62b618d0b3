#pragma once
// The drawing surface a chart draws on, reduced to the primitives the chart needs. The picture
// widget implements it over a QImage; tests implement it with fixed text metrics and a record of
// what was drawn.
#include <QColor>
#include <QPointF>
#include <QString>

#include <optional>

namespace charts {

struct FontSpec {
    QString name;
    float size = 0;
    bool bold = false;
    bool italic = false;
    bool operator==(const FontSpec &) const = default;
};

class Surface {
public:
    virtual ~Surface() = default;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual double TextWidth(const FontSpec &font, const QString &text) = 0;
    virtual double TextHeight(const FontSpec &font, const QString &text) = 0;
    virtual void Line(QPointF from, QPointF to, const QColor &color, int width) = 0;
    // A rectangle with corners a and b: outlined, and filled inside when fill is given.
    virtual void Box(QPointF a, QPointF b, const QColor &outline, const std::optional<QColor> &fill) = 0;
    virtual void Text(QPointF topLeft, const QString &text, const FontSpec &font, const QColor &color) = 0;
    // Erases the picture to white.
    virtual void Clear() = 0;
};

// A colour in the long encoding of the chart members: red in the low byte, green in the second,
// blue in the third; with the top bit set, the low bits name a system colour of the palette.
QColor ColorFromCode(std::int32_t code);

constexpr std::int32_t kBlack = 0;

} // namespace charts
