#pragma once
// Finds a record's row by its key and loads it. Seeks "=" key through `index`, calls `read` when a row
// is found, and puts the recordset's index and, when it stood on a row, that row back, also after an
// error. Not found: false without a report. An error is reported under `procedure` and gives false;
// `read` reports its own errors and answers false.
#include <QString>
#include <QVariant>

#include <functional>

namespace dao {
class Recordset;
}

namespace catalog {

bool RecordLookup(dao::Recordset &rs, const QString &index, const QVariant &key, const std::function<bool()> &read,
                  const QString &procedure);

} // namespace catalog
