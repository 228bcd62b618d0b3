#pragma once
// Rules of the whole program that meet every window through one event filter on the application: the number
// box guard, the one-line boxes, plain-text labels, the Return key, window placement.
#include <QApplication>
#include <QPointer>

namespace ui {

// The filter of type Filter installed on the application; null while none is.
template <typename Filter>
QPointer<Filter> &ApplicationFilter()
{
    static QPointer<Filter> installed;
    return installed;
}

// Installs one filter of type Filter on the application, owned by it; a second call while it is installed does
// nothing, and so does a call without an application.
template <typename Filter>
void ApplicationFilterInstall()
{
    QPointer<Filter> &installed = ApplicationFilter<Filter>();
    if (installed || !qApp)
        return;
    installed = new Filter;
    installed->setParent(qApp);
    qApp->installEventFilter(installed);
}

} // namespace ui
