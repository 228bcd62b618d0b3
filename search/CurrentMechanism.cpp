/*
 * Looks up one row of a shared recordset through its index and reports whether it matched.
 */
#include "search/CurrentMechanism.h"

#include "platform/dao/Recordset.h"
#include "database/Databases.h"
#include "engineering/RowValues.h"

namespace search {

bool SeekMechanism(std::int32_t mechId)
{
    dao::Recordset &mechanisms = engineering::row_values::Shared(Databases().tblLeadScrews);
    // Seek searches the current index, so the index is chosen first.
    mechanisms.SetIndex(QStringLiteral("Primary"));
    mechanisms.Seek(QStringLiteral("="), {mechId});
    return !mechanisms.NoMatch();
}

} // namespace search
