/*
 * Creates a window by its registered name, hands it the opening's values as Qt properties and then
 * runs its Load, so that loading already finds them set.
 */
#include "curves/windows/CurveWindowOpen.h"

#include "platform/windows/ui/WindowRegistry.h"

#include <QMetaObject>
#include <QWidget>

namespace curves {

std::unique_ptr<QWidget> CurveWindowOpen(const QString &name, const CurveOpening &opening, QWidget *parent)
{
    std::unique_ptr<QWidget> window(ui::OpenWindow(name, parent));
    if (!window)
        return nullptr;
    // Properties are matched by name at run time; a misspelt one raises no compile error.
    window->setProperty("ReportMode", opening.reportMode);
    window->setProperty("CustomMode", opening.customMode);
    window->setProperty("logShowPeakPoints", opening.showPeakPoints);
    window->setProperty("logShowPeaksFromMech", opening.peaksFromMechanism);
    window->setProperty("MaxSpeedPointShow", opening.maxSpeedPoint);
    window->setProperty("ShowingSearchResult", opening.showingSearchResult);
    window->setProperty("SystemID", opening.systemId);
    // Load has to be a slot or invokable to be found. The direct call finishes before the window
    // is returned.
    if (window->metaObject()->indexOfMethod("Load()") >= 0)
        QMetaObject::invokeMethod(window.get(), "Load", Qt::DirectConnection);
    return window;
}

} // namespace curves
