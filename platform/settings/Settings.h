#pragma once
// The per-user settings store: texts kept by section and key under the application title, in an INI
// file of QSettings. Tests point the store at a temporary folder with ScopedSettingsFolder.
//
// Every change replaces the whole file: it is made on a scratch copy beside the file, read back and
// compared, and only then takes the file's place. A file that cannot be read whole (a line without "=",
// an unterminated section header, garbage), or whose entries do not read back as they were read (a zero
// byte in a value), is set aside under a name that says it is damaged, the user is told where, and the
// change goes to a fresh file built from the entries that could be read and read back. Where nothing can
// be kept (a folder in place of the file, a folder that cannot be made or written), the first change tells
// the user so, once, and the changes of the run go to a file of the run's own in the temporary folder,
// begun from the store's file and read as the store until the program ends (or the store is pointed
// elsewhere). A full disk or another program's lock keeps the change for the run: the user is told once for
// each of the two causes, the change is read as the store's, and the next change that can be written
// writes it with its own.
#include <QString>

#include <vector>

namespace settings {

// The title that keys the settings store and names the application in error reports.
QString ApplicationTitle(); // "QUARVELTONIX"

// The value of section/key, or defaultValue when it is not set.
QString GetSetting(const QString &section, const QString &key, const QString &defaultValue = QString());
// Stores the value; throws AppError (75) when even the run's own store cannot be written.
void SaveSetting(const QString &section, const QString &key, const QString &value);
// Removes one key, or the whole section when key is empty; throws AppError (75) as SaveSetting.
void DeleteSetting(const QString &section, const QString &key = QString());

// Several changes stored as one, for a dialog's Save of many keys: Commit replaces the file once, so it
// holds all of them or, after a failure or a stop half way, none.
//
//     settings::Batch batch;
//     batch.Save(QStringLiteral("Default Units 440"), QStringLiteral("Torque"), QStringLiteral("N-m"));
//     batch.Commit(QStringLiteral("cmdSave_Click"));
// One change of the store: a value set under a key, or a key (a whole section) removed.
struct Edit {
    QString key; // as the store names it: section, or section/key
    bool remove = false;
    QString value;
};

class Batch {
public:
    void Save(const QString &section, const QString &key, const QString &value);
    void Delete(const QString &section, const QString &key = QString());
    // Stores every change of the batch; throws AppError (75) as SaveSetting, and then none is stored.
    void Commit(const QString &procedure = QStringLiteral("SaveSettings"));

private:
    std::vector<Edit> changes_;
};

// Removes the scratch copies, and the lock files QSettings made beside them, that changes cut off by a
// stop of the program left beside the file (at start, before any change). Best effort: a copy that cannot
// be removed stays.
void StaleScratchCopiesRemove();

// What the user is told when the damaged settings file `path` was set aside as `aside`, in the program's
// language. The first change of a start (the default units stored at start) comes before the language is
// chosen and so tells it in English; a later change tells it in the language the program shows.
QString DamagedFileText(const QString &path, const QString &aside);

// The INI file in use.
QString StoreFile();

// How long a change waits for another program's lock on the file (QSettings holds it while it writes)
// before the change is kept for the run and the user told. SetLockWait returns the previous wait; tests
// that hold the lock themselves wait for nothing.
inline constexpr int kLockWaitMs = 5000;
int SetLockWait(int ms);

class ScopedLockWait {
public:
    explicit ScopedLockWait(int ms) : previous_(SetLockWait(ms)) {}
    ~ScopedLockWait() { SetLockWait(previous_); }
    ScopedLockWait(const ScopedLockWait &) = delete;
    ScopedLockWait &operator=(const ScopedLockWait &) = delete;

private:
    int previous_;
};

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
