#pragma once
// The small line chart of the curve-entry windows: up to kMaxSets data sets sharing one point count,
// each drawn as a coloured line through its points with an optional point symbol, over two axes that
// scale themselves to the data, with a title on each axis.
//
// The chart is driven the way its windows and the curve plotters drive it, member by member:
//
//     chart.DataReset();                      // every set emptied; colours and symbols stay
//     chart.SetProperty("LeftTitle", "Speed");
//     chart.SetProperty("NumPoints", 3);      // one count for every set
//     chart.SetProperty("ThisSet", 2);        // the set the next members address
//     chart.SetProperty("ThisPoint", 1);      // the point XPosData and GraphData address
//     chart.SetProperty("XPosData", 0.5f);
//     chart.SetProperty("GraphData", 3000.0f);
//     ...
//     chart.GraphDraw();                      // axes, titles and the sets filled since DataReset
//
// Every member is also reachable by its name or its dispatch identifier (Members()), which is how the
// plotters address it. Colours are given as the Windows colour number 0x00BBGGRR: 0xFF0000 is blue,
// 0x0000FF red, 0x00FF00 green.
//
// What is on the screen changes only at GraphDraw (the picture of that moment) and GraphClear (an
// empty chart); the members set in between are kept for the next GraphDraw.
//
// A failing member raises AppError: 9 "Subscript out of range" for a set or point number outside its
// range, 13 "Type mismatch" for a value of the wrong kind, 438 for a name the chart does not have.
#include <QColor>
#include <QPointF>
#include <QString>
#include <QVariant>
#include <QVector>
#include <QWidget>

#include <cstdint>

namespace glintplot {

constexpr int kMaxSets = 8;
constexpr int kMaxPoints = 4000;

// Point symbols (SymbolData): a plus sign at every point, a cross, a filled square, a diamond, or none.
namespace Symbol {
constexpr int Plus = 0;
constexpr int Cross = 1;
constexpr int FilledSquare = 2;
constexpr int Diamond = 3;
constexpr int None = 4;
} // namespace Symbol

enum class MemberKind { Property, Method };

struct Member {
    const char *name;
    std::int32_t dispid;
    MemberKind kind;
    QMetaType::Type type; // property type: Short (16-bit), Int, Float or QString; methods Void
};

// One set as GraphDraw drew it.
struct DrawnSet {
    int set = 0;
    QColor color;
    int symbol = Symbol::None;
    QVector<QPointF> points; // NumPoints points, a short set padded with its last point
};

// What the chart shows.
struct Picture {
    bool drawn = false; // false: an empty chart (GraphClear, or nothing drawn yet)
    QString leftTitle;
    QString leftUnits;
    QString bottomTitle;
    QVector<DrawnSet> sets; // the sets filled since DataReset, by set number
};

class GlintplotControl : public QWidget {
    Q_OBJECT
public:
    explicit GlintplotControl(QWidget *parent = nullptr);

    // --- methods ------------------------------------------------------------------------------------
    void DataReset();
    void GraphClear();
    void GraphDraw();

    // --- members by name or by dispatch identifier ----------------------------------------------------
    static const QVector<Member> &Members();
    // The identifier of a member name (any letter case); 0 when the chart has no such member.
    static std::int32_t IdOfName(const QString &name);
    void SetProperty(const QString &name, const QVariant &value);
    QVariant Property(const QString &name) const;
    void Call(const QString &name);
    void SetPropertyById(std::int32_t dispid, const QVariant &value);
    QVariant PropertyById(std::int32_t dispid) const;
    void CallById(std::int32_t dispid);

    // --- what is drawn ----------------------------------------------------------------------------------
    const Picture &Drawn() const { return picture_; }
    // The colour and symbol a set keeps across DataReset.
    QColor SetColor(int set) const;
    int SetSymbol(int set) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // A double-click on the chart raises MouseEvent (button 1 left, 2 right, 4 middle; shift state 1
    // Shift, 2 Ctrl, 4 Alt; the position in pixels) and then DblClick.
    void MouseEvent(int button, int shift, float x, float y);
    void DblClick();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    struct DataSet {
        QVector<float> x;
        QVector<float> y;
        QVector<bool> written;
        bool filled = false;
        std::int32_t color = 0;
        int symbol = Symbol::None;
    };
    DataSet &Current();
    void WritePoint(bool xValue, float value);

    DataSet sets_[kMaxSets];
    int numPoints_ = 2;
    int thisSet_ = 1;
    int thisPoint_ = 1;
    QString leftTitle_, leftUnits_, bottomTitle_;
    Picture picture_;
};

// The colour of a Windows colour number 0x00BBGGRR.
QColor ColorOfNumber(std::int32_t number);

} // namespace glintplot
