/*
 * Holds a fixed number of curves, filled point by point through named or numbered properties, and
 * paints them as a line graph with axes, grid and titles. Names are first resolved to identifiers,
 * so both routes end in the same switches. ThisSet and ThisPoint are 1-based cursors: ThisSet
 * selects the curve that colour, symbol and values go to, ThisPoint the place of a value in it.
 * GraphDraw copies the data into a picture and paintEvent draws that copy, so later writes stay
 * invisible until the next GraphDraw. DataReset empties the data and leaves the picture;
 * GraphClear does the reverse.
 */
#include "platform/windows/glintplot/GlintplotControl.h"

#include "foundation/errors/AppError.h"

#include <QFontMetrics>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace glintplot {
namespace {

constexpr std::int32_t kSubscript = 9;
constexpr std::int32_t kTypeMismatch = 13;
constexpr std::int32_t kNoSuchMember = 438;

// Dispatch identifiers: those the curve windows know by number, and the ones they only name.
namespace Id {
constexpr std::int32_t DataReset = 0x6003001C;
constexpr std::int32_t GraphClear = 0x60030019;
constexpr std::int32_t GraphDraw = 0x6003001B;
constexpr std::int32_t NumPoints = 0x68030001;
constexpr std::int32_t ThisSet = 0x68030002;
constexpr std::int32_t ThisPoint = 0x68030003;
constexpr std::int32_t LeftTitle = 0x68030004;
constexpr std::int32_t BottomTitle = 0x68030005;
constexpr std::int32_t XPosData = 0x68030006;
constexpr std::int32_t GraphData = 0x68030007;
constexpr std::int32_t SymbolData = 0x68030008;
constexpr std::int32_t LeftUnits = 0x68030009;
constexpr std::int32_t ColorData = 0x6803000C;
} // namespace Id

const QString kSource = QStringLiteral("Glintplot");

// Being noreturn, it can end a switch branch or a function with a result, with no break or return
// after it.
[[noreturn]] void Raise(std::int32_t number, const QString &text) { throw errors::AppError(number, text, kSource); }

// Converts a property value to double or raises a type mismatch. True counts as -1. Text is read
// in the default locale first, so "1,5" gives 1.5 where the comma is the decimal sign; text that
// locale rejects is tried again in the C locale.
double Number(const QVariant &value)
{
    bool ok = false;
    double number = 0;
    switch (value.typeId()) {
    case QMetaType::Bool:
        number = value.toBool() ? -1 : 0;
        ok = true;
        break;
    case QMetaType::QString:
        number = QLocale().toDouble(value.toString().trimmed(), &ok);
        if (!ok)
            number = QLocale::c().toDouble(value.toString().trimmed(), &ok);
        break;
    default:
        if (value.canConvert<double>() && value.isValid()) {
            number = value.toDouble(&ok);
        }
    }
    if (!ok)
        Raise(kTypeMismatch, QStringLiteral("Type mismatch"));
    return number;
}

// Rounds halves away from zero: 2.5 gives 3 and -2.5 gives -3. The range is checked on the double,
// because converting one that does not fit into an int is undefined.
int Whole(const QVariant &value)
{
    const double number = std::round(Number(value));
    if (number < std::numeric_limits<std::int32_t>::min() || number > std::numeric_limits<std::int32_t>::max())
        Raise(6, QStringLiteral("Overflow"));
    return static_cast<int>(number);
}

void InRange(int value, int low, int high)
{
    if (value < low || value > high)
        Raise(kSubscript, QStringLiteral("Subscript out of range"));
}

// An axis from 0 (or the lowest value below it) to the highest value, on round steps.
struct Axis {
    double low = 0;
    double high = 1;
    double step = 0.2;
    double Span() const { return high - low; }
};

// Widens the range to include 0, aims at about five intervals and rounds the step up to 1, 2, 2.5,
// 5 or 10 times a power of ten. For -3 to 12 the raw step 3 becomes 5, and the axis runs from -5
// to 15.
Axis AxisOver(double lowest, double highest)
{
    Axis axis;
    double low = std::min(0.0, lowest);
    double high = std::max(0.0, highest);
    // With no points, or only zeros, the raw step would be 0 and its logarithm minus infinity, so
    // the range becomes 0 to 1.
    if (!(high > low))
        high = low + 1;
    const double raw = (high - low) / 5;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    const double norm = raw / magnitude;
    const double nice = norm <= 1 ? 1 : norm <= 2 ? 2 : norm <= 2.5 ? 2.5 : norm <= 5 ? 5 : 10;
    axis.step = nice * magnitude;
    // The 1e-9 slack absorbs rounding in the divisions: a quotient of 3.0000000004 for the upper
    // end still gives 3 steps, not 4.
    axis.low = std::floor(low / axis.step + 1e-9) * axis.step;
    axis.high = std::ceil(high / axis.step - 1e-9) * axis.step;
    if (!(axis.high > axis.low))
        axis.high = axis.low + axis.step;
    return axis;
}

QString TickText(double value, double step)
{
    // A tick reached by adding steps can miss 0 by a rounding error and would print as a tiny
    // number with an exponent, so anything below a millionth of the step counts as 0.
    if (std::abs(value) < step * 1e-6)
        value = 0;
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'g', 6);
}

// Draws one mark centred on the point, reaching 3 pixels each way, and leaves the caller's pen as
// it was. A symbol number without a case draws nothing, so such a set shows as a line only.
void DrawSymbol(QPainter &p, const QPointF &at, int symbol, const QColor &color)
{
    const double r = 3;
    p.save();
    p.setPen(QPen(color, 1));
    switch (symbol) {
    case Symbol::Plus:
        p.drawLine(QPointF(at.x() - r, at.y()), QPointF(at.x() + r, at.y()));
        p.drawLine(QPointF(at.x(), at.y() - r), QPointF(at.x(), at.y() + r));
        break;
    case Symbol::Cross:
        p.drawLine(QPointF(at.x() - r, at.y() - r), QPointF(at.x() + r, at.y() + r));
        p.drawLine(QPointF(at.x() - r, at.y() + r), QPointF(at.x() + r, at.y() - r));
        break;
    case Symbol::FilledSquare: p.fillRect(QRectF(at.x() - r, at.y() - r, 2 * r, 2 * r), color); break;
    case Symbol::Diamond: {
        QPainterPath path;
        path.moveTo(at.x(), at.y() - r);
        path.lineTo(at.x() + r, at.y());
        path.lineTo(at.x(), at.y() + r);
        path.lineTo(at.x() - r, at.y());
        path.closeSubpath();
        p.drawPath(path);
        break;
    }
    default: break;
    }
    p.restore();
}

} // namespace

// Red is the lowest byte, then green, then blue: 0xFF0000 is blue and 0x0000FF is red. The top
// byte is ignored.
QColor ColorOfNumber(std::int32_t number)
{
    const auto n = static_cast<std::uint32_t>(number);
    return QColor(int(n & 0xFF), int((n >> 8) & 0xFF), int((n >> 16) & 0xFF));
}

GlintplotControl::GlintplotControl(QWidget *parent) : QWidget(parent)
{
    // Until a window colours them: blue, red, green, then darker shades.
    const std::int32_t colors[kMaxSets] = {0xFF0000, 0x0000FF, 0x008000, 0x800080,
                                           0x008080, 0x808000, 0x000080, 0x404040};
    for (int i = 0; i < kMaxSets; ++i)
        sets_[i].color = colors[i];
    // Qt then skips erasing the background, so paintEvent must fill the whole widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

QSize GlintplotControl::sizeHint() const
{
    const QFontMetrics fm(font());
    return QSize(fm.averageCharWidth() * 52, fm.height() * 17);
}

QSize GlintplotControl::minimumSizeHint() const
{
    const QFontMetrics fm(font());
    return QSize(fm.averageCharWidth() * 30, fm.height() * 10);
}

// IdOfName searches this table, while SetPropertyById, PropertyById and CallById list the
// identifiers in their own switches, so a new member needs an entry here and a case there.
const QVector<Member> &GlintplotControl::Members()
{
    static const QVector<Member> members = {
        {"NumPoints", Id::NumPoints, MemberKind::Property, QMetaType::Short},
        {"ThisSet", Id::ThisSet, MemberKind::Property, QMetaType::Short},
        {"ThisPoint", Id::ThisPoint, MemberKind::Property, QMetaType::Short},
        {"LeftTitle", Id::LeftTitle, MemberKind::Property, QMetaType::QString},
        {"BottomTitle", Id::BottomTitle, MemberKind::Property, QMetaType::QString},
        {"XPosData", Id::XPosData, MemberKind::Property, QMetaType::Float},
        {"GraphData", Id::GraphData, MemberKind::Property, QMetaType::Float},
        {"SymbolData", Id::SymbolData, MemberKind::Property, QMetaType::Int},
        {"LeftUnits", Id::LeftUnits, MemberKind::Property, QMetaType::QString},
        {"ColorData", Id::ColorData, MemberKind::Property, QMetaType::Int},
        {"GraphClear", Id::GraphClear, MemberKind::Method, QMetaType::Void},
        {"GraphDraw", Id::GraphDraw, MemberKind::Method, QMetaType::Void},
        {"DataReset", Id::DataReset, MemberKind::Method, QMetaType::Void},
    };
    return members;
}

std::int32_t GlintplotControl::IdOfName(const QString &name)
{
    for (const Member &m : Members())
        if (name.compare(QLatin1StringView(m.name), Qt::CaseInsensitive) == 0)
            return m.dispid;
    return 0;
}

namespace {
// Turns the 0 that IdOfName returns for an unknown name into an error that carries the name, which
// the functions taking an identifier cannot report.
std::int32_t IdOrRaise(const QString &name)
{
    const std::int32_t id = GlintplotControl::IdOfName(name);
    if (id == 0)
        Raise(kNoSuchMember, QStringLiteral("Object doesn't support this property or method: %1").arg(name));
    return id;
}
} // namespace

void GlintplotControl::SetProperty(const QString &name, const QVariant &value)
{
    SetPropertyById(IdOrRaise(name), value);
}
QVariant GlintplotControl::Property(const QString &name) const { return PropertyById(IdOrRaise(name)); }
void GlintplotControl::Call(const QString &name) { CallById(IdOrRaise(name)); }

GlintplotControl::DataSet &GlintplotControl::Current() { return sets_[thisSet_ - 1]; }

// Stores one coordinate of the current point in the current set. The written array holds two flags
// per point, x at i * 2 and y at i * 2 + 1: for ThisPoint 3, i is 2 and the flags are 4 and 5.
// GraphDraw takes a point only when both are set.
void GlintplotControl::WritePoint(bool xValue, float value)
{
    DataSet &set = Current();
    // The arrays do not shrink here, so points beyond a lowered NumPoints are kept and return when
    // it is raised again.
    const int count = std::max<int>(numPoints_, int(set.x.size()));
    // The three arrays must grow together: GraphDraw checks only the size of x before it reads all
    // of them.
    if (set.x.size() < count) {
        set.x.resize(count);
        set.y.resize(count);
        set.written.resize(count * 2);
    }
    const int i = thisPoint_ - 1;
    (xValue ? set.x : set.y)[i] = value;
    set.written[i * 2 + (xValue ? 0 : 1)] = true;
    set.filled = true;
}

void GlintplotControl::SetPropertyById(std::int32_t dispid, const QVariant &value)
{
    switch (dispid) {
    case Id::NumPoints: {
        const int count = Whole(value);
        InRange(count, 1, kMaxPoints);
        numPoints_ = count;
        // Pulls the point cursor back into the new range, since WritePoint uses it as an index:
        // with ThisPoint at 10, setting NumPoints to 4 moves it to 4.
        thisPoint_ = std::min(thisPoint_, numPoints_);
        return;
    }
    case Id::ThisSet: {
        const int set = Whole(value);
        InRange(set, 1, kMaxSets);
        thisSet_ = set;
        return;
    }
    case Id::ThisPoint: {
        const int point = Whole(value);
        InRange(point, 1, numPoints_);
        thisPoint_ = point;
        return;
    }
    case Id::XPosData: WritePoint(true, static_cast<float>(Number(value))); return;
    case Id::GraphData: WritePoint(false, static_cast<float>(Number(value))); return;
    case Id::ColorData: {
        const double number = Number(value);
        // Accepts the signed and the unsigned form of a 32-bit number: 4294967295 and -1 are both
        // stored as -1. The way through int64 is needed because converting a negative double
        // straight to unsigned is undefined.
        if (number < std::numeric_limits<std::int32_t>::min() || number > std::numeric_limits<std::uint32_t>::max())
            Raise(6, QStringLiteral("Overflow"));
        Current().color = static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::int64_t>(number)));
        return;
    }
    case Id::SymbolData: Current().symbol = Whole(value); return;
    case Id::LeftTitle: leftTitle_ = value.toString(); return;
    case Id::BottomTitle: bottomTitle_ = value.toString(); return;
    case Id::LeftUnits: leftUnits_ = value.toString(); return;
    case Id::DataReset:
    case Id::GraphClear:
    case Id::GraphDraw: Raise(kNoSuchMember, QStringLiteral("A method takes no value"));
    default: Raise(kNoSuchMember, QStringLiteral("Object doesn't support this property or method"));
    }
}

QVariant GlintplotControl::PropertyById(std::int32_t dispid) const
{
    const DataSet &set = sets_[thisSet_ - 1];
    const int i = thisPoint_ - 1;
    switch (dispid) {
    case Id::NumPoints: return numPoints_;
    case Id::ThisSet: return thisSet_;
    case Id::ThisPoint: return thisPoint_;
    case Id::XPosData: return i < set.x.size() ? set.x[i] : 0.0f;
    case Id::GraphData: return i < set.y.size() ? set.y[i] : 0.0f;
    case Id::ColorData: return set.color;
    case Id::SymbolData: return set.symbol;
    case Id::LeftTitle: return leftTitle_;
    case Id::BottomTitle: return bottomTitle_;
    case Id::LeftUnits: return leftUnits_;
    default: Raise(kNoSuchMember, QStringLiteral("Object doesn't support this property or method"));
    }
}

void GlintplotControl::CallById(std::int32_t dispid)
{
    switch (dispid) {
    case Id::DataReset: DataReset(); return;
    case Id::GraphClear: GraphClear(); return;
    case Id::GraphDraw: GraphDraw(); return;
    default: Raise(kNoSuchMember, QStringLiteral("Object doesn't support this property or method"));
    }
}

// Colours, symbols, titles, the point count and both cursors survive; only the points and their
// flags go.
void GlintplotControl::DataReset()
{
    for (DataSet &set : sets_) {
        set.x.clear();
        set.y.clear();
        set.written.clear();
        set.filled = false;
    }
}

void GlintplotControl::GraphClear()
{
    picture_ = Picture();
    update();
}

void GlintplotControl::GraphDraw()
{
    Picture picture;
    picture.drawn = true;
    picture.leftTitle = leftTitle_;
    picture.leftUnits = leftUnits_;
    picture.bottomTitle = bottomTitle_;
    for (int s = 0; s < kMaxSets; ++s) {
        const DataSet &set = sets_[s];
        if (!set.filled)
            continue;
        DrawnSet drawn;
        drawn.set = s + 1;
        drawn.color = ColorOfNumber(set.color);
        drawn.symbol = set.symbol;
        // Points never written take the last point written before them.
        std::optional<QPointF> last;
        // With four points of which only 2 and 4 have both coordinates, point 1 is left out as
        // nothing precedes it and point 3 repeats point 2, so the set gets three points.
        for (int i = 0; i < numPoints_; ++i) {
            if (i < set.x.size() && set.written[i * 2] && set.written[i * 2 + 1])
                last = QPointF(set.x[i], set.y[i]);
            if (last)
                drawn.points.append(*last);
        }
        picture.sets.append(drawn);
    }
    picture_ = picture;
    update();
}

QColor GlintplotControl::SetColor(int set) const
{
    InRange(set, 1, kMaxSets);
    return ColorOfNumber(sets_[set - 1].color);
}

int GlintplotControl::SetSymbol(int set) const
{
    InRange(set, 1, kMaxSets);
    return sets_[set - 1].symbol;
}

// Buttons are coded 1 for left, 2 for right and 4 for middle. Modifiers add up from Shift 1, Ctrl
// 2 and Alt 4, so Ctrl with Alt gives 6. MouseEvent is emitted before DblClick, so a listener to
// both already has the position when the double click arrives.
void GlintplotControl::mouseDoubleClickEvent(QMouseEvent *event)
{
    int button = 0;
    if (event->button() == Qt::LeftButton)
        button = 1;
    else if (event->button() == Qt::RightButton)
        button = 2;
    else if (event->button() == Qt::MiddleButton)
        button = 4;
    int shift = 0;
    if (event->modifiers() & Qt::ShiftModifier)
        shift |= 1;
    if (event->modifiers() & Qt::ControlModifier)
        shift |= 2;
    if (event->modifiers() & Qt::AltModifier)
        shift |= 4;
    const QPointF at = event->position();
    emit MouseEvent(button, shift, float(at.x()), float(at.y()));
    emit DblClick();
    event->accept();
}

// Works in stages, each needing the one before: the data range gives the axes, the axes give the
// label widths, those give the plot area, and the area gives the mapping to pixels. With no
// picture, or too little room, only the white ground and the frame appear.
void GlintplotControl::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setPen(palette().color(QPalette::Mid));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    if (!picture_.drawn)
        return;
    p.setRenderHint(QPainter::Antialiasing);

    double xLow = 0, xHigh = 0, yLow = 0, yHigh = 0;
    for (const DrawnSet &set : picture_.sets)
        for (const QPointF &pt : set.points) {
            // One infinite value would make the step infinite and spoil the axis for all the other
            // points.
            if (!std::isfinite(pt.x()) || !std::isfinite(pt.y()))
                continue;
            xLow = std::min(xLow, pt.x());
            xHigh = std::max(xHigh, pt.x());
            yLow = std::min(yLow, pt.y());
            yHigh = std::max(yHigh, pt.y());
        }
    const Axis xs = AxisOver(xLow, xHigh);
    const Axis ys = AxisOver(yLow, yHigh);

    const QFontMetrics fm(font());
    const int pad = fm.averageCharWidth();
    int labelWidth = 0;
    // Rounding errors gather in v as steps are added; the half-step margin keeps the last tick at
    // ys.high without letting in another.
    for (double v = ys.low; v <= ys.high + ys.step / 2; v += ys.step)
        labelWidth = std::max(labelWidth, fm.horizontalAdvance(TickText(v, ys.step)));
    QString leftTitle = picture_.leftTitle;
    if (!picture_.leftUnits.trimmed().isEmpty())
        leftTitle += QStringLiteral(" (") + picture_.leftUnits.trimmed() + QLatin1Char(')');

    // The left margin holds padding, the upright title, padding, the widest label and half a
    // padding. With pad 6, font height 16 and label width 20 the plot starts at 6 + 16 + 6 + 20 +
    // 3 = 51.
    const QRect plot(pad + fm.height() + pad + labelWidth + pad / 2, fm.height() / 2 + pad, 0, 0);
    QRect area = plot;
    area.setRight(width() - 1 - pad - fm.horizontalAdvance(TickText(xs.high, xs.step)) / 2);
    area.setBottom(height() - 1 - pad - 2 * fm.height() - pad / 2);
    if (area.width() < 10 || area.height() < 10)
        return;

    // On an axis from -5 to 15 the value 5 lands half way across the area. The y mapping starts
    // from the bottom, because pixel rows are counted downwards.
    const auto px = [&](double x) { return area.left() + (x - xs.low) / xs.Span() * area.width(); };
    const auto py = [&](double y) { return area.bottom() - (y - ys.low) / ys.Span() * area.height(); };

    // Grid, ticks and labels.
    QPen grid(QColor(0xD8, 0xD8, 0xD8));
    grid.setStyle(Qt::DotLine);
    const QColor text = palette().color(QPalette::WindowText);
    for (double v = xs.low; v <= xs.high + xs.step / 2; v += xs.step) {
        const double x = px(v);
        p.setPen(grid);
        p.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
        p.setPen(text);
        const QString label = TickText(v, xs.step);
        p.drawText(QPointF(x - fm.horizontalAdvance(label) / 2.0, area.bottom() + pad / 2.0 + fm.ascent()), label);
    }
    for (double v = ys.low; v <= ys.high + ys.step / 2; v += ys.step) {
        const double y = py(v);
        p.setPen(grid);
        p.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
        p.setPen(text);
        const QString label = TickText(v, ys.step);
        p.drawText(QPointF(area.left() - pad / 2.0 - fm.horizontalAdvance(label), y + fm.ascent() / 2.0 - 1), label);
    }
    p.setPen(text);
    p.drawRect(area);

    // Titles: the bottom one centred under the labels, the left one upright along the axis.
    const QString bottom = fm.elidedText(picture_.bottomTitle, Qt::ElideRight, area.width());
    p.drawText(QPointF(area.center().x() - fm.horizontalAdvance(bottom) / 2.0,
                       area.bottom() + pad / 2.0 + fm.height() + fm.ascent()),
               bottom);
    const QString left = fm.elidedText(leftTitle, Qt::ElideRight, area.height());
    p.save();
    // Puts the origin half the title's length below the centre of the area; after the quarter turn
    // the text runs upwards from there and so ends up centred.
    p.translate(pad + fm.ascent(), area.center().y() + fm.horizontalAdvance(left) / 2.0);
    p.rotate(-90);
    p.drawText(QPointF(0, 0), left);
    p.restore();

    // The sets.
    p.setClipRect(area.adjusted(-4, -4, 4, 4));
    for (const DrawnSet &set : picture_.sets) {
        QVector<QPointF> line;
        // Points that are not finite are dropped, and the line joins their neighbours directly.
        for (const QPointF &pt : set.points)
            if (std::isfinite(pt.x()) && std::isfinite(pt.y()))
                line.append(QPointF(px(pt.x()), py(pt.y())));
        p.setPen(QPen(set.color, 1.5));
        if (line.size() > 1)
            p.drawPolyline(line.constData(), int(line.size()));
        for (const QPointF &at : line)
            DrawSymbol(p, at, set.symbol, set.color);
    }
}

} // namespace glintplot
