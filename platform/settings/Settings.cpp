#include "platform/settings/Settings.h"

#include "foundation/errors/AppError.h"
#include "foundation/files/SetAside.h"
#include "foundation/files/WholeFile.h"
#include "foundation/state/MessageTexts.h"
#include "platform/ui/Dialogs.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMap>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryFile>

#include <set>

namespace settings {

namespace {

QString g_folder; // empty: the user's own settings folder
// How long a change waits for another program's write to end before it tells the user the file is held.
int g_lockWaitMs = kLockWaitMs;

// The store's file, whether or not it can be used.
QString StorePath()
{
    const QString title = ApplicationTitle();
    if (g_folder.isEmpty())
        return QSettings(QSettings::IniFormat, QSettings::UserScope, title, title).fileName();
    return g_folder + QLatin1Char('/') + title + QLatin1Char('/') + title + QStringLiteral(".ini");
}

// Where a folder stands in place of the store's file, or the store's folder cannot be written, nothing can
// be kept until the user mends it: the changes of this run go to a file of their own in the temporary
// folder, which starts as a copy of the store's file, so that the program goes on with what the user set,
// and the user is told once. It stands for the store until the program ends or the store is pointed
// elsewhere.
struct SessionStore {
    QString standsFor; // the store's file
    std::unique_ptr<QTemporaryFile> file;
};

SessionStore &Session()
{
    static SessionStore session;
    return session;
}

bool SessionStandsFor(const QString &path) { return Session().file && Session().standsFor == path; }

// Where the store's file refuses a change although its folder can be written (a full disk, another
// program's lock), the change is kept here for the run: it is read over the file's entries, and the next
// change that can be written writes it with its own. The user is told once for each cause.
struct PendingChanges {
    QString standsFor; // the store's file
    std::vector<Edit> edits;
    std::set<state::Message> told;
};

PendingChanges &Pending()
{
    static PendingChanges pending;
    return pending;
}

const std::vector<Edit> &PendingEdits(const QString &path)
{
    static const std::vector<Edit> none;
    return Pending().standsFor == path ? Pending().edits : none;
}

// Whether the edit sets or removes `key`: a removed section takes its keys with it.
bool Decides(const Edit &edit, const QString &key)
{
    if (!edit.remove)
        return edit.key == key;
    return edit.key.isEmpty() || edit.key == key || key.startsWith(edit.key + QLatin1Char('/'));
}

std::unique_ptr<QSettings> OpenStore()
{
    const QString title = ApplicationTitle();
    if (Session().file && SessionStandsFor(StorePath()))
        return std::make_unique<QSettings>(Session().file->fileName(), QSettings::IniFormat);
    if (g_folder.isEmpty())
        return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, title, title);
    return std::make_unique<QSettings>(StorePath(), QSettings::IniFormat);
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

void Apply(QSettings &store, const Edit &edit)
{
    if (edit.remove)
        store.remove(edit.key);
    else
        store.setValue(edit.key, edit.value);
}

void Apply(QSettings &store, const std::vector<Edit> &steps)
{
    for (const Edit &edit : steps)
        Apply(store, edit);
}

QMap<QString, QVariant> Entries(const QSettings &store)
{
    QMap<QString, QVariant> entries;
    for (const QString &key : store.allKeys())
        entries.insert(key, store.value(key));
    return entries;
}

QString FailText(const QString &path, const QString &reason)
{
    return QStringLiteral("The settings file '%1' could not be saved: %2. The earlier settings are kept.")
        .arg(QDir::toNativeSeparators(path), reason);
}

[[noreturn]] void Fail(const QString &path, const QString &reason, const QString &procedure)
{
    throw errors::AppError(ErrorNumbers::PathFileAccess, FailText(path, reason), procedure);
}

// Another program's lock on the store's file, told apart from a full disk.
class LockHeldError : public errors::AppError {
public:
    using AppError::AppError;
};

const QString kDiskFull = QStringLiteral("the disk is full or the folder cannot be written");

// A scratch copy holding only `entries` (those a damaged file still gave).
std::unique_ptr<QTemporaryFile> FreshCopy(const QString &store, const QMap<QString, QVariant> &entries)
{
    auto fresh = ScratchCopy(store, QByteArray());
    if (!fresh)
        return nullptr;
    QSettings rebuilt(fresh->fileName(), QSettings::IniFormat);
    for (auto it = entries.cbegin(); it != entries.cend(); ++it)
        rebuilt.setValue(it.key(), it.value());
    rebuilt.sync();
    return rebuilt.status() == QSettings::NoError ? std::move(fresh) : nullptr;
}

void DamagedFileTell(const QString &path, const QString &aside)
{
    ui::MsgBox(DamagedFileText(path, aside), ui::Buttons::OK, state::MessageText(state::Message::SettingsDamagedTitle),
               ui::Icon::Exclamation);
}

// Whether the steps leave the store's entries as they are, tried on a copy in the temporary folder: then
// nothing is written and no lock is taken, so a settings folder that cannot be written (read-only, or
// where the lock file cannot be made) is no fault while nothing changes. A file that does not read
// cleanly counts as changing: the change then sets it aside.
bool ChangesNothing(const QString &path, const std::vector<Edit> &steps)
{
    if (!QFileInfo(path).isFile())
        return false;
    QTemporaryFile copy(QDir::temp().filePath(QFileInfo(path).fileName() + QStringLiteral(".XXXXXX")));
    const QByteArray bytes = FileBytes(path);
    if (!copy.open() || copy.write(bytes) != bytes.size() || !copy.flush())
        return false;
    copy.close();
    QSettings store(copy.fileName(), QSettings::IniFormat);
    const QMap<QString, QVariant> original = Entries(store);
    if (store.status() != QSettings::NoError)
        return false;
    Apply(store, steps);
    return Entries(store) == original;
}

// Applies the steps to the session's own store (made on first need from the store's file, when there is
// one; the user is told `why` then). Throws AppError (75) when even that cannot be written.
void SessionChange(const QString &path, const std::vector<Edit> &steps, const QString &procedure, state::Message why)
{
    SessionStore &session = Session();
    const bool first = !SessionStandsFor(path);
    if (first) {
        auto file = std::make_unique<QTemporaryFile>(
            QDir::temp().filePath(QFileInfo(path).fileName() + QStringLiteral(".session.XXXXXX")));
        const QByteArray earlier = QFileInfo(path).isFile() ? FileBytes(path) : QByteArray();
        if (!file->open() || file->write(earlier) != earlier.size() || !file->flush())
            Fail(path, kDiskFull, procedure);
        file->close();
        session = {path, std::move(file)};
    }
    {
        QSettings store(session.file->fileName(), QSettings::IniFormat);
        Apply(store, steps);
        store.sync();
        if (store.status() != QSettings::NoError)
            Fail(path, kDiskFull, procedure);
    }
    if (first)
        ui::MsgBox(state::MessageText(why).arg(QDir::toNativeSeparators(path)), ui::Buttons::OK,
                   state::MessageText(state::Message::SettingsNotKeptTitle), ui::Icon::Exclamation);
}

// Whether a file can be made in the folder of the store's file (made when it is missing).
bool FolderWritable(const QString &path)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return false;
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".write-check-XXXXXX")));
    return probe.open();
}

void FileChange(const QString &path, const std::vector<Edit> &steps, const QString &procedure);

// Keeps the steps (the earlier pending ones with the new) for the run; the first refusal of each cause is
// told.
void KeepPending(const QString &path, std::vector<Edit> steps, state::Message cause)
{
    PendingChanges &pending = Pending();
    if (pending.standsFor != path)
        pending = {path, {}, {}};
    pending.edits = std::move(steps);
    if (!pending.told.insert(cause).second)
        return;
    ui::MsgBox(state::MessageText(cause).arg(QDir::toNativeSeparators(path)), ui::Buttons::OK,
               state::MessageText(state::Message::SettingsNotSavedTitle), ui::Icon::Exclamation);
}

// Applies the steps, after those still pending, to the store as one change: to its file, or, where nothing
// can be kept there (a folder in its place, a folder that cannot be written), to the session's store. A
// full disk or another program's lock keeps them pending.
void Change(const std::vector<Edit> &newSteps, const QString &procedure)
{
    const QString path = StorePath();
    std::vector<Edit> steps = PendingEdits(path);
    steps.insert(steps.end(), newSteps.begin(), newSteps.end());
    if (SessionStandsFor(path) || QFileInfo(path).isDir()) {
        SessionChange(path, steps, procedure, state::Message::SettingsNotKept);
        Pending().edits.clear();
        return;
    }
    if (!ChangesNothing(path, steps)) {
        try {
            FileChange(path, steps, procedure);
        } catch (const errors::AppError &e) {
            if (!ErrorNumbers::IsStorageRefusal(e.Number()))
                throw;
            if (FolderWritable(path)) {
                const bool locked = dynamic_cast<const LockHeldError *>(&e) != nullptr;
                KeepPending(path, std::move(steps),
                            locked ? state::Message::SettingsLockHeld : state::Message::SettingsDiskFull);
                return;
            }
            SessionChange(path, steps, procedure, state::Message::SettingsFolderNotWritable);
        }
    }
    Pending().edits.clear();
}

// Applies the steps to the store's file as one change. QSettings commits its file even after a write that
// failed (a full disk leaves it empty and reports no error), so the change is made on a copy, the copy is
// read back by a store of its own and compared with what it must hold, and only then does it replace the
// store through the checked whole-file write. Any failure leaves the earlier file as it was. A change
// that changes nothing writes nothing.
void FileChange(const QString &path, const std::vector<Edit> &steps, const QString &procedure)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        Fail(path, QStringLiteral("its folder cannot be made"), procedure);
    QString aside; // where a damaged file was set aside
    {
        // The lock QSettings itself takes while it writes: another program's change between this read
        // and this write is not overwritten.
        QLockFile lock(path + QStringLiteral(".lock"));
        if (!lock.tryLock(g_lockWaitMs)) {
            if (lock.error() == QLockFile::LockFailedError)
                throw LockHeldError(ErrorNumbers::PathFileAccess,
                                    FailText(path, QStringLiteral("another program is writing it")), procedure);
            Fail(path, kDiskFull, procedure);
        }
        // The earlier file's time, read now: a QFileInfo reads it when first asked, which after
        // the write below would give the new file's.
        const QFileInfo before(path);
        const bool existed = before.exists();
        const QDateTime earlierTime = existed ? before.lastModified() : QDateTime();
        const QByteArray earlier = FileBytes(path);
        auto work = ScratchCopy(path, earlier);
        if (!work)
            Fail(path, kDiskFull, procedure);
        bool damaged = false;
        {
            const QSettings read(work->fileName(), QSettings::IniFormat);
            read.allKeys(); // the file is parsed on first use, and only then is its status known
            damaged = read.status() != QSettings::NoError;
            if (damaged && !(work = FreshCopy(path, Entries(read))))
                Fail(path, kDiskFull, procedure);
        }
        QByteArray content;
        // A file that parses may still hold entries that do not read back as they were read once it is
        // written (a zero byte in a value, bytes appended by a fault): it is as damaged as one that does
        // not parse, and its other entries go to a fresh file. Each round drops what did not come back.
        for (int round = 0;; ++round) {
            QMap<QString, QVariant> original;
            QMap<QString, QVariant> expected;
            {
                QSettings store(work->fileName(), QSettings::IniFormat);
                original = Entries(store);
                Apply(store, steps);
                store.sync();
                if (store.status() != QSettings::NoError)
                    Fail(path, QStringLiteral("the file could not be written"), procedure);
                expected = Entries(store);
                if (!damaged && existed && expected == original)
                    return;
            }
            content = FileBytes(work->fileName());
            const auto check = ScratchCopy(path, content);
            if (!check)
                Fail(path, kDiskFull, procedure);
            const QSettings readBack(check->fileName(), QSettings::IniFormat);
            const QMap<QString, QVariant> written = Entries(readBack);
            if (readBack.status() == QSettings::NoError && written == expected)
                break;
            // An entry the change left alone that came back with another value. One that did not come back
            // at all is what a full disk does to the write (QSettings then writes less and says nothing).
            QMap<QString, QVariant> kept = original;
            for (auto it = original.cbegin(); it != original.cend(); ++it) {
                const bool unchanged = expected.contains(it.key()) && expected.value(it.key()) == it.value();
                if (unchanged && written.contains(it.key()) && written.value(it.key()) != it.value())
                    kept.remove(it.key());
            }
            if (kept.size() == original.size() || round == 2)
                Fail(path, QStringLiteral("the disk is full or the file could not be written whole"), procedure);
            damaged = true;
            if (!(work = FreshCopy(path, kept)))
                Fail(path, kDiskFull, procedure);
        }
        if (damaged) {
            // Kept byte for byte before the fresh file takes its place: a copy, so that at no moment is
            // there no settings file.
            aside = files::SetAsideName(path, QStringLiteral("damaged"));
            try {
                files::WriteWholeFile(aside, earlier, procedure);
            } catch (const errors::AppError &) {
                Fail(path,
                     QStringLiteral("it is damaged, and no copy of it could be set aside as '%1' (%2)")
                         .arg(QDir::toNativeSeparators(aside), kDiskFull),
                     procedure);
            }
        }
        files::WriteWholeFile(path, content, procedure);
        // A store of this process may still hold the entries of this file or of one before it under their
        // size and time, and it reads the file again only when one of them differs: every new file gets a
        // time later than the file it replaces (writes within one tick of the file system's clock get the
        // same time), so no two files of the same size stand under one time.
        if (existed) {
            QFile written(path);
            if (QFileInfo(path).lastModified() <= earlierTime && written.open(QIODevice::ReadWrite))
                written.setFileTime(earlierTime.addMSecs(1), QFileDevice::FileModificationTime);
        }
    }
    if (!aside.isEmpty())
        DamagedFileTell(path, aside);
}

// A scratch copy of the store: its name and six more characters, as QTemporaryFile makes it, or the lock
// file QSettings makes beside such a copy while it writes it.
bool IsScratchCopyName(const QString &storeName, const QString &name)
{
    static const QRegularExpression suffix(QStringLiteral("^\\.[A-Za-z0-9]{6}(\\.lock)?$"));
    return name.startsWith(storeName) && suffix.match(name.mid(storeName.size())).hasMatch();
}

} // namespace

QString ApplicationTitle() { return QStringLiteral("QUARVELTONIX"); }

QString GetSetting(const QString &section, const QString &key, const QString &defaultValue)
{
    const QString path = KeyPath(section, key);
    const std::vector<Edit> &pending = PendingEdits(StorePath());
    for (auto edit = pending.rbegin(); edit != pending.rend(); ++edit) {
        if (Decides(*edit, path))
            return edit->remove ? defaultValue : edit->value;
    }
    auto store = OpenStore();
    const QVariant value = store->value(path);
    return value.isValid() ? value.toString() : defaultValue;
}

void SaveSetting(const QString &section, const QString &key, const QString &value)
{
    Batch batch;
    batch.Save(section, key, value);
    batch.Commit(QStringLiteral("SaveSetting"));
}

void DeleteSetting(const QString &section, const QString &key)
{
    Batch batch;
    batch.Delete(section, key);
    batch.Commit(QStringLiteral("DeleteSetting"));
}

void Batch::Save(const QString &section, const QString &key, const QString &value)
{
    changes_.push_back({KeyPath(section, key), false, value});
}

void Batch::Delete(const QString &section, const QString &key)
{
    changes_.push_back({KeyPath(section, key), true, QString()});
}

void Batch::Commit(const QString &procedure)
{
    Change(changes_, procedure);
    changes_.clear();
}

void StaleScratchCopiesRemove()
{
    const QFileInfo store(StorePath());
    // Under the store's lock no change is under way, so every scratch copy beside it is stale.
    QLockFile lock(store.absoluteFilePath() + QStringLiteral(".lock"));
    if (!lock.tryLock(0))
        return;
    const QDir folder = store.absoluteDir();
    for (const QString &name :
         folder.entryList({store.fileName() + QStringLiteral(".*")}, QDir::Files | QDir::Hidden)) {
        if (IsScratchCopyName(store.fileName(), name))
            QFile::remove(folder.filePath(name));
    }
}

QString StoreFile() { return StorePath(); }

int SetLockWait(int ms)
{
    const int previous = g_lockWaitMs;
    g_lockWaitMs = ms;
    return previous;
}

QString SetStoreFolder(const QString &folder)
{
    QString previous = g_folder;
    g_folder = folder;
    Session() = {}; // the session's changes were those of the other store
    Pending() = {};
    return previous;
}

QString DamagedFileText(const QString &path, const QString &aside)
{
    return state::MessageText(state::Message::SettingsDamaged)
        .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(aside));
}

} // namespace settings
