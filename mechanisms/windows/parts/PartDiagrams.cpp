/*
 * Paints the lettered part drawings at run time instead of loading pictures. Diagram() turns a
 * name into a Look, then draws the end view and, if the Look asks for it, the side view next to
 * it. Both views take their size from one outer radius, which keeps their outlines and bores in
 * proportion.
 */
#include "mechanisms/windows/parts/PartDiagrams.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace mechanisms {

namespace {

// The defaults describe a plain part with a bore, seen from its end. If core is set, the end view
// draws the roll and its sleeve whatever bore says.
struct Look {
    bool toothed = false;  // a pinion: teeth on the outside
    bool core = false;     // a roll on a core sleeve
    bool bore = true;      // a bore drawn and lettered a
    bool sideView = false; // the side view with its length c
};

// Draws a double-headed dimension line with its letter just above the middle. From (0,0) to
// (10,0), u is (1,0) and n is (0,1), so the barbs at the first end run to (5,3) and (5,-3).
void Arrow(QPainter &p, QPointF from, QPointF to, const QString &letter)
{
    p.drawLine(from, to);
    const QPointF d = to - from;
    const double length = std::hypot(d.x(), d.y());
    // Two equal points would divide by zero below; such a line gets neither barbs nor letter.
    if (length <= 0.0)
        return;
    const QPointF u(d.x() / length, d.y() / length);
    const QPointF n(-u.y(), u.x());
    for (const QPointF &tip : {from, to}) {
        const QPointF back = tip == from ? u : -u;
        p.drawLine(tip, tip + back * 5.0 + n * 3.0);
        p.drawLine(tip, tip + back * 5.0 - n * 3.0);
    }
    p.drawText(QRectF((from + to) / 2.0 + QPointF(-8.0, -15.0), QSizeF(16.0, 14.0)), Qt::AlignCenter, letter);
}

void EndView(QPainter &p, QPointF c, double ro, const Look &look)
{
    if (look.toothed) {
        QPainterPath teeth;
        const int count = 16;
        // Points alternate between ro + 4 and ro - 2, with 16 of each. The extra step at i = 32
        // lands on the starting angle again and closes the outline.
        for (int i = 0; i <= count * 2; ++i) {
            const double a = i * M_PI / count;
            const double r = (i % 2 == 0) ? ro + 4.0 : ro - 2.0;
            const QPointF pt = c + QPointF(r * std::cos(a), r * std::sin(a));
            i == 0 ? teeth.moveTo(pt) : teeth.lineTo(pt);
        }
        p.drawPath(teeth);
    }
    p.drawEllipse(c, ro, ro);
    // For the radius of 34 this gives 15.3. SideView repeats the proportion in its own terms.
    const double ri = ro * 0.45;
    if (look.core) {
        p.drawEllipse(c, ri, ri);
        const double rc = ro * 0.22;
        p.drawEllipse(c, rc, rc);
        Arrow(p, c + QPointF(-rc, 0.0), c + QPointF(rc, 0.0), QStringLiteral("d"));
    } else if (look.bore) {
        p.drawEllipse(c, ri, ri);
    }
    // The line lies below the centre by 0.6 of the inner radius, clear of the core's d line, which
    // runs through the centre.
    if (look.bore || look.core)
        Arrow(p, c + QPointF(-ri, ri * 0.6), c + QPointF(ri, ri * 0.6), QStringLiteral("a"));
    Arrow(p, c + QPointF(-ro, ro + 10.0), c + QPointF(ro, ro + 10.0), QStringLiteral("b"));
}

void SideView(QPainter &p, QRectF body, const Look &look)
{
    p.drawRect(body);
    if (look.bore || look.core) {
        QPen dashed = p.pen();
        dashed.setStyle(Qt::DashLine);
        p.save();
        p.setPen(dashed);
        // The body is two outer radii high, so 0.225 of it equals the 0.45 of the radius in
        // EndView: 68 * 0.225 = 15.3. Change both together, or the dashed bore no longer matches
        // the circle.
        const double inner = body.height() * 0.225;
        p.drawLine(QPointF(body.left(), body.center().y() - inner), QPointF(body.right(), body.center().y() - inner));
        p.drawLine(QPointF(body.left(), body.center().y() + inner), QPointF(body.right(), body.center().y() + inner));
        p.restore();
    }
    Arrow(p, QPointF(body.left(), body.bottom() + 10.0), QPointF(body.right(), body.bottom() + 10.0),
          QStringLiteral("c"));
}

// Returns false for an unknown name and leaves look untouched.
bool LookOf(const QString &name, Look &look)
{
    if (name == QLatin1String("imgLoadCPL")) {
        look = {};
    } else if (name == QLatin1String("imgCplRHO")) {
        look = {false, false, true, true};
    } else if (name == QLatin1String("imgRoller")) {
        look = {false, true, true, true};
    } else if (name == QLatin1String("imgRollerDirect")) {
        look = {false, false, false, false};
    } else if (name == QLatin1String("imgPinion")) {
        look = {true, false, true, false};
    } else if (name == QLatin1String("imgPinionRho")) {
        look = {true, false, true, true};
    } else if (name == QLatin1String("imgPinionDirect")) {
        look = {true, false, false, false};
    } else {
        return false;
    }
    return true;
}

} // namespace

QPixmap Diagram(const QString &name)
{
    Look look;
    if (!LookOf(name, look))
        return QPixmap();
    QPixmap picture(Width, Height);
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.0));
    QFont font = p.font();
    // A size in pixels, not points, keeps the letters within Arrow's 14-pixel box on screens of
    // any resolution.
    font.setPixelSize(11);
    p.setFont(font);
    const double ro = 34.0;
    // With radius 34 the circle spans 12 to 80 vertically and its b line lies at 90, inside the
    // height of 110. With a side view the circle moves left to span 21 to 89, clear of the body,
    // which starts at 120.
    const QPointF centre(look.sideView ? 55.0 : Width / 2.0, 46.0);
    EndView(p, centre, ro, look);
    if (look.sideView)
        SideView(p, QRectF(120.0, centre.y() - ro, 60.0, 2.0 * ro), look);
    return picture;
}

} // namespace mechanisms
