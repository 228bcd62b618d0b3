// The pictures of the mechanism windows: the mechanism drawings with and without reducers (lead screw
// 114/116, conveyor 122/124, rack and pinion 126/128), the tool-bar buttons (191-211), the focused exit
// button (241) and the picture of the reducers chooser. Included by draw_pictures.cpp after its helpers
// (Blank, Bevel, FocusRectangle, ExitButton); main() saves MechanismPictures().
//
// The part buttons of each mechanism window stand over these drawings at the places the kinds describe
// (mechanisms/leadscrew, rackpinion, conveyor): a drawing leaves room for each button and its label there.
#include <QtGui/QPolygonF>

#include <utility>
#include <vector>

namespace {

const QColor Steel(176, 180, 186);
const QColor SteelDark(110, 114, 120);
const QColor MotorBody(72, 76, 86);
const QColor SlideBlue(46, 96, 200);
const QColor BeltBlue(40, 80, 170);
const QColor PartBox(222, 188, 140);
const QColor ForceGreen(0, 150, 60);
const QColor CouplingBrass(214, 160, 64);
const QColor GearboxGrey(130, 136, 150);

void Outlined(QPainter &p, const QColor &fill)
{
    p.setPen(QPen(QColor(40, 40, 40), 1.2));
    p.setBrush(fill);
}

// A motor seen from its side: body with cooling fins, a flange at the shaft end, the shaft.
void Motor(QPainter &p, const QRectF &body, double shaftEnd)
{
    Outlined(p, MotorBody);
    p.drawRoundedRect(body, 4, 4);
    p.setPen(QPen(MotorBody.lighter(150), 1));
    for (double x = body.left() + 8; x < body.right() - 14; x += 7)
        p.drawLine(QPointF(x, body.top() + 5), QPointF(x, body.bottom() - 5));
    Outlined(p, MotorBody.lighter(125));
    p.drawRect(QRectF(body.right() - 10, body.top() - 4, 10, body.height() + 8));
    Outlined(p, Steel);
    const double y = body.center().y();
    p.drawRect(QRectF(body.right(), y - 3, shaftEnd - body.right(), 6));
}

void Shaft(QPainter &p, double from, double to, double y)
{
    Outlined(p, Steel);
    p.drawRect(QRectF(from, y - 3, to - from, 6));
}

void Coupling(QPainter &p, const QRectF &r)
{
    Outlined(p, CouplingBrass);
    p.drawRoundedRect(r, 3, 3);
    p.setPen(QPen(CouplingBrass.darker(160), 1));
    p.drawLine(QPointF(r.center().x(), r.top() + 2), QPointF(r.center().x(), r.bottom() - 2));
}

// A gearbox: its housing with a pair of meshing gears drawn on it.
void Gearbox(QPainter &p, const QRectF &r)
{
    Outlined(p, GearboxGrey);
    p.drawRoundedRect(r, 4, 4);
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(GearboxGrey.lighter(130));
    const double big = r.width() * 0.26;
    const double small = r.width() * 0.16;
    const QPointF a(r.center().x() - small * 0.4, r.center().y() - big * 0.55);
    const QPointF b(a.x() + big * 0.55 + small, r.center().y() + big * 0.45);
    p.drawEllipse(a, big, big);
    p.drawEllipse(b, small, small);
}

// A toothed wheel (pinion) about `c`.
void ToothedWheel(QPainter &p, QPointF c, double r, int teeth)
{
    QPolygonF outline;
    for (int i = 0; i < teeth * 4; ++i) {
        const double a = i * M_PI / (teeth * 2);
        const double radius = (i % 4 == 0 || i % 4 == 1) ? r + 3.5 : r - 1.5;
        outline << c + QPointF(radius * std::cos(a), radius * std::sin(a));
    }
    Outlined(p, Steel);
    p.drawPolygon(outline);
    Outlined(p, SteelDark);
    p.drawEllipse(c, r * 0.28, r * 0.28);
}

// A toothed bar (rack) with its teeth along the bottom edge.
void Rack(QPainter &p, const QRectF &r)
{
    QPolygonF outline;
    outline << r.topLeft() << r.topRight() << r.bottomRight();
    for (double x = r.right(); x > r.left() + 4; x -= 8)
        outline << QPointF(x - 2, r.bottom()) << QPointF(x - 4, r.bottom() + 4) << QPointF(x - 6, r.bottom());
    outline << r.bottomLeft();
    Outlined(p, Steel);
    p.drawPolygon(outline);
}

// The part (tooling): a box.
void Part(QPainter &p, const QRectF &r)
{
    Outlined(p, PartBox);
    p.drawRect(r);
    p.setPen(QPen(PartBox.darker(140), 1));
    p.drawLine(r.topLeft() + QPointF(6, 6), r.bottomRight() - QPointF(6, 6));
    p.drawLine(QPointF(r.right() - 6, r.top() + 6), QPointF(r.left() + 6, r.bottom() - 6));
}

// The force on the load: a green arrow from `tail` to `head`.
void ForceArrow(QPainter &p, QPointF tail, QPointF head)
{
    p.setPen(QPen(ForceGreen, 5, Qt::SolidLine, Qt::FlatCap));
    const QPointF d = head - tail;
    const double length = std::hypot(d.x(), d.y());
    const QPointF u(d.x() / length, d.y() / length);
    const QPointF n(-u.y(), u.x());
    p.drawLine(tail, head - u * 12.0);
    p.setPen(Qt::NoPen);
    p.setBrush(ForceGreen);
    p.drawPolygon(QPolygonF({head, head - u * 16.0 + n * 9.0, head - u * 16.0 - n * 9.0}));
}

// A thin line from a part to the place of its button.
void Leader(QPainter &p, QPointF part, QPointF button)
{
    p.setPen(QPen(QColor(60, 60, 60), 1, Qt::DotLine));
    p.drawLine(part, button);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 60, 60));
    p.drawEllipse(part, 2.0, 2.0);
}

QImage Canvas(int width, int height, QPainter &p)
{
    QImage image = Blank(width, height, Qt::white);
    p.begin(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    return image;
}

// The motor and the drive train up to `end` on the shaft line `y`: without reducers the motor alone,
// with them the motor, coupling 1, the gearbox and coupling 2.
void DriveTrain(QPainter &p, double left, double y, double end, bool reducers)
{
    if (!reducers) {
        Motor(p, QRectF(left + 20, y - 32, 80, 64), end);
        return;
    }
    Motor(p, QRectF(left, y - 32, 52, 64), left + 62);
    Coupling(p, QRectF(left + 58, y - 9, 12, 18));
    Shaft(p, left + 70, left + 76, y);
    Gearbox(p, QRectF(left + 76, y - 28, 48, 56));
    Shaft(p, left + 124, end, y);
    Coupling(p, QRectF(left + 128, y - 8, 10, 16));
}

// Lead screw (600 x 372): the motor drives, through the load coupling, a screw in a grooved bed; a blue
// slide rides on the screw's nut and carries the part; the green arrow is the force.
QImage LeadScrewPicture(bool reducers)
{
    QPainter p;
    QImage image = Canvas(600, 372, p);
    const double y = 280;
    Outlined(p, QColor(214, 216, 220));
    p.drawRect(QRectF(160, 304, 420, 26));
    p.setPen(QPen(QColor(150, 150, 150), 1));
    p.drawLine(QPointF(166, 310), QPointF(574, 310));
    DriveTrain(p, 10, y, 152, reducers);
    Coupling(p, QRectF(152, y - 12, 22, 24));
    Outlined(p, SteelDark);
    p.drawRect(QRectF(184, 262, 16, 42));
    p.drawRect(QRectF(556, 262, 16, 42));
    Outlined(p, Steel);
    p.drawRect(QRectF(174, y - 6, 394, 12));
    p.setPen(QPen(SteelDark, 1));
    for (double x = 204; x < 552; x += 7)
        p.drawLine(QPointF(x, y - 6), QPointF(x + 4, y + 6));
    Outlined(p, SlideBlue.darker(130));
    p.drawRect(QRectF(338, 266, 54, 26));
    Outlined(p, SlideBlue);
    p.drawRect(QRectF(300, 226, 130, 42));
    Part(p, QRectF(330, 176, 70, 50));
    ForceArrow(p, QPointF(486, 201), QPointF(404, 201));
    Leader(p, QPointF(163, y - 12), QPointF(163, 247));
    Leader(p, QPointF(532, y + 6), QPointF(532, 335));
    Leader(p, QPointF(430, 250), QPointF(440, 250));
    if (reducers)
        Leader(p, QPointF(110, y - 28), QPointF(110, 207));
    p.end();
    return image;
}

// Rack and pinion (491 x 347): the motor drives, through the pinion coupling, a pinion under a toothed
// rack; the blue slide with the part rides on a fixed guide above the rack.
QImage RackPinionPicture(bool reducers)
{
    QPainter p;
    QImage image = Canvas(491, 347, p);
    const double y = 294;
    const QPointF pinion(300, y);
    DriveTrain(p, 20, y, 300, reducers);
    Coupling(p, QRectF(188, y - 11, 24, 22));
    Outlined(p, QColor(214, 216, 220));
    p.drawRect(QRectF(190, 236, 290, 14));
    Rack(p, QRectF(200, 254, 270, 12));
    ToothedWheel(p, pinion, 24, 14);
    Outlined(p, SlideBlue);
    p.drawRect(QRectF(240, 190, 150, 46));
    Part(p, QRectF(280, 144, 70, 46));
    ForceArrow(p, QPointF(426, 167), QPointF(354, 167));
    Leader(p, QPointF(200, y + 11), QPointF(200, 310));
    Leader(p, QPointF(322, y + 8), QPointF(334, 306));
    Leader(p, QPointF(240, 212), QPointF(233, 210));
    if (reducers)
        Leader(p, QPointF(120, y - 28), QPointF(120, 257));
    p.end();
    return image;
}

// Conveyor (583 x 340): the motor drives, through the load coupling, the near roll of a blue belt
// conveyor with a roll at each end; the part rides on the belt.
QImage ConveyorPicture(bool reducers)
{
    QPainter p;
    QImage image = Canvas(583, 340, p);
    const double y = 230;
    const QPointF near(196, y), far(516, y);
    const double r = 26;
    Outlined(p, QColor(200, 202, 206));
    p.drawRect(QRectF(210, 285, 320, 8));
    p.drawRect(QRectF(230, 293, 8, 37));
    p.drawRect(QRectF(498, 293, 8, 37));
    DriveTrain(p, 0, y, 196, reducers);
    Coupling(p, QRectF(142, y - 11, 22, 22));
    for (const QPointF &c : {near, far}) {
        Outlined(p, Steel);
        p.drawEllipse(c, r, r);
        Outlined(p, SteelDark);
        p.drawEllipse(c, 5, 5);
    }
    QPainterPath belt;
    belt.moveTo(near.x(), y - r - 3);
    belt.lineTo(far.x(), y - r - 3);
    belt.arcTo(QRectF(far.x() - r - 3, y - r - 3, 2 * r + 6, 2 * r + 6), 90, -180);
    belt.lineTo(near.x(), y + r + 3);
    belt.arcTo(QRectF(near.x() - r - 3, y - r - 3, 2 * r + 6, 2 * r + 6), 270, -180);
    p.setPen(QPen(BeltBlue, 5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(belt);
    Part(p, QRectF(320, 150, 80, 48));
    ForceArrow(p, QPointF(480, 174), QPointF(404, 174));
    Leader(p, QPointF(153, y + 11), QPointF(153, 262));
    Leader(p, QPointF(533, y + 19), QPointF(520, 262));
    if (reducers)
        Leader(p, QPointF(100, y - 28), QPointF(100, 195));
    p.end();
    return image;
}

// The drive train of the reducers chooser (440 x 110): motor, coupling 1, reducer 1, coupling 2,
// reducer 2 and the shaft to the load; the chooser's buttons stand on the four parts.
QImage ReducersChooserPicture()
{
    QPainter p;
    QImage image = Canvas(440, 110, p);
    const double y = 52;
    Motor(p, QRectF(12, y - 22, 58, 44), 430);
    Coupling(p, QRectF(106, y - 14, 24, 28));
    Gearbox(p, QRectF(172, y - 26, 48, 52));
    Coupling(p, QRectF(272, y - 14, 24, 28));
    Gearbox(p, QRectF(338, y - 26, 48, 52));
    p.setPen(QPen(QColor(40, 40, 40), 1.5));
    p.drawLine(QPointF(418, y - 10), QPointF(430, y));
    p.drawLine(QPointF(418, y + 10), QPointF(430, y));
    p.end();
    return image;
}

enum class ToolIcon { Profile, Search, Results, Print, Details };

void ToolIconDraw(QPainter &p, ToolIcon icon)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    const QPen ink(QColor(30, 30, 30), 1.5);
    switch (icon) {
    case ToolIcon::Profile:
        p.setPen(QPen(Shadow, 1));
        p.drawLine(8, 40, 42, 40);
        p.drawLine(8, 40, 8, 9);
        p.setPen(QPen(QColor(0, 0, 160), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygon({QPoint(9, 40), QPoint(18, 14), QPoint(32, 14), QPoint(41, 40)}));
        break;
    case ToolIcon::Search:
        Outlined(p, MotorBody);
        p.drawRoundedRect(QRectF(7, 17, 24, 18), 2, 2);
        Outlined(p, Steel);
        p.drawRect(QRectF(31, 23, 6, 6));
        p.setPen(QPen(QColor(30, 30, 30), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(31, 31), QPointF(41, 41));
        p.setPen(QPen(QColor(30, 30, 30), 2));
        p.setBrush(QColor(200, 230, 255, 160));
        p.drawEllipse(QPointF(26, 26), 8, 8);
        break;
    case ToolIcon::Results:
        p.setPen(ink);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(10, 8, 30, 34));
        for (double y = 15; y < 40; y += 6) {
            p.drawLine(QPointF(14, y), QPointF(24, y));
            p.drawLine(QPointF(28, y), QPointF(36, y));
        }
        break;
    case ToolIcon::Print:
        p.setPen(ink);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(15, 7, 20, 14));
        p.setBrush(QColor(170, 170, 175));
        p.drawRoundedRect(QRectF(8, 19, 34, 16), 3, 3);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(15, 30, 20, 13));
        p.drawLine(QPointF(18, 35), QPointF(32, 35));
        p.drawLine(QPointF(18, 39), QPointF(28, 39));
        break;
    case ToolIcon::Details:
        Outlined(p, MotorBody);
        p.drawRoundedRect(QRectF(6, 20, 24, 18), 2, 2);
        Outlined(p, Steel);
        p.drawRect(QRectF(30, 26, 5, 6));
        p.setPen(QPen(QColor(0, 0, 160), 1.5));
        p.setBrush(QColor(230, 238, 255));
        p.drawEllipse(QPointF(33, 17), 10, 10);
        p.setPen(QPen(QColor(0, 0, 160), 2.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(33, 16), QPointF(33, 23));
        p.drawPoint(QPointF(33, 11.5));
        break;
    }
}

// A tool-bar button (50 x 50): raised, pressed (sunken, the icon one pixel down and right), or raised
// with the focus frame.
QImage ToolBarButton(ToolIcon icon, bool pressed, bool focused)
{
    QImage image = Blank(50, 50, Face);
    QPainter p(&image);
    Bevel(p, image.rect(), !pressed);
    p.save();
    if (pressed)
        p.translate(1, 1);
    ToolIconDraw(p, icon);
    p.restore();
    p.setRenderHint(QPainter::Antialiasing, false);
    if (focused)
        FocusRectangle(p, image.rect());
    return image;
}

QImage ExitButtonFocused()
{
    QImage image = ExitButton(true);
    QPainter p(&image);
    QPen pen(Qt::white);
    pen.setStyle(Qt::DotLine);
    p.setPen(pen);
    p.drawRect(image.rect().adjusted(4, 4, -5, -5));
    return image;
}

std::vector<std::pair<QString, QImage>> MechanismPictures()
{
    std::vector<std::pair<QString, QImage>> pictures = {
        {QStringLiteral("114"), LeadScrewPicture(false)},
        {QStringLiteral("116"), LeadScrewPicture(true)},
        {QStringLiteral("122"), ConveyorPicture(false)},
        {QStringLiteral("124"), ConveyorPicture(true)},
        {QStringLiteral("126"), RackPinionPicture(false)},
        {QStringLiteral("128"), RackPinionPicture(true)},
        {QStringLiteral("241"), ExitButtonFocused()},
        {QStringLiteral("reducers_chooser"), ReducersChooserPicture()},
    };
    // normal, pressed, focused
    const struct {
        ToolIcon icon;
        int normal, pressed, focused;
    } toolBar[] = {
        {ToolIcon::Profile, 191, 192, 207}, {ToolIcon::Search, 193, 194, 210},  {ToolIcon::Results, 199, 200, 209},
        {ToolIcon::Print, 203, 204, 211},   {ToolIcon::Details, 201, 202, 208},
    };
    for (const auto &b : toolBar) {
        pictures.emplace_back(QString::number(b.normal), ToolBarButton(b.icon, false, false));
        pictures.emplace_back(QString::number(b.pressed), ToolBarButton(b.icon, true, false));
        pictures.emplace_back(QString::number(b.focused), ToolBarButton(b.icon, false, true));
    }
    return pictures;
}

} // namespace
