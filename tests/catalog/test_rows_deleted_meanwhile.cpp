// A shared recordset stands on a row that another program (or window) deletes; then code that seeks the recordset
// for its own purpose and puts it back runs. The row gone is no fault: no error reaches the user, the result is
// the one the remaining rows give, and the recordset is left usable.
#include "foundation/errors/ErrorPresenter.h"
#include "foundation/errors/ErrorReport.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "database/Databases.h"
#include "engineering/DriveRequirements.h"
#include "engineering/ProfilePoints.h"
#include "reports/engine/ItemValues.h"
#include "power/ProjectMechanisms.h"
#include "profile/ProfilePlotData.h"
#include "catalog_admin/curves/CurvePoints.h"
#include "fixtures/ProgramFolder.h"
#include "fixtures/Rows.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

// Runs code that borrows a shared recordset while the row it stands on has been deleted through
// another connection. Each entry of a table of places arranges rows, stands a recordset on the row
// to go, and later runs the code and checks its result. The test goes through the table twice,
// with the deletion unseen and then seen by the program's own connection, and rebuilds the program
// folder for each entry. The fixture gathers reported errors in reported_, which must stay empty,
// and the recordset must still be readable or stand on no row afterwards.
class RowsDeletedMeanwhile : public ::testing::Test {
protected:
    RowsDeletedMeanwhile()
    {
        // The handler keeps the number and the description as one line of text, so a failing check
        // can print what the user would have been told.
        caught_.emplace([this](std::int32_t number, const QString &description, const QString &) {
            reported_.push_back(std::to_string(number) + " " + description.toStdString());
        });
    }
    // The handler writes to reported_ through this, so the catching ends here, while that vector
    // still exists.
    ~RowsDeletedMeanwhile() override { caught_.reset(); }

    std::vector<std::string> reported_;

private:
    std::optional<errors::ErrorsCaught> caught_;
};

// Another program deletes the row through its own connection. `seen`: the program has read the file since (any
// other lookup on that database), so its recordsets know the row is gone before the code runs.
void DeleteElsewhere(dao::Database &db, const QString &table, const QString &where, bool seen)
{
    // Opening the same file by name gives a connection of its own, so the recordsets of db take no
    // part in the deletion.
    auto other = dao::Database::Open(db.Name());
    other->Execute(QStringLiteral("DELETE FROM %1 WHERE %2").arg(table, where));
    // The read uses a separate snapshot and leaves the shared recordset where it stands. MoveLast
    // needs a row to go to, and each place below leaves at least one in its table.
    if (seen)
        db.OpenRecordset(QStringLiteral("SELECT * FROM ") + table, dao::RecordsetType::Snapshot)->MoveLast();
}

TEST_F(RowsDeletedMeanwhile, CodeThatPutsASharedRecordsetBackPassesOverItsDeletedRow)
{
    struct Place {
        const char *name;
        // Adds the rows and stands the shared recordset on the row to be deleted: that recordset, and the
        // database, table and condition of the row.
        std::function<void()> arrange;
        // A function and not a reference, because the table of places is built once, before the
        // first program folder exists, while the recordset has to be fetched anew in each pass.
        dao::Recordset &(*recordset)();
        const char *database; // "systems" or "mech"
        const char *table;
        const char *deleted;
        // Runs the code and checks its result.
        std::function<void()> run;
    };
    // Declared ahead of the places because their lambdas capture it by reference: arrange stores
    // the new project's id, and the run step of the mechanism walk reads it.
    std::int32_t projectId = 0;
    const Place places[] = {
        {"temperature rise of a system's motor",
         [] {
             fixtures::AddRow(*Databases().dbSystems, "Motors",
                              {{"lngMotorID", 5}, {"sngMotorConstant", 50.0f}, {"sngTempRise", 2.0f}});
             fixtures::AddRow(*Databases().dbSystems, "Motors", {{"lngMotorID", 7}});
             // The system needs motor 5, while the motors recordset will stand on motor 7. The
             // expected rise of 8 agrees with (100 / 50)² × 2: required torque over motor
             // constant, squared, times the motor's sngTempRise.
             fixtures::AddSystem(203, "Servo 203", 1, {{"MotorID", 5}, {"sngContinuousTorqueRequired", 100.0f}});
             Databases().tblSystems->SetIndex(QStringLiteral("Primary"));
             Databases().tblSystems->Seek(QStringLiteral("="), {203});
             // The index is chosen before Seek, which compares its key with the current index.
             Databases().tblMotors->SetIndex(QStringLiteral("MotorID"));
             Databases().tblMotors->Seek(QStringLiteral("="), {7});
         },
         []() -> dao::Recordset & { return *Databases().tblMotors; }, "systems", "Motors", "lngMotorID = 7",
         [] { EXPECT_NEAR(engineering::eqnTempRise(*Databases().tblSystems), 8.0f, 1e-4f); }},
        {"power supply sizing's walk over a project's mechanisms",
         [&projectId] {
             projectId = fixtures::AddProject(QStringLiteral("Line"));
             fixtures::AddMechanism(projectId, QStringLiteral("Axis 1"));
             fixtures::AddMechanism(projectId, QStringLiteral("Axis 2"));
             // The mechanism to be deleted belongs to another project, so the walk over "Line"
             // gives the same two names with or without it.
             const std::int32_t other = fixtures::AddMechanism(fixtures::AddProject(QStringLiteral("Other")),
                                                               QStringLiteral("Gone"));
             Databases().tblLeadScrews->SetIndex(QStringLiteral("Primary"));
             Databases().tblLeadScrews->Seek(QStringLiteral("="), {other});
         },
         []() -> dao::Recordset & { return *Databases().tblLeadScrews; }, "mech", "LeadScrews", "MechName = 'Gone'",
         [&projectId] {
             QStringList walked;
             power::ForEachProjectMechanism(
                 projectId, [&](dao::Recordset &row) { walked << row.Get(QStringLiteral("MechName")).toString(); });
             EXPECT_EQ(walked, QStringList({QStringLiteral("Axis 1"), QStringLiteral("Axis 2")}));
         }},
        {"a curve point looked up by the curve editors",
         [] {
             // The torque equals the PointID, so reading 2 below proves that the lookup stands on
             // point 2 and not on the deleted point 1.
             for (const int point : {1, 2})
                 fixtures::AddRow(*Databases().dbSystems, "PeakCurves",
                                  {{"PointID", point}, {"SystemID", 2}, {"sngTorque", 1.0f * point}});
             Databases().tblPeakCurves->SetIndex(QStringLiteral("PointID"));
             Databases().tblPeakCurves->Seek(QStringLiteral("="), {1});
         },
         []() -> dao::Recordset & { return *Databases().tblPeakCurves; }, "systems", "PeakCurves", "PointID = 1",
         [] {
             catalog_admin::PointLookup lookup(*Databases().tblPeakCurves, 2);
             // A failed ASSERT returns from this lambda only; the checks after run and the
             // remaining places still go ahead.
             ASSERT_TRUE(lookup.Found());
             EXPECT_FLOAT_EQ(Databases().tblPeakCurves->Get(QStringLiteral("sngTorque")).toFloat(), 2.0f);
         }},
        {"a report's field of the mechanism's reducer",
         [&projectId] {
             // The ratios differ so that the report text tells the rows apart: 3 comes from the
             // mechanism's own reducer, 5 would come from the row the recordset was left on.
             fixtures::AddRow(*Databases().dbMech, "Reducer1", {{"lngReducerID", 1}, {"sngGr", 3.0f}});
             fixtures::AddRow(*Databases().dbMech, "Reducer1", {{"lngReducerID", 2}, {"sngGr", 5.0f}});
             projectId = fixtures::AddProject(QStringLiteral("Line"));
             const std::int32_t mechId = fixtures::AddMechanism(projectId, QStringLiteral("Axis 1"),
                                                                QStringLiteral("Leadscrew"), {{"Reducer1ID", 1}});
             Databases().tblLeadScrews->SetIndex(QStringLiteral("Primary"));
             Databases().tblLeadScrews->Seek(QStringLiteral("="), {mechId});
             // No index is set here, so Seek relies on the one the recordset already has; the
             // profile points below do the same.
             Databases().tblReducer1->Seek(QStringLiteral("="), {2});
         },
         []() -> dao::Recordset & { return *Databases().tblReducer1; }, "mech", "Reducer1", "lngReducerID = 2",
         [] {
             const reports::RecordAccess record(Databases().tblLeadScrews.get());
             EXPECT_EQ(reports::FieldText(record, QStringLiteral("Reducer1.sngGr")), QStringLiteral("3"));
         }},
        {"the profile chart of a mechanism",
         [&projectId] {
             projectId = fixtures::AddProject(QStringLiteral("Line"));
             const std::int32_t mechId = fixtures::AddMechanism(projectId, QStringLiteral("Axis 1"));
             Databases().tblLeadScrews->SetIndex(QStringLiteral("Primary"));
             Databases().tblLeadScrews->Seek(QStringLiteral("="), {mechId});
             // Two points belong to the mechanism and the third, at 0.5, to the next id. The
             // condition sngTime > 0.4 removes only that one, so two points must remain. A fixed
             // condition text could not name mechId, which is known only once the rows are added.
             const struct {
                 std::int32_t profile;
                 float time;
             } points[] = {{mechId, 0.1f}, {mechId, 0.2f}, {mechId + 1, 0.5f}};
             for (const auto &p : points)
                 fixtures::AddRow(*Databases().dbMech, "ProfilePoints",
                                  {{"ProfileID", p.profile},
                                   {"sngSpeed", 1.0f},
                                   {"sngSpeedUnits", QStringLiteral("RPM")},
                                   {"sngTime", p.time},
                                   {"sngTimeUnits", QStringLiteral("sec")}});
             Databases().tblProfilePoints->Seek(QStringLiteral("="), {mechId + 1});
         },
         []() -> dao::Recordset & { return *Databases().tblProfilePoints; }, "mech", "ProfilePoints", "sngTime > 0.4",
         [] {
             engineering::ProfilePoints points;
             profile::ProfilePlotRequest request;
             // The id comes from the lead screw row that arrange made current, so that recordset
             // must not be moved in between.
             request.mechId = dao::ToLong(Databases().tblLeadScrews->Get(QStringLiteral("MechID")));
             EXPECT_TRUE(profile::ProfilePlotFill(nullptr, points, request).plotted);
             EXPECT_EQ(points.Count(), 2);
         }},
    };
    for (const bool seen : {false, true}) {
        for (const Place &place : places) {
            SCOPED_TRACE(std::string(place.name) + (seen ? ", the deletion seen" : ", the deletion not seen yet"));
            // Must come before arrange: a new folder for each pass keeps rows and deletions of
            // earlier places out of this one.
            fixtures::ProgramFolder fresh;
            reported_.clear();
            place.arrange();
            dao::Recordset &shared = place.recordset();
            // If the Seek in arrange had missed, the deletion would not touch the current row and
            // the checks below would prove nothing, so the whole test stops here.
            ASSERT_FALSE(shared.NoMatch());
            DeleteElsewhere(QLatin1String(place.database) == "mech" ? *Databases().dbMech : *Databases().dbSystems,
                            QLatin1String(place.table), QLatin1String(place.deleted), seen);
            EXPECT_NO_THROW(place.run());
            // The text after << is evaluated only when the check fails, so front() is never called
            // on an empty vector.
            EXPECT_TRUE(reported_.empty()) << reported_.front();
            // The next reader finds the recordset on a row it can read, or on none, not on the deleted one.
            EXPECT_NO_THROW({
                if (!shared.Bof() && !shared.Eof() && shared.AbsolutePosition() >= 0)
                    shared.Get(0);
            });
        }
    }
}

} // namespace
