/*
 * Gives search tests a fresh set of databases for each test and helpers that fill them row by row.
 * A test adds a mechanism to the projects database, then motors, amps and systems to the catalog,
 * joined by the ids it passes in; it runs a search and reads the Systems rows back. The helpers
 * share the open tables of Databases(), so the current mechanism and the current Systems row are
 * cursor positions that later calls move.
 */
#pragma once
// A temporary program folder with the unit tables, one mechanism and a handful of catalog rows, for the
// tests that run the calculations on real rows. The rotary mechanism and the servo system are those of
// ServoFixture.h, so the hand-computed figures there hold here too.
#include "foundation/state/AppState.h"
#include "platform/dao/Recordset.h"
#include "platform/settings/Settings.h"
#include "platform/windows/ui/TestDialogs.h"
#include "common/units/UnitTables.h"
#include "database/Databases.h"
#include "search/UnitCache.h"
#include "fixtures/ProgramFolder.h"
#include "fixtures/Rows.h"

#include <QVariantList>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace search_fixture {

using SpeedTorque = std::vector<std::pair<double, double>>;

// Serves as the constructor's default argument. A derived fixture that passes its own options
// replaces these whole, so it has to set units itself if it needs the unit tables.
inline fixtures::FolderOptions WithUnits()
{
    fixtures::FolderOptions options;
    options.units = true;
    return options;
}

class SearchCatalog : public ::testing::Test {
protected:
    // The table sources are lambdas, not pointers, so each call takes the recordset that
    // Databases() holds at that moment. Tests such as ChangedCatalog close and reopen the
    // databases while the fixture lives.
    explicit SearchCatalog(fixtures::FolderOptions options = WithUnits())
        : folder_(options),
          units_({[] { return Databases().tblUnitTypes.get(); }, [] { return Databases().tblConversions.get(); }}),
          settings_(folder_.Path())
    {
        ResetAppState();
        // Set after ResetAppState(), so the reset cannot overwrite it.
        Program().AppFolder = folder_.Path();
        search::ForgetPairs();
        projectId_ = fixtures::AddProject(QStringLiteral("Project"));
    }

    dao::Database &Catalog() { return *Databases().dbSystems; }
    dao::Database &Projects() { return *Databases().dbMech; }

    // A mechanism of the kind with its profile points (time s, speed, loaded), made current; the figures in `fields`
    // given without their unit in fixtures::WithStoredUnits's.
    std::int32_t AddMechanism(const QString &mechType, const QVariantMap &fields,
                              const std::vector<std::tuple<double, double, bool>> &points,
                              const QString &speedUnits = QStringLiteral("RPM"), double loadValue = 0.0,
                              const QString &loadUnits = QString())
    {
        // The returned id is used twice below: as MechID of the single Profiles row and as
        // ProfileID of each point, which ties the points to this mechanism.
        const std::int32_t mechId = fixtures::AddMechanism(projectId_, QStringLiteral("Axis"), mechType,
                                                           fixtures::WithStoredUnits(mechType, fields));
        fixtures::AddRow(Projects(), QStringLiteral("Profiles"),
                         {{QStringLiteral("MechID"), mechId}, {QStringLiteral("ValidProfile"), true}});
        for (const auto &[time, speed, loaded] : points) {
            // Times are counted from the start of the profile and are not segment lengths: points
            // at 0.1 and 0.3 make a segment of 0.2 s.
            QVariantMap row{{QStringLiteral("ProfileID"), mechId},
                            {QStringLiteral("sngTime"), time},
                            {QStringLiteral("sngTimeUnits"), fixtures::UnitCode(QStringLiteral("sec"))},
                            {QStringLiteral("sngSpeed"), speed},
                            {QStringLiteral("sngSpeedUnits"), fixtures::UnitCode(speedUnits)},
                            {QStringLiteral("LoadTorqueRequired"), loaded}};
            // One loadValue and one loadUnits serve every loaded point; for the others both
            // columns are left out of the row.
            if (loaded) {
                row.insert(QStringLiteral("sngLoadTorqueValue"), loadValue);
                row.insert(QStringLiteral("strLoadTorqueValueUnits"), fixtures::UnitCode(loadUnits));
            }
            fixtures::AddRow(Projects(), QStringLiteral("ProfilePoints"), row);
        }
        MakeCurrent(mechId);
        return mechId;
    }

    // Must be called again after the databases are reopened, since the position belongs to the
    // open recordset. It returns void because ASSERT_FALSE needs that; a failure leaves only this
    // function, and AddMechanism still returns its id.
    void MakeCurrent(std::int32_t mechId)
    {
        Databases().tblLeadScrews->Seek(QStringLiteral("="), {mechId});
        ASSERT_FALSE(Databases().tblLeadScrews->NoMatch());
    }

    // The rotary mechanism of ServoFixture.h: friction 0.5 N-m, load inertia 0.0008 kg-m^2 and the profile
    // 0 -> 1910 rpm in 0.1 s, 0.2 s at 1910, back to 0 in 0.1 s, rest until 1 s.
    std::int32_t AddRotaryMechanism(const QVariantMap &more = {})
    {
        QVariantMap fields{{QStringLiteral("sngTqFrictWO"), 0.5},
                           {QStringLiteral("sngJLTr"), 0.0008},
                           {QStringLiteral("sngJTr"), 0.0008},
                           {QStringLiteral("sngJTrUnits"), fixtures::UnitCode(QStringLiteral("kg-m^2"))}};
        // insert() replaces the value of a key already present, so `more` wins over the defaults:
        // {"sngTqFrictWO", 0.8} gives 0.8 in place of 0.5, and a new key adds a column.
        for (auto it = more.constBegin(); it != more.constEnd(); ++it)
            fields.insert(it.key(), it.value());
        return AddMechanism(
            QStringLiteral("Rotary"), fields,
            {{0.0, 0.0, false}, {0.1, 1910.0, false}, {0.3, 1910.0, false}, {0.4, 0.0, false}, {1.0, 0.0, false}});
    }

    void AddMotor(std::int32_t motorId, const QVariantMap &fields)
    {
        QVariantMap row = fields;
        // Written last, so the argument wins over a lngMotorID in `fields`.
        row.insert(QStringLiteral("lngMotorID"), motorId);
        fixtures::AddRow(Catalog(), QStringLiteral("Motors"), row);
    }

    // The servo fixture's motor: 0.0002 kg-m^2, 3000 rpm, 400 W, Kt 0.5, 2 ohm.
    void AddServoMotor(std::int32_t motorId, const QVariantMap &more = {})
    {
        QVariantMap fields{{QStringLiteral("sngJm"), 0.0002},
                           {QStringLiteral("sngNMax"), 3000.0},
                           {QStringLiteral("sngRatedPower"), 400.0},
                           {QStringLiteral("sngKt"), 0.5},
                           {QStringLiteral("sngRm"), 2.0}};
        // One changed figure moves the hand-worked results: sngJm 0.0004 makes the total inertia
        // 0.0012 kg-m^2 and the first segment's torque 2000 x 0.0012 + 0.5 = 2.9 N-m instead of
        // 2.5.
        for (auto it = more.constBegin(); it != more.constEnd(); ++it)
            fields.insert(it.key(), it.value());
        AddMotor(motorId, fields);
    }

    // A drive that passes the fixture's foldback check: 4 A, 10 A for 0.2 s.
    void AddAmp(std::int32_t ampId, const QVariantMap &more = {})
    {
        // The rotary profile's 2.5 N-m at Kt 0.5 needs 5 A for 0.1 s: above the continuous 4 A,
        // but within 10 A and 0.2 s. Unlike in AddMotor, `more` is applied last and can replace
        // even the id.
        QVariantMap fields{{QStringLiteral("lngAmpID"), ampId},
                           {QStringLiteral("sngDc"), 4.0},
                           {QStringLiteral("sngDp"), 10.0},
                           {QStringLiteral("sngDpt"), 0.2}};
        for (auto it = more.constBegin(); it != more.constEnd(); ++it)
            fields.insert(it.key(), it.value());
        fixtures::AddRow(Catalog(), QStringLiteral("Amps"), fields);
    }

    // Adds to the rows the system already has in the table, one per point in the order given; a
    // second call extends the curve and does not replace it.
    void AddCurve(const QString &table, std::int32_t systemId, const SpeedTorque &points,
                  const QString &speedUnits = QStringLiteral("RPM"), const QString &torqueUnits = QStringLiteral("N-m"))
    {
        for (const auto &[speed, torque] : points)
            fixtures::AddRow(Catalog(), table,
                             {{QStringLiteral("SystemID"), systemId},
                              {QStringLiteral("sngSpeed"), speed},
                              {QStringLiteral("sngSpeedUnits"), fixtures::UnitCode(speedUnits)},
                              {QStringLiteral("sngTorque"), torque},
                              {QStringLiteral("sngTorqueUnits"), fixtures::UnitCode(torqueUnits)}});
    }

    // A servo system on the fixture's curves: peak (0, 8) (3000, 6), continuous (0, 2) (3000, 1.5).
    void AddServoSystem(std::int32_t systemId, std::int32_t motorId, std::int32_t ampId, bool curves = true,
                        const QVariantMap &more = {})
    {
        // The reverse order of AddAmp: MotorID and AmpID go in after `more`, so the arguments win.
        QVariantMap fields = more;
        fields.insert(QStringLiteral("MotorID"), motorId);
        fields.insert(QStringLiteral("AmpID"), ampId);
        fixtures::AddSystem(systemId, QStringLiteral("System %1").arg(systemId), 1, fields);
        // Pass false to leave the system without curve rows, either to give it others through
        // AddCurve, as ChangedCatalog does, or to test a system that lacks them.
        if (curves) {
            AddCurve(QStringLiteral("PeakCurves"), systemId, {{0.0, 8.0}, {3000.0, 6.0}});
            AddCurve(QStringLiteral("ContinuousCurves"), systemId, {{0.0, 2.0}, {3000.0, 1.5}});
        }
    }

    // The Systems row, positioned in tblSystems.
    dao::Recordset &SystemRow(std::int32_t systemId)
    {
        // Every call returns the same shared recordset, so SystemRow(2) also moves a reference
        // kept from SystemRow(1). Read what is needed before seeking again.
        dao::Recordset &systems = *Databases().tblSystems;
        systems.Seek(QStringLiteral("="), {systemId});
        EXPECT_FALSE(systems.NoMatch()) << systemId;
        return systems;
    }

    QVariant SystemValue(std::int32_t systemId, const char *column)
    {
        // A recordset of its own, so the position of tblSystems stays where the test or SystemRow
        // left it.
        auto row = Catalog().OpenRecordset(QStringLiteral("SELECT * FROM Systems WHERE SystemID = ?"),
                                           dao::RecordsetType::Snapshot, {systemId});
        return row->Get(QLatin1String(column));
    }

    // Every value of every Systems row, in SystemID order.
    std::vector<QVariantList> AllSystemRows()
    {
        std::vector<QVariantList> rows;
        // The fixed order lets two results be compared as whole vectors, before and after a
        // change, whatever order the rows are stored in.
        auto rs = Catalog().OpenRecordset(QStringLiteral("SELECT * FROM Systems ORDER BY SystemID"),
                                          dao::RecordsetType::Snapshot);
        for (; !rs->Eof(); rs->MoveNext()) {
            QVariantList values;
            for (int field = 0; field < rs->FieldCount(); ++field)
                values.push_back(rs->Get(field));
            rows.push_back(values);
        }
        return rows;
    }

    // Reads the row tblLeadScrews stands on: with two mechanisms added, the second, until
    // MakeCurrent selects the first.
    QVariant MechanismValue(const char *column) { return Databases().tblLeadScrews->Get(QLatin1String(column)); }

    // Declared first because members are built in this order and settings_ takes its path;
    // destruction runs backwards, so the folder outlives the members below it.
    fixtures::ProgramFolder folder_;
    units::ScopedUnitTableSource units_;
    settings::ScopedSettingsFolder settings_;
    ui::TestDialogs dialogs_;
    std::int32_t projectId_ = 0;
};

} // namespace search_fixture
