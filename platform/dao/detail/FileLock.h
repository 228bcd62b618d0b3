#pragma once
// Who has a database file open. SQLite connections hold no lock while idle, so shared and exclusive opens
// are recorded in a lock file beside the database ("<file>-lock", like the engine lock files of old):
// every open takes a shared lock on it, an exclusive open an exclusive one. The database file itself is
// never opened here (closing a second descriptor of it would drop SQLite's own locks).
#include <QString>

namespace dao::detail {

class FileLock {
public:
    enum class Result { Acquired, HeldExclusively, InUse, Failed };

    FileLock() = default;
    ~FileLock() { Release(); }
    FileLock(const FileLock &) = delete;
    FileLock &operator=(const FileLock &) = delete;

    Result Acquire(const QString &databasePath, bool exclusive);
    void Release(); // removes the lock file when no other handle holds it

    static QString LockPathFor(const QString &databasePath);

private:
    int fd_ = -1;
    QString path_;
};

} // namespace dao::detail
