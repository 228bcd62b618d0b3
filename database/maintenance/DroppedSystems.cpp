#include "database/maintenance/DroppedSystems.h"

#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Value.h"
#include "database/RecordHelpers.h"

#include <map>
#include <utility>

namespace database {
namespace {

const QString kDropped = QStringLiteral("DroppedSystems");

QString SystemsTable(bool stepper) { return stepper ? QStringLiteral("StepSystems") : QStringLiteral("Systems"); }

} // namespace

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
    auto rows = mech.OpenRecordset(QStringLiteral("SELECT %1, SelectedSystem, %2 FROM LeadScrews "
                                                  "WHERE SelectedSystem IS NOT NULL AND SelectedSystem <> -1 "
                                                  "ORDER BY MechID")
                                       .arg(name, stepper),
                                   dao::RecordsetType::Snapshot);
    std::vector<MechanismSelection> selections;
    for (; !rows->Eof(); rows->MoveNext()) {
        const dao::Value flag = rows->Get(2);
        selections.push_back({dao::IsNull(rows->Get(0)) ? QString() : rows->Get(0).toString(),
                              dao::ToLong(rows->Get(1)), !dao::IsNull(flag) && dao::ToBool(flag), std::nullopt});
    }
    return selections;
}

std::vector<DroppedSelection> DroppedSystemsKeep(dao::Database &current, dao::Database &next,
                                                 const std::vector<MechanismSelection> &selections)
{
    std::vector<DroppedSelection> dropped;
    std::map<std::pair<std::int32_t, bool>, QString> kept;
    for (const MechanismSelection &selection : selections) {
        if (NameInCatalog(next, selection.system, selection.stepper))
            continue;
        const std::int32_t was = selection.movedFrom.value_or(selection.system);
        std::optional<QString> name = NameInCatalog(current, was, selection.stepper);
        if (name)
            dropped.push_back({selection.mechanism, *name});
        else if (!(name = DroppedSystemName(current, was, selection.stepper)) && !selection.movedFrom)
            name = DroppedSystemName(next, selection.system, selection.stepper);
        if (name)
            kept[{selection.system, selection.stepper}] = *name;
    }
    if (next.HasTable(kDropped))
        next.Execute(QStringLiteral("DELETE FROM DroppedSystems"));
    else if (!kept.empty())
        next.Execute(QStringLiteral("CREATE TABLE DroppedSystems (SystemID LONG NOT NULL, Stepper BIT, "
                                    "SystemName TEXT(70) COLLATE NOCASE)"));
    for (const auto &[system, name] : kept)
        next.Execute(QStringLiteral("INSERT INTO DroppedSystems (SystemID, Stepper, SystemName) VALUES (?, ?, ?)"),
                     {system.first, system.second, name});
    return dropped;
}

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

std::optional<QString> DroppedSystemName(dao::Database &catalog, std::int32_t system, bool stepper)
{
    if (!catalog.HasTable(kDropped))
        return std::nullopt;
    auto row = catalog.OpenRecordset(
        QStringLiteral("SELECT SystemName FROM DroppedSystems WHERE SystemID = ? AND Stepper = ?"),
        dao::RecordsetType::Snapshot, {system, stepper});
    if (row->Eof() || dao::IsNull(row->Get(0)))
        return std::nullopt;
    return row->Get(0).toString();
}

} // namespace database
