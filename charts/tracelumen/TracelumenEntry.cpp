// The entry points of the Tracelumen library: the duviri-profile chart control Tracelumenv3.
#include "charts/core/ControlFactory.h"
#include "charts/tracelumen/Tracelumenv3Members.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT Charts::IChartDispatch *qxCreateControl(const char *registeredClassName, QWidget *parent)
{
    return Charts::CreateControl(Charts::ChartKind::Profile, Charts::Tracelumenv3Members(),
                                 "Tracelumen.Tracelumenv3", registeredClassName, parent);
}

extern "C" Q_DECL_EXPORT int qxInterfaceVersion() { return Charts::kInterfaceVersion; }
