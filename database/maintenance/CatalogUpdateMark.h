#pragma once
// The mark a catalog update leaves in the catalog it makes (the table "CatalogUpdate", one row): a stamp of its
// own, which tells whether that file has taken the catalog's place (CatalogSwap.h); the digest of the delivered
// file it was made from, so that the very file is never taken over twice; and what the update changed of the
// user's rows, with whether the user has been told it, so that it is told once whenever the update finishes (at
// once, or at the next start after a stop, whatever is left of the update's other files). A catalog that an
// earlier version made carries only the stamp: it has nothing left to tell.
#include "database/maintenance/CatalogUpdateReport.h"

#include <QByteArray>

#include <optional>

namespace dao {
class Database;
}

namespace database {

// Marks the catalog `work` (in its transaction) with a new stamp of its own, the digest of the delivered file it
// is made from and what the update changed, not yet told; returns the stamp.
QByteArray CatalogUpdateMark(dao::Database &work, const QByteArray &delivered, const UpdateReport &report);

// What the catalog in place says of the update that made it; none when no update made it (or it cannot be read:
// the opening that follows tells why).
struct CatalogMark {
    QByteArray stamp;
    QByteArray delivered;               // empty when an earlier version made it
    std::optional<UpdateReport> untold; // what the user has not been told yet (perhaps nothing): not finished
};
std::optional<CatalogMark> CatalogMarkRead();

// Whether the catalog in place is the one the update stamped `stamp` made. Raises when it cannot be read.
bool CatalogCarries(const QByteArray &stamp);

// Notes in the catalog in place that the user has been told what its update changed.
void CatalogUpdateToldMark();

} // namespace database
