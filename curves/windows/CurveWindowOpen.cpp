#include "curves/windows/CurveWindowOpen.h"

#include "platform/windows/ui/WindowRegistry.h"
#include "curves/state/CurveWindowObject.h"

#include <QMetaObject>
#include <QWidget>

namespace curves {

std::unique_ptr<QWidget> CurveWindowOpen(const QString &name, const CurveOpening &opening, QWidget *parent)
{
    CurveWindowObject &object = WindowObject(name);
    object.ReportMode = opening.reportMode;
    object.CustomMode = opening.customMode;
    object.logShowPeakPoints = opening.showPeakPoints;
    object.logShowPeaksFromMech = opening.peaksFromMechanism;
    object.MaxSpeedPointShow = opening.maxSpeedPoint;
    object.ShowingSearchResult = opening.showingSearchResult;
    std::unique_ptr<QWidget> window(ui::OpenWindow(name, parent));
    if (window && window->metaObject()->indexOfMethod("Load()") >= 0)
        QMetaObject::invokeMethod(window.get(), "Load", Qt::DirectConnection);
    return window;
}

} // namespace curves
