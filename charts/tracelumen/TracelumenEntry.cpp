// The entry points of the Tracelumen library: the duviri-profile chart control Tracelumenv3.
#include "charts/core/ControlFactory.h"
#include "charts/tracelumen/Tracelumenv3Members.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT charts::IChartDispatch *qxCreateControl(const char *registeredClassName, QWidget *parent)
{
    return charts::CreateControl(charts::ChartKind::Profile, charts::Tracelumenv3Members(), "Tracelumen.Tracelumenv3",
                                 registeredClassName, parent);
}

extern "C" Q_DECL_EXPORT int qxInterfaceVersion() { return charts::kInterfaceVersion; }
