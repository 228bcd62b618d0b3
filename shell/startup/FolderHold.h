#pragma once
// A program folder held by this process for as long as it runs, known by what it is (its device and inode), not by
// the path it was reached through: a process that reaches the same folder through a symbolic link, a bind mount or
// any other path finds it held, whatever its temporary folder. The system lets go of it when the process ends,
// however it ends (a crash, a kill), and never while the process lives, even stopped or frozen. It is taken on the
// folder itself, so it needs no file there: a folder that takes no file is held as well.
#include <QString>

namespace shell {

class FolderHold {
public:
    enum class State {
        Held,          // this process holds the folder
        HeldByAnother, // a live process of this machine holds it
        Unknown,       // the folder cannot be held here (it does not exist, or its file system has no such lock)
    };

    explicit FolderHold(const QString &folder);
    ~FolderHold();
    FolderHold(const FolderHold &) = delete;
    FolderHold &operator=(const FolderHold &) = delete;

    State Outcome() const { return state_; }

private:
    int descriptor_ = -1;
    State state_ = State::Unknown;
};

// What the folder is, as the system knows it ("device:inode"), the same through every path that reaches it; empty
// when the folder cannot be examined.
QString FolderIdentity(const QString &folder);

} // namespace shell
