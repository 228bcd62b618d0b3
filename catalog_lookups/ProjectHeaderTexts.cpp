/*
 * Builds the three header texts from identifiers alone. For a stored mechanism its row is read
 * first, and the values in it lead to the other two lookups: the project's name through dbMech and
 * the system's name through dbSystems. A Null, an identifier that means none and a deleted row all
 * come out as empty text, except that a deleted system may still have the label the catalog keeps
 * for it.
 */
#include "catalog_lookups/ProjectHeaderTexts.h"

#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "database/Databases.h"
#include "catalog_lookups/SystemPresence.h"

namespace catalog_lookups {
namespace {

QString TextOrNone(const dao::Value &value) { return dao::IsNull(value) ? QString() : dao::ToText(value); }

QString ProjectName(std::int32_t projectId)
{
    if (projectId == 0)
        return QString();
    const auto project = Databases().dbMech->OpenRecordset(
        QStringLiteral("SELECT PROJECTNAME FROM Projects WHERE ProjectID = ?"), dao::RecordsetType::Snapshot,
        {projectId});
    return project->Eof() ? QString() : TextOrNone(project->Get(0));
}

} // namespace

HeaderTexts StoredMechanismHeader(std::int32_t mechId)
{
    // The Get calls below go by the order of this column list, so a new column belongs at its end.
    const auto row = Databases().dbMech->OpenRecordset(
        QStringLiteral("SELECT ProjectID, MechName, SelectedSystem, SavedSystemIsStepper FROM LeadScrews "
                       "WHERE MechID = ?"),
        dao::RecordsetType::Snapshot, {mechId});
    if (row->Eof())
        return {};
    const dao::Value project = row->Get(0);
    return {.project = dao::IsNull(project) ? QString() : ProjectName(dao::ToLong(project)),
            .mechanism = TextOrNone(row->Get(1)),
            .system = SelectedSystemName(row->Get(2), row->Get(3))};
}

HeaderTexts NewMechanismHeader(std::int32_t projectId) { return {.project = ProjectName(projectId)}; }

QString SelectedSystemName(const dao::Value &selected, const dao::Value &stepper)
{
    if (dao::IsNull(selected))
        return QString();
    const std::int32_t systemId = dao::ToLong(selected);
    if (systemId == -1)
        return QString();
    // A Null flag counts as not a stepper, so the name is then looked up in Systems and, if the
    // row is gone, the label is asked for as a non-stepper system too.
    const bool isStepper = !dao::IsNull(stepper) && dao::ToBool(stepper);
    const auto system = Databases().dbSystems->OpenRecordset(
        isStepper ? QStringLiteral("SELECT SystemName FROM StepSystems WHERE SystemID = ?")
                  : QStringLiteral("SELECT SystemName FROM Systems WHERE SystemID = ?"),
        dao::RecordsetType::Snapshot, {systemId});
    // A system a new catalog no longer holds is named as the catalog update kept it.
    return system->Eof() ? GoneSystemLabel(systemId, isStepper) : TextOrNone(system->Get(0));
}

} // namespace catalog_lookups
