#pragma once
// What the lookups and the record-window openers share: the database messages they tell, and the
// reading of a product identifier from a system row.
#include "platform/dao/Value.h"
#include "common/texts/Notice.h"

#include <QString>

#include <cstdint>

namespace dao {
class Recordset;
}

namespace catalog_lookups {

// String-table numbers of the messages.
inline constexpr std::int32_t kDatabaseErrorTitle = 2593; // "Database error"
inline constexpr std::int32_t kSystemGone = 2602;         // "This system is gone from database."
inline constexpr std::int32_t kAmpNotFound = 2646;        // "Amp specs not found.  Displaying first amp."
inline constexpr std::int32_t kMotorNotFound = 2647;      // "Motor specs not found.  Displaying first motor."

// A notice titled "Database error" (in the current language).
texts::Notice DatabaseNotice(const QString &text);
// The same with string-table text `number`.
texts::Notice DatabaseNotice(std::int32_t number);

// The identifier field of the current row of `systems` as stored; an empty one raises 94.
dao::Value StoredIdentifier(dao::Recordset &systems, const char *field);

} // namespace catalog_lookups
