// The entry points of the Curvolux library: the speed-torque chart control PlotvaneCurve.
#include "charts/core/ControlFactory.h"
#include "charts/curvolux/PlotvaneCurveMembers.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT Charts::IChartDispatch *qxCreateControl(const char *registeredClassName, QWidget *parent)
{
    return Charts::CreateControl(Charts::ChartKind::SpeedTorque, Charts::PlotvaneCurveMembers(),
                                 "Curvolux.PlotvaneCurve", registeredClassName, parent);
}

extern "C" Q_DECL_EXPORT int qxInterfaceVersion() { return Charts::kInterfaceVersion; }
