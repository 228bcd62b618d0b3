#pragma once
// Opening a window of another area by name, as the catalog windows do: made through the window
// registry (the user is told when it is not available), given its properties, loaded by its invokable
// Load() when it has one.
#include <QString>
#include <QVariantMap>

#include <memory>

class QWidget;

namespace catalog_admin {

// The loaded window, or nullptr when it is not available.
std::unique_ptr<QWidget> OpenLoaded(const QString &name, const QVariantMap &properties = {}, QWidget *parent = nullptr);

// Loads Load() of a window that has one.
void InvokeLoad(QWidget *window);

// Opens the window, shows it modal and deletes it when it has closed. With `busy` the pointer shows the
// hourglass while the window loads.
void ShowModalByName(const QString &name, const QVariantMap &properties = {}, bool busy = false);

} // namespace catalog_admin
