/*
 * Creates a window by its registered name, hands it its properties and then runs its Load, in that
 * order so that Load can read them. The modal variant also shows the window and destroys it when
 * the call ends.
 */
#include "catalog_admin/systems/windows/OpenByName.h"

#include "platform/ui/Dialogs.h"
#include "platform/ui/WindowRegistry.h"

#include <QApplication>
#include <QMetaObject>
#include <QWidget>

namespace catalog_admin {

void InvokeLoad(QWidget *window)
{
    // Load is optional: a window that does not expose it to Qt's meta-object system is left as
    // built.
    if (window->metaObject()->indexOfMethod("Load()") >= 0)
        QMetaObject::invokeMethod(window, "Load", Qt::DirectConnection);
}

std::unique_ptr<QWidget> OpenLoaded(const QString &name, const QVariantMap &properties, QWidget *parent)
{
    std::unique_ptr<QWidget> window(ui::OpenWindow(name, parent));
    if (!window)
        return nullptr;
    for (auto it = properties.constBegin(); it != properties.constEnd(); ++it)
        window->setProperty(it.key().toLatin1().constData(), it.value());
    InvokeLoad(window.get());
    return window;
}

void ShowModalByName(const QString &name, const QVariantMap &properties, bool busy)
{
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    std::unique_ptr<QWidget> window;
    // Override cursors stack in Qt, so the one set above needs exactly one restore, on failure as
    // well.
    try {
        window = OpenLoaded(name, properties);
    } catch (...) {
        if (busy)
            QApplication::restoreOverrideCursor();
        throw;
    }
    if (busy)
        QApplication::restoreOverrideCursor();
    if (window)
        ui::ShowModal(window.get());
}

} // namespace catalog_admin
