/*
 * Runs the caller's read on the row that a key finds, holding back any exception until the
 * recordset's position is restored.
 */
#include "catalog/RecordLookup.h"

#include "foundation/errors/ErrorReport.h"
#include "platform/dao/Recordset.h"
#include "catalog/SavedPosition.h"

#include <exception>
#include <optional>

namespace catalog {

bool RecordLookup(dao::Recordset &rs, const QString &index, const QVariant &key, const std::function<bool()> &read,
                  const QString &procedure)
{
    bool result = false;
    std::exception_ptr error;
    // Stays empty when noting the position itself raises, so there is then nothing to restore.
    std::optional<SavedPosition> saved;
    try {
        saved.emplace(rs);
        rs.SetIndex(index);
        rs.Seek(QStringLiteral("="), {key});
        if (!rs.NoMatch())
            result = read();
    } catch (...) {
        error = std::current_exception();
    }
    if (saved) {
        try {
            saved->Restore();
        } catch (...) {
            // The first error wins; a failed restore counts only when nothing failed before it,
            // but then turns even a successful read into false.
            if (!error)
                error = std::current_exception();
        }
    }
    if (error) {
        try {
            std::rethrow_exception(error);
        } catch (...) {
            errors::ReportCurrentException(procedure);
        }
        return false;
    }
    return result;
}

} // namespace catalog
