#pragma once
// The one place where outside input meets SQL text. Prefer parameters ("... WHERE SystemName = ?" with the
// value in the parameter list of Execute/OpenRecordset); where a value must stand inside the text (criteria
// of FindFirst, statements handed to another module), quote it here. Never paste unquoted input into SQL.
#include <QString>

namespace dao {

// A text literal: O'Brien -> 'O''Brien'. Null characters are dropped.
QString QuoteText(const QString &text);

// An identifier (table, field, index name): Mech "A" -> "Mech ""A""".
QString QuoteName(const QString &name);

} // namespace dao
