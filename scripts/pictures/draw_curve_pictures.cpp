// Draws the picture buttons of the curve windows into data/pictures/: the axis choice (350 speed on the horizontal
// axis, raised; 351 the same pressed; 352 speed on the vertical axis, raised; 353 pressed) and the graph menu button
// (136 raised, 137 pressed). Run it again after changing a drawing and commit the PNGs (the test
// pictures_draw_curve_pictures_as_kept builds it and fails when the committed pictures are not what it draws):
//
//   g++ -std=c++20 -fPIC scripts/pictures/draw_curve_pictures.cpp -o /tmp/draw_curve_pictures
//       $(pkg-config --cflags --libs Qt6Gui) && QT_QPA_PLATFORM=offscreen /tmp/draw_curve_pictures data/pictures
#include <QtGui/QFont>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <cstdio>

namespace {

const QColor Face(212, 208, 200);
const QColor Light(255, 255, 255);
const QColor Shadow(128, 128, 128);
const QColor DarkShadow(64, 64, 64);
const QColor Curve(0, 0, 160);

// A two-pixel bevel: light top-left and dark bottom-right when raised, the other way when pressed.
void Bevel(QPainter &p, const QRect &r, bool raised)
{
    const int l = r.left(), t = r.top(), rt = r.right(), b = r.bottom();
    p.setPen(raised ? Light : DarkShadow);
    p.drawLine(l, t, rt - 1, t);
    p.drawLine(l, t, l, b - 1);
    p.setPen(raised ? DarkShadow : Light);
    p.drawLine(l, b, rt, b);
    p.drawLine(rt, t, rt, b);
    p.setPen(raised ? Face.lighter(110) : Shadow);
    p.drawLine(l + 1, t + 1, rt - 2, t + 1);
    p.drawLine(l + 1, t + 1, l + 1, b - 2);
    p.setPen(raised ? Shadow : Face.lighter(110));
    p.drawLine(l + 1, b - 1, rt - 1, b - 1);
    p.drawLine(rt - 1, t + 1, rt - 1, b - 1);
}

QImage Face32(bool raised, bool pressedLook)
{
    QImage image(32, 32, QImage::Format_RGB32);
    image.fill(pressedLook ? Face.darker(108) : Face);
    QPainter p(&image);
    Bevel(p, image.rect(), raised);
    return image;
}

// A small speed-torque chart: axes, the falling peak curve, and the letter of the horizontal axis' quantity
// ("n" speed, "T" torque). speedOnX puts the curve as torque over speed, else speed over torque.
QImage AxisButton(bool speedOnX, bool pressed)
{
    QImage image = Face32(!pressed, pressed);
    QPainter p(&image);
    const int shift = pressed ? 1 : 0;
    p.translate(shift, shift);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(7, 5, 7, 24);
    p.drawLine(7, 24, 27, 24);
    QPainterPath curve;
    if (speedOnX) {
        curve.moveTo(8, 9);
        curve.lineTo(17, 9);
        curve.quadTo(23, 11, 25, 23);
    } else {
        curve.moveTo(24, 23);
        curve.lineTo(24, 14);
        curve.quadTo(22, 8, 8, 7);
    }
    p.setPen(QPen(Curve, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(curve);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(8);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(QRect(19, 23, 9, 8), Qt::AlignCenter, speedOnX ? QStringLiteral("n") : QStringLiteral("T"));
    p.drawText(QRect(0, 3, 7, 8), Qt::AlignCenter, speedOnX ? QStringLiteral("T") : QStringLiteral("n"));
    return image;
}

// The graph menu button: a chart page with a curve and a small arrow pointing down (a menu to open).
QImage GraphMenuButton(bool pressed)
{
    QImage image = Face32(!pressed, pressed);
    QPainter p(&image);
    const int shift = pressed ? 1 : 0;
    p.translate(shift, shift);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(DarkShadow, 1));
    p.setBrush(Qt::white);
    p.drawRect(5, 5, 17, 20);
    p.setPen(QPen(Curve, 1.5));
    QPainterPath curve;
    curve.moveTo(7, 10);
    curve.lineTo(13, 10);
    curve.quadTo(18, 12, 20, 22);
    p.setBrush(Qt::NoBrush);
    p.drawPath(curve);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPolygon(QPolygon({QPoint(22, 20), QPoint(29, 20), QPoint(25, 25)}));
    return image;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw_curve_pictures <folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const struct {
        int number;
        QImage image;
    } pictures[] = {
        {136, GraphMenuButton(false)}, {137, GraphMenuButton(true)},    {350, AxisButton(true, false)},
        {351, AxisButton(true, true)}, {352, AxisButton(false, false)}, {353, AxisButton(false, true)},
    };
    for (const auto &picture : pictures) {
        const QString path = QStringLiteral("%1/%2.png").arg(folder).arg(picture.number);
        if (!picture.image.save(path)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
