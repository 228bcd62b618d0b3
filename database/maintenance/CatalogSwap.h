#pragma once
// The last steps of a catalog update, which change two files as one: the mechanisms of the projects file that
// selected a custom system given a new id are pointed at that id, and the work file holding the new catalog
// takes the name "systems.mdb" in one rename. A record written first ("newsystems.update") ties them
// together. While the work file still exists the rename has not happened: an update stopped there (a failed
// step, the program killed, the power cut) is undone, the mechanisms pointed back (a fresh id is named by no
// mechanism before, so this is exact). Once the work file is gone the update is done, and only the delivered
// "newsystems.mdb" is left to remove.
#include "foundation/errors/AppError.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace database {

// The work file the new catalog is made in before it takes the catalog's place, and the record of the swap.
QString CatalogWorkFile();
QString CatalogSwapRecordFile();

struct SystemMove {
    std::int32_t from = 0;
    std::int32_t to = 0;
};

struct SwapDone {
    int mechanisms = 0;                       // the mechanisms pointed at a moved system
    std::optional<errors::AppError> leftOver; // why "newsystems.mdb" could not be removed afterwards
};

// Swaps in the work file as described above; `stage` names the step reached. A failure before the rename is
// undone and raised (the record stays only when the undoing failed too: the next opening finishes it). Every
// handle on the three files must be closed.
SwapDone CatalogSwap(const std::vector<SystemMove> &moves, QString &stage);

// At each opening, before anything reads the files: finishes or undoes a swap that was stopped part-way, as
// above. A swap that was done leaves "newsystems.mdb" to remove, when it is still the file the record names;
// what keeps it from being removed is returned. Raises when the files cannot be read or written.
std::optional<errors::AppError> InterruptedSwapResolve();

} // namespace database
