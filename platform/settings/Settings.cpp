#include "platform/settings/Settings.h"

#include "common/errors/AppError.h"

#include <QSettings>

namespace settings {

namespace {

QString g_folder; // empty: the user's own settings folder

std::unique_ptr<QSettings> OpenStore()
{
    const QString title = ApplicationTitle();
    if (g_folder.isEmpty())
        return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, title, title);
    return std::make_unique<QSettings>(g_folder + QLatin1Char('/') + title + QLatin1Char('/') + title +
                                           QStringLiteral(".ini"),
                                       QSettings::IniFormat);
}

// QSettings treats '/' and '\' in a key as group separators; a section or key of the program is one
// name, so those characters are kept inside it.
QString KeyPath(const QString &section, const QString &key)
{
    auto escape = [](QString name) {
        name.replace(QLatin1Char('\\'), QLatin1Char('_'));
        name.replace(QLatin1Char('/'), QLatin1Char('_'));
        return name;
    };
    return key.isEmpty() ? escape(section) : escape(section) + QLatin1Char('/') + escape(key);
}

void Commit(QSettings &store)
{
    store.sync();
    if (store.status() != QSettings::NoError)
        throw AppError(ErrorNumbers::PathFileAccess,
                       QStringLiteral("The settings file %1 could not be written.").arg(store.fileName()),
                       QStringLiteral("SaveSetting"));
}

} // namespace

QString ApplicationTitle()
{
    return QStringLiteral("QUARVELTONIX");
}

QString GetSetting(const QString &section, const QString &key, const QString &defaultValue)
{
    auto store = OpenStore();
    const QVariant value = store->value(KeyPath(section, key));
    return value.isValid() ? value.toString() : defaultValue;
}

void SaveSetting(const QString &section, const QString &key, const QString &value)
{
    auto store = OpenStore();
    store->setValue(KeyPath(section, key), value);
    Commit(*store);
}

void DeleteSetting(const QString &section, const QString &key)
{
    auto store = OpenStore();
    store->remove(KeyPath(section, key));
    Commit(*store);
}

QString StoreFile()
{
    return OpenStore()->fileName();
}

QString SetStoreFolder(const QString &folder)
{
    QString previous = g_folder;
    g_folder = folder;
    return previous;
}

} // namespace settings
