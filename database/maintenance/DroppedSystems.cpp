/*
 * Keeps, in a new catalog, the names of systems that mechanisms still select but whose rows it
 * lacks. MechanismSelections reads the selections from the projects file. DroppedSystemsKeep
 * checks each against both catalogs, gathers the names in memory, then empties the new catalog's
 * DroppedSystems table and writes it afresh through DroppedSystemKeep. The lookups below read that
 * table back, one system at a time or as a list. A number alone does not name a system here:
 * Systems and StepSystems are numbered apart, so the stepper flag goes along with it everywhere.
 */
#include "database/maintenance/DroppedSystems.h"

#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Value.h"
#include "database/RecordHelpers.h"
#include "database/maintenance/CatalogUpdateTold.h"

#include <map>
#include <utility>

namespace database {
namespace {

// The SQL texts below spell this table name and DeliveredID out themselves, so a change here must
// be made in them too.
const QString kDropped = QStringLiteral("DroppedSystems");
const QString kDeliveredAs = QStringLiteral("DeliveredID");

QString SystemsTable(bool stepper) { return stepper ? QStringLiteral("StepSystems") : QStringLiteral("Systems"); }

} // namespace

// A projects file may lack some of these columns. Without SelectedSystem nothing can be selected
// and the list is empty; any other missing column is read as a constant, so the row positions 0 to
// 5 used below stay the same.
std::vector<MechanismSelection> MechanismSelections(dao::Database &mech)
{
    const QString table = QStringLiteral("LeadScrews");
    if (!FieldExists(mech, table, QStringLiteral("SelectedSystem")))
        return {};
    const QString name = FieldExists(mech, table, QStringLiteral("MechName")) ? QStringLiteral("MechName")
                                                                              : QStringLiteral("NULL");
    const QString stepper = FieldExists(mech, table, QStringLiteral("SavedSystemIsStepper"))
                                ? QStringLiteral("SavedSystemIsStepper")
                                : QStringLiteral("NULL");
    // A project's name, and whether the mechanism has a project at all.
    const bool projects = mech.HasTable(QStringLiteral("Projects")) &&
                          FieldExists(mech, table, QStringLiteral("ProjectID"));
    // The projects that bear the name as the boxes show it, up to the mechanism's own (`upTo`) or all.
    const auto namesakes = [](const char *upTo) {
        return QStringLiteral("(SELECT count(*) FROM Projects p, Projects q WHERE p.ProjectID = m.ProjectID AND "
                              "trim(ifnull(q.PROJECTNAME, '')) = trim(ifnull(p.PROJECTNAME, ''))%1)")
            .arg(QLatin1String(upTo));
    };
    // A project without a name yields an empty text, while a mechanism whose project is not found
    // yields Null. That difference decides below whether the selection has a project at all.
    auto rows = mech.OpenRecordset(
        QStringLiteral("SELECT %1, SelectedSystem, %2, %3, %4, %5 FROM LeadScrews m "
                       "WHERE SelectedSystem IS NOT NULL AND SelectedSystem <> -1 ORDER BY MechID")
            .arg(name, stepper,
                 projects ? QStringLiteral("(SELECT ifnull(PROJECTNAME, '') FROM Projects p WHERE p.ProjectID = "
                                           "m.ProjectID)")
                          : QStringLiteral("NULL"),
                 projects ? namesakes(" AND q.ProjectID <= p.ProjectID") : QStringLiteral("0"),
                 projects ? namesakes("") : QStringLiteral("0")),
        dao::RecordsetType::Snapshot);
    std::vector<MechanismSelection> selections;
    for (; !rows->Eof(); rows->MoveNext()) {
        const dao::Value flag = rows->Get(2);
        const dao::Value project = rows->Get(3);
        // movedFrom starts out empty here, since the projects file tells only the number selected
        // now. A Null stepper flag counts as false, a system of Systems.
        selections.push_back({dao::IsNull(rows->Get(0)) ? QString() : rows->Get(0).toString(),
                              dao::ToLong(rows->Get(1)), !dao::IsNull(flag) && dao::ToBool(flag), std::nullopt,
                              dao::IsNull(project) ? std::nullopt : std::optional<QString>(project.toString()),
                              int(dao::ToLong(rows->Get(4))), int(dao::ToLong(rows->Get(5)))});
    }
    return selections;
}

QString SelectionNamed(const MechanismSelection &selection)
{
    return MechanismOfProject(selection.mechanism, selection.project, selection.namesake, selection.namesakes);
}

std::vector<DroppedSelection> DroppedSystemsKeep(dao::Database &current, dao::Database &next,
                                                 const std::vector<MechanismSelection> &selections)
{
    std::vector<DroppedSelection> dropped;
    std::map<std::pair<std::int32_t, bool>, KeptSystem> kept;
    for (const MechanismSelection &selection : selections) {
        if (NameInCatalog(next, selection.system, selection.stepper))
            continue;
        // The current catalog knows the system under the number held before any move. A selection
        // moved from 40 to 212 is looked up there as 40 but kept in the new catalog under 212,
        // with 40 as the delivered number if a row still holds it.
        const std::int32_t was = selection.movedFrom.value_or(selection.system);
        const std::optional<QString> held = NameInCatalog(current, was, selection.stepper);
        std::optional<KeptSystem> system;
        // A real row comes first, then the name the current catalog kept, which brings its own
        // older delivered number along. The names kept in the new catalog are asked only for a
        // selection that was not moved.
        if (held)
            system = KeptSystem{*held, was};
        else if (!(system = DroppedSystemKept(current, was, selection.stepper)) && !selection.movedFrom)
            system = DroppedSystemKept(next, selection.system, selection.stepper);
        if (!system)
            continue;
        // Several mechanisms with the same system share one entry here, while each gets its own
        // line in the returned list. A system that was already gone from the current catalog and
        // was not moved is kept again but not reported.
        kept[{selection.system, selection.stepper}] = *system;
        // A selection moved to a number no row holds left one the new catalog gives another system: told too.
        if (held || selection.movedFrom)
            dropped.push_back({SelectionNamed(selection), system->name});
    }
    // This must wait until the loop is done, because the loop may still read names from this very
    // table. Emptying it also drops names that no selection needs any more.
    if (next.HasTable(kDropped)) {
        next.Execute(QStringLiteral("DELETE FROM DroppedSystems"));
        if (!FieldExists(next, kDropped, kDeliveredAs))
            next.Execute(QStringLiteral("ALTER TABLE DroppedSystems ADD COLUMN DeliveredID LONG"));
    }
    for (const auto &[system, what] : kept)
        DroppedSystemKeep(next, system.first, system.second, what);
    return dropped;
}

// This only inserts: the table has no key, so a second call for the same system adds another row
// instead of replacing the first. DroppedSystemsKeep avoids that by emptying the table and passing
// each system once.
void DroppedSystemKeep(dao::Database &catalog, std::int32_t system, bool stepper, const KeptSystem &kept)
{
    if (!catalog.HasTable(kDropped))
        catalog.Execute(QStringLiteral("CREATE TABLE DroppedSystems (SystemID LONG NOT NULL, Stepper BIT, "
                                       "SystemName TEXT(70) COLLATE NOCASE, DeliveredID LONG)"));
    else if (!FieldExists(catalog, kDropped, kDeliveredAs))
        catalog.Execute(QStringLiteral("ALTER TABLE DroppedSystems ADD COLUMN DeliveredID LONG"));
    catalog.Execute(QStringLiteral("INSERT INTO DroppedSystems (SystemID, Stepper, SystemName, DeliveredID) "
                                   "VALUES (?, ?, ?, ?)"),
                    {system, stepper, kept.name, kept.deliveredAs});
}

std::vector<std::pair<std::int32_t, KeptSystem>> DroppedSystemsKept(dao::Database &catalog, bool stepper)
{
    std::vector<std::pair<std::int32_t, KeptSystem>> kept;
    if (!catalog.HasTable(kDropped))
        return kept;
    // In a table without the DeliveredID column a literal NULL takes its place, so both layouts
    // are read by the same code.
    const QString deliveredAs = FieldExists(catalog, kDropped, kDeliveredAs) ? kDeliveredAs : QStringLiteral("NULL");
    auto rows = catalog.OpenRecordset(
        QStringLiteral("SELECT SystemID, SystemName, %1 FROM DroppedSystems WHERE Stepper = ? ORDER BY SystemID")
            .arg(deliveredAs),
        dao::RecordsetType::Snapshot, {stepper});
    for (; !rows->Eof(); rows->MoveNext()) {
        // A row without a name tells the user nothing and is passed over, as DroppedSystemKept
        // does too.
        if (dao::IsNull(rows->Get(1)))
            continue;
        const std::int32_t system = dao::ToLong(rows->Get(0));
        // A row (212, "VX-04", 40) gives 212 with delivered number 40; with Null in the last place
        // the delivered number is 212 itself.
        kept.push_back(
            {system, {rows->Get(1).toString(), dao::IsNull(rows->Get(2)) ? system : dao::ToLong(rows->Get(2))}});
    }
    return kept;
}

// An empty name and no result differ: a row whose name is Null still counts as held, so callers
// must test the optional and not the text. A catalog without the table is treated like one without
// the row.
std::optional<QString> NameInCatalog(dao::Database &catalog, std::int32_t system, bool stepper)
{
    if (!catalog.HasTable(SystemsTable(stepper)))
        return std::nullopt;
    auto row = catalog.OpenRecordset(
        QStringLiteral("SELECT SystemName FROM %1 WHERE SystemID = ?").arg(SystemsTable(stepper)),
        dao::RecordsetType::Snapshot, {system});
    if (row->Eof())
        return std::nullopt;
    return dao::IsNull(row->Get(0)) ? QString() : row->Get(0).toString();
}

std::optional<KeptSystem> DroppedSystemKept(dao::Database &catalog, std::int32_t system, bool stepper)
{
    if (!catalog.HasTable(kDropped))
        return std::nullopt;
    const QString deliveredAs = FieldExists(catalog, kDropped, kDeliveredAs) ? kDeliveredAs : QStringLiteral("NULL");
    auto row = catalog.OpenRecordset(
        QStringLiteral("SELECT SystemName, %1 FROM DroppedSystems WHERE SystemID = ? AND Stepper = ?").arg(deliveredAs),
        dao::RecordsetType::Snapshot, {system, stepper});
    if (row->Eof() || dao::IsNull(row->Get(0)))
        return std::nullopt;
    return KeptSystem{row->Get(0).toString(), dao::IsNull(row->Get(1)) ? system : dao::ToLong(row->Get(1))};
}

std::optional<QString> DroppedSystemName(dao::Database &catalog, std::int32_t system, bool stepper)
{
    const std::optional<KeptSystem> kept = DroppedSystemKept(catalog, system, stepper);
    return kept ? std::optional<QString>(kept->name) : std::nullopt;
}

// Blanks are evened out but not removed: "VX  04" equals "vx 04", yet "VX04" differs from both.
// Tabs and line breaks count as blanks as well.
bool SameSystemName(const QString &a, const QString &b)
{
    return a.simplified().compare(b.simplified(), Qt::CaseInsensitive) == 0;
}

} // namespace database
