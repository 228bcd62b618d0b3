#pragma once
// A write the disk or the file system refuses (no room left, a read-only folder or file, a folder under the
// file's name, a write the device failed: an error that carries its refusal) is no fault of the program. A gesture
// that writes names what it could not do in a plain box of its own, instead of the error report:
//
//     const texts::RefusedWriteTold told(kProjectNotCreated); // "The project was not created. ..."
//     errors::Guard(proc, [&] { ProjectCreate(name); });
//
// While the object lives, the first such refusal shows string-table text `textNumber` in the user's language
// followed by why the write was refused, naming the file (texts::RefusedWriteText; title "Quarveltonix"); any
// other error still reaches the error report, and after the first error of the run later ones are only logged
// (errors::OneMessageScope).
#include "foundation/errors/ErrorReport.h"

#include <QStringList>

namespace texts {

class RefusedWriteTold {
public:
    // `args` fill the text's %1, %2 ... (a file's name).
    explicit RefusedWriteTold(int textNumber, const QStringList &args = {});

    bool Failed() const { return scope_.Failed(); }

private:
    errors::OneMessageScope scope_;
};

} // namespace texts
