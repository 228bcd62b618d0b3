/*
 * Builds a chart control only when the requested class name matches the library's own, ignoring
 * case; otherwise the caller gets nullptr.
 */
#include "charts/core/ControlFactory.h"

#include "charts/core/ChartControl.h"

namespace charts {

IChartDispatch *CreateControl(ChartKind kind, MemberTable members, const char *ownClassName,
                              const char *requestedClassName, QWidget *parent) noexcept
{
    if (!requestedClassName)
        return nullptr;
    const QString own = QString::fromLatin1(ownClassName);
    if (own.compare(QString::fromUtf8(requestedClassName), Qt::CaseInsensitive) != 0)
        return nullptr;
    // The function is noexcept, so an exception leaving the constructor would end the program; it
    // becomes nullptr instead.
    try {
        return new ChartControl(kind, members, own, parent);
    } catch (...) {
        return nullptr;
    }
}

} // namespace charts
