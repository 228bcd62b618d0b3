#pragma once
// A write the disk or the file system refused, and why. The layer that met it (the file writer, the database
// layer) names the cause and the file; what the user is told is made from both, in the language shown, at the one
// place that tells it (errors::ErrorReport and the refusal box the program installs).
#include <QString>

#include <cstdint>

namespace errors {

enum class RefusalCause {
    DiskFull,      // no room left on the disk (or the file may grow no further)
    ReadOnly,      // the folder or the file may not be written
    FolderInPlace, // a folder has the name the file must take
    FolderMissing, // the folder the file belongs in does not exist
    DeviceFailed,  // the disk failed the write
};

struct WriteRefusal {
    RefusalCause cause = RefusalCause::DeviceFailed;
    QString file; // the file that could not be written, empty when not known

    bool operator==(const WriteRefusal &) const = default;
};

// The error number a refusal of that cause is raised with (ErrorNumbers::IsStorageRefusal).
std::int32_t RefusalNumber(RefusalCause cause);

} // namespace errors
