#pragma once
// Creation of chart controls from their registered class names. The chart libraries are loaded
// from the program folder the first time a window asks for one of their controls, and stay loaded.
#include "charts/windows/ChartObject.h"

#include <QString>

class QWidget;

namespace charts {

constexpr const char *kPlotvaneCurveClass = "Curvolux.PlotvaneCurve";
constexpr const char *kTracelumenv3Class = "Tracelumen.Tracelumenv3";

// Creates the control of a registered class as a child of parent. A class without a library, a
// library that is missing or does not load, or one built for another interface raises the
// program's error 429 ("Can't create object"), never a crash.
ChartObject CreateChartObject(const QString &registeredClassName, QWidget *parent);

// The folder the chart libraries are loaded from: the program folder.
QString ChartLibraryFolder();

} // namespace charts
