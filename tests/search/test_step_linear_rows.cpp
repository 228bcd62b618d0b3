// Step, linear-motor and electric-cylinder calculations, the two search runs and the linear recalculation
// on real rows.
#include "foundation/errors/AppError.h"
#include "foundation/state/AppState.h"
#include "platform/windows/ui/StandIn.h"
#include "platform/windows/ui/WindowRegistry.h"
#include "common/windows/errors/ErrorReportCapture.h"
#include "common/windows/texts/ShowNotice.h"
#include "search/SearchLoop.h"
#include "search/SearchProgress.h"
#include "search/SingleSystemProcedures.h"
#include "search/windows/SearchWindows.h"
#include "SearchCatalogFixture.h"
#include "fixtures/Rows.h"

#include <QWidget>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace {

using search_fixture::SearchCatalog;
using search_fixture::SpeedTorque;

// A damaged catalog row: the system, what is wrong with it, how it is made and the reason it is listed with.
struct Damage {
    // Rows are read back in SystemID order and compared with the damage list by position, so a
    // list must be in ascending order of this number.
    std::int32_t system;
    // Appears in the failure messages alone; nothing is compared with it.
    const char *what;
    // Deferred, so that a list can be written down before its rows exist. The closures capture
    // helpers and curves of the test by reference, so a list must not outlive the test body that
    // built it.
    std::function<void()> make;
    // Compared whole with the error text of the run's report, so a change of wording in the
    // calculation has to be repeated here.
    const char *reason;
};

// One curve row, Null where a value is not given.
void AddCurvePoint(dao::Database &catalog, const QString &table, std::int32_t system, const QVariant &speed,
                   const QVariant &value, const QString &speedUnits, const QString &valueUnits)
{
    // The value goes to sngTorque whatever it measures: the linear and cylinder tests store forces
    // in N there, and the unit code beside it tells the two apart. An empty QVariant is how a
    // caller stores Null.
    fixtures::AddRow(catalog, table,
                     {{QStringLiteral("SystemID"), system},
                      {QStringLiteral("sngSpeed"), speed},
                      {QStringLiteral("sngSpeedUnits"), fixtures::UnitCode(speedUnits)},
                      {QStringLiteral("sngTorque"), value},
                      {QStringLiteral("sngTorqueUnits"), fixtures::UnitCode(valueUnits)}});
}

// Makes the rows in list order. A list must go through here once before its run:
// ExpectDamagedRowsNotEvaluated takes the list as a description and never calls make itself.
void MakeAll(const std::vector<Damage> &damages)
{
    for (const Damage &d : damages)
        d.make();
}

// Runs the search calculation over every row of `table` and checks that each damaged row, and no other, is
// listed as not evaluated with its reason.
void ExpectDamagedRowsNotEvaluated(dao::Database &catalog, const char *table, search::ResultKind kind,
                                   const std::vector<Damage> &damages, const search::RowCalculation &calculate,
                                   int soundRows)
{
    // What an earlier search, perhaps for another mechanism, left in every row.
    catalog.Execute(QStringLiteral("UPDATE %1 SET sngRatioTc = 3.72, sngRatioN = 7, sngPeakTorqueRequired = 5")
                        .arg(QLatin1String(table)));
    // Opened after the stale figures are written, so the run starts from rows that carry them. The
    // SystemID order is what makes the comparison by position further down valid.
    auto rows = catalog.OpenRecordset(QStringLiteral("SELECT * FROM %1 ORDER BY SystemID").arg(QLatin1String(table)));
    // The run needs a progress object to report to; this one keeps the test free of a progress
    // window.
    search::SilentProgress progress;
    // RunOverRows calls `calculate` for the rows and gathers what could not be evaluated. The
    // caller decides through `calculate` which calculation is tested, so the same checks serve
    // step, linear and cylinder rows.
    const search::SearchRunReport report = search::RunOverRows(catalog, *rows, kind, progress, calculate);

    // Rows that fail still count as done: with 6 damaged and 3 sound rows the run has to report 9
    // done and 6 not evaluated.
    EXPECT_EQ(report.done, soundRows + static_cast<int>(damages.size()));
    EXPECT_EQ(report.notEvaluated, static_cast<int>(damages.size()));
    // Collected for the message of the size check below, which then shows which rows were listed
    // and why instead of two bare numbers.
    QStringList listed;
    for (const search::RowReport &problem : report.problems)
        listed << QStringLiteral("%1: %2").arg(problem.systemId).arg(problem.error);
    // An assertion rather than an expectation, because the loop below indexes report.problems by
    // the positions of `damages`. It leaves this helper but not the calling test, whose later
    // checks still run.
    ASSERT_EQ(report.problems.size(), damages.size()) << listed.join(QStringLiteral("; ")).toStdString();
    // Relies on both sequences being in ascending system order; a list out of order would fail
    // here even if the right rows were reported.
    for (std::size_t i = 0; i < damages.size(); ++i) {
        const search::RowReport &problem = report.problems[i];
        EXPECT_EQ(problem.systemId, damages[i].system) << damages[i].what;
        EXPECT_EQ(problem.problem, search::RowProblem::CalculationFailed) << damages[i].what;
        EXPECT_FALSE(problem.evaluated) << damages[i].what;
        EXPECT_EQ(problem.error, QString::fromUtf8(damages[i].reason)) << damages[i].what;
        // Read anew from the catalog, so the check sees what was stored and not what the run's
        // recordset may still hold. A table name cannot be bound as a parameter, so it is put into
        // the text, while the system number is bound.
        auto row = catalog.OpenRecordset(
            QStringLiteral("SELECT * FROM %1 WHERE SystemID = ?").arg(QLatin1String(table)),
            dao::RecordsetType::Snapshot, {damages[i].system});
        // These are the three figures filled with 3.72, 7 and 5 before the run. They must be Null
        // again, or a row that was not evaluated would show margins left by an earlier search.
        for (const char *figure : {"sngRatioTc", "sngRatioN", "sngPeakTorqueRequired"})
            EXPECT_TRUE(dao::IsNull(row->Get(QLatin1String(figure)))) << damages[i].what << " " << figure;
    }
}

// The reasons below are shared by the damaged-row tests of this file. Reasons that depend on the
// kind of motor, such as a force or a torque constant, are written out in the tests that need
// them.
const char *const kNoInertia = "the motor's inertia is 0 or missing";
const char *const kNoMaxSpeed = "the motor's maximum speed is 0 or missing";
const char *const kOnePoint = "a speed-torque curve has only one point";
const char *const kPointWithoutValue = "a speed-torque curve point has no speed or no torque";
const char *const kMarginTooLarge = "a margin is too large to be shown";
// Differs from kPointWithoutValue: here the system has no curve rows at all, there the rows exist
// but hold Null.
const char *const kNoCurve = "a performance curve is missing: it has no points";

// One sound step system, number 1, on a rotary mechanism. Its curve falls in a straight line,
// torque = 6 - rpm / 1000 in N-m, so the expected figures of the tests can be worked out by hand:
// 5 N-m at 1000 rpm, 4.09 at 1910 and 3 at 3000.
class StepRows : public SearchCatalog {
protected:
    void SetUp() override
    {
        // The stored load, used when no profile is calculated: 0.5 + 1.0 = 1.5 N-m at 1000 rpm,
        // with 3000 rpm as the highest speed. The profile calculation does not take its torque
        // from here.
        AddRotaryMechanism({{QStringLiteral("sngTqO"), 0.5},
                            {QStringLiteral("sngTqT"), 1.0},
                            {QStringLiteral("sngNmm"), 3000.0},
                            {QStringLiteral("sngNmT"), 1000.0}});
        fixtures::AddRow(Catalog(), QStringLiteral("StepMotors"),
                         {{QStringLiteral("lngMotorID"), 1}, {QStringLiteral("sngJm"), 0.0002}});
        fixtures::AddRow(Catalog(), QStringLiteral("StepAmps"), {{QStringLiteral("lngAmpID"), 1}});
        // Motor 1 and amplifier 1 are the rows added just above; tests that need a missing motor
        // or amplifier pass the number 99 instead.
        AddStepSystem(1, 1, 1);
        AddCurve(QStringLiteral("StepCurves"), 1, {{0.0, 6.0}, {3000.0, 3.0}});
    }

    // Adds the system without a curve. A caller that wants a sound row must add StepCurves points
    // under the same number, and leaving them out is how the missing curve is made.
    void AddStepSystem(std::int32_t id, std::int32_t motor, std::int32_t amp)
    {
        fixtures::AddRow(Catalog(), QStringLiteral("StepSystems"),
                         {{QStringLiteral("SystemID"), id},
                          {QStringLiteral("SystemName"), QStringLiteral("Step %1").arg(id)},
                          {QStringLiteral("MotorID"), motor},
                          {QStringLiteral("AmpID"), amp}});
    }

    // Returns the shared tblStepSystems positioned on the row, not a copy: the next call moves the
    // same recordset, so a reference kept from an earlier call then stands on the new row.
    dao::Recordset &StepRow(std::int32_t id)
    {
        dao::Recordset &rows = *Databases().tblStepSystems;
        // Seek works on the table's current index and none is set here, so the table has to be on
        // its SystemID index when this is called.
        rows.Seek(QStringLiteral("="), {id});
        EXPECT_FALSE(rows.NoMatch());
        return rows;
    }

    // Reads through a snapshot of its own, so it sees stored values and leaves the position of
    // tblStepSystems alone. A test can therefore check that position after reading values.
    QVariant StepValue(std::int32_t id, const char *column)
    {
        auto row = Catalog().OpenRecordset(QStringLiteral("SELECT * FROM StepSystems WHERE SystemID = ?"),
                                           dao::RecordsetType::Snapshot, {id});
        return row->Get(QLatin1String(column));
    }
};

// Runs both step calculations on the same row. The second must replace the figures of the first:
// the torque ratio goes from 1.636 to 3.333 and the speed ratio from 1.571 to 1.
TEST_F(StepRows, ProfileAndStoredLoad)
{
    // The servo fixture's torques with a 0.0002 kg-m^2 rotor: 4.09 N-m at 1910 rpm over 2.5 N-m.
    EXPECT_TRUE(search::StepComplexCalculate(StepRow(1)).written);
    // The curve gives 6 - 1.910 = 4.09 N-m at 1910 rpm, and 4.09 / 2.5 = 1.636.
    EXPECT_NEAR(StepValue(1, "sngRatioTc").toFloat(), 1.636f, 1e-3f);
    EXPECT_NEAR(StepValue(1, "sngNMax").toFloat(), 1910.0f, 1e-2f);
    EXPECT_NEAR(StepValue(1, "sngRatioN").toFloat(), 3000.0f / 1910.0f, 1e-4f);
    EXPECT_FALSE(StepValue(1, "logMarratSvTc").toBool()); // 1.636 / 2.0
    // The calculation must leave the table on the row it was given, because callers go on using
    // that recordset.
    EXPECT_EQ(Databases().tblStepSystems->Get(QStringLiteral("SystemID")).toInt(), 1);

    // 1.5 N-m at 1000 rpm (5 N-m on the curve), highest speed 3000 rpm.
    EXPECT_TRUE(search::StepSimpleCalculate(StepRow(1)).written);
    // The torque is taken at 1000 rpm, where the curve gives 5 N-m; the speed ratio below uses the
    // highest speed instead, 3000 / 3000 = 1.
    EXPECT_NEAR(StepValue(1, "sngRatioTc").toFloat(), 5.0f / 1.5f, 1e-4f);
    EXPECT_NEAR(StepValue(1, "sngPeakTorqueRequired").toFloat(), 1.5f, 1e-5f);
    EXPECT_NEAR(StepValue(1, "sngRatioN").toFloat(), 1.0f, 1e-5f);
}

// Guards the choice of speed: reading the curve at 1000 rpm would give a ratio of 3.33 instead of
// 2, with the same 1.5 N-m required.
TEST_F(StepRows, ADirectEntryIsReadAtItsIntermittentSpeed)
{
    // The same stored load as a direct entry: 0.5 N-m continuous at 1000 rpm, 1 N-m intermittent on top at
    // 3000 rpm, where the curve gives 3 N-m: 1.5 N-m there, not at 1000 rpm (5 N-m).
    const std::int32_t mechId = fixtures::NewestMechanism();
    // Changes the stored row of the mechanism and leaves its load figures as SetUp wrote them, so
    // the type alone accounts for the different result.
    Projects().Execute(QStringLiteral("UPDATE LeadScrews SET MechType = 'Direct Entry' WHERE MechID = ?"), {mechId});
    MakeCurrent(mechId);
    EXPECT_TRUE(search::StepSimpleCalculate(StepRow(1)).written);
    EXPECT_NEAR(StepValue(1, "sngRatioTc").toFloat(), 3.0f / 1.5f, 1e-4f);
    EXPECT_NEAR(StepValue(1, "sngPeakTorqueRequired").toFloat(), 1.5f, 1e-5f);
    EXPECT_NEAR(StepValue(1, "sngPeakSpeedRequired").toFloat(), 3000.0f, 1e-2f);
}

// A system whose motor or amplifier is not in the catalog gets no figures, and the calculation
// hands back a notice instead of opening a dialog itself.
TEST_F(StepRows, MissingRows)
{
    // System 2 lacks its motor and system 3 its amplifier, so the two look-ups are tested apart.
    AddStepSystem(2, 99, 1);
    AddStepSystem(3, 1, 99);
    EXPECT_FALSE(search::StepComplexCalculate(StepRow(2)).written);
    EXPECT_FALSE(search::StepComplexCalculate(StepRow(3)).written);
    EXPECT_TRUE(StepValue(3, "sngRatioTc").isNull());
    const search::CalcOutcome simple = search::StepSimpleCalculate(StepRow(2));
    EXPECT_FALSE(simple.written);
    // Nothing may be on screen yet: the notice is part of the outcome, which lets a search run
    // collect it for its own summary while a single calculation shows it.
    EXPECT_TRUE(dialogs_.Shown().empty());
    // The answer is queued before ShowNotice because the dialog is answered from the queue while
    // it is being shown.
    dialogs_.QueueAnswer(ui::Answer::OK);
    ASSERT_TRUE(simple.notice);
    texts::ShowNotice(*simple.notice);
    EXPECT_EQ(dialogs_.ShownTexts(), QStringList{QStringLiteral("Error - motor not found for Step 2")});
    EXPECT_TRUE(StepValue(2, "sngRatioTc").isNull());
}

// A step row that cannot be evaluated soundly is listed as not evaluated with its reason; the sound rows keep
// their margins.
TEST_F(StepRows, DamagedCatalogRowsAreListedAsNotEvaluatedAndTheSoundOnesWithTheirMargins)
{
    // Inertia is a QVariant so that the same helper can store 0 and Null, two different catalog
    // states that must lead to the same reason.
    const auto motor = [&](std::int32_t id, const QVariant &inertia) {
        fixtures::AddRow(Catalog(), QStringLiteral("StepMotors"),
                         {{QStringLiteral("lngMotorID"), id}, {QStringLiteral("sngJm"), inertia}});
    };
    // Adds a system together with its curve; the damages that need Null points or no points call
    // AddStepSystem directly.
    const auto system = [&](std::int32_t id, std::int32_t motorId, const SpeedTorque &curve) {
        AddStepSystem(id, motorId, 1);
        AddCurve(QStringLiteral("StepCurves"), id, curve);
    };
    const SpeedTorque sound{{0.0, 6.0}, {3000.0, 3.0}};
    // Numbers 7 and 8 are left free for the huge curve and the second sound row, which puts sound
    // rows before, between and after damaged ones. A failure must not spill over to the row
    // calculated next.
    const std::vector<Damage> damages = {
        {2, "motor inertia 0",
         [&] {
             motor(2, 0.0);
             system(2, 2, sound);
         },
         kNoInertia},
        {3, "motor inertia Null",
         [&] {
             motor(3, QVariant());
             system(3, 3, sound);
         },
         kNoInertia},
        {4, "one-point step curve",
         [&] {
             system(4, 1, {{0.0, 6.0}});
         },
         kOnePoint},
        {5, "Null step-curve torques",
         [&] {
             // Written point by point because AddCurvePoint takes the torque as a QVariant and can
             // store Null. The speeds are sound, so the missing torques are the one fault of the
             // curve.
             AddStepSystem(5, 1, 1);
             for (double speed : {0.0, 3000.0})
                 AddCurvePoint(Catalog(), QStringLiteral("StepCurves"), 5, speed, QVariant(), QStringLiteral("RPM"),
                               QStringLiteral("N-m"));
         },
         kPointWithoutValue},
        {6, "every step-curve speed 0",
         [&] {
             // Two points, so it is not a one-point curve, but the highest speed on it is 0. For a
             // step motor the maximum speed comes from the curve, hence the reason that names the
             // speed.
             system(6, 1, {{0.0, 6.0}, {0.0, 3.0}});
         },
         kNoMaxSpeed},
        {9, "step curve without points", [&] { AddStepSystem(9, 1, 1); }, kNoCurve},
    };
    MakeAll(damages);
    // A torque of 1e38: the profile check caps the torque ratio (sound), the stored load's is too large to show.
    const Damage huge{7, "step-curve torque 1e38",
                      [&] {
                          system(7, 1, {{0.0, 1e38}, {3000.0, 1e38}});
                      },
                      kMarginTooLarge};
    // Made apart from the list because row 7 counts as sound in the first run and as damaged in
    // the second.
    huge.make();
    system(8, 1, sound);
    // Calculates from the motion profile, so the margins expected below are those of
    // ProfileAndStoredLoad's first half.
    search::SystemCalculator calculator(search::MechanismParts::Profile, search::CalcSetting::SearchRun);
    ExpectDamagedRowsNotEvaluated(
        Catalog(), "StepSystems", search::ResultKind::Step, damages,
        [&](dao::Recordset &row) { return calculator.StepComplex(row); }, 3);
    // Row 7 is sound here too and is covered by the count of 3, while its capped ratio is not
    // compared with a number.
    for (std::int32_t id : {1, 8})
        EXPECT_NEAR(StepValue(id, "sngRatioTc").toFloat(), 1.636f, 1e-3f) << id;

    // Copies the descriptions for the second run; the rows themselves exist already, so MakeAll is
    // not called again.
    std::vector<Damage> withoutProfile = damages;
    withoutProfile.push_back(huge);
    // push_back put system 7 behind system 9. The list has to be in system order again before it
    // is compared by position with the report.
    std::sort(withoutProfile.begin(), withoutProfile.end(),
              [](const Damage &a, const Damage &b) { return a.system < b.system; });
    // The stored load is 1.5 N-m, so row 7 would get a ratio of 1e38 / 1.5, about 6.7e37. With
    // that row refused, rows 1 and 8 are the 2 sound ones.
    search::SystemCalculator simple(search::MechanismParts::StoredLoad, search::CalcSetting::SearchRun);
    ExpectDamagedRowsNotEvaluated(
        Catalog(), "StepSystems", search::ResultKind::Step, withoutProfile,
        [&](dao::Recordset &row) { return simple.StepSimple(row); }, 2);
    for (std::int32_t id : {1, 8})
        EXPECT_NEAR(StepValue(id, "sngRatioTc").toFloat(), 5.0f / 1.5f, 1e-4f) << id;
}

// The look-up works on the shared curve table, so it has to put back both the index and the
// position it found. A caller walking through that table would otherwise continue somewhere else.
TEST_F(StepRows, MaxSpeedAvailableKeepsThePlaceAndReportsAMissingCurve)
{
    // No StepSystems row 5 is needed, since both functions tested here go by the curve points. In
    // rev/s the curve ends at 50, which is 3000 rpm, and 1500 rpm is 25 rev/s, halfway along it,
    // where the torque is 0.75 N-m.
    AddCurve(QStringLiteral("StepCurves"), 5, {{0.0, 1.0}, {50.0, 0.5}}, QStringLiteral("rev/s"));
    dao::Recordset &curves = *Databases().tblStepCurves;
    // An index other than the SystemID one, so that a look-up which switches the index and does
    // not switch back is noticed.
    curves.SetIndex(QStringLiteral("PointID"));
    curves.MoveFirst();
    // Taken after SetIndex and MoveFirst, which both affect the position; it marks the row the
    // table must be on again after the look-up.
    const qint64 before = curves.Bookmark();

    EXPECT_FLOAT_EQ(search::StepMaxSpeedAvailable(5), 3000.0f); // 50 rev/s
    EXPECT_EQ(curves.Index(), QStringLiteral("PointID"));
    EXPECT_EQ(curves.Bookmark(), before);

    // The capture has to be set up before the failing call, and the vector must live until the
    // reports are checked.
    std::vector<error_dialog::ReportedError> reports;
    error_dialog::ExpectErrorReport(dialogs_, reports);
    // System 77 has no points. The result is -1, which no real speed can be, and an error report
    // is made as well, so a caller must test for the negative value before using it.
    EXPECT_EQ(search::StepMaxSpeedAvailable(77), -1.0f);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].proc, QStringLiteral("StepMaxSpeedAvailable"));

    // The step curve interpolation leaves the table on its SystemID index.
    EXPECT_FLOAT_EQ(search::NTStepCurveInterpolate(5, 1500.0f, QStringLiteral("RPM"), QStringLiteral("N-m")), 0.75f);
    // Unlike StepMaxSpeedAvailable, the interpolation does not restore the PointID index that was
    // set above. Code that calls it and then relies on another index must set that index again.
    EXPECT_EQ(curves.Index(), QStringLiteral("SystemID"));
}

// A stand-in sizing window whose search statement selects the systems of a type, and the results window a
// search run opens from it (a plain widget, kept in `opened`).
struct RunWindows {
    // The factory's callback captures `this` to record the window it creates, so the object must
    // stay where it was built; copying is deleted below for that reason.
    RunWindows(const char *resultsWindow, int systemType)
        : results(QLatin1String(resultsWindow), [this](QWidget *parent) { return opened = new QWidget(parent); })
    {
        // The run reads its selection from this property of the sizing window. A type without
        // systems, such as 7 in RunStopsOnAMissingMechanismOrAnEmptySelection, gives an empty
        // search.
        sizing.setProperty("SearchFilterSQL",
                           QStringLiteral("SELECT * FROM Systems WHERE SystemTypeID = %1").arg(systemType));
    }
    // Runs before the members are destroyed, so a results window that is a child of `sizing` is
    // deleted first and takes itself out of its parent. Deleting a null pointer does nothing,
    // which covers runs that open no window.
    ~RunWindows() { delete opened; }
    RunWindows(const RunWindows &) = delete;
    RunWindows &operator=(const RunWindows &) = delete;

    QWidget sizing;
    // Stays null until a run opens its results, so the tests use it to tell a finished run from a
    // cancelled one.
    QWidget *opened = nullptr;
    // Declared last and so destroyed first, while the members its callback writes to still exist.
    ui::ScopedWindowFactory results;
};

// A horizontal linear stage: 10 kg payload, 5 kg slide, 2 kg coil, one coil, the trapezoid 0 -> 1 m/s in
// 0.1 s, 0.2 s at 1 m/s, back in 0.1 s, rest until 1 s (170 N to accelerate).
class LinearRows : public SearchCatalog {
protected:
    void SetUp() override
    {
        // 10 + 5 + 2 = 17 kg are moved, and reaching 1 m/s in 0.1 s is 10 m/s^2, which gives the
        // 170 N.
        mechId_ = AddStage();
        // For a linear motor sngNMax is a speed in m/s: 2 against the profile's 1 m/s gives a
        // speed ratio of 2.
        AddMotor(1, {{QStringLiteral("sngCoilMass"), 2.0},
                     {QStringLiteral("sngNMax"), 2.0},
                     {QStringLiteral("sngKt"), 50.0},
                     {QStringLiteral("sngRm"), 2.0}});
        fixtures::AddSystem(1, QStringLiteral("Linear 1"), 1,
                            {{QStringLiteral("MotorID"), 1}, {QStringLiteral("AmpID"), 1}});
        // Falls by 100 N for each m/s, so 400 N are left at the profile's top speed of 1 m/s.
        AddCurve(QStringLiteral("PeakCurves"), 1, {{0.0, 500.0}, {2.0, 300.0}}, QStringLiteral("m/s"),
                 QStringLiteral("N"));
        AddCurve(QStringLiteral("ContinuousCurves"), 1, {{0.0, 150.0}, {2.0, 100.0}}, QStringLiteral("m/s"),
                 QStringLiteral("N"));
    }
    // Kept apart from SetUp so that a test can add a second, identical stage, which then becomes
    // the current mechanism.
    std::int32_t AddStage()
    {
        return AddMechanism(
            QStringLiteral("Linear"),
            {{QStringLiteral("sngWp"), 10.0},
             {QStringLiteral("strWpUnits"), fixtures::UnitCode(QStringLiteral("kg(m)"))},
             {QStringLiteral("sngWs"), 5.0},
             {QStringLiteral("strWsUnits"), fixtures::UnitCode(QStringLiteral("kg(m)"))},
             {QStringLiteral("intCoilsCount"), 1}},
            {{0.0, 0.0, false}, {0.1, 1.0, false}, {0.3, 1.0, false}, {0.4, 0.0, false}, {1.0, 0.0, false}},
            QStringLiteral("m/s"));
    }
    // Also used as ProfileID when the profile points are read back, so the tests rely on the
    // fixture giving a mechanism and its profile the same number.
    std::int32_t mechId_ = 0;
};

// Checks the figures of one candidate and that they go to the catalog row alone. During a search
// many candidates are calculated for one mechanism, and none of them may leave its figures there.
TEST_F(LinearRows, CalculationWritesTheSystemRowOnly)
{
    search::LinearComplexCalculate(SystemRow(1));
    // The 400 N of the peak curve at 1 m/s over the 170 N needed to accelerate.
    EXPECT_NEAR(SystemValue(1, "sngRatioTp").toFloat(), 400.0f / 170.0f, 1e-3f);
    EXPECT_NEAR(SystemValue(1, "sngMaxSpeedForceReqd").toFloat(), 170.0f, 1e-2f);
    EXPECT_NEAR(SystemValue(1, "sngRatioN").toFloat(), 2.0f, 1e-5f);
    // 170 N over the 0.05 m of the acceleration is 8.5 J, and spread over the cycle of 1 s that is
    // 8.5 W.
    EXPECT_NEAR(SystemValue(1, "sngPowerRequired").toFloat(), 8.5f, 1e-3f);
    // Negative because the power flows back while braking. It is smaller in size than the 8.5 W of
    // the acceleration, though the braking force and distance are the same.
    EXPECT_NEAR(SystemValue(1, "sngWattsRegenProfile").toFloat(), -5.032f, 1e-3f);
    // The mechanism row is the selected system's: a calculation for a candidate leaves it alone.
    EXPECT_TRUE(MechanismValue("sngWattsProfile").isNull());
}

// A linear-motor row that cannot be evaluated soundly is listed as not evaluated with its reason; the sound
// rows keep their margins. A linear motor has no rotor: no inertia is asked of it.
TEST_F(LinearRows, DamagedCatalogRowsAreListedAsNotEvaluatedAndTheSoundOnesWithTheirMargins)
{
    const QString mps = QStringLiteral("m/s"), newton = QStringLiteral("N");
    const auto system = [&](std::int32_t id, const QVariantMap &motor, const SpeedTorque &peak,
                            const SpeedTorque &continuous) {
        // A sound motor to start from; the entries passed in `motor` replace single fields, so a
        // damage names just the field it spoils.
        QVariantMap fields{{QStringLiteral("sngCoilMass"), 2.0},
                           {QStringLiteral("sngNMax"), 2.0},
                           {QStringLiteral("sngKt"), 50.0},
                           {QStringLiteral("sngRm"), 2.0}};
        // insert overwrites a key that is already there, which is why the sound values have to be
        // put in first.
        for (auto it = motor.constBegin(); it != motor.constEnd(); ++it)
            fields.insert(it.key(), it.value());
        AddMotor(id, fields);
        fixtures::AddSystem(id, QStringLiteral("Linear %1").arg(id), 1,
                            {{QStringLiteral("MotorID"), id}, {QStringLiteral("AmpID"), 1}});
        // An empty peak list means no PeakCurves rows. System 11 stays like that, while system 6
        // gets its Null points afterwards.
        if (!peak.empty())
            AddCurve(QStringLiteral("PeakCurves"), id, peak, mps, newton);
        AddCurve(QStringLiteral("ContinuousCurves"), id, continuous, mps, newton);
    };
    const SpeedTorque peak{{0.0, 500.0}, {2.0, 300.0}}, continuous{{0.0, 150.0}, {2.0, 100.0}};
    // Number 8 is left out for a second sound row, which then stands between damaged ones.
    const std::vector<Damage> damages = {
        {2, "motor maximum speed 0",
         [&] {
             system(2, {{QStringLiteral("sngNMax"), 0.0}}, peak, continuous);
         },
         kNoMaxSpeed},
        {3, "motor maximum speed Null",
         [&] {
             system(3, {{QStringLiteral("sngNMax"), QVariant()}}, peak, continuous);
         },
         kNoMaxSpeed},
        {4, "negative force constant",
         [&] {
             // A negative constant has a reason of its own, apart from 0 and Null, which share one
             // in systems 9 and 10.
             system(4, {{QStringLiteral("sngKt"), -50.0}}, peak, continuous);
         },
         "the motor's force constant is negative"},
        {5, "one-point peak curve",
         [&] {
             system(5, {}, {{0.0, 500.0}}, continuous);
         },
         kOnePoint},
        {6, "Null peak-curve forces",
         [&] {
             system(6, {}, {}, continuous);
             for (double speed : {0.0, 2.0})
                 AddCurvePoint(Catalog(), QStringLiteral("PeakCurves"), 6, speed, QVariant(), mps, newton);
         },
         kPointWithoutValue},
        {7, "continuous force 3e38",
         [&] {
             // 3e38 is still below the largest float, about 3.4e38, so the curve itself holds
             // finite values and it is the margin that is refused.
             system(7, {}, peak, {{0.0, 3e38}, {2.0, 3e38}});
         },
         kMarginTooLarge},
        {9, "force constant 0",
         [&] {
             system(9, {{QStringLiteral("sngKt"), 0.0}}, peak, continuous);
         },
         "the motor's force constant is 0 or missing"},
        {10, "force constant Null",
         [&] {
             system(10, {{QStringLiteral("sngKt"), QVariant()}}, peak, continuous);
         },
         "the motor's force constant is 0 or missing"},
        {11, "peak curve missing", [&] { system(11, {}, {}, continuous); }, kNoCurve},
        {12, "continuous curve missing", [&] { system(12, {}, peak, {}); }, kNoCurve},
    };
    // The rows must exist before the helper opens its recordset over the table.
    MakeAll(damages);
    // Added last but numbered 8, so it is calculated between systems 7 and 9; 2 sound rows remain
    // with system 1.
    system(8, {}, peak, continuous);
    search::SystemCalculator calculator(search::MechanismParts::Profile, search::CalcSetting::SearchRun);
    ExpectDamagedRowsNotEvaluated(
        Catalog(), "Systems", search::ResultKind::LinearMotor, damages,
        [&](dao::Recordset &row) { return calculator.LinearComplex(row, false); }, 2);
    for (std::int32_t id : {1, 8})
        EXPECT_NEAR(SystemValue(id, "sngRatioTp").toFloat(), 400.0f / 170.0f, 1e-3f) << id;
}

// A profile that keeps a massless stage at rest asks nothing of the motor: every margin would read as met, so the
// row is not evaluated, in a search and in a single calculation alike.
TEST_F(LinearRows, ARowThatAsksNothingOfTheMotorIsNotEvaluated)
{
    // Becomes the current mechanism in place of the stage from SetUp. It has no payload and no
    // slide mass, and its profile stays at speed 0 throughout.
    AddMechanism(QStringLiteral("Linear"), {{QStringLiteral("intCoilsCount"), 1}},
                 {{0.0, 0.0, false}, {0.5, 0.0, false}, {1.0, 0.0, false}}, QStringLiteral("m/s"));
    // Coil mass is left out, since a moving coil would add mass to the stage. The speed limit and
    // force constant are given, so that the row is not refused for one of those first.
    AddMotor(9, {{QStringLiteral("sngNMax"), 2.0}, {QStringLiteral("sngKt"), 50.0}});
    Catalog().Execute(QStringLiteral("UPDATE Systems SET MotorID = 9"));
    search::SystemCalculator calculator(search::MechanismParts::Profile, search::CalcSetting::SearchRun);
    // The row is already prepared, so its make function is empty. With no sound rows, the one
    // system of the table must be the one reported.
    ExpectDamagedRowsNotEvaluated(
        Catalog(), "Systems", search::ResultKind::LinearMotor,
        {{1, "a stage at rest", [] {},
          "the mechanism asks nothing of the motor: no torque, no force and no speed is "
          "required"}},
        [&](dao::Recordset &row) { return calculator.LinearComplex(row, false); }, 0);
    // A search lists such a row and goes on; the single calculation has no list to put it in and
    // throws instead.
    EXPECT_THROW(search::LinearComplexCalculate(SystemRow(1)), errors::AppError);
}

// For the selected system the figures do belong to the mechanism, in contrast to
// CalculationWritesTheSystemRowOnly: the same 8.5 and -5.032 now appear in its row, and the
// profile points get their forces.
TEST_F(LinearRows, RecalculationStoresPointForcesAndTheMechanismFigures)
{
    search::LinearSystemProfileRecalculate(1, true);
    EXPECT_NEAR(MechanismValue("sngWattsProfile").toFloat(), 8.5f, 1e-3f);
    EXPECT_NEAR(MechanismValue("sngWattsRegenProfile").toFloat(), -5.032f, 1e-3f);
    EXPECT_NEAR(MechanismValue("sngTotalProfileTime").toFloat(), 1.0f, 1e-6f);
    // Ordered by time so that the points match the forces listed in the loop below.
    auto points = Projects().OpenRecordset(
        QStringLiteral("SELECT * FROM ProfilePoints WHERE ProfileID = ? ORDER BY sngTime"),
        dao::RecordsetType::Snapshot, {mechId_});
    // A point holds the force of the segment that ends there: 170 N at 0.1 s after the
    // acceleration, 0 at 0.3 s after the constant speed, -170 N at 0.4 s after braking, 0 at 1 s
    // after the rest.
    for (float force : {0.0f, 170.0f, 0.0f, -170.0f, 0.0f}) {
        // Without this stop a missing point would lead to reading fields past the end of the
        // recordset.
        ASSERT_FALSE(points->Eof());
        EXPECT_NEAR(points->Get(QStringLiteral("sngTqRequired")).toFloat(), force, 1e-2f);
        EXPECT_EQ(points->Get(QStringLiteral("strTqRequiredUnits")).toString().trimmed(), QStringLiteral("N"));
        points->MoveNext();
    }
}

// The systems a linear-motor search could not evaluate are named before its results, as after any search.
TEST_F(LinearRows, LinearSearchRunNamesTheSystemsItCouldNotEvaluateThenOpensTheResults)
{
    // Motor 99 does not exist, so this system cannot be evaluated, while system 1 can.
    fixtures::AddSystem(2, QStringLiteral("Linear 2"), 1, {{QStringLiteral("MotorID"), 99}});
    // Margins of 50 would read as comfortably met, so a row the run forgets to clear would look
    // like a good result.
    Catalog().Execute(QStringLiteral("UPDATE Systems SET sngRatioTp = 50, sngRatioTc = 50, sngRatioN = 50"));
    RunWindows w("frmLinearSearchResults", 1);
    // Shown first, because the check that the run hides the sizing window would prove nothing for
    // a window that was never visible.
    w.sizing.show();

    // One answer for the one dialog expected, the summary that comes up before the results open.
    dialogs_.QueueAnswer(ui::Answer::OK);
    search::LinearSearchRun(fixtures::NewestMechanism(), &w.sizing);

    ASSERT_NE(w.opened, nullptr);
    EXPECT_TRUE(w.opened->isVisible());
    // The results window has to remember which window it replaced, so that the sizing window can
    // be brought back later.
    EXPECT_EQ(ui::StoodInFor(w.opened), &w.sizing);
    EXPECT_FALSE(w.sizing.isVisible());
    EXPECT_NEAR(SystemValue(1, "sngRatioTp").toFloat(), 400.0f / 170.0f, 1e-3f);
    EXPECT_EQ(SystemValue(2, "sngRatioTp").toFloat(), 0.0f); // motor missing: fails, no stale ratio
    ASSERT_EQ(dialogs_.Shown().size(), 1u);
    EXPECT_EQ(dialogs_.Shown()[0].title, QStringLiteral("Search"));
    EXPECT_EQ(dialogs_.Shown()[0].text, QStringLiteral("1 of the 2 systems searched could not be evaluated; it is "
                                                       "listed as failing:\r\nMotor not found for Linear 2"));
}

// A search of a linear stage whose profile is not valid evaluates nothing and says so.
TEST_F(LinearRows, LinearSearchRunWithoutAValidProfileEvaluatesNothing)
{
    Projects().Execute(QStringLiteral("UPDATE Profiles SET ValidProfile = 0"));
    // A marker value: it must still be there afterwards, which shows that the run stops before it
    // clears or calculates a row.
    Catalog().Execute(QStringLiteral("UPDATE Systems SET sngRatioTp = 50"));
    RunWindows w("frmLinearSearchResults", 1);

    dialogs_.QueueAnswer(ui::Answer::OK);
    search::LinearSearchRun(fixtures::NewestMechanism(), &w.sizing);

    // No results window opens, since there would be nothing but old figures to show in it.
    EXPECT_EQ(w.opened, nullptr);
    ASSERT_EQ(dialogs_.Shown().size(), 1u);
    EXPECT_TRUE(dialogs_.Shown()[0].text.startsWith(QStringLiteral("The mechanism \"")));
    EXPECT_TRUE(dialogs_.Shown()[0].text.contains(QStringLiteral("has no valid duviri profile")));
    EXPECT_FLOAT_EQ(SystemValue(1, "sngRatioTp").toFloat(), 50.0f);
}

// The run looks the mechanism up by number in a shared table that other code may have left on
// another index, so it cannot rely on the index it finds.
TEST_F(LinearRows, TheRunFindsTheCurrentMechanismWhateverIndexTheTableIsOn)
{
    AddStage(); // the second mechanism of project 1 becomes current
    // Both stages belong to project 1. On this index a search for a mechanism number would be
    // compared with project numbers instead.
    Databases().tblLeadScrews->SetIndex(QStringLiteral("ProjectID"));
    RunWindows w("frmLinearSearchResults", 1);

    search::LinearSearchRun(fixtures::NewestMechanism(), &w.sizing);

    EXPECT_TRUE(dialogs_.Shown().empty());
    EXPECT_NE(w.opened, nullptr);
    // The table must end up on the mechanism that was searched for, since the calculations read
    // the load from its current row.
    EXPECT_EQ(Databases().tblLeadScrews->Get(QStringLiteral("MechID")).toInt(), fixtures::NewestMechanism());
}

// Two ways a run ends before it calculates, each with a message of its own and no results window.
TEST_F(LinearRows, RunStopsOnAMissingMechanismOrAnEmptySelection)
{
    // The systems of this fixture are added with type 1, so a filter on type 7 selects none.
    RunWindows w("frmLinearSearchResults", 7);

    dialogs_.QueueAnswer(ui::Answer::OK);
    search::LinearSearchRun(fixtures::NewestMechanism(), &w.sizing);
    dialogs_.QueueAnswer(ui::Answer::OK);
    // 4242 is no mechanism of the project, and the message for it takes the place of the one about
    // the empty selection.
    search::LinearSearchRun(4242, &w.sizing);

    ASSERT_EQ(dialogs_.Shown().size(), 2u);
    EXPECT_EQ(dialogs_.Shown()[0].text, QStringLiteral("No systems in catalog from selection - search cancelled."));
    EXPECT_EQ(dialogs_.Shown()[0].title, QStringLiteral("No data"));
    EXPECT_EQ(dialogs_.Shown()[1].text, QStringLiteral("The mechanism selected was not found in the database."));
    // A cancelled run must not leave a search result behind that a results window could pick up.
    EXPECT_FALSE(Databases().rsSearchResults);
    EXPECT_EQ(w.opened, nullptr);
}

// An electric cylinder: 10 kg payload, horizontal; the trapezoid to 0.5 m/s; a ball screw of 10 mm root
// diameter and lead, catalog lengths 100 + 50 k for 300 mm of stroke with 20 mm of limit switches (350 mm,
// free length 550 mm: critical speed 666.12 mm/s, column load 3197.69 N).
class ActuatorRows : public SearchCatalog {
protected:
    void SetUp() override
    {
        // The stroke of 300 mm plus the limit switches does not fit the length of 300 mm (k = 4),
        // so the next one, 350 mm (k = 5), is taken; the 200 mm of sngThreadLengthAdd make it 550
        // mm.
        mechId_ = AddMechanism(
            QStringLiteral("ACTUATOR"),
            {{QStringLiteral("sngWp"), 10.0},
             {QStringLiteral("strWpUnits"), fixtures::UnitCode(QStringLiteral("kg(m)"))},
             {QStringLiteral("sngStroke"), 300.0},
             {QStringLiteral("strStrokeUnits"), fixtures::UnitCode(QStringLiteral("mm"))},
             {QStringLiteral("logLimitSW"), true}},
            {{0.0, 0.0, false}, {0.1, 0.5, false}, {0.3, 0.5, false}, {0.4, 0.0, false}, {1.0, 0.0, false}},
            QStringLiteral("m/s"));
        AddMotor(1, {{QStringLiteral("sngKt"), 0.5}});
        // AddRow returns the new row's key, which the system row below needs to refer to this
        // cylinder.
        const qint64 actuator = fixtures::AddRow(Catalog(), QStringLiteral("Actuators"),
                                                 {{QStringLiteral("strScrewType"), QStringLiteral("ballscrew")},
                                                  {QStringLiteral("sngActMinLength"), 100.0},
                                                  {QStringLiteral("sngActIncrLength"), 50.0},
                                                  {QStringLiteral("sngActMaxLength"), 1000.0},
                                                  {QStringLiteral("sngLimitSWAdder"), 20.0},
                                                  {QStringLiteral("sngThreadLengthAdd"), 200.0},
                                                  {QStringLiteral("sngRootDia"), 10.0},
                                                  {QStringLiteral("sngCriticalNFactor"), 1.0},
                                                  {QStringLiteral("sngFixSFactor"), 1.0},
                                                  {QStringLiteral("sngLead"), 10.0},
                                                  {QStringLiteral("sngActuatorMaxSpeed_240V"), 900.0},
                                                  {QStringLiteral("sng25kmLoad"), 100.0}});
        // For a cylinder the system row names both the motor and the actuator. The
        // missing-cylinder tests keep motor 1 and spoil the actuator number alone.
        fixtures::AddSystem(1, QStringLiteral("Cylinder 1"), 1,
                            {{QStringLiteral("MotorID"), 1},
                             {QStringLiteral("lngActuatorID"), actuator},
                             {QStringLiteral("lngSlideID"), -1}});
        // The curves are in mm/s while the profile is in m/s, so the calculation has to convert:
        // at 0.5 m/s the peak curve gives 5000 - 2 * 500 = 4000 N.
        AddCurve(QStringLiteral("PeakCurves"), 1, {{0.0, 5000.0}, {1000.0, 3000.0}}, QStringLiteral("mm/s"),
                 QStringLiteral("N"));
        AddCurve(QStringLiteral("ContinuousCurves"), 1, {{0.0, 1000.0}, {1000.0, 800.0}}, QStringLiteral("mm/s"),
                 QStringLiteral("N"));
    }
    std::int32_t mechId_ = 0;
};

// Payload and profile need 10 kg * 5 m/s^2 = 50 N. The peak curve would allow 4000 N at 500 mm/s,
// but the column load of 3197.69 N is lower and sets the margin.
TEST_F(ActuatorRows, ProfileSizing)
{
    search::ActuatorSearchCalculate(false, SystemRow(1));
    EXPECT_NEAR(SystemValue(1, "sngRatioTp").toFloat(), 3197.69f / 50.0f, 5e-2f);
    // The 50 N act for 0.2 s of the 1 s cycle, so the effective force is 50 * sqrt(0.2), about
    // 22.4 N. The continuous curve gives 925 N at 375 mm/s, the mean speed while moving: 0.15 m in
    // 0.4 s.
    EXPECT_NEAR(SystemValue(1, "sngRatioTc").toFloat(), 925.0f / (50.0f * std::sqrt(0.2f)), 1e-2f);
    // The critical speed of 666.12 mm/s is below the cylinder's own 900 mm/s, so it is the limit
    // that counts: 666.12 / 500 = 1.332.
    EXPECT_NEAR(SystemValue(1, "sngRatioN").toFloat(), 0.66612f / 0.5f, 1e-3f);
    EXPECT_NEAR(SystemValue(1, "sngMaxSpeedReqd").toFloat(), 0.5f, 1e-6f);
    EXPECT_TRUE(SystemValue(1, "logMarratSvTp").toBool());
    EXPECT_TRUE(SystemValue(1, "logMeets1MInches").toBool());
}

// With a duty cycle the load is one thrust at one speed, 120 N at 400 mm/s, and the profile points
// take no part although they are still there.
TEST_F(ActuatorRows, DutyCycleSizingWhenTheProfileIsDefinedByDutyCycle)
{
    Projects().Execute(QStringLiteral("UPDATE Profiles SET logDefinedByDutyCycle = True WHERE MechID = ?"), {mechId_});
    // Edit has to come before the Set calls and Update after them, or the values are not written.
    // The row changed is the one the table stands on, the current mechanism.
    Databases().tblLeadScrews->Edit();
    Databases().tblLeadScrews->Set(QStringLiteral("sngFt"), 120.0);
    Databases().tblLeadScrews->Set(QStringLiteral("strFtUnits"), fixtures::UnitCode(QStringLiteral("N")));
    Databases().tblLeadScrews->Set(QStringLiteral("sngNft"), 400.0);
    Databases().tblLeadScrews->Set(QStringLiteral("strNftUnits"), fixtures::UnitCode(QStringLiteral("mm/s")));
    Databases().tblLeadScrews->Update();

    search::ActuatorSearchCalculate(false, SystemRow(1), true);
    EXPECT_NEAR(SystemValue(1, "sngPeakTorqueRequired").toFloat(), 120.0f, 1e-3f);
    // The continuous curve gives 1000 - 0.2 * 400 = 920 N at this speed.
    EXPECT_NEAR(SystemValue(1, "sngRatioTc").toFloat(), 920.0f / 120.0f, 1e-3f);
    EXPECT_NEAR(SystemValue(1, "sngMaxSpeedReqd").toFloat(), 0.4f, 1e-6f);
    EXPECT_FALSE(SystemValue(1, "logMeets1MInches").toBool()); // 120 N against a 100 N rating
    // No profile sizing: the points are not touched.
    auto points = Projects().OpenRecordset(
        QStringLiteral("SELECT * FROM ProfilePoints WHERE sngTqRequired IS NOT NULL"), dao::RecordsetType::Snapshot);
    EXPECT_EQ(points->RecordCount(), 0);
}

// An electric-cylinder row that cannot be evaluated soundly is listed as not evaluated with its reason; the
// sound rows keep their margins. The cylinder, not the motor, gives the maximum speed.
TEST_F(ActuatorRows, DamagedCatalogRowsAreListedAsNotEvaluatedAndTheSoundOnesWithTheirMargins)
{
    const QString mmps = QStringLiteral("mm/s"), newton = QStringLiteral("N");
    // The key of the cylinder made in SetUp, so that rows with other damages share a sound
    // cylinder and differ from system 1 in one respect.
    const QVariant cylinder = SystemValue(1, "lngActuatorID");
    // A belt-driven cylinder: no screw limits cap the forces of its curves.
    const qint64 belt = fixtures::AddRow(Catalog(), QStringLiteral("Actuators"),
                                         {{QStringLiteral("strScrewType"), QStringLiteral("ballscrew")},
                                          {QStringLiteral("sngActMinLength"), 100.0},
                                          {QStringLiteral("sngActIncrLength"), 50.0},
                                          {QStringLiteral("sngActMaxLength"), 1000.0},
                                          {QStringLiteral("sngLead"), 10.0},
                                          {QStringLiteral("sngActuatorMaxSpeed_240V"), 900.0}});
    // Takes motor and actuator numbers rather than making them, so a damage can spoil the motor,
    // the cylinder or a curve while the other parts stay sound.
    const auto system = [&](std::int32_t id, std::int32_t motor, const QVariant &actuator, const SpeedTorque &peak,
                            const SpeedTorque &continuous) {
        fixtures::AddSystem(id, QStringLiteral("Cylinder %1").arg(id), 1,
                            {{QStringLiteral("MotorID"), motor},
                             {QStringLiteral("lngActuatorID"), actuator},
                             {QStringLiteral("lngSlideID"), -1}});
        if (!peak.empty())
            AddCurve(QStringLiteral("PeakCurves"), id, peak, mmps, newton);
        AddCurve(QStringLiteral("ContinuousCurves"), id, continuous, mmps, newton);
    };
    const SpeedTorque peak{{0.0, 5000.0}, {1000.0, 3000.0}}, continuous{{0.0, 1000.0}, {1000.0, 800.0}};
    const std::vector<Damage> damages = {
        {2, "negative torque constant",
         [&] {
             AddMotor(2, {{QStringLiteral("sngKt"), -0.5}});
             system(2, 2, cylinder, peak, continuous);
         },
         "the motor's torque constant is negative"},
        {3, "one-point continuous curve",
         [&] {
             system(3, 1, cylinder, peak, {{0.0, 1000.0}});
         },
         kOnePoint},
        {4, "Null peak-curve forces",
         [&] {
             system(4, 1, cylinder, {}, continuous);
             for (double speed : {0.0, 1000.0})
                 AddCurvePoint(Catalog(), QStringLiteral("PeakCurves"), 4, speed, QVariant(), mmps, newton);
         },
         kPointWithoutValue},
        {5, "continuous force 3e38",
         [&] {
             // Uses the cylinder without screw limits, so that the huge force reaches the margin
             // instead of being cut down to a normal one.
             system(5, 1, belt, peak, {{0.0, 3e38}, {1000.0, 3e38}});
         },
         kMarginTooLarge},
        {7, "torque constant 0",
         [&] {
             AddMotor(7, {{QStringLiteral("sngKt"), 0.0}});
             system(7, 7, cylinder, peak, continuous);
         },
         "the motor's torque constant is 0 or missing"},
        {8, "torque constant Null",
         [&] {
             AddMotor(8, {{QStringLiteral("sngKt"), QVariant()}});
             system(8, 8, cylinder, peak, continuous);
         },
         "the motor's torque constant is 0 or missing"},
        {9, "screw lead Null",
         [&] {
             // The lead is left out and so stays Null. The length and speed limits are given,
             // which leaves the lead as the reason to refuse the row.
             const qint64 noLead = fixtures::AddRow(Catalog(), QStringLiteral("Actuators"),
                                                    {{QStringLiteral("strScrewType"), QStringLiteral("ballscrew")},
                                                     {QStringLiteral("sngActMaxLength"), 1000.0},
                                                     {QStringLiteral("sngActuatorMaxSpeed_240V"), 900.0}});
             system(9, 1, noLead, peak, continuous);
         },
         "the cylinder's screw lead or gear ratio is 0 or missing"},
        {10, "gear ratio 0",
         [&] {
             // The lead is sound here and the ratio is an explicit 0. The cylinder of SetUp does
             // not set sngRatio at all and is evaluated, so it is the 0 that makes this row fail.
             const qint64 noRatio = fixtures::AddRow(Catalog(), QStringLiteral("Actuators"),
                                                     {{QStringLiteral("strScrewType"), QStringLiteral("ballscrew")},
                                                      {QStringLiteral("sngActMaxLength"), 1000.0},
                                                      {QStringLiteral("sngLead"), 10.0},
                                                      {QStringLiteral("sngRatio"), 0.0},
                                                      {QStringLiteral("sngActuatorMaxSpeed_240V"), 900.0}});
             system(10, 1, noRatio, peak, continuous);
         },
         "the cylinder's screw lead or gear ratio is 0 or missing"},
        {11, "peak curve missing", [&] { system(11, 1, cylinder, {}, continuous); }, kNoCurve},
        {12, "continuous curve missing", [&] { system(12, 1, cylinder, peak, {}); }, kNoCurve},
    };
    MakeAll(damages);
    // The second sound row, standing between damaged systems 5 and 7.
    system(6, 1, cylinder, peak, continuous);
    search::SystemCalculator calculator(search::MechanismParts::Profile, search::CalcSetting::SearchRun);
    ExpectDamagedRowsNotEvaluated(
        Catalog(), "Systems", search::ResultKind::Actuator, damages,
        [&](dao::Recordset &row) { return calculator.Actuator(row, false, false); }, 2);
    // Both sound rows must show the margin of ProfileSizing, unchanged by the damaged rows
    // calculated around them.
    for (std::int32_t id : {1, 6})
        EXPECT_NEAR(SystemValue(id, "sngRatioTp").toFloat(), 3197.69f / 50.0f, 5e-2f) << id;
}

// A cylinder held at rest without a payload, by its profile or by a duty cycle of no thrust and no speed, asks
// nothing of the motor: not evaluated, in a search and in a single calculation alike.
TEST_F(ActuatorRows, ARowThatAsksNothingOfTheMotorIsNotEvaluated)
{
    const char *const reason = "the mechanism asks nothing of the motor: no torque, no force and no speed is required";
    // No payload is given and the profile never moves, so neither weight nor acceleration asks for
    // a force.
    AddMechanism(QStringLiteral("ACTUATOR"),
                 {{QStringLiteral("sngStroke"), 300.0},
                  {QStringLiteral("strStrokeUnits"), fixtures::UnitCode(QStringLiteral("mm"))}},
                 {{0.0, 0.0, false}, {0.5, 0.0, false}, {1.0, 0.0, false}}, QStringLiteral("m/s"));
    // The profile pass must come first: the second pass sets the duty-cycle flag in the project
    // and nothing sets it back.
    for (const bool dutyCycle : {false, true}) {
        SCOPED_TRACE(dutyCycle ? "by duty cycle" : "by profile");
        if (dutyCycle)
            Projects().Execute(QStringLiteral("UPDATE Profiles SET logDefinedByDutyCycle = True WHERE MechID = ?"),
                               {fixtures::NewestMechanism()});
        // Built anew in each pass, after the flag has been changed, so no mechanism data of the
        // profile pass can be carried over to the duty-cycle pass.
        search::SystemCalculator calculator(search::MechanismParts::Profile, search::CalcSetting::SearchRun);
        ExpectDamagedRowsNotEvaluated(
            Catalog(), "Systems", search::ResultKind::Actuator, {{1, "a cylinder at rest", [] {}, reason}},
            [&](dao::Recordset &row) { return calculator.Actuator(row, false, false); }, 0);
        // The single calculation has to refuse the row under both definitions of the load, not
        // just list it as the search does.
        EXPECT_THROW(search::ActuatorSearchCalculate(false, SystemRow(1)), errors::AppError);
    }
}

// The single calculation returns the notice and leaves it to the caller to show it, as the step
// calculation does for a missing motor.
TEST_F(ActuatorRows, MissingCylinderIsToldAndTheRowKept)
{
    fixtures::AddSystem(2, QStringLiteral("Cylinder 2"), 1,
                        {{QStringLiteral("MotorID"), 1}, {QStringLiteral("lngActuatorID"), 777}});
    const std::optional<texts::Notice> notice = search::ActuatorSearchCalculate(false, SystemRow(2)).notice;
    EXPECT_TRUE(dialogs_.Shown().empty());
    // The notice is dereferenced below, so the test has to stop here if there is none.
    ASSERT_TRUE(notice);
    dialogs_.QueueAnswer(ui::Answer::OK);
    texts::ShowNotice(*notice);
    ASSERT_EQ(dialogs_.Shown().size(), 1u);
    EXPECT_EQ(dialogs_.Shown()[0].text, QStringLiteral("Actuator not found for: Cylinder 2"));
    EXPECT_EQ(dialogs_.Shown()[0].title, QStringLiteral("Data Error"));
    // Still Null: without a cylinder nothing is calculated, and nothing is written to the row.
    EXPECT_TRUE(SystemValue(2, "sngRatioTp").isNull());
}

// The systems an electric-cylinder search could not evaluate are named before its results, as after any search.
TEST_F(ActuatorRows, ActuatorSearchRunNamesTheSystemsItCouldNotEvaluate)
{
    // The motor is sound and the actuator number leads nowhere, so the summary has to quote the
    // cylinder's message.
    fixtures::AddSystem(2, QStringLiteral("Cylinder 2"), 1,
                        {{QStringLiteral("MotorID"), 1}, {QStringLiteral("lngActuatorID"), 99}});
    RunWindows w("frmActuatorSearchResults", 1);
    dialogs_.QueueAnswer(ui::Answer::OK);
    search::ActuatorSearchRun(false, fixtures::NewestMechanism(), &w.sizing);
    ASSERT_NE(w.opened, nullptr);
    ASSERT_EQ(dialogs_.Shown().size(), 1u);
    EXPECT_EQ(dialogs_.Shown()[0].text, QStringLiteral("1 of the 2 systems searched could not be evaluated; it is "
                                                       "listed as failing:\r\nActuator not found for: Cylinder 2"));
}

// Follows the normal course: a search over the catalog, then the recalculation for the system
// chosen from it, which stores the forces in the profile points.
TEST_F(ActuatorRows, ActuatorSearchRunAndTheSelectedSystemsRecalculation)
{
    {
        // In a block of its own so that both windows are gone before the recalculation, which must
        // work without them.
        RunWindows w("frmActuatorSearchResults", 1);
        search::ActuatorSearchRun(false, fixtures::NewestMechanism(), &w.sizing);
        ASSERT_NE(w.opened, nullptr);
        EXPECT_EQ(ui::StoodInFor(w.opened), &w.sizing);
        // The speed margin of about 1.33 from ProfileSizing counts as met.
        EXPECT_TRUE(SystemValue(1, "logMarratSvN").toBool());
    }

    search::LinearSystemProfileRecalculate(1, true);
    auto points = Projects().OpenRecordset(
        QStringLiteral("SELECT * FROM ProfilePoints WHERE ProfileID = ? ORDER BY sngTime"),
        dao::RecordsetType::Snapshot, {mechId_});
    // Skips the point at time 0; the second one, at 0.1 s, ends the acceleration and so holds its
    // 50 N.
    points->MoveNext();
    EXPECT_NEAR(points->Get(QStringLiteral("sngTqRequired")).toFloat(), 50.0f, 1e-3f);
    EXPECT_NEAR(MechanismValue("sngTotalProfileTime").toFloat(), 1.0f, 1e-6f);
}

} // namespace
