#pragma once
// One running copy per program folder: a lock file in the folder, held while the program runs. A
// lock left by a copy that crashed is taken over.
//
// A copy started while another runs asks the running one, through a local socket named after the
// folder, to bring its window to the front, and hears whether the window system let it.
#include <QString>
#include <functional>
#include <memory>

class QLocalServer;
class QLockFile;

class SingleInstance {
public:
    explicit SingleInstance(const QString &programFolder);
    ~SingleInstance();

    // True when another running copy holds the lock. When the lock cannot be made at all (a
    // read-only folder), no copy is assumed to run.
    bool AnotherCopyRuns() const { return anotherRuns_; }

    // The running copy: answers later copies' requests; `bringToFront` brings a window of this copy to
    // the front and says whether it is there now.
    void Listen(std::function<bool()> bringToFront);
    // A later copy: true when the running copy answered within `timeoutMs` that its window is in front.
    bool AskRunningCopyToFront(int timeoutMs = 5000) const;

    static QString LockFileName(); // "quarveltonix.lock"
    // The local socket's name for a program folder (the same folder gives the same name).
    static QString ServerName(const QString &programFolder);

private:
    QString folder_;
    std::unique_ptr<QLockFile> lock_;
    std::unique_ptr<QLocalServer> server_;
    bool anotherRuns_ = false;
};
