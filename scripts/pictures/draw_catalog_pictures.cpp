// Draws the pictures of data/pictures/ that the catalog windows show: the catalog browser's picture
// buttons (curve, motor, drive, electric cylinder, precision table, rodless positioner), each with a
// normal, a pressed and a focused face. Run it again after changing a drawing and commit the PNGs.
//
//   g++ -std=c++20 -fPIC scripts/pictures/draw_catalog_pictures.cpp -o /tmp/draw_catalog_pictures \
//       $(pkg-config --cflags --libs Qt6Gui) && QT_QPA_PLATFORM=offscreen /tmp/draw_catalog_pictures data/pictures
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <cstdio>
#include <functional>

namespace {

const QColor ButtonFace(212, 208, 200);
const QColor Highlight(255, 255, 255);
const QColor Dark(72, 72, 72);
const QColor Steel(150, 158, 170);
const QColor SteelLight(214, 220, 228);
const QColor Anodized(40, 70, 130);
const QColor AnodizedLight(110, 150, 215);

enum class Face { Normal, Pressed, Focused };

constexpr int kSize = 48;

QLinearGradient Metal(double x1, double y1, double x2, double y2, const QColor &light, const QColor &dark)
{
    QLinearGradient g(x1, y1, x2, y2);
    g.setColorAt(0.0, light);
    g.setColorAt(0.5, dark.lighter(115));
    g.setColorAt(1.0, dark);
    return g;
}

// A square button: a one-pixel frame lit from the top left when raised, from the bottom right when
// pressed; the drawing sits one pixel lower and further right while pressed; a dotted ring marks focus.
QImage Button(Face face, const std::function<void(QPainter &)> &draw)
{
    QImage image(kSize, kSize, QImage::Format_RGB32);
    image.fill(ButtonFace);
    QPainter p(&image);
    const bool pressed = face == Face::Pressed;
    p.setPen(pressed ? Dark : Highlight);
    p.drawLine(0, 0, kSize - 2, 0);
    p.drawLine(0, 0, 0, kSize - 2);
    p.setPen(pressed ? Highlight : Dark);
    p.drawLine(0, kSize - 1, kSize - 1, kSize - 1);
    p.drawLine(kSize - 1, 0, kSize - 1, kSize - 1);
    p.save();
    if (pressed)
        p.translate(1, 1);
    p.setRenderHint(QPainter::Antialiasing, true);
    draw(p);
    p.restore();
    if (face == Face::Focused) {
        QPen dots(Qt::black);
        dots.setStyle(Qt::DotLine);
        p.setPen(dots);
        p.setBrush(Qt::NoBrush);
        p.drawRect(3, 3, kSize - 8, kSize - 8);
    }
    return image;
}

// Speed over torque: axes, the peak curve in red and the continuous curve in blue.
void Curve(QPainter &p)
{
    p.setPen(QPen(Qt::black, 1.5));
    p.drawLine(QPointF(9, 7), QPointF(9, 39));
    p.drawLine(QPointF(9, 39), QPointF(41, 39));
    p.setPen(QPen(QColor(200, 0, 0), 2));
    QPainterPath peak(QPointF(9, 12));
    peak.lineTo(27, 12);
    peak.quadTo(36, 16, 39, 38);
    p.drawPath(peak);
    p.setPen(QPen(QColor(0, 0, 190), 2));
    QPainterPath continuous(QPointF(9, 23));
    continuous.lineTo(22, 23);
    continuous.quadTo(30, 27, 32, 38);
    p.drawPath(continuous);
}

// A servo motor from the side: finned housing, flange and shaft, connector on top.
void Motor(QPainter &p)
{
    p.setPen(QPen(Dark, 1));
    p.setBrush(Metal(0, 14, 0, 36, AnodizedLight, Anodized));
    p.drawRoundedRect(QRectF(10, 15, 24, 20), 2, 2);
    p.setBrush(Metal(0, 12, 0, 38, SteelLight, Steel));
    p.drawRect(QRectF(33, 12, 4, 26));
    p.drawRect(QRectF(37, 23, 7, 4));
    p.setBrush(QColor(30, 30, 30));
    p.drawRect(QRectF(14, 10, 8, 5));
    p.setPen(QPen(AnodizedLight.lighter(130), 1));
    for (int x = 14; x <= 30; x += 4)
        p.drawLine(QPointF(x, 17), QPointF(x, 33));
}

// A drive: a cabinet module with its display, two status lights and connectors.
void Drive(QPainter &p)
{
    p.setPen(QPen(Dark, 1));
    p.setBrush(Metal(8, 0, 40, 0, QColor(90, 90, 96), QColor(40, 40, 46)));
    p.drawRoundedRect(QRectF(13, 6, 22, 36), 2, 2);
    p.setBrush(QColor(20, 120, 40));
    p.drawRect(QRectF(17, 10, 14, 7));
    p.setBrush(QColor(60, 220, 60));
    p.drawEllipse(QPointF(19, 21), 1.8, 1.8);
    p.setBrush(QColor(240, 170, 0));
    p.drawEllipse(QPointF(25, 21), 1.8, 1.8);
    p.setBrush(QColor(200, 200, 200));
    for (int y = 26; y <= 36; y += 5)
        p.drawRect(QRectF(17, y, 14, 3));
}

// An electric cylinder: motor, housing and the extended rod with its rod end.
void Cylinder(QPainter &p)
{
    p.setPen(QPen(Dark, 1));
    p.setBrush(Metal(0, 16, 0, 32, AnodizedLight, Anodized));
    p.drawRect(QRectF(5, 17, 10, 14));
    p.setBrush(Metal(0, 15, 0, 33, SteelLight, Steel));
    p.drawRect(QRectF(15, 15, 18, 18));
    p.drawRect(QRectF(33, 21, 8, 6));
    p.setBrush(Steel.darker(120));
    p.drawEllipse(QPointF(42.5, 24), 3, 3);
}

// A precision table: base, guide rails, carriage and the motor at the end of the screw.
void Table(QPainter &p)
{
    p.setPen(QPen(Dark, 1));
    p.setBrush(Metal(0, 28, 0, 38, SteelLight, Steel));
    p.drawRect(QRectF(6, 29, 34, 8));
    p.setBrush(QColor(60, 60, 60));
    p.drawRect(QRectF(8, 26, 30, 3));
    p.setBrush(Metal(0, 16, 0, 26, AnodizedLight, Anodized));
    p.drawRect(QRectF(16, 17, 14, 9));
    p.setBrush(Metal(0, 27, 0, 39, AnodizedLight, Anodized));
    p.drawRect(QRectF(40, 28, 5, 10));
}

// A rodless positioner: a long profile with a carriage riding on its top.
void Rodless(QPainter &p)
{
    p.setPen(QPen(Dark, 1));
    p.setBrush(Metal(0, 22, 0, 34, SteelLight, Steel));
    p.drawRect(QRectF(4, 23, 40, 11));
    p.setPen(QPen(Steel.darker(130), 1));
    p.drawLine(QPointF(6, 28.5), QPointF(42, 28.5));
    p.setPen(QPen(Dark, 1));
    p.setBrush(Metal(0, 14, 0, 23, AnodizedLight, Anodized));
    p.drawRoundedRect(QRectF(17, 15, 14, 8), 1.5, 1.5);
    p.setBrush(QColor(40, 40, 40));
    p.drawRect(QRectF(3, 22, 3, 13));
    p.drawRect(QRectF(42, 22, 3, 13));
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw_catalog_pictures <folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    // Normal, pressed and focused picture numbers of each button.
    const struct {
        int normal, pressed, focused;
        void (*draw)(QPainter &);
    } buttons[] = {
        {220, 221, 251, Curve},   {226, 227, 249, Motor},  {228, 229, 250, Drive},
        {360, 361, 362, Cylinder}, {363, 364, 365, Table}, {369, 370, 371, Rodless},
    };
    for (const auto &b : buttons) {
        const std::pair<int, Face> faces[] = {{b.normal, Face::Normal}, {b.pressed, Face::Pressed}, {b.focused, Face::Focused}};
        for (const auto &[number, face] : faces) {
            const QString path = QStringLiteral("%1/%2.png").arg(folder).arg(number);
            if (!Button(face, b.draw).save(path)) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
                return 1;
            }
        }
    }
    return 0;
}
