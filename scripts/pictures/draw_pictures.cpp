// Draws the pictures of data/pictures/ that are plain drawings: the project header, the exit button, the state
// buttons, the profile type buttons and the duty-cycle sample, and (mechanism_pictures.h, mechanism2_pictures.h) the
// mechanism windows' pictures. Run it again after changing a drawing and commit the PNGs (the test
// pictures_draw_pictures_as_kept builds it and fails when the committed pictures are not what it draws):
//
//   g++ -std=c++20 -fPIC scripts/pictures/draw_pictures.cpp -o /tmp/draw_pictures
//       $(pkg-config --cflags --libs Qt6Gui) && QT_QPA_PLATFORM=offscreen /tmp/draw_pictures data/pictures
#include <QtGui/QFont>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <cmath>
#include <cstdio>

namespace {

// Paints each picture into a QImage with QPainter, then writes it as a numbered or named PNG. The
// drawing functions return finished images and share the palette below plus the helpers for bevel,
// focus frame and marks. The two mechanism headers are included after this namespace because their
// code calls those helpers and uses these colours. main() builds the table of numbered pictures
// first, saves it, then saves the lists the headers return and last the duty-cycle sample,
// stopping at the first file that cannot be written.
const QColor Face(212, 208, 200);
const QColor Light(255, 255, 255);
const QColor Shadow(128, 128, 128);
const QColor DarkShadow(64, 64, 64);
const QColor ExitBlue(0, 0, 128);

// The fill is needed because a new QImage has undefined pixels. Format_RGB32 carries no
// transparency, so the fill colour shows wherever nothing is drawn. Canvas() in
// mechanism_pictures.h starts from this too.
QImage Blank(int width, int height, const QColor &fill)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

// A two-pixel bevel: light top-left and dark bottom-right when raised, the other way when pressed.
void Bevel(QPainter &p, const QRect &r, bool raised)
{
    // Swapping the light and dark pairs is all that separates raised from pressed; the lines drawn
    // below are the same for both.
    const QColor outerTopLeft = raised ? Light : DarkShadow;
    const QColor innerTopLeft = raised ? Face.lighter(110) : Shadow;
    const QColor outerBottomRight = raised ? DarkShadow : Light;
    const QColor innerBottomRight = raised ? Shadow : Face.lighter(110);
    // QRect's right() and bottom() are the last pixel inside, not one past it: a 25 x 25 image
    // gives 24 for both, so the outer ring stays within the image.
    const int l = r.left(), t = r.top(), rt = r.right(), b = r.bottom();
    p.setPen(outerTopLeft);
    // The top and left lines stop one pixel short, which leaves the top-right and bottom-left
    // corners to the bottom and right lines. The inner ring shares its corners the same way.
    p.drawLine(l, t, rt - 1, t);
    p.drawLine(l, t, l, b - 1);
    p.setPen(outerBottomRight);
    p.drawLine(l, b, rt, b);
    p.drawLine(rt, t, rt, b);
    p.setPen(innerTopLeft);
    p.drawLine(l + 1, t + 1, rt - 2, t + 1);
    p.drawLine(l + 1, t + 1, l + 1, b - 2);
    p.setPen(innerBottomRight);
    p.drawLine(l + 1, b - 1, rt - 1, b - 1);
    p.drawLine(rt - 1, t + 1, rt - 1, b - 1);
}

// Insets a dotted frame by four pixels on every side. The far edges move by 5 rather than 4
// because drawRect with a one-pixel pen covers one pixel more than the rectangle's width and
// height: in a 25 x 25 button the frame runs from 4 to 20, leaving 0-3 and 21-24 free. The brush
// is cleared so that the frame does not paint over the face.
void FocusRectangle(QPainter &p, const QRect &r)
{
    QPen pen(Qt::black);
    pen.setStyle(Qt::DotLine);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(4, 4, -5, -5));
}

// Strokes a short arm down and a long arm up as one path, so the round join closes the corner.
// `shift` moves the mark right and down by the same amount. Antialiasing is switched off again so
// that a focus frame drawn afterwards with the same painter keeps sharp dots.
void CheckMark(QPainter &p, int shift)
{
    QPainterPath path;
    path.moveTo(7 + shift, 13 + shift);
    path.lineTo(11 + shift, 17 + shift);
    path.lineTo(18 + shift, 8 + shift);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(QColor(0, 0, 220), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setRenderHint(QPainter::Antialiasing, false);
}

// The two diagonals of the square from 8 to 17, which is centred in a 25-pixel button. Like
// CheckMark(), it turns antialiasing off again before returning.
void Cross(QPainter &p, int shift)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(QColor(220, 0, 0), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(8 + shift, 8 + shift, 17 + shift, 17 + shift);
    p.drawLine(17 + shift, 8 + shift, 8 + shift, 17 + shift);
    p.setRenderHint(QPainter::Antialiasing, false);
}

// The sign on a state button; None leaves the face empty.
enum class Mark { None, Check, Cross };

// Layers the bevel, the mark and the focus frame in that order. Only the mark follows the
// one-pixel shift of a pressed button; the bevel and the frame keep their place.
QImage StateButton(Mark mark, bool raised, bool focused)
{
    QImage image = Blank(25, 25, Face);
    QPainter p(&image);
    Bevel(p, image.rect(), raised);
    const int shift = raised ? 0 : 1;
    if (mark == Mark::Check)
        CheckMark(p, shift);
    else if (mark == Mark::Cross)
        Cross(p, shift);
    if (focused)
        FocusRectangle(p, image.rect());
    return image;
}

// Draws its own bevel in blues instead of calling Bevel(), whose colours are the greys of the
// normal face. Both rings use one colour per side here. ExitButtonFocused() in
// mechanism_pictures.h paints its frame over the raised result, so a change here alters that
// picture too.
QImage ExitButton(bool raised)
{
    QImage image = Blank(60, 36, ExitBlue);
    QPainter p(&image);
    // Last pixel positions of the 60 x 36 image, hence 59 and 35.
    const int l = 0, t = 0, r = 59, b = 35;
    p.setPen(raised ? QColor(96, 96, 224) : QColor(0, 0, 48));
    p.drawLine(l, t, r - 1, t);
    p.drawLine(l, t, l, b - 1);
    p.drawLine(l + 1, t + 1, r - 2, t + 1);
    p.drawLine(l + 1, t + 1, l + 1, b - 2);
    p.setPen(raised ? QColor(0, 0, 48) : QColor(96, 96, 224));
    p.drawLine(l, b, r, b);
    p.drawLine(r, t, r, b);
    p.drawLine(l + 1, b - 1, r - 1, b - 1);
    p.drawLine(r - 1, t + 1, r - 1, b - 1);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(15);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    const int shift = raised ? 0 : 1;
    // Shifting the whole text rectangle moves the centred word by exactly one pixel when pressed.
    p.drawText(QRect(shift, shift, 60, 36), Qt::AlignCenter, QStringLiteral("Exit"));
    return image;
}

// Skips Blank() because the opaque gradient covers every pixel. The light top line and dark bottom
// line must come after that fill, or it would hide them.
QImage ProjectHeader()
{
    QImage image(600, 66, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient band(0, 0, 600, 0);
    band.setColorAt(0.0, QColor(0, 0, 128));
    band.setColorAt(1.0, QColor(192, 192, 192));
    p.fillRect(image.rect(), band);
    p.setPen(QColor(255, 255, 255));
    p.drawLine(0, 0, 599, 0);
    p.setPen(QColor(64, 64, 64));
    p.drawLine(0, 65, 599, 65);
    return image;
}

// The shapes ProfileTypeButton() can draw; a new one needs a case in its switch.
enum class ProfileShape { Triangle, Trapezoid, VariableTrapezoid, Custom };

// A profile type button: the shape of the move as speed over time, on a raised or pressed face.
QImage ProfileTypeButton(ProfileShape shape, bool raised)
{
    QImage image = Blank(50, 50, Face);
    QPainter p(&image);
    Bevel(p, image.rect(), raised);
    const int shift = raised ? 0 : 1;
    // Set after the bevel is drawn, so a pressed button moves its base line and curve but not its
    // edges.
    p.translate(shift, shift);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(Shadow, 1));
    p.drawLine(8, 40, 42, 40);
    QPen line(QColor(0, 0, 160), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(line);
    switch (shape) {
    case ProfileShape::Triangle: p.drawPolyline(QPolygon({QPoint(9, 40), QPoint(25, 11), QPoint(41, 40)})); break;
    case ProfileShape::Trapezoid:
        p.drawPolyline(QPolygon({QPoint(9, 40), QPoint(19, 13), QPoint(31, 13), QPoint(41, 40)}));
        break;
    case ProfileShape::VariableTrapezoid: {
        p.drawLine(9, 40, 16, 13);
        p.drawLine(34, 13, 41, 40);
        // A copy of the solid pen, so the dashes keep its colour. Only the flat top is dashed and
        // thin; the two ramps are already drawn solid.
        QPen dashed = line;
        dashed.setStyle(Qt::DashLine);
        dashed.setWidth(1);
        p.setPen(dashed);
        p.drawLine(16, 13, 34, 13);
        break;
    }
    case ProfileShape::Custom:
        p.drawPolyline(QPolygon({QPoint(9, 40), QPoint(15, 14), QPoint(21, 30), QPoint(27, 18), QPoint(33, 34),
                                 QPoint(37, 22), QPoint(41, 40)}));
        break;
    }
    return image;
}

// The duty-cycle illustration: two triangular moves, each spanned as an on time, separated by rests,
// and the whole cycle spanned as the total time.
QImage DutyCycleSample()
{
    QImage image = Blank(477, 189, Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    p.setFont(font);
    // The moves, the spans and the axis labels are placed from these values, so they follow when
    // the axes are moved.
    const int axisY = 120, left = 40, right = 450;

    p.setPen(QPen(Qt::black, 1));
    p.drawLine(left, 20, left, axisY);
    p.drawLine(left, axisY, right, axisY);
    p.drawText(QRect(left + 6, 14, 80, 16), Qt::AlignLeft, QStringLiteral("Speed"));
    p.drawText(QRect(right - 60, axisY + 2, 60, 16), Qt::AlignRight, QStringLiteral("Time"));

    p.setPen(QPen(QColor(0, 0, 160), 2));
    // Start and end of each move on the time axis. The peak is put halfway: 40 to 130 peaks at 85,
    // and 230 to 320 at 275. The gap from 130 to 230 is the first rest.
    const int moves[][2] = {{left, 130}, {230, 320}};
    for (const auto &move : moves) {
        const int mid = (move[0] + move[1]) / 2;
        p.drawPolyline(QPolygon({QPoint(move[0], axisY), QPoint(mid, 40), QPoint(move[1], axisY)}));
    }

    // Draws a dimension line: an upright tick at each end, arrowheads pointing outwards and the
    // text centred just above. It sets its own pen because the moves leave a thick blue one
    // behind.
    const auto span = [&](int from, int to, int y, const QString &text) {
        p.setPen(QPen(Qt::black, 1));
        p.drawLine(from, y - 5, from, y + 5);
        p.drawLine(to, y - 5, to, y + 5);
        p.drawLine(from, y, to, y);
        p.drawLine(from, y, from + 6, y - 3);
        p.drawLine(from, y, from + 6, y + 3);
        p.drawLine(to, y, to - 6, y - 3);
        p.drawLine(to, y, to - 6, y + 3);
        p.drawText(QRect(from, y - 18, to - from, 16), Qt::AlignCenter, text);
    };
    span(moves[0][0], moves[0][1], 145, QStringLiteral("On"));
    span(moves[1][0], moves[1][1], 145, QStringLiteral("On"));
    // Ends at 430, not at the last move's 320, so the total also takes in the rest after the
    // second move. The axis runs on 20 pixels further.
    span(left, right - 20, 178, QStringLiteral("Total Time"));
    return image;
}

} // namespace

#include "mechanism_pictures.h"
// The second set uses the helpers of the first (Motor, Coupling, ...).
#include "mechanism2_pictures.h"

int main(int argc, char **argv)
{
    // Must exist before any picture is drawn, since Qt's fonts need the application object; the
    // table below already draws text while it is being filled.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw_pictures <folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    // Every image here is drawn before the first is saved. The order of the states differs between
    // groups: the state buttons list raised before pressed, the exit and profile type buttons
    // pressed before raised.
    const struct {
        int number;
        QImage image;
    } pictures[] = {
        {184, ProjectHeader()},
        {185, ExitButton(false)},
        {186, ExitButton(true)},
        {232, StateButton(Mark::None, true, false)},
        {233, StateButton(Mark::None, false, false)},
        {234, StateButton(Mark::Check, true, false)},
        {235, StateButton(Mark::Check, false, false)},
        {236, StateButton(Mark::Cross, true, false)},
        {237, StateButton(Mark::Cross, false, false)},
        {238, StateButton(Mark::None, true, true)},
        {239, StateButton(Mark::Check, true, true)},
        {240, StateButton(Mark::Cross, true, true)},
        {212, ProfileTypeButton(ProfileShape::Triangle, false)},
        {213, ProfileTypeButton(ProfileShape::Triangle, true)},
        {214, ProfileTypeButton(ProfileShape::Trapezoid, false)},
        {215, ProfileTypeButton(ProfileShape::Trapezoid, true)},
        {216, ProfileTypeButton(ProfileShape::VariableTrapezoid, false)},
        {217, ProfileTypeButton(ProfileShape::VariableTrapezoid, true)},
        {218, ProfileTypeButton(ProfileShape::Custom, false)},
        {219, ProfileTypeButton(ProfileShape::Custom, true)},
    };
    const auto save = [&](const QImage &image, const QString &name) {
        // Passing both values in one arg() call replaces them in a single pass, so a folder name
        // that itself contains "%2" stays intact. The .png ending makes QImage choose the format.
        const QString path = QStringLiteral("%1/%2.png").arg(folder, name);
        if (image.save(path))
            return true;
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    };
    // A failure ends the run with 1, while a wrong argument count gives 2. Pictures saved before
    // the failure stay in the folder.
    for (const auto &picture : pictures) {
        if (!save(picture.image, QString::number(picture.number)))
            return 1;
    }
    // These lists carry names as text rather than numbers, because some pictures, such as
    // reducers_chooser, have no number.
    for (const auto &[name, image] : MechanismPictures()) {
        if (!save(image, name))
            return 1;
    }
    for (const auto &[name, image] : ShaftMechanismPictures()) {
        if (!save(image, name))
            return 1;
    }
    return save(DutyCycleSample(), QStringLiteral("duty_cycle_sample")) ? 0 : 1;
}
