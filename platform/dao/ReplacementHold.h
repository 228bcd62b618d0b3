#pragma once
// Keeps every connection, of this program or another, from opening a database file while the file is
// replaced by a rename. A file another connection has open is never renamed over: that connection would
// go on writing into the replaced file, and its changes would be lost without a word.
//
//     dao::ReplacementHold hold(finalName);   // raises 3045 naming the file when it is open
//     database::Files().Rename(building, finalName);
#include <QString>

#include <memory>

namespace dao {

namespace detail {
class FileLock;
}

class ReplacementHold {
public:
    // Raises 3045 (naming the file and what to do) when a connection has `path` open now.
    explicit ReplacementHold(const QString &path);
    ~ReplacementHold();
    ReplacementHold(const ReplacementHold &) = delete;
    ReplacementHold &operator=(const ReplacementHold &) = delete;

private:
    std::unique_ptr<detail::FileLock> lock_;
};

} // namespace dao
