#pragma once
// Who holds a lock file that could not be taken (QLockFile), for messages that name it, and the take-over
// of a lock whose holder the user has confirmed is gone.
//
// QLockFile takes over by itself a lock of a process of this machine that no longer runs. It cannot check
// a process of another machine (a program folder on a shared drive used from two computers, a cloned
// virtual machine of the same name), nor a lock file that does not say who made it, and it takes a lock
// whose process number the system has given to another process since for a live one: such a lock stays
// until someone decides. The program asks the user then, and names the file, its machine and its age.
#include <QString>

class QLockFile;

namespace files {

struct LockHolder {
    QString lockFile;           // the lock file, as the user reads it
    QString machine;            // the computer that made it; empty when the file does not say
    qint64 processId = 0;       // 0 when the file does not say
    qint64 ageSeconds = -1;     // since the lock file was written; -1 when unknown
    bool onThisMachine = false; // made here by a process that still runs
    // Made on this machine by a copy that stopped: the process number it names belongs to another process now.
    bool processNumberReused = false;
    // Made on this machine by a process that no longer runs, in a folder where QLockFile could not take it over
    // (a folder that takes no file): nobody holds it, and nothing can be made beside it.
    bool stoppedHere = false;
};

constexpr qint64 kLockDaySeconds = 24 * 60 * 60;

// The holder of `lock` (the lock file `lockFile`), after tryLock failed because another process holds it.
LockHolder LockHolderOf(const QLockFile &lock, const QString &lockFile);

// True when this machine cannot tell whether the holder still runs: another machine made the lock, or
// the file does not say who did (a lock a stopped copy of this machine left in a folder that takes no file is
// uncheckable too: it cannot be taken over, and its holder is known to be gone).
bool HolderUncheckable(const LockHolder &holder);

// "the lock file '/p/quarveltonix.lock', made by the computer 'pc7' 2 days ago", in the program's language
QString LockHolderText(const LockHolder &holder);

// "45 seconds ago", "3 minutes ago", "5 hours ago", "2 days ago"
QString LockAgeText(qint64 seconds);

// " The lock is more than a day old, so it was most likely left behind." for a lock older than a day, to
// follow the sentence that names the holder in a take-over question; empty for a younger one.
QString LockLeftBehindText(const LockHolder &holder);

// Removes the lock file of a holder the user has confirmed is gone and takes the lock; false when it
// still cannot be taken (another process took it in between, or the file cannot be removed).
bool LockTakeOver(QLockFile &lock);

} // namespace files
