#pragma once
// One running copy per program folder: the folder itself held while the program runs (`FolderHold`: known by what
// it is, so a copy that reaches it by another path, through a symbolic link or a bind mount, or with another
// temporary folder finds it held, however the folder's permissions change, and the system lets go of it when the
// copy ends however it ends), and a lock file in the folder for copies of other computers that share it. A
// lock left by a copy of this machine that crashed is taken over. A lock whose holder cannot be checked
// (another computer using the same program folder, a lock file that does not say who made it) or whose
// process number the system has given to another process since is taken over only when the user agrees.
//
// A copy started while another runs asks the running one, through a local socket named after the
// folder (`FrontRequests`), to bring its window to the front, and hears whether the window system let it.
#include "foundation/files/LockHolder.h"
#include "shell/startup/FolderHold.h"

#include <QString>

#include <functional>
#include <memory>

class QLockFile;

namespace shell {

class FrontRequests;

class SingleInstance {
public:
    explicit SingleInstance(const QString &programFolder);
    ~SingleInstance();

    // True when another running copy holds the folder or its lock file. When neither can be had at all (a
    // read-only folder on a file system without folder holds), no copy is assumed to run.
    bool AnotherCopyRuns() const { return anotherRuns_; }
    // Who holds the lock, when another copy does.
    const files::LockHolder &Holder() const { return holder_; }
    // True when this copy holds a lock that a copy which did not end normally left behind (taken over
    // without a word or after the question): that copy may have stopped while it wrote the databases.
    bool LockWasLeftBehind() const { return leftBehind_; }

    // When the lock's holder cannot be checked from here: asks the user (naming the lock file, its
    // computer and age) whether that copy no longer runs, and takes the lock over when so. True when this
    // copy holds the lock now; false without a question for a copy of this machine that still runs.
    bool TakeOverAfterQuestion();
    // The message for a later copy whose running copy did not come to the front.
    QString AlreadyRunningText() const;

    // The running copy: answers later copies' requests; `bringToFront` brings a window of this copy to
    // the front and says whether it is there now.
    void Listen(std::function<bool()> bringToFront);
    // A later copy: true when the running copy answered within `timeoutMs` that its window is in front.
    bool AskRunningCopyToFront(int timeoutMs = 5000) const;

    static QString LockFileName(); // "quarveltonix.lock"
    // The local socket's name for a program folder (the same folder gives the same name, by whatever path).
    static QString ServerName(const QString &programFolder);

private:
    QString LockPath() const;

    QString folder_;
    std::unique_ptr<FolderHold> hold_;
    std::unique_ptr<QLockFile> lock_;
    std::unique_ptr<FrontRequests> server_;
    bool anotherRuns_ = false;
    bool leftBehind_ = false;
    files::LockHolder holder_;
};

// The question of TakeOverAfterQuestion, in the program's language. At start the program shows English
// (the language is chosen later, in the main window), so at start it comes in English.
QString TakeOverQuestionText(const files::LockHolder &holder);

} // namespace shell
