#include "database/maintenance/OrphanRows.h"

#include "platform/dao/Transaction.h"
#include "database/Databases.h"

namespace database::detail {
namespace {

enum class ZeroKey { HasNoOwner, NeedsNoOwner };

// Walks `rows` from its first row to its end and deletes each row whose `key` is not found in
// `owners` (seeked on its current index); a Null key has no owner.
void DeleteWithoutOwner(dao::Recordset &rows, const QString &key, dao::Recordset &owners,
                        ZeroKey zero = ZeroKey::HasNoOwner)
{
    if (rows.RecordCount() == 0)
        return;
    rows.MoveFirst();
    while (!rows.Eof()) {
        const dao::Value owner = rows.Get(key);
        bool owned = false;
        if (zero == ZeroKey::NeedsNoOwner && !dao::IsNull(owner) && dao::ToLong(owner) == 0) {
            owned = true;
        } else if (!dao::IsNull(owner)) {
            owners.Seek(QStringLiteral("="), {owner});
            owned = !owners.NoMatch();
        }
        if (!owned)
            rows.Delete();
        rows.MoveNext();
    }
}

} // namespace

void OrphanRowsDelete()
{
    SharedDatabases &d = Databases();
    dao::Transaction transaction(*d.dbMech);
    d.tblProjects->SetIndex(QStringLiteral("Primary"));
    // A mechanism saved while the user declined to define a project carries project 0: it is the user's
    // work, shown under "(No project)", not an orphan.
    DeleteWithoutOwner(*d.tblLeadScrews, QStringLiteral("ProjectID"), *d.tblProjects, ZeroKey::NeedsNoOwner);

    const QString leadScrewsIndex = d.tblLeadScrews->Index();
    d.tblLeadScrews->SetIndex(QStringLiteral("Primary"));
    DeleteWithoutOwner(*d.tblProfiles, QStringLiteral("MechID"), *d.tblLeadScrews);
    d.tblLeadScrews->SetIndex(leadScrewsIndex);

    d.tblProfiles->SetIndex(QStringLiteral("MechID"));
    DeleteWithoutOwner(*d.tblProfilePoints, QStringLiteral("ProfileID"), *d.tblProfiles);
    transaction.Commit();
}

} // namespace database::detail
