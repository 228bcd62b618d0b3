#pragma once
// The words of a write the disk or the file system refused, in the language shown: what was not done (the
// gesture's own string-table text), then why, naming the file (a full disk, a read-only folder or file, a folder
// under the file's name, a folder that does not exist, a failing disk), and what to do. Every message about a
// refused write is made here.
//
//     texts::ShowNotice(texts::RefusedWriteNotice(3799, {}, refusal));
#include "foundation/errors/WriteRefusal.h"
#include "common/texts/Notice.h"

#include <QString>
#include <QStringList>

namespace texts {

// Why the write was refused and what to do about it.
QString RefusalCauseText(const errors::WriteRefusal &refusal);

// String-table text `what` (its %1, %2 ... filled from `args`), a blank line, and the cause. A text that says an
// earlier file of the name kept says so only where the name (the first of `args`) holds a file.
QString RefusedWriteText(int what, const QStringList &args, const errors::WriteRefusal &refusal);

// The same as a notice titled with the program's name.
Notice RefusedWriteNotice(int what, const QStringList &args, const errors::WriteRefusal &refusal);

// What a refusal that no gesture of its own names tells: "The change was not stored." and the cause.
Notice ChangeNotStoredNotice(const errors::WriteRefusal &refusal);

} // namespace texts
