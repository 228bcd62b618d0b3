#pragma once
// The last steps of a catalog update, which change two files as one: the mechanisms of the projects file whose
// selection the update moves (CustomSystemsPlan.h, SelectionsKeep.h) are pointed at the new number,
// and the work file holding the new catalog takes the name "systems.mdb" in one rename. A record written first
// ("newsystems.update") ties them together. It names the stamp the work file carries (CatalogUpdateMark.h), so
// that it tells by itself whether the rename happened: while "systems.mdb" does not carry the stamp, it has not,
// and an update stopped there (a failed step, the program killed, the power cut, the work file deleted by hand)
// is undone, the mechanisms pointed back (SelectionMoves.h: the projects file records the moves with the
// mechanisms it moved, so a record deleted by hand changes nothing of it). Once
// "systems.mdb" carries it, the update is done, and only the delivered "newsystems.mdb" is left to remove: the
// very file the update took over, never a newer one put in its place since. The record and the catalog name it by
// the digest of its content, made as it was copied; within the update the file's version the copy read tells
// it as well (FileSteps.h), so that it is not read again while it stands unchanged.
#include "foundation/errors/AppError.h"
#include "database/maintenance/FileSteps.h"
#include "database/maintenance/SelectionMoves.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace database {

// The work file the new catalog is made in before it takes the catalog's place, the record of the swap, and
// the file the previous catalog is copied to before it takes the name "oldsystems.mdb".
QString CatalogWorkFile();
QString CatalogSwapRecordFile();
QString CatalogBackupWorkFile();

// A file of the update that could not be removed once the new catalog was in place, and why.
struct LeftOver {
    errors::AppError trouble;
    QString file;
};

struct SwapDone {
    int mechanisms = 0; // the mechanisms pointed at a moved system
    std::optional<LeftOver> leftOver;
};

// Swaps in the work file, marked with `stamp` (CatalogUpdateMark.h), as described above: `delivered` is what the
// copy it was made from read of the delivered file. `stage` names the step reached and `file` the file it works on.
// A failure before the rename is undone and raised (the record stays only when the undoing failed too: the next
// opening finishes it). Every handle on the three files must be closed.
SwapDone CatalogSwap(const QByteArray &stamp, const CopiedFrom &delivered, const std::vector<SystemMove> &moves,
                     QString &stage, QString &file);

// At each opening, before anything reads the files: finishes or undoes a swap that was stopped part-way, as
// above (by its record, or by the moves the projects file records when the record is gone), and removes what a
// stopped update left (CatalogUpdateLeftoversRemove). A swap that was done leaves "newsystems.mdb" to remove,
// when it is still the file the update took over; what keeps it from being removed is returned. Raises when the
// files cannot be read or written; `file` names the file it worked on.
std::optional<LeftOver> InterruptedSwapResolve(QString &file);

// Removes what a stopped update leaves besides its record: the work files (the new catalog's, once no record
// names it, and the previous catalog's copy), the copies a write stopped half-way ("newsystems.work.AbC123", on
// file systems without unnamed temporary files) and the locks of the work files. Never fails.
void CatalogUpdateLeftoversRemove() noexcept;

} // namespace database
