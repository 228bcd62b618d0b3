/*
 * Builds the tree in two passes over snapshots: projects first, then mechanisms, each appended to
 * the project its row names. A map from project id to position joins the passes, so the projects
 * must be complete before the first mechanism is placed. A separate function returns table
 * versions, by which a caller can tell whether a tree read earlier still holds.
 */
#include "shell/projects/ProjectTreeData.h"

#include "foundation/errors/AppError.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "common/texts/Isolated.h"
#include "database/Databases.h"
#include "catalog_lookups/ProjectHeaderTexts.h"

#include <map>

namespace shell {

QString TreeMechanism::Label() const
{
    return systemName.isEmpty() ? texts::Isolated(name)
                                : texts::Isolated(name) + QStringLiteral(" - ") + texts::Isolated(systemName);
}

QString NoProjectText() { return QStringLiteral("(No project)"); }

std::vector<TreeProject> ProjectTreeRead()
{
    dao::Database &mech = *Databases().dbMech;
    std::vector<TreeProject> tree;
    // Holds positions, not pointers, because the vector may move its elements as it grows.
    // Projects 3 and 7, read in that order, give 3 -> 0 and 7 -> 1.
    std::map<std::int32_t, std::size_t> indexOf;
    auto projects = mech.OpenRecordset(QStringLiteral("SELECT ProjectID, PROJECTNAME FROM Projects ORDER BY ProjectID"),
                                       dao::RecordsetType::Snapshot);
    for (; !projects->Eof(); projects->MoveNext()) {
        TreeProject p;
        p.projectId = dao::ToLong(projects->Get(0));
        p.name = projects->Get(1).toString();
        indexOf[p.projectId] = tree.size();
        tree.push_back(std::move(p));
    }
    TreeProject orphans;
    orphans.name = NoProjectText();
    auto mechanisms = mech.OpenRecordset(
        QStringLiteral("SELECT MechID, ProjectID, MechName, MechType, SelectedSystem, SavedSystemIsStepper "
                       "FROM LeadScrews ORDER BY ProjectID, MechID"),
        dao::RecordsetType::Snapshot);
    for (; !mechanisms->Eof(); mechanisms->MoveNext()) {
        TreeMechanism m;
        m.mechId = dao::ToLong(mechanisms->Get(0));
        m.name = mechanisms->Get(2).toString();
        m.mechType = mechanisms->Get(3).toString();
        m.systemName = catalog_lookups::SelectedSystemName(mechanisms->Get(4), mechanisms->Get(5));
        const dao::Value project = mechanisms->Get(1);
        // A null ProjectID is caught before the conversion and ends up like an id without a
        // project row: under the orphans node.
        const auto it = dao::IsNull(project) ? indexOf.end() : indexOf.find(dao::ToLong(project));
        if (it == indexOf.end())
            orphans.mechanisms.push_back(std::move(m));
        else
            tree[it->second].mechanisms.push_back(std::move(m));
    }
    // Appended last, so the positions in the map stay right, and left out when it would be empty.
    if (!orphans.mechanisms.empty())
        tree.push_back(std::move(orphans));
    return tree;
}

std::vector<quint64> ProjectTreeSources()
{
    const database::SharedDatabases &d = Databases();
    if (!d.IsOpen())
        return {};
    try {
        // The catalog tables count as well, since a label can show a system's name.
        return {d.dbMech->TableVersion(QStringLiteral("Projects")),
                d.dbMech->TableVersion(QStringLiteral("LeadScrews")),
                d.dbSystems->TableVersion(QStringLiteral("Systems")),
                d.dbSystems->TableVersion(QStringLiteral("StepSystems"))};
    } catch (const errors::AppError &) {
        // Two empty lists compare equal without proving that the tree is unchanged.
        return {};
    }
}

} // namespace shell
