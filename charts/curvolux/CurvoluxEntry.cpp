// The entry points of the Curvolux library: the speed-torque chart control PlotvaneCurve.
#include "charts/core/ControlFactory.h"
#include "charts/curvolux/PlotvaneCurveMembers.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT charts::IChartDispatch *qxCreateControl(const char *registeredClassName, QWidget *parent)
{
    return charts::CreateControl(charts::ChartKind::SpeedTorque, charts::PlotvaneCurveMembers(),
                                 "Curvolux.PlotvaneCurve", registeredClassName, parent);
}

extern "C" Q_DECL_EXPORT int qxInterfaceVersion() { return charts::kInterfaceVersion; }
