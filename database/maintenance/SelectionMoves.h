#pragma once
// The mechanisms whose selection the catalog update points at another number (a custom system given a new id, a
// selection moved off a number the new catalog gives another system, or following its product back) follow it in
// the projects file before the new catalog takes the catalog's place (CatalogSwap.h). So that a stop between the
// two is undone whatever is left of the update's own files (its record deleted by hand, the work file gone), the
// projects file records, in the same transaction, the number each mechanism held and the number it was given,
// under the stamp of the catalog they belong to (the table "CatalogSystemMoves", there only while moves wait to be
// settled): while the catalog in place does not carry that stamp, the moves are undone. Recorded by mechanism,
// pointing back is exact even where a number some mechanisms leave is the one others are given.
#include <QByteArray>

#include <cstdint>
#include <vector>

namespace database {

// The mechanisms that selected the number `from` of Systems (`stepper`: of StepSystems) select `to`.
struct SystemMove {
    std::int32_t from = 0;
    std::int32_t to = 0;
    bool stepper = false;
};

// Points the mechanisms that selected a moved number at its new one and records each mechanism moved under
// `stamp`, in one transaction. The moves take effect together: a mechanism follows the move of the number it held
// before, never a second one. A number is moved once at most. The count of mechanisms pointed.
int SelectionsMove(const std::vector<SystemMove> &moves, const QByteArray &stamp);

// Points back every move the projects file records under a stamp the catalog in place does not carry, and the
// moves of `back` (those of a record an earlier version wrote, by number), and forgets every recorded move (the
// table goes), in one transaction. A projects file that cannot be read is left to the opening, which tells why;
// a write that fails raises.
void SelectionMovesSettle(const std::vector<SystemMove> &back = {});

} // namespace database
