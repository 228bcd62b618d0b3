#include "database/MechanismProject.h"

#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "database/Databases.h"

namespace database {

QString MechanismProjectName(const dao::Recordset &mechanism)
{
    const dao::Value projectId = mechanism.Get(QStringLiteral("ProjectID"));
    if (dao::IsNull(projectId))
        return QString();
    const auto project = Databases().dbMech->OpenRecordset(
        QStringLiteral("SELECT PROJECTNAME FROM Projects WHERE ProjectID = ?"), dao::RecordsetType::Snapshot,
        {dao::ToLong(projectId)});
    if (project->Eof())
        return QString();
    const dao::Value name = project->Get(QStringLiteral("PROJECTNAME"));
    return dao::IsNull(name) ? QString() : dao::ToText(name);
}

} // namespace database
