#pragma once
// A speed-torque chart control for window tests: it keeps what it is given (properties, per-set legend,
// colour and symbol, 7 sets of 100 points, raising 9 beyond them like the real control), counts its
// drawings and, at each GraphDraw, keeps what a drawing would show. GraphSave writes a small bitmap (or, when asked, a file no reader takes for one).
//
//     FakeChartInstaller charts;                       // every curve window made now gets a FakeChart
//     ... open a window ...
//     FakeChart *chart = charts.Last();
#include "charts/core/ChartInterface.h"
#include "charts/windows/ChartObject.h"
#include "curves/windows/CurveChart.h"

#include <QFile>
#include <QImage>
#include <QPointer>
#include <QWidget>

#include <array>
#include <map>
#include <vector>

namespace curvestest {

struct ChartPoint {
    float x = 0;
    float y = 0;
    bool operator==(const ChartPoint &) const = default;
};

class FakeChart final : public QWidget, public charts::IChartDispatch {
public:
    // What a GraphDraw would show: NumSets sets of NumPoints points each, with their legends.
    struct Drawing {
        int numSets = 0;
        int numPoints = 0;
        std::vector<std::vector<ChartPoint>> sets; // sets[0] is set 1
        std::vector<QString> legends;
        std::vector<std::int32_t> symbols;
        std::vector<std::int32_t> colors;
        std::map<QString, charts::AutoValue> properties;
    };

    explicit FakeChart(QWidget *parent) : QWidget(parent) { resize(609, 333); }

    QWidget *widget() override { return this; }
    std::int32_t idOfName(QStringView name) const override
    {
        const QString key = name.toString().toLower();
        auto it = ids_.find(key);
        if (it == ids_.end())
            it = ids_.emplace(key, std::int32_t(ids_.size() + 1)).first;
        return it->second;
    }
    bool invoke(std::int32_t dispid, charts::InvokeKind kind, const charts::AutoValue *args, int argCount,
                charts::AutoValue *result, charts::ErrorInfo *error) override
    {
        const QString name = NameOf(dispid);
        if (kind == charts::InvokeKind::Method)
            return Method(name, error);
        if (kind == charts::InvokeKind::Let && argCount > 0)
            return Let(name, args[0], error);
        if (result)
            *result = Get(name);
        return true;
    }
    int memberCount() const override { return 0; }
    charts::MemberInfo memberAt(int) const override { return {}; }
    void setEventSink(charts::IChartEvents *sink) override { sink_ = sink; }

    // A mouse button released over the chart (2 is the right one).
    void MouseUp(std::int16_t button)
    {
        std::int16_t shift = 0;
        float x = 0, y = 0;
        if (sink_)
            sink_->mouseUp(button, shift, x, y);
    }

    charts::AutoValue Prop(const QString &name) const
    {
        const auto it = props_.find(name.toLower());
        return it == props_.end() ? charts::AutoValue() : it->second;
    }
    QString Text(const QString &name) const { return Prop(name).s; }
    // Legend, colour or symbol of one data set as the chart holds it now.
    charts::AutoValue SetProp(const QString &name, int set) const
    {
        const auto it = perSet_.find(name.toLower());
        return it == perSet_.end() || set < 1 || set > 7 ? charts::AutoValue() : it->second[set - 1];
    }
    int Int(const QString &name) const { return Prop(name).i; }

    int draws = 0;
    int resets = 0;
    Drawing last;                                         // at the last GraphDraw
    std::map<QString, charts::AutoValue> savedProperties; // at the last GraphSave
    bool savesUnreadable = false;                         // GraphSave writes a file that no bitmap reader reads

private:
    QString NameOf(std::int32_t id) const
    {
        for (const auto &[name, value] : ids_)
            if (value == id)
                return name;
        return {};
    }
    static bool Fail(charts::ErrorInfo *error, int number, const QString &text)
    {
        error->number = number;
        error->description = text;
        return false;
    }
    int Set() const { return Prop(QStringLiteral("thisset")).i; }
    int Point() const { return Prop(QStringLiteral("thispoint")).i; }

    bool Let(const QString &name, const charts::AutoValue &value, charts::ErrorInfo *error)
    {
        if (name == "xposdata" || name == "graphdata") {
            const int set = Set(), point = Point();
            if (set < 1 || set > 7 || point < 1 || point > 100)
                return Fail(error, 9, QStringLiteral("Subscript out of range"));
            ChartPoint &p = points_[set - 1][point - 1];
            (name == "xposdata" ? p.x : p.y) = float(value.r);
            return true;
        }
        if (name == "legendtext" || name == "colordata" || name == "symboldata") {
            const int set = Set();
            if (set < 1 || set > 7)
                return Fail(error, 9, QStringLiteral("Subscript out of range"));
            perSet_[name][set - 1] = value;
            return true;
        }
        props_[name] = value;
        return true;
    }
    charts::AutoValue Get(const QString &name) const
    {
        if (name == "legendtext" || name == "colordata" || name == "symboldata") {
            const auto it = perSet_.find(name);
            const int set = Set();
            return it == perSet_.end() || set < 1 || set > 7 ? charts::AutoValue() : it->second[set - 1];
        }
        return Prop(name);
    }
    bool Method(const QString &name, charts::ErrorInfo *error)
    {
        if (name == "datareset") {
            ++resets;
            points_ = {};
        } else if (name == "graphdraw") {
            ++draws;
            Snapshot();
        } else if (name == "graphsave") {
            savedProperties = props_;
            QImage image(60, 40, QImage::Format_RGB32);
            image.fill(Qt::white);
            if (!image.save(Text(QStringLiteral("imagefile")), "BMP"))
                return Fail(error, 75, QStringLiteral("Path/File access error"));
            if (savesUnreadable) {
                QFile file(Text(QStringLiteral("imagefile")));
                if (!file.open(QIODevice::WriteOnly) || file.write("BM, but no bitmap") < 0)
                    return Fail(error, 75, QStringLiteral("Path/File access error"));
            }
        }
        return true;
    }
    void Snapshot()
    {
        last = Drawing();
        last.numSets = Prop(QStringLiteral("numsets")).i;
        last.numPoints = Prop(QStringLiteral("numpoints")).i;
        last.properties = props_;
        for (int s = 0; s < last.numSets && s < 7; ++s) {
            last.sets.emplace_back(points_[s].begin(), points_[s].begin() + std::min(last.numPoints, 100));
            last.legends.push_back(perSet_["legendtext"][s].s);
            last.symbols.push_back(perSet_["symboldata"][s].i);
            last.colors.push_back(perSet_["colordata"][s].i);
        }
    }

    mutable std::map<QString, std::int32_t> ids_;
    std::map<QString, charts::AutoValue> props_;
    std::map<QString, std::array<charts::AutoValue, 7>> perSet_;
    std::array<std::array<ChartPoint, 100>, 7> points_{};
    charts::IChartEvents *sink_ = nullptr;
};

// Puts FakeCharts in place of the real control for every curve window made while it lives.
class FakeChartInstaller {
public:
    FakeChartInstaller()
        : scope_([this](QWidget *parent) {
              auto *chart = new FakeChart(parent);
              charts_.push_back(chart);
              return charts::ChartObject(chart, QStringLiteral("Curvolux.PlotvaneCurve"));
          })
    {}
    FakeChart *Last() const { return charts_.empty() ? nullptr : charts_.back().data(); }

private:
    std::vector<QPointer<FakeChart>> charts_;
    curves::ScopedChartFactory scope_;
};

} // namespace curvestest
