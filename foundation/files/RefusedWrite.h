#pragma once
// Why a write of a file failed, judged from the system's error and the file system as it stands: the one
// judgement behind every message about a refused write, whether the file is one written for the user
// (WholeFile.h) or a database.
//
//     if (::write(fd, data, size) != size)
//         throw files::RefusedWriteError(files::RefusalAt(path, errno), QStringLiteral("..."), procedure);
#include "foundation/errors/AppError.h"
#include "foundation/errors/WriteRefusal.h"

#include <QString>

namespace files {

// `path` is the file that was being written (or a file beside it the write needed, such as a journal);
// `systemError` the errno of the failed call, 0 when it is not known. A folder under the file's name or a
// missing folder is told before anything else, then what the error says, then what the folder allows; a
// failure nothing explains is the device's.
errors::WriteRefusal RefusalAt(const QString &path, int systemError);

// Whether a file can be made in `folder` now (a read-only folder, a read-only file system or a folder that
// does not exist take none): a command that writes only there is refused before it begins.
bool FolderTakesFiles(const QString &folder);

// Whether the file `path` may be written now (false for a file on a read-only file system or without the
// right to write it); a file that does not exist is judged by FolderTakesFiles.
bool FileTakesWrites(const QString &path);

// The AppError for a refused write: the refusal's number, `description` (for the log) and the refusal itself.
errors::AppError RefusedWriteError(const errors::WriteRefusal &refusal, const QString &description,
                                   const QString &procedure = QString());

} // namespace files
