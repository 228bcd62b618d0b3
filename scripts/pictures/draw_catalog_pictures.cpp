// Draws the pictures of data/pictures/ that the catalog windows show: the catalog browser's picture buttons (curve,
// motor, drive, electric cylinder, precision table, rodless positioner), each with a normal, a pressed and a focused
// face, and the outline drawings of the record and dimension windows (drive frames, motor frames, step motor frames,
// precision tables, electric cylinders, rodless positioners) with their dimension arrows. Run it again after
// changing a drawing and commit the PNGs (the test pictures_draw_catalog_pictures_as_kept builds it and fails when
// the committed pictures are not what it draws):
//
//   g++ -std=c++20 -fPIC scripts/pictures/draw_catalog_pictures.cpp -o /tmp/draw_catalog_pictures
//       $(pkg-config --cflags --libs Qt6Gui) && QT_QPA_PLATFORM=offscreen /tmp/draw_catalog_pictures data/pictures
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QPolygonF>

#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Paints product icons and line drawings in memory and writes them as PNG files into the folder
// named on the command line. For the buttons, main pairs a painting function with three picture
// numbers, and Button adds the frame for each face. For the outlines, SaveOutlines turns codes and
// variant numbers into images through MotorFrame, StepMotorFrame, LinearProduct and DriveOutline,
// which share the dimension and pen helpers, and then saves the list. The drawings share no state
// beyond constant colours. The application object must exist before text is painted, and the first
// failed write ends the run with a non-zero code.
const QColor ButtonFace(212, 208, 200);
const QColor Highlight(255, 255, 255);
const QColor Dark(72, 72, 72);
const QColor Steel(150, 158, 170);
const QColor SteelLight(214, 220, 228);
const QColor Anodized(40, 70, 130);
const QColor AnodizedLight(110, 150, 215);

// Normal and Focused share the raised frame; only Pressed swaps the frame colours and shifts the
// drawing.
enum class Face { Normal, Pressed, Focused };

// Side of the square button in pixels. The icon functions use fixed coordinates laid out for 48,
// so changing this alone resizes the frame but not the drawings inside it.
constexpr int kSize = 48;

// The two points are in the coordinates of the drawing, not relative to the shape being filled.
// Callers therefore pass a span that just covers the shape: the motor housing runs from y 15 to 35
// and its gradient from 14 to 36. The middle stop is a slightly lightened dark colour, so most of
// the change from light happens in the first half.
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
    // A new QImage holds undefined pixels, so the background has to be filled before anything is
    // painted.
    image.fill(ButtonFace);
    QPainter p(&image);
    const bool pressed = face == Face::Pressed;
    p.setPen(pressed ? Dark : Highlight);
    // The frame is drawn before antialiasing is switched on, which keeps its lines exactly one
    // pixel wide. The top and left lines stop at pixel 46, so the corners at (47, 0) and (0, 47)
    // belong to the bottom and right colour.
    p.drawLine(0, 0, kSize - 2, 0);
    p.drawLine(0, 0, 0, kSize - 2);
    p.setPen(pressed ? Highlight : Dark);
    p.drawLine(0, kSize - 1, kSize - 1, kSize - 1);
    p.drawLine(kSize - 1, 0, kSize - 1, kSize - 1);
    // The saved state covers the shift, the antialiasing and whatever pen and brush the drawing
    // function leaves behind. Without the restore after it, the focus ring would inherit them.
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
        // With a one-pixel pen, drawRect covers one pixel more than its width, so a size of 40
        // starting at 3 reaches pixel 43 and the ring stays inside the frame. NoBrush is needed to
        // keep the drawing under it visible.
        p.drawRect(3, 3, kSize - 8, kSize - 8);
    }
    return image;
}

// Speed over torque: axes, the peak curve in red and the continuous curve in blue.
void Curve(QPainter &p)
{
    // No brush is set here: a new painter has none, so the open paths below are stroked and not
    // filled. A brush left over from elsewhere would fill the area under the curves.
    p.setPen(QPen(Qt::black, 1.5));
    p.drawLine(QPointF(9, 7), QPointF(9, 39));
    p.drawLine(QPointF(9, 39), QPointF(41, 39));
    p.setPen(QPen(QColor(200, 0, 0), 2));
    QPainterPath peak(QPointF(9, 12));
    peak.lineTo(27, 12);
    // The flat part ends at x 27, and the curve then bends through the control point (36, 16) down
    // to y 38, one pixel above the torque axis at 39. The continuous curve is built the same way
    // with lower values, so it stays inside the peak curve.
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
    // The gradients run from top to bottom, so the round housing looks lit from above. The drive
    // uses a left-to-right gradient instead.
    p.setBrush(Metal(0, 14, 0, 36, AnodizedLight, Anodized));
    p.drawRoundedRect(QRectF(10, 15, 24, 20), 2, 2);
    p.setBrush(Metal(0, 12, 0, 38, SteelLight, Steel));
    p.drawRect(QRectF(33, 12, 4, 26));
    p.drawRect(QRectF(37, 23, 7, 4));
    p.setBrush(QColor(30, 30, 30));
    p.drawRect(QRectF(14, 10, 8, 5));
    p.setPen(QPen(AnodizedLight.lighter(130), 1));
    // Draws five fins, at x 14, 18, 22, 26 and 30, all inside the housing that spans 10 to 34.
    // They come last because the filled shapes would cover them.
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
    // Gives three connector strips, at y 26, 31 and 36. The last one ends at 39, inside the
    // cabinet that ends at 42.
    for (int y = 26; y <= 36; y += 5)
        p.drawRect(QRectF(17, y, 14, 3));
}

// An electric cylinder: motor, housing and the extended rod with its rod end.
void Cylinder(QPainter &p)
{
    p.setPen(QPen(Dark, 1));
    // Motor, housing, rod and rod end are all centred on y 24. Moving one part up or down means
    // moving its gradient span and the other parts too, or the cylinder no longer looks aligned.
    p.setBrush(Metal(0, 16, 0, 32, AnodizedLight, Anodized));
    p.drawRect(QRectF(5, 17, 10, 14));
    p.setBrush(Metal(0, 15, 0, 33, SteelLight, Steel));
    p.drawRect(QRectF(15, 15, 18, 18));
    p.drawRect(QRectF(33, 21, 8, 6));
    p.setBrush(Steel.darker(120));
    // Painted after the rod so that it covers the rod's end: the rod stops at x 41 and this circle
    // spans 39.5 to 45.5.
    p.drawEllipse(QPointF(42.5, 24), 3, 3);
}

// A precision table: base, guide rails, carriage and the motor at the end of the screw.
void Table(QPainter &p)
{
    p.setPen(QPen(Dark, 1));
    p.setBrush(Metal(0, 28, 0, 38, SteelLight, Steel));
    // The parts stack without gaps: the base starts at y 29, the rails fill 26 to 29 and the
    // carriage 17 to 26. A change in one height has to be carried into its neighbours.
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
    // The groove line above used a lighter pen, so the dark outline has to be set again for the
    // carriage and the end caps.
    p.setPen(QPen(Dark, 1));
    p.setBrush(Metal(0, 14, 0, 23, AnodizedLight, Anodized));
    p.drawRoundedRect(QRectF(17, 15, 14, 8), 1.5, 1.5);
    p.setBrush(QColor(40, 40, 40));
    // The end caps are painted last to cover both ends of the profile, which runs from x 4 to 44,
    // while the caps span 3 to 6 and 42 to 45.
    p.drawRect(QRectF(3, 22, 3, 13));
    p.drawRect(QRectF(42, 22, 3, 13));
}


// --- outline drawings ---------------------------------------------------------------------------------

const QColor Ink(20, 20, 20);
// Used for dimension lines, arrow heads and their letters, which sets them apart from the ink of
// the part itself.
const QColor Dimension(0, 70, 170);
// Grey for lines that are not visible edges: centre lines and the dashed bore in the ring motor's
// side view.
const QColor Hatch(150, 150, 150);

// Blank white sheet for an outline drawing. The fill is required because a new QImage is
// uninitialised, and RGB32 has no transparency for the window to show through.
QImage Sheet(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// Square caps and mitred joins keep the corners of rectangles and polygons sharp at this
// fractional width.
QPen InkPen(double width = 1.6) { return QPen(Ink, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin); }

// Builds a filled triangle with its point at tip, opening towards from. The caller's pen outlines
// it, so Dim sets the dimension pen first.
void ArrowHead(QPainter &p, QPointF tip, QPointF from)
{
    const QLineF line(tip, from);
    // Both edges are copies of the line that starts at the tip. setLength and setAngle keep that
    // start point fixed, so the end points land 6 pixels back, 22 degrees to either side of the
    // line.
    QLineF a = line;
    a.setLength(6);
    a.setAngle(line.angle() + 22);
    QLineF b = line;
    b.setLength(6);
    b.setAngle(line.angle() - 22);
    QPolygonF head;
    head << tip << a.p2() << b.p2();
    p.setBrush(Dimension);
    p.drawPolygon(head);
    // Leaves the painter without a brush, so a shape drawn next is not filled in the dimension
    // colour.
    p.setBrush(Qt::NoBrush);
}

// A dimension line between two points with arrows at both ends and its letter beside the middle.
void Dim(QPainter &p, QPointF a, QPointF b, const QString &letter, QPointF textOffset = QPointF(0, 0))
{
    // Callers rely on this save and restore: RingMotor and LinearPart go on drawing edges right
    // after a Dim call without setting the ink pen again.
    p.save();
    p.setPen(QPen(Dimension, 1));
    p.drawLine(a, b);
    // Each head points outwards at its own end. A head is about 5.6 pixels long, so two of them
    // still fit on the shortest shaft dimension of 14 pixels.
    ArrowHead(p, a, b);
    ArrowHead(p, b, a);
    QFont font(QStringLiteral("DejaVu Sans"));
    // A size in pixels keeps the letters the same height whatever the screen resolution Qt
    // reports, so they match the fixed pixel layout.
    font.setPixelSize(12);
    font.setItalic(true);
    p.setFont(font);
    // The letter is centred in a 16 by 16 box around this point. With no offset it would sit on
    // the line itself, so callers move it 8 to 11 pixels aside: (0, 9) puts it below a horizontal
    // line, (-9, 0) left of a vertical one.
    const QPointF mid = (a + b) / 2 + textOffset;
    p.drawText(QRectF(mid.x() - 8, mid.y() - 8, 16, 16), Qt::AlignCenter, letter);
    p.restore();
}

// Writes plain upright text, left-aligned and vertically centred in the rectangle. The painter's
// pen and font are restored, so it can be called in the middle of a drawing.
void Note(QPainter &p, const QRectF &where, const QString &text)
{
    p.save();
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(10);
    p.setFont(font);
    p.setPen(Ink);
    p.drawText(where, Qt::AlignLeft | Qt::AlignVCenter, text);
    p.restore();
}

// Draws a dash-dot axis and then restores the painter's pen. Callers extend the ends a few pixels
// past the part so that the axis stands out from its edges.
void CenterLine(QPainter &p, QPointF a, QPointF b)
{
    p.save();
    QPen pen(Hatch, 1, Qt::DashDotLine);
    p.setPen(pen);
    p.drawLine(a, b);
    p.restore();
}

// The parts a rotary motor drawing is made of.
struct MotorLook {
    // Selects a square end view with four mounting holes; false gives a plain circle and makes the
    // two corner options below irrelevant. If both corner options are set, rounded corners win.
    bool squareFlange = true;
    bool roundedCorners = false;
    bool chamfered = false;
    enum Top { Connectors, Leads, TerminalBox, ConnectorHousing, None } top = Connectors;
    bool shaft = true;
    bool keyedShaft = false;
    // Measured from the front face of the flange to the back, so it includes the 10-pixel flange
    // plate. A fan and a gearhead add their length outside it.
    double bodyLength = 150; // pixels of the side view
    double size = 96;        // flange
    double shaftLength = 34;
    double shaftDia = 16;
    // The small pilot circle has the shaft diameter as its radius; the large boss has 0.55 of half
    // the flange. With a flange of 84 the large one gets a radius of 23.1.
    int pilot = 0; // 0 none, 1 small, 2 large boss
    bool fins = false;
    bool fan = false;
    bool airPorts = false;
    bool gearhead = false;
    // A non-empty note makes the finished picture 16 pixels taller.
    QString note;
    // Allows the shaft arrows c and d. They also need shaft to be true.
    bool arrowsCD = true;
};

// End view at the left, side view at the right, with the arrows a (length), b (flange), c (shaft
// diameter), d (shaft length).
QImage RotaryMotor(const MotorLook &m, int width = 380, int height = 150)
{
    if (!m.note.isEmpty())
        height += 16; // the note stands under the drawing
    // The sheet is created after the height is settled: a note turns 150 into 166, and the text
    // then starts at y 150, below the drawing.
    QImage image = Sheet(width, height);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    const double cy = 70;
    const double half = m.size / 2;
    // End view.
    const QPointF endCentre(62, cy);
    p.setPen(InkPen());
    const QRectF flange(endCentre.x() - half, cy - half, m.size, m.size);
    if (m.squareFlange) {
        if (m.roundedCorners)
            p.drawRoundedRect(flange, 12, 12);
        else if (m.chamfered) {
            const double c = 10;
            QPolygonF poly;
            poly << QPointF(flange.left() + c, flange.top()) << QPointF(flange.right() - c, flange.top())
                 << QPointF(flange.right(), flange.top() + c) << QPointF(flange.right(), flange.bottom() - c)
                 << QPointF(flange.right() - c, flange.bottom()) << QPointF(flange.left() + c, flange.bottom())
                 << QPointF(flange.left(), flange.bottom() - c) << QPointF(flange.left(), flange.top() + c);
            p.drawPolygon(poly);
        } else {
            p.drawRect(flange);
        }
        // Hole centres lie 9 pixels in from each flange edge, so they follow the size: a flange of
        // 96 gives offsets of 39 from the centre.
        const double h = half - 9;
        for (const QPointF &hole : {QPointF(-h, -h), QPointF(h, -h), QPointF(-h, h), QPointF(h, h)})
            p.drawEllipse(endCentre + hole, 3.5, 3.5);
    } else {
        p.drawEllipse(endCentre, half, half);
    }
    // Nothing here is filled, so the pilot, the shaft and the flange outline all stay visible
    // whatever their order.
    if (m.pilot)
        p.drawEllipse(endCentre, m.pilot == 2 ? half * 0.55 : m.shaftDia, m.pilot == 2 ? half * 0.55 : m.shaftDia);
    if (m.shaft) {
        p.drawEllipse(endCentre, m.shaftDia / 2, m.shaftDia / 2);
        if (m.keyedShaft)
            p.drawRect(QRectF(endCentre.x() - 2, cy - m.shaftDia / 2 - 1, 4, 4));
    }
    CenterLine(p, QPointF(endCentre.x() - half - 6, cy), QPointF(endCentre.x() + half + 6, cy));
    Dim(p, QPointF(flange.left(), flange.bottom() + 12), QPointF(flange.right(), flange.bottom() + 12),
        QStringLiteral("b"), QPointF(0, 9));

    // Side view.
    const double flangeX = m.gearhead ? 250 : 190;
    const double back = flangeX + m.bodyLength;
    const double bodyHalf = half - 4;
    p.setPen(InkPen());
    p.drawRect(QRectF(flangeX, cy - half, 10, m.size)); // flange plate
    // The body begins behind the flange plate and is 4 pixels lower on each side, which leaves the
    // flange standing out.
    QRectF body(flangeX + 10, cy - bodyHalf, m.bodyLength - 10, bodyHalf * 2);
    if (m.gearhead) {
        const QRectF gear(flangeX - 56, cy - half * 0.8, 56, half * 1.6);
        p.drawRect(gear);
        p.drawLine(QPointF(gear.left() + 14, gear.top()), QPointF(gear.left() + 14, gear.bottom()));
    }
    p.drawRect(body);
    if (m.fins)
        for (double x = body.left() + 10; x < body.right() - 6; x += 9)
            p.drawLine(QPointF(x, body.top()), QPointF(x, body.bottom()));
    if (m.fan) {
        p.drawRect(QRectF(body.right(), cy - bodyHalf + 6, 22, bodyHalf * 2 - 12));
        for (double y = cy - bodyHalf + 12; y < cy + bodyHalf - 8; y += 7)
            p.drawLine(QPointF(body.right() + 4, y), QPointF(body.right() + 18, y));
    }
    if (m.airPorts) {
        Note(p, QRectF(body.left() + 10, body.top() - 18, 60, 14), QStringLiteral("air in"));
        Note(p, QRectF(body.right() - 50, body.bottom() + 2, 60, 14), QStringLiteral("air out"));
        p.drawRect(QRectF(body.left() + 14, body.top() - 4, 18, 4));
        p.drawRect(QRectF(body.right() - 32, body.bottom(), 18, 4));
    }
    // Except for the terminal box, which is centred, the fittings are placed from the rear edge of
    // the body. They stay at the back when bodyLength changes.
    switch (m.top) {
    case MotorLook::Connectors:
        p.drawRect(QRectF(body.right() - 40, body.top() - 12, 14, 12));
        p.drawRect(QRectF(body.right() - 22, body.top() - 12, 14, 12));
        break;
    case MotorLook::Leads:
        p.drawLine(QPointF(body.right() - 30, body.top()), QPointF(body.right() - 24, body.top() - 16));
        p.drawLine(QPointF(body.right() - 24, body.top()), QPointF(body.right() - 16, body.top() - 16));
        break;
    case MotorLook::TerminalBox:
        p.drawRect(QRectF(body.left() + body.width() / 2 - 20, body.top() - 16, 40, 16));
        break;
    case MotorLook::ConnectorHousing: p.drawRect(QRectF(body.right() - 44, body.top() - 14, 34, 14)); break;
    case MotorLook::None: break;
    }
    // The front end of the shaft, measured from the gearhead face if there is one. It is computed
    // even without a shaft, because the centre line below starts from it.
    const double shaftLeft = (m.gearhead ? flangeX - 56 : flangeX) - m.shaftLength;
    if (m.shaft) {
        const QRectF shaft(shaftLeft, cy - m.shaftDia / 2, m.shaftLength, m.shaftDia);
        p.drawRect(shaft);
        if (m.keyedShaft)
            p.drawRect(QRectF(shaft.left() + 6, cy - m.shaftDia / 2, shaft.width() - 12, 3));
    }
    CenterLine(p, QPointF(shaftLeft - 6, cy), QPointF(back + (m.fan ? 28 : 6), cy));
    // Length a runs from the front face, gearhead included, to the back and leaves the shaft out.
    // A fan adds its 22 pixels: a body of 150 with a fan is measured from 190 to 362.
    Dim(p, QPointF(m.gearhead ? flangeX - 56 : flangeX, cy + half + 14),
        QPointF(back + (m.fan ? 22 : 0), cy + half + 14), QStringLiteral("a"), QPointF(0, 9));
    if (m.shaft && m.arrowsCD) {
        Dim(p, QPointF(shaftLeft - 8, cy - m.shaftDia / 2), QPointF(shaftLeft - 8, cy + m.shaftDia / 2),
            QStringLiteral("c"), QPointF(-9, 0));
        Dim(p, QPointF(shaftLeft, cy - half - 10), QPointF(shaftLeft + m.shaftLength, cy - half - 10),
            QStringLiteral("d"), QPointF(0, -9));
    }
    // Here height already includes the 16 pixels added at the top, so the note lands in the extra
    // strip.
    if (!m.note.isEmpty())
        Note(p, QRectF(4, height - 16, width - 8, 14), m.note);
    return image;
}

// A frameless ring (or a hollow-shaft motor): front view with its bore, side view as a flat band;
// a the thickness, b the outside diameter, c the bore.
QImage RingMotor(bool keyway, bool boltCircle, bool holeRing, int width = 301, int height = 139, double length = 40)
{
    QImage image = Sheet(width, height);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QPointF c(66, 62);
    const double outer = 48, bore = 20;
    p.setPen(InkPen());
    p.drawEllipse(c, outer, outer);
    p.drawEllipse(c, bore, bore);
    // The key slot straddles the top of the bore: with the bore edge at y 42 it spans 37 to 43.
    if (keyway)
        p.drawRect(QRectF(c.x() - 3, c.y() - bore - 5, 6, 6));
    // Both flags draw the same eight holes, 45 degrees apart. Their radius of 20 + 14 = 34 lies
    // midway between the bore at 20 and the rim at 48.
    if (boltCircle || holeRing)
        for (int i = 0; i < 8; ++i) {
            const double angle = i * M_PI / 4;
            p.drawEllipse(c + QPointF(std::cos(angle), std::sin(angle)) * (bore + 14), 2.5, 2.5);
        }
    Dim(p, QPointF(c.x() - outer, c.y() + outer + 10), QPointF(c.x() + outer, c.y() + outer + 10), QStringLiteral("b"),
        QPointF(0, 9));
    Dim(p, QPointF(c.x() - bore, c.y()), QPointF(c.x() + bore, c.y()), QStringLiteral("c"), QPointF(0, -9));
    const double x = 170;
    p.drawRect(QRectF(x, c.y() - outer, length, outer * 2));
    // The bore is hidden in the side view, so its two edges are dashed and grey. The Dim call that
    // follows sets its own pen.
    p.setPen(QPen(Hatch, 1, Qt::DashLine));
    p.drawLine(QPointF(x, c.y() - bore), QPointF(x + length, c.y() - bore));
    p.drawLine(QPointF(x, c.y() + bore), QPointF(x + length, c.y() + bore));
    Dim(p, QPointF(x, c.y() + outer + 10), QPointF(x + length, c.y() + outer + 10), QStringLiteral("a"), QPointF(0, 9));
    return image;
}

// A flat disc motor with a shaft (through the motor for `through`).
QImage DiscMotor(bool through, double discSize)
{
    // Reuses RotaryMotor with a round end view and a body only 40 pixels long, of which 10 are the
    // flange plate.
    MotorLook m;
    m.squareFlange = false;
    m.size = discSize;
    m.bodyLength = 40;
    m.top = MotorLook::Leads;
    QImage image = RotaryMotor(m);
    if (through) {
        QPainter p(&image);
        p.setPen(InkPen());
        // The rear shaft stub is added on top of the finished picture. 190, 40 and 70 repeat the
        // flange position, body length and centre height used by RotaryMotor, and 16 repeats the
        // default shaft diameter, so they have to change together.
        p.drawRect(QRectF(190 + 40, 70 - 8, 24, 16));
    }
    return image;
}

// Linear-motor parts in section and from the side: b width, c height, a length.
QImage LinearPart(bool coil)
{
    QImage image = Sheet(380, 150);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(InkPen());
    const QRectF track(20, 90, 90, 22);
    p.drawRect(track);
    // Gives five blocks on the track, at x 28, 44, 60, 76 and 92. The last ends at 102, within the
    // track's right edge at 110.
    for (double x = track.left() + 8; x < track.right() - 4; x += 16)
        p.drawRect(QRectF(x, track.top() - 6, 10, 6));
    // Top of the part for dimension c: 84 at the blocks, or 52 once the coil is drawn. The arrow
    // therefore spans 28 pixels without the coil and 60 with it.
    double top = track.top() - 6;
    if (coil) {
        // The coil ends at y 82, which leaves a gap of 2 pixels above the blocks.
        p.drawRect(QRectF(28, 52, 74, 30));
        top = 52;
    }
    Dim(p, QPointF(track.left(), track.bottom() + 12), QPointF(track.right(), track.bottom() + 12), QStringLiteral("b"),
        QPointF(0, 9));
    Dim(p, QPointF(track.right() + 12, top), QPointF(track.right() + 12, track.bottom()), QStringLiteral("c"),
        QPointF(9, 0));
    // The part with the coil gets a shorter side view, 120 pixels instead of 200. The coil is
    // inset by 10 at each end.
    const QRectF side(150, track.top(), coil ? 120 : 200, 22);
    p.drawRect(side);
    for (double x = side.left() + 6; x < side.right() - 6; x += 14)
        p.drawRect(QRectF(x, side.top() - 6, 8, 6));
    if (coil)
        p.drawRect(QRectF(side.left() + 10, 52, side.width() - 20, 30));
    Dim(p, QPointF(side.left(), side.bottom() + 12), QPointF(side.right(), side.bottom() + 12), QStringLiteral("a"),
        QPointF(0, 9));
    return image;
}

// Maps a frame code to its drawing by a chain of tests in which order matters: exact codes come
// before the prefix tests they would also match. The code must not be empty, because the last
// branch reads its first character.
QImage MotorFrame(const QString &code)
{
    MotorLook m;
    // True only for a one-letter code found in the set. The length test keeps codes such as K1 out
    // of the letter groups and stops an empty or longer string from matching as a substring.
    const auto letter = [&](const char *set) { return code.size() == 1 && QString::fromLatin1(set).contains(code); };
    // X gets the key slot and B the ring of holes; R, S, Y and Z share the plain ring.
    if (letter("BRSXYZ"))
        return RingMotor(code == QLatin1String("X"), false, code == QLatin1String("B"));
    if (code == QLatin1String("O"))
        return RingMotor(false, true, false, 380, 150, 70);
    if (code == QLatin1String("F") || code == QLatin1String("G"))
        return LinearPart(code == QLatin1String("G"));
    if (letter("HIJKL"))
        return DiscMotor(code == QLatin1String("I") || code == QLatin1String("J"),
                         100 + (code.at(0).unicode() - 'H') * 4);
    if (code == QLatin1String("E")) {
        m.airPorts = true;
        m.top = MotorLook::TerminalBox;
    } else if (code == QLatin1String("EH")) {
        m.fan = true;
        m.top = MotorLook::TerminalBox;
        m.arrowsCD = false;
    } else if (code.startsWith(QLatin1Char('K')) && code.size() == 2) {
        m.gearhead = true;
        m.keyedShaft = true;
        m.bodyLength = 90 + (code.at(1).digitValue() - 1) * 4;
    } else if (code.startsWith(QLatin1Char('C')) && code.size() == 2) {
        m.shaft = false;
        m.arrowsCD = false;
        // C4, C5 and C6 give 120, 130 and 140.
        m.bodyLength = 120 + (code.at(1).digitValue() - 4) * 10;
    } else if (code.startsWith(QLatin1Char('E')) && code.size() == 2) {
        // Counts the second letter from A and derives the options from remainders, so neighbouring
        // codes look different. ED has n = 3: connectors, a keyed shaft, a small pilot and a body
        // of 136.
        const int n = code.at(1).unicode() - 'A';
        m.top = n % 3 == 2 ? MotorLook::TerminalBox : MotorLook::Connectors;
        m.keyedShaft = n % 2 == 1;
        m.pilot = n % 4 == 3 ? 1 : 0;
        m.bodyLength = 130 + n * 2;
        // The terminal box takes precedence in the note: EF has n = 5, which gives it both the box
        // and a keyed shaft, but only the box is mentioned.
        m.note = n % 3 == 2     ? QStringLiteral("Shown with the terminal box option.")
                 : m.keyedShaft ? QStringLiteral("Shown with the keyed shaft option.")
                                : QStringLiteral("Shown with the standard flange mount.");
    } else if (code.startsWith(QLatin1Char('M')) && code.size() == 2) {
        const int n = code.at(1).digitValue();
        // Length and flange grow together: M2 gives 116 and 86, M7 gives 156 and 101.
        m.bodyLength = 100 + n * 8;
        m.size = 80 + n * 3;
    } else {
        // The framed rotary motors by letter: flange shape and what comes out of the top.
        const int n = code.at(0).unicode() - 'A';
        // This branch serves A, C, D, M, N, P, Q, T, U, V and W; the other single letters have
        // been handled above. C and N get the round flange.
        m.squareFlange = !letter("CN");
        m.top = letter("DP") ? MotorLook::Leads : letter("MQ") ? MotorLook::TerminalBox : MotorLook::Connectors;
        m.fins = letter("AMN");
        // Cycles through five lengths by letter: A gives 110, D 140 and T 150.
        m.bodyLength = 110 + (n % 5) * 10;
        if (letter("TUVW")) {
            m.pilot = 1;
            m.note = QStringLiteral("Metric mount shown.");
        }
    }
    return RotaryMotor(m);
}

// Step motors: a ring-shaped hollow motor (AA, BB) or square-flange motors (CC to GG).
QImage StepMotorFrame(const QString &code)
{
    if (code == QLatin1String("AA"))
        return RingMotor(false, false, true, 300, 150, 60);
    if (code == QLatin1String("BB"))
        return RingMotor(true, false, false, 300, 150, 60);
    MotorLook m;
    // Smaller than the MotorLook defaults because the sheet is only 300 wide: the body ends at 190
    // + 90 = 280 and the centre line at 286.
    m.size = 84;
    m.bodyLength = 90;
    m.top = code == QLatin1String("CC") ? MotorLook::ConnectorHousing : MotorLook::Leads;
    m.chamfered = code == QLatin1String("EE");
    m.roundedCorners = code == QLatin1String("FF") || code == QLatin1String("GG");
    // GG gets the large boss because its shaft is thicker. The boss radius of 23.1 clears the
    // shaft radius of 10.
    m.pilot = code == QLatin1String("FF") ? 1 : code == QLatin1String("GG") ? 2 : 0;
    m.shaftDia = code == QLatin1String("GG") ? 20 : 14;
    return RotaryMotor(m, 300, 150);
}

// A linear product seen from its end (b, c) and from the side (a): a cylinder with its rod, a rodless
// profile with its carriage, or a table with its carriage; the motor in line, parallel, under or across.
enum class Product { Cylinder, Rodless, Table };
// Inline puts the motor behind the body on the same axis. The others move it beside, below or
// crosswise, and the side view branches on them separately for cylinders.
enum class Mount { Inline, Parallel, Under, Across };

// cOnFlange limits dimension c to the body in the end view. Otherwise c covers the carriage and an
// offset motor too, except for an inline cylinder, where it measures the rod.
QImage LinearProduct(Product product, Mount mount, bool cOnFlange = false)
{
    QImage image = Sheet(400, 150);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(InkPen());
    // End view.
    const QRectF end(20, 52, 60, product == Product::Table ? 36 : 54);
    p.drawRect(end);
    double endTop = end.top();
    double endBottom = end.bottom();
    if (product == Product::Cylinder)
        p.drawEllipse(end.center(), 9, 9);
    if (product != Product::Cylinder)
        p.drawRect(QRectF(end.left() + 8, end.top() - 12, end.width() - 16, 12));
    // endTop and endBottom collect the full height of the end view. A table with the motor under
    // it starts 12 above its body, at 40, and ends 34 below it, at 88 + 34 = 122.
    endTop -= product != Product::Cylinder ? 12 : 0;
    if (mount == Mount::Parallel) {
        p.drawRect(QRectF(end.left() + 6, end.top() - 44, end.width() - 12, 44));
        endTop = end.top() - 44;
    } else if (mount == Mount::Under) {
        p.drawRect(QRectF(end.left() + 6, end.bottom(), end.width() - 12, 34));
        endBottom = end.bottom() + 34;
    }
    // Both b here and a below sit at the fixed height 140, clear of the lowest part, so their
    // letters go above the line.
    Dim(p, QPointF(end.left(), 140), QPointF(end.right(), 140), QStringLiteral("b"), QPointF(0, -9));
    const double cTop = cOnFlange ? end.top() : endTop;
    const double cBottom = cOnFlange ? end.bottom() : endBottom;
    // The 9 above and below the centre repeat the rod circle's radius, so c shows its diameter of
    // 18.
    if (product == Product::Cylinder && !cOnFlange && mount == Mount::Inline)
        Dim(p, QPointF(end.right() + 10, end.center().y() - 9), QPointF(end.right() + 10, end.center().y() + 9),
            QStringLiteral("c"), QPointF(8, 0));
    else
        Dim(p, QPointF(end.right() + 10, cTop), QPointF(end.right() + 10, cBottom), QStringLiteral("c"), QPointF(8, 0));

    // Side view.
    const double y = end.top();
    const double h = end.height();
    double left = 130, right = 380;
    QRectF body(160, y, 150, h);
    if (product == Product::Cylinder) {
        QRectF motor;
        if (mount == Mount::Inline) {
            motor = QRectF(body.right(), y + 6, 64, h - 12);
            p.drawRect(motor);
        } else {
            motor = QRectF(body.right() - 80, y - 44, 90, 40);
            p.drawRect(motor);
            // The housing that joins the offset motor to the cylinder, spanning the height of
            // both.
            p.drawRect(QRectF(body.right(), y - 44, 14, h + 44));
        }
        p.drawRect(body);
        p.drawRect(QRectF(body.left() - 50, y + h / 2 - 7, 50, 14)); // the rod
        left = body.left() - 50;
        // Takes whichever part reaches furthest back. For a parallel mount the motor ends at 320
        // and the joining housing at 324, so a runs to 324.
        right = std::max(motor.right(), body.right() + (mount == Mount::Parallel ? 14 : 0));
    } else {
        // Tables and rodless units have no rod in front, so their body starts at the left limit of
        // 130 and is longer than a cylinder's. Each branch then sets right to the rear edge of
        // what it adds.
        body = QRectF(left, y, 220, h);
        p.drawRect(body);
        p.drawRect(QRectF(body.left() + 70, y - 12, 60, 12)); // the carriage
        if (mount == Mount::Inline) {
            p.drawRect(QRectF(body.right(), y + 4, 40, h - 8));
            right = body.right() + 40;
        } else if (mount == Mount::Under) {
            p.drawRect(QRectF(body.right() - 70, body.bottom(), 80, 34));
            p.drawRect(QRectF(body.right(), y, 10, h + 34));
            right = body.right() + 10;
        } else if (mount == Mount::Parallel) {
            p.drawRect(QRectF(body.right() - 60, body.bottom(), 70, 30));
            right = body.right() + 10;
        } else {
            p.drawRect(QRectF(body.right(), y - 20, 22, h + 40));
            right = body.right() + 22;
        }
    }
    Dim(p, QPointF(left, 140), QPointF(right, 140), QStringLiteral("a"), QPointF(0, -9));
    return image;
}

// A drive's outline: front (width a, height b) and side (depth c); proportions and details by frame.
QImage DriveOutline(int variant)
{
    QImage image = Sheet(220, 160);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(InkPen());
    // The three remainders vary width, height and depth independently. Variant 7 gives a front of
    // 60 by 92 and a depth of 86.
    const double w = 40 + (variant % 5) * 10;
    const double h = 80 + (variant % 3) * 12;
    const double d = 50 + (variant % 4) * 12;
    // Height is taken off the top, so every drive stands on y 124 and the arrows at 136 fit below
    // each of them.
    const double top = 124 - h;
    const QRectF front(26, top, w, h);
    p.drawRect(front);
    p.drawRect(QRectF(front.left() + 6, front.top() + 8, w - 12, 14)); // display
    // Two to four strips. Their number follows the same remainder as the height, so the last strip
    // stays 31 pixels above the bottom edge.
    for (int i = 0; i < 2 + variant % 3; ++i)
        p.drawRect(QRectF(front.left() + 6, front.top() + 30 + i * 12, w - 12, 7));
    // Variant 19 has both the greatest width and the greatest depth: the front ends at 106, the
    // side starts at 130 and ends at 216 on a sheet of 220.
    const QRectF side(front.right() + 24, top, d, h); // the widest front and deepest side stay on the sheet
    p.drawRect(side);
    if (variant % 2 == 0)
        for (double x = side.left() + 6; x < side.right() - 3; x += 7)
            p.drawLine(QPointF(x, side.bottom() - 14), QPointF(x, side.bottom())); // heat sink fins
    Dim(p, QPointF(front.left(), 136), QPointF(front.right(), 136), QStringLiteral("a"), QPointF(0, 11));
    Dim(p, QPointF(front.left() - 10, front.top()), QPointF(front.left() - 10, front.bottom()), QStringLiteral("b"),
        QPointF(-9, 0));
    Dim(p, QPointF(side.left(), 136), QPointF(side.right(), 136), QStringLiteral("c"), QPointF(0, 11));
    return image;
}

bool Save(const QImage &image, const QString &folder, const QString &name)
{
    // Passing both values in one arg call replaces them in a single pass, so a percent sign
    // followed by a digit in the folder name is not taken for a placeholder.
    const QString path = QStringLiteral("%1/%2.png").arg(folder, name);
    if (image.save(path))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

// Every outline drawing: numbered ones under their number, the others under their name.
bool SaveOutlines(const QString &folder)
{
    // All outlines are drawn into memory first and written at the end in this order.
    std::vector<std::pair<QString, QImage>> pictures;
    // Drive frames: servo A-O 500-514, R/S 538/539, U-Z 530-535; step P/Q 525/526, T 529; a default.
    for (int n = 500; n <= 514; ++n)
        pictures.emplace_back(QString::number(n), DriveOutline(n - 500));
    // Subtracting 510 continues the variants at 15, directly after the 0 to 14 of the loop above.
    // Variants repeat only every 60, so these frames all differ.
    for (int n : {525, 526, 529, 530, 531, 532, 533, 534, 535, 538, 539})
        pictures.emplace_back(QString::number(n), DriveOutline(n - 510));
    // The same drawing as 503, which also uses variant 3.
    pictures.emplace_back(QStringLiteral("amp_default"), DriveOutline(3));
    // Motor frames.
    for (char c = 'A'; c <= 'Z'; ++c)
        pictures.emplace_back(QStringLiteral("motor_") + QLatin1Char(c), MotorFrame(QString(QLatin1Char(c))));
    // Pairs each motor code with its picture number. The numbers are not consecutive (EH is 557
    // but EI is 696), so they are listed instead of computed.
    const std::pair<const char *, int> numbered[] = {{"EA", 550}, {"EB", 551}, {"EC", 552}, {"ED", 553}, {"EE", 554},
                                                     {"EF", 555}, {"EG", 556}, {"EH", 557}, {"EI", 696}, {"EJ", 697},
                                                     {"K1", 558}, {"K2", 559}, {"K3", 560}, {"K4", 561}, {"K5", 562},
                                                     {"K6", 563}, {"C4", 564}, {"C5", 565}, {"C6", 566}, {"M2", 570},
                                                     {"M3", 571}, {"M4", 572}, {"M5", 573}, {"M6", 574}, {"M7", 575}};
    for (const auto &[code, number] : numbered)
        pictures.emplace_back(QString::number(number), MotorFrame(QString::fromLatin1(code)));
    // Step motor codes are a separate set: EE here is not the EE of the motor table above, which
    // is why it goes to StepMotorFrame and gets its own name prefix.
    for (const char *code : {"AA", "BB", "CC", "DD", "EE", "FF", "GG"})
        pictures.emplace_back(QStringLiteral("stepmotor_") + QString::fromLatin1(code),
                              StepMotorFrame(QString::fromLatin1(code)));
    pictures.emplace_back(QStringLiteral("table_P"), LinearProduct(Product::Table, Mount::Under));
    pictures.emplace_back(QStringLiteral("table_Q"), LinearProduct(Product::Table, Mount::Inline));
    pictures.emplace_back(QStringLiteral("cylinder_A"), LinearProduct(Product::Cylinder, Mount::Inline));
    pictures.emplace_back(QStringLiteral("cylinder_B"), LinearProduct(Product::Cylinder, Mount::Parallel));
    // The last argument measures c on the body instead of the rod; otherwise this is the drawing
    // of cylinder_A. A and E are drawn alike, as are B and D.
    pictures.emplace_back(QStringLiteral("cylinder_C"), LinearProduct(Product::Cylinder, Mount::Inline, true));
    pictures.emplace_back(QStringLiteral("cylinder_D"), LinearProduct(Product::Cylinder, Mount::Parallel));
    pictures.emplace_back(QStringLiteral("cylinder_E"), LinearProduct(Product::Cylinder, Mount::Inline));
    pictures.emplace_back(QStringLiteral("rodless_H"), LinearProduct(Product::Rodless, Mount::Inline));
    pictures.emplace_back(QStringLiteral("rodless_I"), LinearProduct(Product::Rodless, Mount::Parallel));
    pictures.emplace_back(QStringLiteral("rodless_J"), LinearProduct(Product::Rodless, Mount::Across));
    // Stops at the first failure. Pictures written before it stay on disk.
    for (const auto &[name, image] : pictures)
        if (!Save(image, folder, name))
            return false;
    return true;
}

} // namespace

// Returns 0 when every picture was written, 1 when one could not be saved and 2 for a wrong
// argument count.
int main(int argc, char **argv)
{
    // Created before anything is painted because Qt needs it for fonts. It also removes the
    // options Qt itself understands from argc and argv, so the count checked next is what remains.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw_catalog_pictures <folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    // Normal, pressed and focused picture numbers of each button.
    const struct {
        // The file names for the three faces of one button. Each number must be unique across the
        // table and the outlines, or one picture overwrites another.
        int normal, pressed, focused;
        void (*draw)(QPainter &);
    } buttons[] = {
        {220, 221, 251, Curve},    {226, 227, 249, Motor}, {228, 229, 250, Drive},
        {360, 361, 362, Cylinder}, {363, 364, 365, Table}, {369, 370, 371, Rodless},
    };
    for (const auto &b : buttons) {
        const std::pair<int, Face> faces[] = {
            {b.normal, Face::Normal}, {b.pressed, Face::Pressed}, {b.focused, Face::Focused}};
        // Runs the same painting function for each face. Only the frame, the shift and the ring
        // added by Button differ between the three files.
        for (const auto &[number, face] : faces) {
            const QString path = QStringLiteral("%1/%2.png").arg(folder).arg(number);
            if (!Button(face, b.draw).save(path)) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
                return 1;
            }
        }
    }
    // Outlines are written only after all buttons have been saved.
    return SaveOutlines(folder) ? 0 : 1;
}
