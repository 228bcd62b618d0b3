#pragma once
// The mechanisms that selected a custom system the catalog update gives a new id follow it in the projects file
// before the new catalog takes the catalog's place (CatalogSwap.h). So that a stop between the two is undone
// whatever is left of the update's own files (its record deleted by hand, the work file gone), the projects file
// records the moves in the same transaction, under the stamp of the catalog they belong to (the table
// "CatalogSystemMoves", there only while moves wait to be settled): while the catalog in place does not carry
// that stamp, the moves are undone. A fresh id is named by no mechanism before it is given, so pointing back is exact.
#include <QByteArray>

#include <cstdint>
#include <vector>

namespace database {

struct SystemMove {
    std::int32_t from = 0;
    std::int32_t to = 0;
};

// Points the mechanisms that selected a moved system at its new id and records the moves under `stamp`, in one
// transaction. The count of mechanisms pointed.
int SelectionsMove(const std::vector<SystemMove> &moves, const QByteArray &stamp);

// Points back the mechanisms of `back` (the moves of a record of an earlier version) and of every move the
// projects file records under a stamp the catalog in place does not carry, and forgets every recorded move (the
// table goes), in one transaction. A projects file that cannot be read is left to the opening, which tells why; a write that
// fails raises.
void SelectionMovesSettle(const std::vector<SystemMove> &back = {});

} // namespace database
