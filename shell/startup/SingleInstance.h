#pragma once
// One running copy per program folder: a lock file in the folder, held while the program runs. A
// lock left by a copy that crashed is taken over.
#include <QString>
#include <memory>

class QLockFile;

class SingleInstance {
public:
    explicit SingleInstance(const QString &programFolder);
    ~SingleInstance();

    // True when another running copy holds the lock. When the lock cannot be made at all (a
    // read-only folder), no copy is assumed to run.
    bool AnotherCopyRuns() const { return anotherRuns_; }

    static QString LockFileName(); // "quarveltonix.lock"

private:
    std::unique_ptr<QLockFile> lock_;
    bool anotherRuns_ = false;
};
