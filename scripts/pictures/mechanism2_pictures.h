// The pictures of the mechanism windows of the second group: the nip rolls (130/132) and the rotary table
// (141/143), each without and with reducers, the drive train of direct entry (134), the linear motor
// (135) and the electric cylinder (138). Included by draw_pictures.cpp after mechanism_pictures.h, whose helpers (Motor, Coupling,
// Gearbox, Part, ForceArrow, Leader, Canvas, DriveTrain) it uses; main() saves ShaftMechanismPictures().
//
// The part buttons of each window stand over these drawings at the places its kind describes
// (mechanisms/shaftkinds): a drawing leaves room for each button and its label there.
#include <utility>
#include <vector>

namespace {

const QColor TableTop(196, 204, 214);
const QColor TableSide(150, 158, 170);

// Rotary table (560 x 360): the motor drives, through the load coupling, a right-angle box under a round
// table seen slightly from above; parts ride on the table and the green arrow is a force at a radius.
QImage RotaryPicture(bool reducers)
{
    QPainter p;
    QImage image = Canvas(560, 360, p);
    const double y = 300;
    const QPointF centre(390, 214);
    const double rx = 140, ry = 38, thickness = 18;
    DriveTrain(p, 10, y, 330, reducers);
    Coupling(p, QRectF(174, y - 11, 22, 22));
    Outlined(p, GearboxGrey);
    p.drawRoundedRect(QRectF(340, y - 28, 90, 56), 4, 4);
    Outlined(p, Steel);
    p.drawRect(QRectF(centre.x() - 7, centre.y() + thickness, 14, y - 28 - centre.y() - thickness));
    Outlined(p, TableSide);
    QPainterPath side;
    side.moveTo(centre.x() - rx, centre.y());
    side.lineTo(centre.x() - rx, centre.y() + thickness);
    side.arcTo(QRectF(centre.x() - rx, centre.y() + thickness - ry, 2 * rx, 2 * ry), 180, 180);
    side.lineTo(centre.x() + rx, centre.y());
    side.closeSubpath();
    p.drawPath(side);
    Outlined(p, TableTop);
    p.drawEllipse(centre, rx, ry);
    Outlined(p, SteelDark);
    p.drawEllipse(centre, 8, 3);
    Part(p, QRectF(300, 168, 52, 36));
    Part(p, QRectF(432, 166, 52, 36));
    ForceArrow(p, QPointF(282, 248), QPointF(350, 262));
    Leader(p, QPointF(185, y + 11), QPointF(185, 332));
    Leader(p, QPointF(448, centre.y() + ry + 4), QPointF(458, 286));
    Leader(p, QPointF(326, 168), QPointF(326, 138));
    Leader(p, QPointF(282, 248), QPointF(262, 248));
    if (reducers)
        Leader(p, QPointF(110, y - 28), QPointF(110, 237));
    p.end();
    return image;
}

// A roll seen from the front, lying across the picture: a cylinder with shaded body and its end face.
void Roll(QPainter &p, const QRectF &r, const QColor &colour)
{
    QLinearGradient shade(r.topLeft(), r.bottomLeft());
    shade.setColorAt(0, colour.lighter(150));
    shade.setColorAt(0.45, colour);
    shade.setColorAt(1, colour.darker(150));
    p.setPen(QPen(QColor(40, 40, 40), 1.2));
    p.setBrush(shade);
    p.drawRect(r);
    p.setBrush(colour.darker(115));
    p.drawEllipse(QRectF(r.right() - r.height() * 0.2, r.top(), r.height() * 0.4, r.height()));
}

// Nip rolls (600 x 340): the web (a tan sheet) runs down over a type 1 roll, through the nip of the driven
// roll and the drive roll, and under a type 2 roll; the motor drives the drive roll through the load
// coupling, in line with it.
QImage NipRollsPicture(bool reducers)
{
    QPainter p;
    QImage image = Canvas(600, 340, p);
    const double y = 204;
    p.setPen(QPen(QColor(150, 120, 70), 1));
    p.setBrush(QColor(236, 214, 170));
    p.drawRect(QRectF(262, 58, 104, 270));
    p.setPen(QPen(QColor(200, 170, 120), 1, Qt::DashLine));
    for (double x = 282; x < 366; x += 20)
        p.drawLine(QPointF(x, 60), QPointF(x, 326));
    DriveTrain(p, 4, y, 200, reducers);
    Coupling(p, QRectF(160, y - 11, 22, 22));
    Roll(p, QRectF(200, 70, 230, 22), Steel);
    Roll(p, QRectF(200, 150, 230, 32), QColor(120, 150, 190));
    Roll(p, QRectF(200, 184, 230, 40), SteelDark);
    Roll(p, QRectF(200, 262, 230, 22), Steel);
    Leader(p, QPointF(171, y + 11), QPointF(171, 244));
    Leader(p, QPointF(262, 122), QPointF(246, 122));
    if (reducers)
        Leader(p, QPointF(108, y + 28), QPointF(108, 270));
    p.end();
    return image;
}

// Direct entry (340 x 230): the motor, coupling 1, reducer 1, coupling 2, reducer 2 and the load, a
// flywheel; the load's figures are typed in beside it.
QImage DirectEntryPicture()
{
    QPainter p;
    QImage image = Canvas(340, 230, p);
    const double y = 130;
    Motor(p, QRectF(6, y - 26, 58, 52), 290);
    Coupling(p, QRectF(78, y - 10, 16, 20));
    Gearbox(p, QRectF(102, y - 24, 42, 48));
    Coupling(p, QRectF(154, y - 10, 16, 20));
    Gearbox(p, QRectF(178, y - 24, 42, 48));
    Outlined(p, TableSide);
    p.drawRoundedRect(QRectF(262, y - 46, 26, 92), 6, 6);
    Outlined(p, TableTop);
    p.drawEllipse(QRectF(252, y - 46, 22, 92));
    Leader(p, QPointF(199, y + 24), QPointF(168, 176));
    p.end();
    return image;
}

// Linear motor (560 x 330): the blue forcer rides on a track of magnets and carries the part; the green
// arrow is the force on the load.
QImage LinearMotorPicture()
{
    QPainter p;
    QImage image = Canvas(560, 330, p);
    Outlined(p, SteelDark);
    p.drawRect(QRectF(40, 268, 480, 14));
    for (double x = 44; x < 516; x += 16) {
        p.setPen(Qt::NoPen);
        p.setBrush(static_cast<int>((x - 44) / 16) % 2 ? QColor(190, 60, 60) : QColor(60, 90, 170));
        p.drawRect(QRectF(x, 260, 14, 8));
    }
    Outlined(p, SlideBlue);
    p.drawRect(QRectF(200, 218, 130, 40));
    p.setPen(QPen(QColor(40, 40, 40), 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath([] {
        QPainterPath cable;
        cable.moveTo(206, 226);
        cable.cubicTo(150, 226, 160, 300, 90, 300);
        return cable;
    }());
    Part(p, QRectF(230, 168, 70, 50));
    ForceArrow(p, QPointF(424, 193), QPointF(306, 193));
    Leader(p, QPointF(330, 238), QPointF(340, 238));
    Leader(p, QPointF(265, 168), QPointF(265, 153));
    p.end();
    return image;
}

// Electric cylinder (600 x 320): the motor lies beside the barrel and drives it through a belt housing at
// the rear, where the cylinder is mounted; the rod pushes the load, which carries the part along a guide.
QImage ElectricCylinderPicture()
{
    QPainter p;
    QImage image = Canvas(600, 320, p);
    Outlined(p, SteelDark);
    p.drawRect(QRectF(40, 206, 20, 28));
    Outlined(p, GearboxGrey);
    p.drawRoundedRect(QRectF(56, 156, 24, 88), 4, 4);
    Motor(p, QRectF(80, 158, 120, 36), 80);
    Outlined(p, QColor(200, 204, 210));
    p.drawRoundedRect(QRectF(80, 200, 220, 40), 6, 6);
    Outlined(p, Steel);
    p.drawRect(QRectF(300, 213, 80, 14));
    Outlined(p, QColor(214, 216, 220));
    p.drawRect(QRectF(360, 248, 180, 8));
    Outlined(p, SlideBlue);
    p.drawRect(QRectF(380, 168, 80, 80));
    Part(p, QRectF(392, 128, 60, 40));
    ForceArrow(p, QPointF(552, 208), QPointF(466, 208));
    Leader(p, QPointF(50, 234), QPointF(50, 252));
    Leader(p, QPointF(422, 128), QPointF(422, 121));
    p.end();
    return image;
}

std::vector<std::pair<QString, QImage>> ShaftMechanismPictures()
{
    return {
        {QStringLiteral("134"), DirectEntryPicture()},      {QStringLiteral("135"), LinearMotorPicture()},
        {QStringLiteral("138"), ElectricCylinderPicture()}, {QStringLiteral("130"), NipRollsPicture(false)},
        {QStringLiteral("132"), NipRollsPicture(true)},     {QStringLiteral("141"), RotaryPicture(false)},
        {QStringLiteral("143"), RotaryPicture(true)},
    };
}

} // namespace
