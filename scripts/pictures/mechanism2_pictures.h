// The pictures of the mechanism windows that turn a shaft: the rotary table with and without reducers
// (141/143). Included by draw_pictures.cpp after mechanism_pictures.h, whose helpers (Motor, Coupling,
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

std::vector<std::pair<QString, QImage>> ShaftMechanismPictures()
{
    return {
        {QStringLiteral("141"), RotaryPicture(false)},
        {QStringLiteral("143"), RotaryPicture(true)},
    };
}

} // namespace
