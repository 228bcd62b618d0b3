/*
 * Opens a registered window by name, hands it its properties, runs its load step and, for modal
 * use, shows it and destroys it afterwards.
 */
#include "catalog_admin/windows/systems/OpenByName.h"

#include "platform/ui/Dialogs.h"
#include "platform/windows/ui/WindowRegistry.h"

#include <QMetaObject>
#include <QWidget>

#include <optional>

namespace catalog_admin {

void InvokeLoad(QWidget *window)
{
    if (window->metaObject()->indexOfMethod("Load()") >= 0)
        QMetaObject::invokeMethod(window, "Load", Qt::DirectConnection);
}

std::unique_ptr<QWidget> OpenLoaded(const QString &name, const QVariantMap &properties, QWidget *parent)
{
    std::unique_ptr<QWidget> window(ui::OpenWindow(name, parent));
    if (!window)
        return nullptr;
    // The properties go in before Load() runs, because Load() reads them. setProperty turns a name
    // the class does not declare into a dynamic property without an error.
    for (auto it = properties.constBegin(); it != properties.constEnd(); ++it)
        window->setProperty(it.key().toLatin1().constData(), it.value());
    InvokeLoad(window.get());
    return window;
}

void ShowModalByName(const QString &name, const QVariantMap &properties, bool busy)
{
    std::optional<ui::BusyPointer> hourglass;
    if (busy)
        hourglass.emplace();
    const std::unique_ptr<QWidget> window = OpenLoaded(name, properties);
    // The hourglass ends before the modal loop starts; otherwise it would stay until the window
    // closed.
    hourglass.reset();
    if (window)
        ui::ShowModal(window.get());
}

} // namespace catalog_admin
