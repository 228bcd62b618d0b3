#pragma once
// The choices of the system definition windows: motors, drives and products read from the shared
// table recordsets in index order. Each fill puts its recordset back on the row it stood on (when it
// stood on one), so the readers after it find the positions they expect.
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace dao {
class Recordset;
}

namespace catalog_admin {

struct ListEntry {
    QString text;
    std::int32_t id = 0;
};

// Which rows a fill offers: a predicate on the current row; none offers every row.
using RowOffer = std::function<bool(dao::Recordset &)>;

// The rows of `rs` that `offered` accepts: `textField` (`nullText` when Null) and `idField`.
std::vector<ListEntry> TableEntries(dao::Recordset &rs, const char *textField, const QString &nullText,
                                    const char *idField, const RowOffer &offered = {});

// Offers the rows whose text field equals `value` exactly ("Spindle", "Linear").
RowOffer TextEquals(const char *field, const QString &value);
// Offers the rows whose yes/no field is yes (Null is no).
RowOffer FlagSet(const char *field);

// The position of the entry with this identifier; -1 when none carries it.
int EntryWithId(const std::vector<ListEntry> &entries, std::int32_t id);

} // namespace catalog_admin
