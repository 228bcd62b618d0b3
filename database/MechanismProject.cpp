/*
 * Finds the project of a mechanism through the mechanism's own ProjectID, with small snapshot
 * queries on the projects database. That database must be open before either call.
 */
#include "database/MechanismProject.h"

#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "database/Databases.h"

namespace database {

QString MechanismProjectName(const dao::Recordset &mechanism)
{
    // A Null ProjectID ends here, before any query is made.
    const dao::Value projectId = mechanism.Get(QStringLiteral("ProjectID"));
    if (dao::IsNull(projectId))
        return QString();
    const auto project = Databases().dbMech->OpenRecordset(
        QStringLiteral("SELECT PROJECTNAME FROM Projects WHERE ProjectID = ?"), dao::RecordsetType::Snapshot,
        {dao::ToLong(projectId)});
    if (project->Eof())
        return QString();
    const dao::Value name = project->Get(QStringLiteral("PROJECTNAME"));
    // A Null name also comes back as the empty text, so the caller can't tell it from a missing
    // project.
    return dao::IsNull(name) ? QString() : dao::ToText(name);
}

std::int32_t MechanismProjectId(std::int32_t mechId)
{
    // Reads the stored row in a recordset of its own, so the shared tblLeadScrews stays on its
    // current row.
    const auto mechanism = Databases().dbMech->OpenRecordset(
        QStringLiteral("SELECT ProjectID FROM LeadScrews WHERE MechID = ?"), dao::RecordsetType::Snapshot, {mechId});
    if (mechanism->Eof())
        return 0;
    const dao::Value projectId = mechanism->Get(QStringLiteral("ProjectID"));
    return dao::IsNull(projectId) ? 0 : dao::ToLong(projectId);
}

} // namespace database
