/*
 * Holds the rules of the actuator sizing choices and carries them between the mechanism row and
 * the search statement. The setters keep dependent choices in step, and the mount and brake
 * setters call each other, so callers should go through them instead of assigning the fields.
 * ActuatorSearchSetup fills the state through the same setters, BuildActuatorTypeList thins the
 * types by it, and the types selected in the state's list become the where clause.
 * SaveActuatorCriteria writes the filter and brake choices back to the mechanism.
 */
#include "search/sizing/ActuatorSizing.h"

#include "platform/dao/Recordset.h"
#include "database/Databases.h"
#include "database/StoredFigures.h"
#include "catalog/SavedPosition.h"
#include "engineering/RowValues.h"
#include "search/CurrentMechanism.h"
#include "search/sizing/ResultRows.h"
#include "search/sizing/SearchSql.h"

namespace search {

QStringList ActuatorVoltageEntries()
{
    return {AllEntry, QStringLiteral("115 V/120 V"), QStringLiteral("230 V/240 V"), QStringLiteral("400 V"),
            QStringLiteral("480 V")};
}

void ActuatorSearchState::SetIncludeObsolete(bool value)
{
    IncludeObsolete = value;
    // This works one way: clearing IncludeObsolete later does not bring PreferredOnly back.
    if (value)
        PreferredOnly = false;
}

void ActuatorSearchState::SetMotorMountFilter(const QString &mount)
{
    MotorMountFilter = mount;
    mountOption = mount == QLatin1String("Parallel") ? 0 : mount == QLatin1String("Inline") ? 1 : 2;
    ballscrewBrakeEnabled = mountOption == 0;
    // A ballscrew-connected brake goes only with the parallel mount: another mount takes it away.
    if (mountOption != 0 && FailSafeType == 2)
        SetFailSafeType(0);
}

void ActuatorSearchState::SetFailSafeType(std::int16_t type)
{
    // The option is stored before the mount changes. Option 2 under "Inline" calls
    // SetMotorMountFilter with "Parallel", which sets mountOption to 0 and so does not call back
    // here; the two setters cannot loop.
    FailSafeType = type;
    if (type == 2 && mountOption != 0)
        SetMotorMountFilter(QStringLiteral("Parallel"));
    if (SizeWithDutyCycle || (type != 1 && type != 2)) {
        BrakeDuringDwell = false;
        brakeDwellEnabled = false;
    } else {
        // Unlocking leaves the tick as it was; it is cleared only when the box is locked.
        brakeDwellEnabled = true;
    }
}

void ActuatorSearchState::SetSizeWithDutyCycle(bool value)
{
    SizeWithDutyCycle = value;
    // The profile's kind can be set after the brake option, as ActuatorSearchSetup does, so the
    // lock is applied here as well as in SetFailSafeType.
    if (value) {
        BrakeDuringDwell = false;
        brakeDwellEnabled = false;
    }
}

void ActuatorSearchState::SetVoltagesToShow(const QString &text)
{
    // The text is kept even when the list has no such entry: "ANY" is stored while voltageEntry
    // stays where it was.
    VoltagesToShow = text;
    const int entry = static_cast<int>(ActuatorVoltageEntries().indexOf(text));
    if (entry >= 0)
        voltageEntry = entry;
}

bool ActuatorTypeMatchesFilter(const ActuatorSearchState &s, const TypeRow &type)
{
    if (s.VoltageFilterActive && s.VoltagesToShow != AllEntry && !VoltageMatches(s.VoltagesToShow, type.voltage))
        return false;
    // Only option 1 needs a type with a brake; the other options let types without one through.
    return s.FailSafeType != 1 || type.brake;
}

TypeList BuildActuatorTypeList(const std::vector<TypeRow> &types, const ActuatorSearchState &s,
                               std::int32_t languageOffset, const TypeList &previous)
{
    const QString remembered = RememberedSelection(previous);
    TypeList list;
    for (const TypeRow &t : types) {
        if (!t.actuator || !StatusShown(t, s.PreferredOnly, s.IncludeQTV, s.IncludeObsolete) ||
            !ActuatorTypeMatchesFilter(s, t))
            continue;
        // The bars on both sides make the match whole: id 12 is not found inside "|112|".
        const bool selected = remembered.contains(QLatin1Char('|') + QString::number(t.id) + QLatin1Char('|'));
        list.push_back({DisplayName(t.name, languageOffset), t.id, selected});
    }
    return list;
}

QString ActuatorWhereClause(const ActuatorSearchState &s) { return WhereOrNone(CriteriaBuild(s.list)); }

QString ActuatorSearchFilterSQL(const ActuatorSearchState &s) { return SearchFilterSQL(false, ActuatorWhereClause(s)); }

namespace {

bool StoredFlag(const dao::Recordset &row, const char *column) { return row_read::Flag(row, column); }

} // namespace

ActuatorSetup ActuatorSearchSetup(ActuatorSearchState &s, std::int32_t mechId)
{
    database::SharedDatabases &d = Databases();
    dao::Recordset &mechanisms = engineering::row_values::Shared(d.tblLeadScrews);
    catalog::KeptPosition kept(mechanisms);
    if (!SeekMechanism(mechId))
        return ActuatorSetup::MechanismMissing;
    engineering::row_values::Shared(d.tblProjects)
        .Seek(QStringLiteral("="), {mechanisms.Get(QStringLiteral("ProjectID"))});
    s.VoltageFilterActive = StoredFlag(mechanisms, "VoltageFilterActive");
    if (s.VoltageFilterActive)
        s.SetVoltagesToShow(row_read::Text(mechanisms, "VoltagesToShow", QStringLiteral("ANY")));
    s.SetFailSafeType(static_cast<std::int16_t>(row_read::Number(mechanisms, "FailSafeType")));
    // The tick is read after the brake option, because SetFailSafeType may clear it.
    s.BrakeDuringDwell = StoredFlag(mechanisms, "logBrakeDuringDwell");
    // A figure its rule refuses leaves the mechanism not calculated, whatever road stored it.
    if (!database::StoredFiguresPass(mechanisms) || !StoredFlag(mechanisms, "logResultsCalculated"))
        return ActuatorSetup::NotCalculated;
    if (row_read::Id(mechanisms, "SelectedSystem") != -1) {
        // With a selected system the voltage text is taken even when the filter is off, and a
        // missing text keeps the one the state already has.
        s.VoltageFilterActive = StoredFlag(mechanisms, "VoltageFilterActive");
        s.SetVoltagesToShow(row_read::Text(mechanisms, "VoltagesToShow", s.VoltagesToShow));
    }
    dao::Recordset &profiles = engineering::row_values::Shared(d.tblProfiles);
    s.HasProfile = row_read::SeekId(profiles, mechId);
    // The flag is read only when the profile row was found; a mechanism without one counts as not
    // sized by duty cycle. A duty cycle clears the tick read above.
    s.SetSizeWithDutyCycle(s.HasProfile && StoredFlag(profiles, "logDefinedByDutyCycle"));
    return ActuatorSetup::Ready;
}

bool ProfileExists(std::int32_t mechId)
{
    return row_read::SeekId(engineering::row_values::Shared(Databases().tblProfiles), mechId);
}

void SaveActuatorCriteria(dao::Recordset &row, const ActuatorSearchState &s)
{
    row.Edit();
    try {
        row.Set(QStringLiteral("BrakeFilterActive"), false);
        row.Set(QStringLiteral("VoltageFilterActive"), s.VoltageFilterActive);
        row.Set(QStringLiteral("VoltagesToShow"), s.VoltagesToShow);
        row.Set(QStringLiteral("FailSafeType"), s.FailSafeType);
        row.Set(QStringLiteral("logBrakeDuringDwell"), s.BrakeDuringDwell);
        row.Update();
    } catch (...) {
        // A failed write ends the edit, so the shared row is not left half changed, and the error
        // goes on to the caller.
        row.CancelUpdate();
        throw;
    }
    // Leaves the recordset on the row just written, so the caller goes on reading this mechanism.
    row.SetBookmark(row.LastModified());
}

} // namespace search
