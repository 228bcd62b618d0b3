#include "search/CurrentMechanism.h"

#include "foundation/state/AppState.h"
#include "platform/dao/Recordset.h"
#include "database/Databases.h"
#include "engineering/RowValues.h"

namespace search {

bool SeekCurrentMechanism()
{
    dao::Recordset &mechanisms = engineering::row_values::Shared(Databases().tblLeadScrews);
    mechanisms.SetIndex(QStringLiteral("Primary"));
    mechanisms.Seek(QStringLiteral("="), {Current().CurrentMechID});
    return !mechanisms.NoMatch();
}

} // namespace search
