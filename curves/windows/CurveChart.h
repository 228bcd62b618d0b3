#pragma once
// The speed-torque chart control of the curve windows, created through one replaceable factory so that
// tests can put a recording chart in its place.
#include "charts/host/ChartObject.h"

#include <functional>

class QWidget;

namespace curves {

using ChartFactory = std::function<Charts::ChartObject(QWidget *parent)>;

// A PlotvaneCurve control (library Curvolux) as a child of parent, or what the installed factory makes.
Charts::ChartObject CreateCurveChart(QWidget *parent);

class ScopedChartFactory {
public:
    explicit ScopedChartFactory(ChartFactory factory);
    ~ScopedChartFactory();
    ScopedChartFactory(const ScopedChartFactory &) = delete;
    ScopedChartFactory &operator=(const ScopedChartFactory &) = delete;

private:
    ChartFactory previous_;
};

// Writes the chart's present picture as a Windows bitmap to path: the chart's own GraphSave draws it into a
// scratch file, and the file for the user is written whole (files::WriteWholeFile), so a failed write leaves
// an earlier file of that name as it was. Raises AppError.
void ChartPictureSave(Charts::ChartObject &chart, const QString &path);

} // namespace curves
