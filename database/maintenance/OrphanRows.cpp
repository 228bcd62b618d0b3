#include "database/maintenance/OrphanRows.h"

#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Transaction.h"
#include "database/Databases.h"

namespace database {
namespace {

// Profiles no mechanism row names, and points no profile row names (a Null key names none).
const QString kProfileOrphan = QStringLiteral(
    "MechID IS NULL OR MechID NOT IN (SELECT MechID FROM LeadScrews WHERE MechID IS NOT NULL)");
const QString kPointOrphan = QStringLiteral(
    "ProfileID IS NULL OR ProfileID NOT IN (SELECT MechID FROM Profiles WHERE MechID IS NOT NULL)");

} // namespace

int OrphanProfilesDelete()
{
    dao::Database &mech = *Databases().dbMech;
    dao::Transaction transaction(mech);
    // Counted as profiles, whichever of their rows were left: a profile row, its points, or both.
    auto owners = mech.OpenRecordset(
        QStringLiteral("SELECT count(*) FROM (SELECT MechID FROM Profiles WHERE %1 UNION "
                       "SELECT ProfileID FROM ProfilePoints WHERE ProfileID IS NULL OR ProfileID NOT IN "
                       "(SELECT MechID FROM Profiles WHERE MechID IS NOT NULL AND NOT (%1)))")
            .arg(kProfileOrphan),
        dao::RecordsetType::Snapshot);
    const int profiles = dao::ToLong(owners->Get(0));
    owners->Close();
    if (profiles == 0)
        return 0;
    mech.Execute(QStringLiteral("DELETE FROM Profiles WHERE %1").arg(kProfileOrphan));
    mech.Execute(QStringLiteral("DELETE FROM ProfilePoints WHERE %1").arg(kPointOrphan));
    transaction.Commit();
    return profiles;
}

} // namespace database
