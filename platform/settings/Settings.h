#pragma once
// The per-user settings store: texts kept by section and key under the application title, in an INI
// file of QSettings. Tests point the store at a temporary folder with ScopedSettingsFolder.
#include <QString>

namespace settings {

// The title that keys the settings store and names the application in error reports.
QString ApplicationTitle(); // "QUARVELTONIX"

// The value of section/key, or defaultValue when it is not set.
QString GetSetting(const QString &section, const QString &key, const QString &defaultValue = QString());
// Stores the value; throws AppError (75) when the store cannot be written.
void SaveSetting(const QString &section, const QString &key, const QString &value);
// Removes one key, or the whole section when key is empty; throws AppError (75) as SaveSetting.
void DeleteSetting(const QString &section, const QString &key = QString());

// The INI file in use.
QString StoreFile();

// Points the store at folder (an empty folder restores the user's own) and returns the previous one.
QString SetStoreFolder(const QString &folder);

class ScopedSettingsFolder {
public:
    explicit ScopedSettingsFolder(const QString &folder) : previous_(SetStoreFolder(folder)) {}
    ~ScopedSettingsFolder() { SetStoreFolder(previous_); }
    ScopedSettingsFolder(const ScopedSettingsFolder &) = delete;
    ScopedSettingsFolder &operator=(const ScopedSettingsFolder &) = delete;

private:
    QString previous_;
};

} // namespace settings
