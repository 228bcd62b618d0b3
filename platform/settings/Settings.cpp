#include "platform/settings/Settings.h"

#include "foundation/errors/AppError.h"
#include "foundation/files/WholeFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMap>
#include <QSettings>
#include <QTemporaryFile>
#include <functional>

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

QByteArray FileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A file of its own beside the store, under a name no store of this process has read before, holding
// `bytes`; removed when the object goes.
std::unique_ptr<QTemporaryFile> ScratchCopy(const QString &store, const QByteArray &bytes)
{
    auto copy = std::make_unique<QTemporaryFile>(store + QStringLiteral(".XXXXXX"));
    if (!copy->open() || copy->write(bytes) != bytes.size() || !copy->flush())
        return nullptr;
    copy->close();
    return copy;
}

QMap<QString, QString> Entries(const QSettings &store)
{
    QMap<QString, QString> entries;
    for (const QString &key : store.allKeys())
        entries.insert(key, store.value(key).toString());
    return entries;
}

[[noreturn]] void Fail(const QString &path, const QString &reason, const QString &procedure)
{
    throw AppError(ErrorNumbers::PathFileAccess,
                   QStringLiteral("The settings file '%1' could not be saved: %2. The earlier settings are kept.")
                       .arg(QDir::toNativeSeparators(path), reason),
                   procedure);
}

// Applies one change to the store. QSettings commits its file even after a write that failed (a full
// disk leaves it empty and reports no error), so the change is made on a copy, the copy is read back
// by a store of its own and compared with what it must hold, and only then does it replace the store
// through the checked whole-file write. Any failure leaves the earlier file as it was.
void Change(const std::function<void(QSettings &)> &change, const QString &procedure)
{
    const QString path = OpenStore()->fileName();
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        Fail(path, QStringLiteral("its folder cannot be made"), procedure);
    // The lock QSettings itself takes while it writes: another program's change between this read and
    // this write is not overwritten.
    QLockFile lock(path + QStringLiteral(".lock"));
    if (!lock.tryLock(5000))
        Fail(path,
             lock.error() == QLockFile::LockFailedError ? QStringLiteral("another program is writing it")
                                                        : QStringLiteral("the disk is full or the folder cannot be written"),
             procedure);
    const QFileInfo before(path);
    const QByteArray earlier = FileBytes(path);
    const auto work = ScratchCopy(path, earlier);
    if (!work)
        Fail(path, QStringLiteral("the disk is full or the folder cannot be written"), procedure);
    QMap<QString, QString> expected;
    {
        QSettings store(work->fileName(), QSettings::IniFormat);
        change(store);
        store.sync();
        if (store.status() != QSettings::NoError)
            Fail(path, QStringLiteral("the file could not be written"), procedure);
        expected = Entries(store);
    }
    const QByteArray content = FileBytes(work->fileName());
    const auto check = ScratchCopy(path, content);
    if (!check)
        Fail(path, QStringLiteral("the disk is full or the folder cannot be written"), procedure);
    if (Entries(QSettings(check->fileName(), QSettings::IniFormat)) != expected)
        Fail(path, QStringLiteral("the disk is full or the file could not be written whole"), procedure);
    files::WriteWholeFile(path, content, procedure);
    // A store of this process may still hold the earlier file's entries under its size and time; a new
    // file of the same size written within the same millisecond gets a later time, so it is read again.
    if (before.exists() && before.size() == content.size()) {
        QFile written(path);
        const QDateTime earlierTime = before.lastModified();
        if (QFileInfo(path).lastModified() <= earlierTime && written.open(QIODevice::ReadWrite))
            written.setFileTime(earlierTime.addMSecs(1), QFileDevice::FileModificationTime);
    }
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
    Change([&](QSettings &store) { store.setValue(KeyPath(section, key), value); }, QStringLiteral("SaveSetting"));
}

void DeleteSetting(const QString &section, const QString &key)
{
    Change([&](QSettings &store) { store.remove(KeyPath(section, key)); }, QStringLiteral("DeleteSetting"));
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
