#pragma once
// Storing one row that was put into add-new or edit state, so that no half-written row is ever left
// pending on a shared recordset.
#include "common/texts/Notice.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace dao {
class Recordset;
}

namespace catalog_admin {

// Calls rs.AddNew() (adding) or rs.Edit(), then `write`, then Update, and makes the stored row the
// current row. When `write` answers false the pending row is cancelled and the answer is false; when
// `write` or the update fails the pending row is cancelled and the error passes on.
bool StoreRow(dao::Recordset &rs, bool adding, const std::function<bool()> &write);

// Puts the next identifier of `table` (Max + 1 over the catalog, 1 for an empty table) into `field` of
// the pending row; false when none could be had (the failure has been reported). `id` receives it.
bool TakeNewIdentifier(dao::Recordset &rs, const QString &table, const QString &field, std::int32_t *id = nullptr);

// Whether rs stands on a row that is still stored. A row another program deleted, or one the catalog put in
// the place of the file it came from lacks, is no longer there (any other failure passes on).
bool OnStoredRow(const dao::Recordset &rs);

// What a record window says when the record it shows is no longer in the catalog: nothing is stored.
texts::Notice EditedRecordGone();

} // namespace catalog_admin
