// The servo calculations, the search loop and the servo recalculation on real rows.
#include "foundation/errors/AppError.h"
#include "foundation/state/AppState.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/Database.h"
#include "platform/windows/ui/WindowRegistry.h"
#include "common/windows/texts/ShowNotice.h"
#include "database/Databases.h"
#include "search/SearchLoop.h"
#include "search/SingleSystemProcedures.h"
#include "search/sizing/ServoResults.h"
#include "search/sizing/SizingRuns.h"
#include "search/windows/SearchWindows.h"
#include "search/windows/frmSearchDetails.h"
#include "SearchCatalogFixture.h"
#include "fixtures/EngineFaults.h"
#include "fixtures/Rows.h"

#include <QCoreApplication>
#include <QLabel>
#include <QScopeGuard>

#include <functional>
#include <iterator>
#include <memory>
#include <tuple>
#include <vector>

namespace {

using search_fixture::SearchCatalog;

// Each test starts from one mechanism, one motor, one drive and one system that uses both, all
// with id 1 in the catalog. Tests add numbered rows beside these, so system 1 serves as the sound
// row that a damaged neighbour must not disturb.
class ServoRows : public SearchCatalog {
protected:
    void SetUp() override
    {
        // The id is kept because later tests bind it both as MechID and as ProfileID, and pass it
        // to MakeCurrent after reopening or editing the projects database.
        mechId_ = AddRotaryMechanism();
        AddServoMotor(1);
        AddAmp(1);
        // The arguments are the system, motor and drive ids. A fourth argument of false leaves out
        // the performance curves, so that a test can add its own.
        AddServoSystem(1, 1, 1);
    }

    // The servo calculation run over every Systems row in SystemID order, as a search runs it.
    search::SearchRunReport ServoRunOverEveryRow()
    {
        // The order matters: the tests index report.problems by position and expect ascending
        // system ids.
        auto rows = Catalog().OpenRecordset(QStringLiteral("SELECT * FROM Systems ORDER BY SystemID"));
        // One calculator serves the whole run, so whatever it keeps between rows is exercised
        // across candidates, which single calculations on a row would not show.
        search::SystemCalculator calculator(search::MechanismParts::Profile, search::CalcSetting::SearchRun);
        search::SilentProgress progress;
        return search::RunOverRows(Catalog(), *rows, search::ResultKind::Servo, progress, [&](dao::Recordset &row) {
            return calculator.ServoComplex(row, search::ServoOptions{});
        });
    }

    std::int32_t mechId_ = 0;
};

// The figures can be followed by hand. The peak curve falls from 8 N-m at 0 rpm to 6 N-m at 3000
// rpm, so at 1910 rpm it gives 8 - 2 * 1910 / 3000 = 6.726667 N-m. Divided by the 2.5 N-m
// required, that is the peak torque ratio 2.690667, which many tests below reuse as the sign of a
// sound row.
TEST_F(ServoRows, ProfileCalculationWritesTheHandComputedFigures)
{
    search::ServoComplexCalculate(SystemRow(1));

    EXPECT_NEAR(SystemValue(1, "sngRatioTp").toFloat(), 2.690667f, 1e-4f);
    EXPECT_NEAR(SystemValue(1, "sngRatioTc").toFloat(), 1.856533f, 1e-3f);
    // 3000 rpm over the 1910 rpm required gives 1.570681.
    EXPECT_NEAR(SystemValue(1, "sngRatioN").toFloat(), 1.570681f, 1e-4f);
    EXPECT_NEAR(SystemValue(1, "sngRatioJ").toFloat(), 4.0f, 1e-4f);
    // The continuous torque is the square root of 0.9. A continuous curve from 2 N-m at 0 rpm to
    // 1.5 N-m at 3000 rpm gives about 1.76125 N-m at 1432.5 rpm, and 1.76125 / 0.948683 is about
    // 1.8565, the ratio expected above within its wider tolerance.
    EXPECT_NEAR(SystemValue(1, "sngContinuousTorqueRequired").toFloat(), 0.948683f, 1e-4f);
    EXPECT_NEAR(SystemValue(1, "sngContinuousSpeedRequired").toFloat(), 1432.5f, 1e-2f);
    EXPECT_NEAR(SystemValue(1, "sngPeakTorqueRequired").toFloat(), 2.5f, 1e-4f);
    EXPECT_NEAR(SystemValue(1, "sngPeakSpeedRequired").toFloat(), 1910.0f, 1e-2f);
    EXPECT_NEAR(SystemValue(1, "sngTAtNMax").toFloat(), 2.5f, 1e-4f);
    EXPECT_NEAR(SystemValue(1, "sngWattsProfile").toFloat(), 45.0f, 1e-2f);
    // The negative sign marks energy coming back from the load. The recalculation tests expect the
    // same 45 and -12.3 in the mechanism's row, so both roads must agree on the profile figures.
    EXPECT_NEAR(SystemValue(1, "sngJoulesSegNegSys").toFloat(), -12.3f, 1e-2f);
    EXPECT_NEAR(SystemValue(1, "sngTotalProfileTime").toFloat(), 1.0f, 1e-5f);
    for (const char *flag :
         {"logMarratSvTp", "logMarratSvTc", "logMarratSvN", "logMarratSvJ", "logValidAmpFoldback", "logMarratSvTa"})
        EXPECT_TRUE(SystemValue(1, flag).toBool()) << flag;
    // Null rather than 0: this calculation stores no figure in the column, and a 0 would read as a
    // margin that was worked out and failed.
    EXPECT_TRUE(SystemValue(1, "sngRatioTeqm").isNull());
    // The motor and drive recordsets are left on the system's motor and drive.
    EXPECT_EQ(Databases().tblMotors->Get(QStringLiteral("lngMotorID")).toInt(), 1);
    EXPECT_EQ(Databases().tblAmps->Get(QStringLiteral("lngAmpID")).toInt(), 1);
}

TEST_F(ServoRows, WithoutProfileTheStoredLoadIsUsedAndProfileColumnsStay)
{
    // The stored load is changed on the current mechanism's row. Values set between Edit and
    // Update reach the table at Update, so the calculation has to come after it.
    Databases().tblLeadScrews->Edit();
    Databases().tblLeadScrews->Set(QStringLiteral("sngTqO"), 0.5);
    Databases().tblLeadScrews->Set(QStringLiteral("sngTqOUnits"), fixtures::UnitCode(QStringLiteral("N-m")));
    Databases().tblLeadScrews->Set(QStringLiteral("sngTqT"), 1.0);
    Databases().tblLeadScrews->Set(QStringLiteral("sngTqTUnits"), fixtures::UnitCode(QStringLiteral("N-m")));
    Databases().tblLeadScrews->Set(QStringLiteral("sngNmm"), 3000.0);
    Databases().tblLeadScrews->Set(QStringLiteral("sngNmmUnits"), fixtures::UnitCode(QStringLiteral("RPM")));
    // This speed goes with the torque, while the 3000 rpm above is the maximum speed. The two
    // differ so that the expected ratio tells which of them the peak curve was read at.
    Databases().tblLeadScrews->Set(QStringLiteral("sngNmT"), 1000.0);
    Databases().tblLeadScrews->Set(QStringLiteral("sngNmtUnits"), fixtures::UnitCode(QStringLiteral("RPM")));
    Databases().tblLeadScrews->Update();
    {
        dao::Recordset &row = SystemRow(1);
        row.Edit();
        // A marker value: the calculation without the profile must leave the profile columns as
        // they are, so 77 has to survive it.
        row.Set(QStringLiteral("sngWattsProfile"), 77.0);
        row.Update();
    }

    search::ServoSimpleCalculate(SystemRow(1));

    // The two stored torques add up: 0.5 + 1.0 = 1.5 N-m.
    EXPECT_NEAR(SystemValue(1, "sngPeakTorqueRequired").toFloat(), 1.5f, 1e-5f);
    // The peak curve is read at 1000 rpm: 8 - 2 * 1000 / 3000 = 7.333333 N-m. At 3000 rpm it would
    // be 6, and the ratio would be 4 instead of about 4.889.
    EXPECT_NEAR(SystemValue(1, "sngRatioTp").toFloat(), 7.333333f / 1.5f, 1e-4f);
    EXPECT_NEAR(SystemValue(1, "sngNMax").toFloat(), 3000.0f, 1e-3f);
    EXPECT_TRUE(SystemValue(1, "logValidAmpFoldback").toBool());
    EXPECT_FLOAT_EQ(SystemValue(1, "sngWattsProfile").toFloat(), 77.0f);
}

// A single calculation behaves differently from a search here. It leaves the earlier figures of a
// row whose motor or drive is missing, whereas the search run in the next test clears them.
TEST_F(ServoRows, MissingMotorOrDriveLeavesTheRowAlone)
{
    AddServoSystem(2, 1, 99); // no such drive
    AddServoSystem(3, 99, 1); // no such motor
    for (std::int32_t id : {2, 3}) {
        dao::Recordset &row = SystemRow(id);
        row.Edit();
        // The ratio and the flag are planted first, so that an untouched row can be told from one
        // that was cleared or recalculated.
        row.Set(QStringLiteral("sngRatioTp"), 5.0);
        row.Set(QStringLiteral("logMarratSvTp"), true);
        row.Update();
        search::ServoComplexCalculate(SystemRow(id));
        EXPECT_FLOAT_EQ(SystemValue(id, "sngRatioTp").toFloat(), 5.0f) << id;
        EXPECT_TRUE(SystemValue(id, "logMarratSvTp").toBool()) << id;
    }
    // Without the profile, a missing motor is handed back for the caller's window to tell the user.
    const std::optional<texts::Notice> notice = search::ServoSimpleCalculate(SystemRow(3)).notice;
    // The calculation itself opens no dialog. The notice is data until the caller passes it to
    // ShowNotice, which is why the dialog list is still empty here.
    EXPECT_TRUE(dialogs_.Shown().empty());
    ASSERT_TRUE(notice);
    // The answer is queued before the notice is shown, since the scripted dialog takes its reply
    // from the queue.
    dialogs_.QueueAnswer(ui::Answer::OK);
    texts::ShowNotice(*notice);
    ASSERT_EQ(dialogs_.Shown().size(), 1u);
    EXPECT_EQ(dialogs_.Shown()[0].text, QStringLiteral("Error - motor not found for System 3"));
    EXPECT_EQ(dialogs_.Shown()[0].title, QStringLiteral("Database error"));
}

// Three rows fail for three different reasons after one that passes. Each failed row must lose the
// passes of the earlier search, because a list filtered on those flags would otherwise offer a
// system that this run never weighed.
TEST_F(ServoRows, FullSearchNeverLeavesAStalePassOnARowItCouldNotEvaluate)
{
    AddServoSystem(2, 99, 1);       // motor missing
    AddServoSystem(3, 1, 99);       // drive missing
    AddServoSystem(4, 1, 1, false); // no curves
    // An earlier search left every row passing.
    Catalog().Execute(QStringLiteral("UPDATE Systems SET logMarratSvTp = -1, logMarratSvTc = -1, logMarratSvN = -1, "
                                     "logMarratSvJ = -1, logValidAmpFoldback = -1"));

    const search::SearchRunReport report = ServoRunOverEveryRow();

    EXPECT_EQ(report.total, 4);
    // Rows that could not be evaluated count as done too: the counter tells how far the run came,
    // not how many rows got results.
    EXPECT_EQ(report.done, 4);
    EXPECT_FALSE(report.cancelled);
    EXPECT_TRUE(dialogs_.Shown().empty()); // nothing shown per candidate
    EXPECT_TRUE(SystemValue(1, "logMarratSvTp").toBool());
    for (std::int32_t id : {2, 3, 4}) {
        EXPECT_FALSE(SystemValue(id, "logMarratSvTp").toBool()) << id;
        EXPECT_FALSE(SystemValue(id, "logValidAmpFoldback").toBool()) << id;
        EXPECT_TRUE(SystemValue(id, "sngRatioTp").isNull()) << id;
    }
    // The size is asserted, not just expected, because the lines below index into the list.
    ASSERT_EQ(report.problems.size(), 3u);
    EXPECT_EQ(report.problems[0].systemId, 2);
    EXPECT_EQ(report.problems[0].problem, search::RowProblem::MotorMissing);
    // The evaluated flag separates a row that got no margins from one that was calculated and has
    // something to tell besides.
    EXPECT_FALSE(report.problems[0].evaluated);
    EXPECT_EQ(search::RowProblemText(report.problems[0]), QStringLiteral("Motor not found for System 2"));
    EXPECT_EQ(report.problems[1].problem, search::RowProblem::DriveMissing);
    // Without curves nothing is available at any speed: not evaluated, as for any other figure it lacks.
    EXPECT_EQ(report.problems[2].problem, search::RowProblem::CalculationFailed);
    EXPECT_FALSE(report.problems[2].evaluated);
    EXPECT_EQ(search::RowProblemText(report.problems[2]),
              QStringLiteral("Could not be evaluated: System 4 (a performance curve is missing: it has no points)"));
}

TEST_F(ServoRows, ADriveWithoutPeakCurrentPassesTheFoldbackCheck)
{
    // An empty QVariant stores Null. A Null peak current passes the check, whereas a peak current
    // of 0 or a negative one makes the row fail, as the damaged catalog rows below show.
    AddAmp(2, {{QStringLiteral("sngDp"), QVariant()}});
    AddServoSystem(2, 1, 2);
    search::ServoComplexCalculate(SystemRow(2));
    EXPECT_TRUE(SystemValue(2, "logValidAmpFoldback").toBool());
}

TEST_F(ServoRows, CancelStopsTheSearchAndKeepsTheRowsDone)
{
    // Four more sound systems leave rows behind the point of the cancel, so that stopping early
    // can be seen.
    for (std::int32_t id = 2; id <= 5; ++id)
        AddServoSystem(id, 1, 1);
    auto rows = Catalog().OpenRecordset(QStringLiteral("SELECT * FROM Systems ORDER BY SystemID"));
    search::SystemCalculator calculator(search::MechanismParts::Profile, search::CalcSetting::SearchRun);
    search::SilentProgress progress;
    int calculated = 0;
    const search::SearchRunReport report = search::RunOverRows(
        Catalog(), *rows, search::ResultKind::Servo, progress, [&](dao::Recordset &row) {
            // The flag goes up before the second row is calculated. That row is still finished and
            // kept, so done is 2 and system 3 is the first without figures.
            if (++calculated == 2)
                Flags().OperationCancelled = true; // the Cancel button during the second row
            return calculator.ServoComplex(row, search::ServoOptions{});
        });
    EXPECT_TRUE(report.cancelled);
    EXPECT_EQ(report.done, 2);
    // The run lowers the flag itself. Left up, it would end the next search as well.
    EXPECT_FALSE(Flags().OperationCancelled);
    EXPECT_TRUE(SystemValue(2, "logMarratSvTp").toBool());
    EXPECT_TRUE(SystemValue(3, "sngRatioTp").isNull());
}

// A failure of the database engine is not a matter of one row: it leaves RunOverRows as an
// exception and takes back the rows already written. Compare the next test, where an error about a
// row's own values is recorded and the run goes on.
TEST_F(ServoRows, TheDatabaseFailingRollsTheWholeRunBack)
{
    AddServoSystem(2, 1, 1);
    auto rows = Catalog().OpenRecordset(QStringLiteral("SELECT * FROM Systems ORDER BY SystemID"));
    search::SystemCalculator calculator(search::MechanismParts::Profile, search::CalcSetting::SearchRun);
    search::SilentProgress progress;
    EXPECT_THROW(search::RunOverRows(Catalog(), *rows, search::ResultKind::Servo, progress,
                                     [&](dao::Recordset &row) {
                                         // Row 2 raises before its own calculation, when row 1 has
                                         // already been through the run. Row 1 being Null
                                         // afterwards therefore shows the rollback, not a row that
                                         // was never reached.
                                         if (dao::ToLong(row.Get(QStringLiteral("SystemID"))) == 2)
                                             dao::Raise(dao::Err::EngineError, QStringLiteral("disk I/O error"));
                                         return calculator.ServoComplex(row, search::ServoOptions{});
                                     }),
                 dao::DaoError);
    EXPECT_TRUE(SystemValue(1, "sngRatioTp").isNull());
}

// Two kinds of exception, an AppError and a DaoError about a Null, are both treated as the failure
// of one row. Systems 1 and 4 stand on either side to show that the run neither stops nor loses
// what came before.
TEST_F(ServoRows, ARowWhoseFiguresCannotBeComputedFailsAloneAndTheRunGoesOn)
{
    for (std::int32_t id = 2; id <= 4; ++id)
        AddServoSystem(id, 1, 1);
    // Every row starts with a pass, so a false flag at the end must have been written by this run.
    Catalog().Execute(QStringLiteral("UPDATE Systems SET logMarratSvTp = -1"));
    auto rows = Catalog().OpenRecordset(QStringLiteral("SELECT * FROM Systems ORDER BY SystemID"));
    search::SystemCalculator calculator(search::MechanismParts::Profile, search::CalcSetting::SearchRun);
    search::SilentProgress progress;
    const search::SearchRunReport report = search::RunOverRows(
        Catalog(), *rows, search::ResultKind::Servo, progress, [&](dao::Recordset &row) {
            // The calculation is completed before the exception is thrown. Rows 2 and 3 must
            // therefore end without a pass even though their figures had already been worked out.
            const search::CalcOutcome outcome = calculator.ServoComplex(row, search::ServoOptions{});
            switch (dao::ToLong(row.Get(QStringLiteral("SystemID")))) {
            case 2: throw errors::AppError(13, QStringLiteral("No conversion from 'furlong' to 'm'")); // a unit
            // Raise throws, so control does not fall through to the default case.
            case 3: dao::Raise(dao::Err::InvalidUseOfNull, QStringLiteral("Invalid use of Null"));     // a field
            default: return outcome;
            }
        });

    EXPECT_EQ(report.done, 4);
    // A failed row is counted in both totals: four rows done, two of them not evaluated.
    EXPECT_EQ(report.notEvaluated, 2);
    EXPECT_TRUE(SystemValue(1, "logMarratSvTp").toBool());
    EXPECT_TRUE(SystemValue(4, "logMarratSvTp").toBool());
    for (std::int32_t id : {2, 3})
        EXPECT_FALSE(SystemValue(id, "logMarratSvTp").toBool()) << id; // no stale pass
    ASSERT_EQ(report.problems.size(), 2u);
    EXPECT_EQ(report.problems[0].systemId, 2);
    EXPECT_EQ(report.problems[0].problem, search::RowProblem::CalculationFailed);
    EXPECT_FALSE(report.problems[0].evaluated);
    EXPECT_EQ(search::RowProblemText(report.problems[0]),
              QStringLiteral("Could not be evaluated: System 2 (No conversion from 'furlong' to 'm')"));
    EXPECT_EQ(report.problems[1].systemId, 3);
}

TEST_F(ServoRows, ACurveRowThatDoesNotConvertFailsOnlyItsOwnSystem)
{
    // System 3's peak rows lie on both sides of system 2's, whose second row is in a unit without conversion.
    AddServoSystem(2, 1, 1, false);
    // Neither system gets the default curves, because the rows below have to be stored in a
    // chosen, interleaved order: system 3, 2, 2, 3.
    AddServoSystem(3, 1, 1, false);
    AddCurve(QStringLiteral("PeakCurves"), 3, {{0.0, 8.0}});
    AddCurve(QStringLiteral("PeakCurves"), 2, {{0.0, 8.0}});
    // The last two arguments are the units of speed and torque. The torque unit has no conversion,
    // so reading this point raises an error that must be charged to system 2 alone.
    AddCurve(QStringLiteral("PeakCurves"), 2, {{3000.0, 6.0}}, QStringLiteral("RPM"), QStringLiteral("furlong"));
    AddCurve(QStringLiteral("PeakCurves"), 3, {{3000.0, 6.0}});
    // Both systems get a sound continuous curve, which leaves the one peak point as the sole
    // reason for a failure.
    for (std::int32_t id : {2, 3})
        AddCurve(QStringLiteral("ContinuousCurves"), id, {{0.0, 2.0}, {3000.0, 1.5}});
    const search::SearchRunReport report = ServoRunOverEveryRow();

    EXPECT_EQ(report.done, 3);
    EXPECT_EQ(report.notEvaluated, 1);
    // System 3 reaches the usual ratio only if both of its peak points were found, the one before
    // and the one after system 2's rows.
    for (std::int32_t id : {1, 3})
        EXPECT_NEAR(SystemValue(id, "sngRatioTp").toFloat(), 2.690667f, 1e-4f) << id;
    ASSERT_EQ(report.problems.size(), 1u);
    EXPECT_EQ(report.problems[0].systemId, 2);
    EXPECT_EQ(report.problems[0].problem, search::RowProblem::CalculationFailed);
    EXPECT_TRUE(report.problems[0].error.contains(QStringLiteral("furlong"))) << report.problems[0].error.toStdString();
}

// A catalog row that cannot be evaluated soundly is listed as not evaluated, with its reason, and never with
// ordinary margins; every other row of the run is evaluated.
TEST_F(ServoRows, DamagedCatalogRowsAreListedAsNotEvaluatedAndTheSoundOnesWithTheirMargins)
{
    // Speed and torque are passed as QVariant so that a point can carry Null, which the number
    // pairs given to AddCurve do not express.
    const auto curvePoint = [&](const char *table, std::int32_t system, QVariant speed, QVariant torque) {
        fixtures::AddRow(Catalog(), QLatin1String(table),
                         {{QStringLiteral("SystemID"), system},
                          {QStringLiteral("sngSpeed"), speed},
                          {QStringLiteral("sngSpeedUnits"), fixtures::UnitCode(QStringLiteral("RPM"))},
                          {QStringLiteral("sngTorque"), torque},
                          {QStringLiteral("sngTorqueUnits"), fixtures::UnitCode(QStringLiteral("N-m"))}});
    };
    // Fills in the undamaged curve of a pair with the same points as the default one, so that a
    // case damages one curve and nothing else.
    const auto soundCurve = [&](const char *table, std::int32_t system) {
        if (QLatin1String(table) == QLatin1String("PeakCurves"))
            AddCurve(QStringLiteral("PeakCurves"), system, {{0.0, 8.0}, {3000.0, 6.0}});
        else
            AddCurve(QStringLiteral("ContinuousCurves"), system, {{0.0, 2.0}, {3000.0, 1.5}});
    };
    // One damaged system: its id, a label for failure messages, the steps that create it and, for
    // some cases, the exact reason the report must give.
    struct Damage {
        std::int32_t system;
        const char *what;
        std::function<void()> make;
        const char *reason = nullptr; // the reason listed, where the case checks it
    };
    // The cases are in ascending system id, from 2 to 18 without a gap. The checks pair damages[i]
    // with report.problems[i], so a new case has to keep this order, and system 19 and the totals
    // below move with it.
    const Damage damages[] = {
        {2, "Null peak-curve torques",
         [&] {
             AddServoSystem(2, 1, 1, false);
             // The curve has its two points, but neither gives a torque. Taking Null as 0 would
             // turn missing data into a motor without torque.
             curvePoint("PeakCurves", 2, 0.0, QVariant());
             curvePoint("PeakCurves", 2, 3000.0, QVariant());
             soundCurve("ContinuousCurves", 2);
         }},
        {3, "every continuous-curve speed Null",
         [&] {
             AddServoSystem(3, 1, 1, false);
             soundCurve("PeakCurves", 3);
             curvePoint("ContinuousCurves", 3, QVariant(), 2.0);
             curvePoint("ContinuousCurves", 3, QVariant(), 1.5);
         }},
        {4, "motor inertia 0",
         [&] {
             AddServoMotor(4, {{QStringLiteral("sngJm"), 0.0}});
             AddServoSystem(4, 4, 1);
         }},
        {5, "motor inertia Null",
         [&] {
             AddServoMotor(5, {{QStringLiteral("sngJm"), QVariant()}});
             AddServoSystem(5, 5, 1);
         }},
        {6, "negative torque constant",
         [&] {
             AddServoMotor(6, {{QStringLiteral("sngKt"), -0.5}});
             AddServoSystem(6, 6, 1);
         }},
        {7, "negative drive peak current",
         [&] {
             AddAmp(7, {{QStringLiteral("sngDp"), -10.0}});
             AddServoSystem(7, 1, 7);
         }},
        {8, "one-point peak curve",
         [&] {
             AddServoSystem(8, 1, 1, false);
             // A single point spans no range of speeds to interpolate over, so the curve cannot
             // answer for the speed the profile needs.
             AddCurve(QStringLiteral("PeakCurves"), 8, {{0.0, 8.0}});
             soundCurve("ContinuousCurves", 8);
         }},
        {9, "motor maximum speed 0",
         [&] {
             AddServoMotor(9, {{QStringLiteral("sngNMax"), 0.0}});
             AddServoSystem(9, 9, 1);
         }},
        {10, "continuous torque 1e38",
         [&] {
             AddServoSystem(10, 1, 1, false);
             soundCurve("PeakCurves", 10);
             // 1e38 still fits a float, whose largest value is about 3.4e38, so the input itself
             // is finite. The row must be refused all the same instead of being listed with an
             // enormous margin.
             AddCurve(QStringLiteral("ContinuousCurves"), 10, {{0.0, 1e38}, {3000.0, 1e38}});
         }},
        // Every figure a check divides by or compares with, given as 0 or not at all.
        {11, "torque constant 0",
         [&] {
             AddServoMotor(11, {{QStringLiteral("sngKt"), 0.0}});
             AddServoSystem(11, 11, 1);
         },
         "the motor's torque constant is 0 or missing"},
        {12, "torque constant Null",
         [&] {
             AddServoMotor(12, {{QStringLiteral("sngKt"), QVariant()}});
             AddServoSystem(12, 12, 1);
         },
         "the motor's torque constant is 0 or missing"},
        {13, "drive continuous current 0",
         [&] {
             AddAmp(13, {{QStringLiteral("sngDc"), 0.0}});
             AddServoSystem(13, 1, 13);
         },
         "the drive's continuous current is 0 or missing"},
        {14, "drive continuous current Null",
         [&] {
             AddAmp(14, {{QStringLiteral("sngDc"), QVariant()}});
             AddServoSystem(14, 1, 14);
         },
         "the drive's continuous current is 0 or missing"},
        {15, "drive peak current 0",
         [&] {
             // Zero is a stored value and is refused, while a Null peak current passes the
             // foldback check in its own test above.
             AddAmp(15, {{QStringLiteral("sngDp"), 0.0}});
             AddServoSystem(15, 1, 15);
         },
         "the drive's peak current or peak time is 0 or less"},
        {16, "drive peak time 0",
         [&] {
             AddAmp(16, {{QStringLiteral("sngDpt"), 0.0}});
             AddServoSystem(16, 1, 16);
         },
         "the drive's peak current or peak time is 0 or less"},
        {17, "peak curve missing",
         [&] {
             // One absent curve is enough to fail the row, whichever of the two it is. The next
             // case is the mirror image.
             AddServoSystem(17, 1, 1, false);
             soundCurve("ContinuousCurves", 17);
         },
         "a performance curve is missing: it has no points"},
        {18, "continuous curve missing",
         [&] {
             AddServoSystem(18, 1, 1, false);
             soundCurve("PeakCurves", 18);
         },
         "a performance curve is missing: it has no points"},
    };
    for (const Damage &d : damages)
        d.make();
    // A sound system after the last damaged one: together with system 1 it shows that failures
    // leave nothing behind in the calculator for later rows.
    AddServoSystem(19, 1, 1);
    // What an earlier search, perhaps for another mechanism, left in every row.
    Catalog().Execute(QStringLiteral("UPDATE Systems SET logMarratSvTp = -1, logMarratSvTc = -1, logMarratSvN = -1, "
                                     "sngRatioTp = 1.39, sngRatioTc = 3.72, sngRatioN = 7, sngRatioPower = 21.02, "
                                     "sngRatioJ = 47.04, sngPeakTorqueRequired = 5, sngWattsProfile = 99"));

    const search::SearchRunReport report = ServoRunOverEveryRow();

    // Seventeen damaged systems and the two sound ones, 1 and 19.
    EXPECT_EQ(report.done, 19);
    EXPECT_EQ(report.notEvaluated, static_cast<int>(std::size(damages)));
    for (std::int32_t sound : {1, 19}) {
        EXPECT_NEAR(SystemValue(sound, "sngRatioTp").toFloat(), 2.690667f, 1e-4f) << sound;
        EXPECT_TRUE(SystemValue(sound, "logMarratSvTp").toBool()) << sound;
    }
    ASSERT_EQ(report.problems.size(), std::size(damages));
    for (std::size_t i = 0; i < std::size(damages); ++i) {
        const search::RowReport &problem = report.problems[i];
        // The label is added to each message because the loop index alone would not tell which
        // damage was missed.
        EXPECT_EQ(problem.systemId, damages[i].system) << damages[i].what;
        EXPECT_EQ(problem.problem, search::RowProblem::CalculationFailed) << damages[i].what;
        EXPECT_FALSE(problem.evaluated) << damages[i].what;
        EXPECT_FALSE(problem.error.isEmpty()) << damages[i].what;
        EXPECT_FALSE(SystemValue(damages[i].system, "logMarratSvTp").toBool()) << damages[i].what;
        // No figure of the earlier search stays.
        for (const char *figure : {"sngRatioTp", "sngRatioTc", "sngRatioN", "sngRatioPower", "sngRatioJ",
                                   "sngPeakTorqueRequired", "sngWattsProfile"})
            EXPECT_TRUE(dao::IsNull(SystemValue(damages[i].system, figure))) << damages[i].what << " " << figure;
        EXPECT_TRUE(search::RowProblemText(problem).startsWith(QStringLiteral("Could not be evaluated: System ")))
            << search::RowProblemText(problem).toStdString();
        // The first nine cases give no reason text, so for them a non-empty error is all that is
        // checked in this loop.
        if (damages[i].reason) {
            EXPECT_EQ(problem.error, QString::fromUtf8(damages[i].reason)) << damages[i].what;
        }
    }
    // Index 2 is system 4, the motor with inertia 0, since the list starts at system 2.
    EXPECT_EQ(report.problems[2].error, QStringLiteral("the motor's inertia is 0 or missing"));
}

// Runs the servo sizing with the profile through RunSizingSearch, the entry that takes an SQL
// statement. ServoRunOverEveryRow above drives RunOverRows with a recordset of its own instead.
// The mechanism is read anew at each call, so changes a test made to it beforehand count.
search::SearchRunReport SearchRun(const QString &statement, search::SearchProgress &progress)
{
    search::SizingRunRequest request;
    request.run = search::SizingRun::ServoComplex;
    request.sql = statement;
    return search::RunSizingSearch(request, search::ReadMechanism(search::MechanismParts::Profile), progress);
}

// The servo systems added by the fixture are all of this type, so the statement selects every one
// of them. It sets no order of its own.
const QString kTypeOne = QStringLiteral("SELECT * FROM Systems WHERE SystemTypeID = 1");

// The sizing search reads its candidates once and writes each row by its rowid; what it reports and writes
// is what the loop over a dynaset of the same rows reports and writes, whatever is wrong with a row.
TEST_F(ServoRows, TheSearchRunReportsAndWritesAsTheLoopOverADynasetOfItsRows)
{
    AddServoSystem(2, 99, 1);       // motor missing
    AddServoSystem(3, 1, 99);       // drive missing
    AddServoSystem(4, 1, 1, false); // no curves
    AddServoSystem(5, 1, 1, false); // a peak point in a unit without conversion
    AddCurve(QStringLiteral("PeakCurves"), 5, {{0.0, 8.0}});
    AddCurve(QStringLiteral("PeakCurves"), 5, {{3000.0, 6.0}}, QStringLiteral("RPM"), QStringLiteral("furlong"));
    AddCurve(QStringLiteral("ContinuousCurves"), 5, {{0.0, 2.0}, {3000.0, 1.5}});
    // A sound id pointing at an unusable motor: the lookup succeeds and the calculation fails,
    // unlike a missing motor.
    AddServoMotor(6, {{QStringLiteral("sngJm"), 0.0}}); // a motor without inertia
    AddServoSystem(6, 6, 1);
    // Ids that are not plain whole numbers, and a system without a name.
    for (std::int32_t id = 7; id <= 10; ++id)
        AddServoSystem(id, 1, 1);
    Catalog().Execute(QStringLiteral("UPDATE Systems SET MotorID = 'abc' WHERE SystemID = 7")); // text
    Catalog().Execute(QStringLiteral("UPDATE Systems SET MotorID = 1.4 WHERE SystemID = 8"));   // reads as 1
    // 3e9 is beyond the largest 32-bit integer, 2147483647, so it cannot be read as an id.
    Catalog().Execute(QStringLiteral("UPDATE Systems SET AmpID = 3e9 WHERE SystemID = 9"));     // too large
    // Here the id is a plain number without a motor behind it, so the row counts as having no
    // motor and not as a failed calculation.
    Catalog().Execute(QStringLiteral("UPDATE Systems SET MotorID = 98, SystemName = NULL WHERE SystemID = 10"));
    // Applied before each of the two runs, so both start from the same rows and the second cannot
    // profit from what the first has cleared or written.
    const QString staleResults = QStringLiteral("UPDATE Systems SET logMarratSvTp = -1, logMarratSvTc = -1, "
                                                "logValidAmpFoldback = -1, sngRatioTp = 1.39, sngWattsProfile = 99");
    search::SilentProgress progress;

    Catalog().Execute(staleResults);
    const search::SearchRunReport run = SearchRun(kTypeOne, progress);
    // The rows are copied now, because the second run writes to the same table.
    const std::vector<QVariantList> written = AllSystemRows();
    EXPECT_FALSE(Databases().rsSearchResults); // no dynaset was opened

    Catalog().Execute(staleResults);
    auto rows = Catalog().OpenRecordset(kTypeOne);
    search::SystemCalculator calculator(search::MechanismParts::Profile, search::CalcSetting::SearchRun);
    const search::SearchRunReport loop = search::RunOverRows(
        Catalog(), *rows, search::ResultKind::Servo, progress,
        [&](dao::Recordset &row) { return calculator.ServoComplex(row, search::ServoOptions{}); });

    // Whole rows are compared, so a column that just one of the two ways writes or clears would
    // show up too.
    EXPECT_EQ(AllSystemRows(), written);
    EXPECT_EQ(run.total, 10);
    EXPECT_EQ(run.done, 10);
    EXPECT_EQ(run.notEvaluated, 8); // every row with a problem, the one without curves too
    EXPECT_FALSE(run.cancelled);
    EXPECT_EQ(std::make_tuple(run.total, run.done, run.notEvaluated, run.cancelled),
              std::make_tuple(loop.total, loop.done, loop.notEvaluated, loop.cancelled));
    // Systems 1 and 8 are absent because they are evaluated: the motor id 1.4 of system 8 reads as
    // 1 and finds a motor.
    const std::int32_t withProblems[] = {2, 3, 4, 5, 6, 7, 9, 10};
    ASSERT_EQ(run.problems.size(), std::size(withProblems));
    ASSERT_EQ(loop.problems.size(), run.problems.size());
    for (std::size_t i = 0; i < run.problems.size(); ++i) {
        const search::RowReport &a = run.problems[i];
        const search::RowReport &b = loop.problems[i];
        EXPECT_EQ(a.systemId, withProblems[i]);
        // Comparing tuples covers name, problem, evaluated and error text in one check, so the two
        // ways must agree on the wording as well as on the outcome.
        EXPECT_EQ(std::make_tuple(a.systemId, a.systemName, a.problem, a.evaluated, a.error),
                  std::make_tuple(b.systemId, b.systemName, b.problem, b.evaluated, b.error))
            << i;
        EXPECT_EQ(search::RowProblemText(a), search::RowProblemText(b));
    }
    // Index 3 is system 5, the one with the peak point that does not convert.
    EXPECT_EQ(run.problems[3].problem, search::RowProblem::CalculationFailed);
    EXPECT_TRUE(dao::IsNull(SystemValue(6, "sngRatioTp"))); // marked: nothing of the earlier search stays
    EXPECT_FALSE(SystemValue(2, "logValidAmpFoldback").toBool());
    // Indexes 5 and 6 are systems 7 and 9. An id that cannot be read is a failed calculation, not
    // a missing motor or drive, because no lookup was possible.
    for (std::size_t i : {5, 6})
        EXPECT_EQ(run.problems[i].problem, search::RowProblem::CalculationFailed) << run.problems[i].systemId;
    EXPECT_EQ(run.problems[7].problem, search::RowProblem::MotorMissing);
    // A Null name arrives as an empty string and does not make the row fail in another way.
    EXPECT_TRUE(run.problems[7].systemName.isEmpty());
    EXPECT_NEAR(SystemValue(8, "sngRatioTp").toFloat(), 2.690667f, 1e-4f);
}

// A search that weighs the profile of a mechanism without one to weigh would pass every system against no
// load: it evaluates nothing, writes nothing and says which mechanism lacks its profile.
TEST_F(ServoRows, ARunAgainstAProfileThatIsNotThereEvaluatesNothing)
{
    struct Case {
        const char *what;
        const char *sql; // run on the projects database with the mechanism's id
    };
    // Each statement takes the mechanism's id as its one parameter, also where it is compared with
    // ProfileID. The cases run from no profile at all to points that exist but span no time.
    const Case cases[] = {
        {"no profile row", "DELETE FROM Profiles WHERE MechID = ?"},
        {"profile not valid", "UPDATE Profiles SET ValidProfile = 0 WHERE MechID = ?"},
        {"no points", "DELETE FROM ProfilePoints WHERE ProfileID = ?"},
        {"a single point", "DELETE FROM ProfilePoints WHERE ProfileID = ? AND sngTime > 0"},
        {"no time: every point at 0 s", "UPDATE ProfilePoints SET sngTime = 0 WHERE ProfileID = ?"},
    };
    for (const Case &c : cases) {
        // Every case gets a fresh mechanism, so the damage of one case does not carry over into
        // the next.
        const std::int32_t mechId = AddRotaryMechanism();
        Projects().Execute(QString::fromLatin1(c.sql), {mechId});
        // Sets a known ratio and no pass before the refused runs. It has to be repeated in each
        // case, because the sizing at the end of the loop body writes real results into the same
        // row.
        Catalog().Execute(QStringLiteral("UPDATE Systems SET sngRatioTp = 1.39, logMarratSvTp = 0"));
        // The three runs that weigh the profile must all refuse in the same way, though the
        // statement selects servo systems for each of them.
        for (const search::SizingRun run :
             {search::SizingRun::ServoComplex, search::SizingRun::GearmotorComplex, search::SizingRun::WTXComplex}) {
            search::SizingRunRequest request;
            request.run = run;
            request.sql = kTypeOne;
            search::SilentProgress progress;
            const search::SearchRunReport report = search::RunSizingSearch(
                request, search::ReadMechanism(search::MechanismParts::Profile), progress);
            // Asserted first, since the next lines read through the optional.
            ASSERT_TRUE(report.notice) << c.what;
            EXPECT_EQ(report.notice->number, 3600) << c.what;
            EXPECT_EQ(report.notice->text,
                      QStringLiteral("The mechanism \"Axis\" has no valid duviri profile, so it cannot be sized "
                                     "against one. Define and save its duviri profile first."));
            // Not even the candidates are counted: the refusal comes before any row is taken up.
            EXPECT_EQ(report.total, 0) << c.what;
            EXPECT_FLOAT_EQ(SystemValue(1, "sngRatioTp").toFloat(), 1.39f) << c.what;
            EXPECT_FALSE(SystemValue(1, "logMarratSvTp").toBool()) << c.what;
        }
        // Without the profile the stored load is sized.
        Databases().tblLeadScrews->Edit();
        // Torque and speed are given real values, because a stored load of all zeros would be
        // refused as asking nothing of the motor, for a reason that has nothing to do with the
        // profile.
        Databases().tblLeadScrews->Set(QStringLiteral("sngTqT"), 1.0);
        Databases().tblLeadScrews->Set(QStringLiteral("sngTqTUnits"), fixtures::UnitCode(QStringLiteral("N-m")));
        Databases().tblLeadScrews->Set(QStringLiteral("sngNmm"), 3000.0);
        Databases().tblLeadScrews->Set(QStringLiteral("sngNmmUnits"), fixtures::UnitCode(QStringLiteral("RPM")));
        Databases().tblLeadScrews->Update();
        search::SizingRunRequest simple;
        // The same mechanism, still without a usable profile, is sized by its stored load. The
        // refusal must depend on what a run weighs and not on the mechanism alone.
        simple.run = search::SizingRun::ServoSimple;
        simple.sql = kTypeOne;
        search::SilentProgress progress;
        const search::SearchRunReport report = search::RunSizingSearch(
            simple, search::ReadMechanism(search::MechanismParts::StoredLoad), progress);
        EXPECT_FALSE(report.notice) << c.what;
        EXPECT_EQ(report.done, 1) << c.what;
        EXPECT_TRUE(report.problems.empty()) << c.what;
    }
}

// A result that asks nothing of the motor (no load, no speed) would show every margin as met: the row is not
// evaluated, with the reason, by a search and by a single calculation alike.
TEST_F(ServoRows, ARowThatAsksNothingOfTheMotorIsNotEvaluated)
{
    // A high ratio and a pass are planted, so that the checks after the run show them cleared and
    // not merely absent.
    Catalog().Execute(QStringLiteral("UPDATE Systems SET sngRatioTp = 99, logMarratSvTp = -1"));
    search::SizingRunRequest request;
    request.run = search::SizingRun::ServoSimple; // the mechanism's stored load is all 0
    request.sql = kTypeOne;
    search::SilentProgress progress;
    const search::SearchRunReport report = search::RunSizingSearch(
        request, search::ReadMechanism(search::MechanismParts::StoredLoad), progress);
    EXPECT_EQ(report.notEvaluated, 1);
    ASSERT_EQ(report.problems.size(), 1u);
    EXPECT_EQ(report.problems[0].problem, search::RowProblem::CalculationFailed);
    EXPECT_EQ(report.problems[0].error,
              QStringLiteral("the mechanism asks nothing of the motor: no torque, no force and no speed is required"));
    EXPECT_TRUE(dao::IsNull(SystemValue(1, "sngRatioTp")));
    EXPECT_FALSE(SystemValue(1, "logMarratSvTp").toBool());

    // The search records the reason and goes on, while the single calculation throws it to its
    // caller.
    EXPECT_THROW(search::ServoSimpleCalculate(SystemRow(1)), errors::AppError);
}

// The search writes around the recordsets, by rowid: a table recordset and a dynaset opened on Systems before
// it, each standing on a row it has read, show the new values, and the table's version moves.
TEST_F(ServoRows, EveryOpenRecordsetOfTheCatalogSeesWhatTheSearchWrote)
{
    AddServoSystem(2, 1, 1);
    // This is the shared table recordset, held by reference and standing on system 1. The run must
    // neither move it nor leave it showing old values.
    dao::Recordset &table = SystemRow(1);
    // Reading the value before the run matters: the recordset now holds a row it has fetched,
    // which it has to refresh afterwards.
    ASSERT_TRUE(dao::IsNull(table.Get(QStringLiteral("sngRatioTp"))));
    // Descending order puts the dynaset on system 2, a different row from the one the table
    // recordset stands on.
    auto dynaset = Catalog().OpenRecordset(
        QStringLiteral("SELECT SystemID, sngRatioTp, logMarratSvTp FROM Systems ORDER BY SystemID DESC"));
    ASSERT_TRUE(dao::IsNull(dynaset->Get(QStringLiteral("sngRatioTp"))));
    // Taken before the run and compared for inequality afterwards, so the test does not depend on
    // how far the version moves per write.
    const quint64 version = Catalog().TableVersion(QStringLiteral("Systems"));

    search::SilentProgress progress;
    ASSERT_EQ(SearchRun(kTypeOne, progress).done, 2);

    EXPECT_NE(Catalog().TableVersion(QStringLiteral("Systems")), version);
    EXPECT_EQ(table.Get(QStringLiteral("SystemID")).toInt(), 1);
    EXPECT_NEAR(table.Get(QStringLiteral("sngRatioTp")).toFloat(), 2.690667f, 1e-4f);
    EXPECT_TRUE(table.Get(QStringLiteral("logMarratSvTp")).toBool());
    // The ids follow the dynaset's descending order, and the loop starts where it already stands,
    // without a MoveFirst.
    for (std::int32_t id : {2, 1}) {
        EXPECT_EQ(dynaset->Get(QStringLiteral("SystemID")).toInt(), id);
        EXPECT_NEAR(dynaset->Get(QStringLiteral("sngRatioTp")).toFloat(), 2.690667f, 1e-4f) << id;
        EXPECT_TRUE(dynaset->Get(QStringLiteral("logMarratSvTp")).toBool()) << id;
        dynaset->MoveNext();
    }
}

// Cancel, pressed while the first row is evaluated, ends the search after that row; the rows done keep
// their results.
TEST_F(ServoRows, CancelEndsTheSearchRunAfterTheRowItWasPressedOn)
{
    // Stands in for the user: the first progress call raises the cancel flag. It derives from
    // SilentProgress, so the rest of the reporting stays quiet.
    class CancelAtOnce : public search::SilentProgress {
    public:
        void Advance(int) override { Flags().OperationCancelled = true; }
    } progress;
    AddServoSystem(2, 1, 1);
    AddServoSystem(3, 1, 1);

    const search::SearchRunReport report = SearchRun(kTypeOne, progress);

    EXPECT_TRUE(report.cancelled);
    EXPECT_EQ(report.total, 3);
    // The row being worked on is completed and kept, and system 2 is never started.
    EXPECT_EQ(report.done, 1);
    EXPECT_FALSE(Flags().OperationCancelled);
    EXPECT_TRUE(SystemValue(1, "logMarratSvTp").toBool());
    EXPECT_TRUE(dao::IsNull(SystemValue(2, "sngRatioTp")));
}

// A catalog opened read-only takes no results: the writer raises as a recordset on it does.
TEST_F(ServoRows, AResultWrittenByRowidIntoAReadOnlyCatalogRaisesReadOnly)
{
    // A second connection to the same file. It is opened shared because the fixture's own
    // connection to the catalog stays open.
    const std::unique_ptr<dao::Database> readOnly = dao::Database::Open(Catalog().Name(), dao::OpenMode::Shared, true);
    search::ResultWriter writer;
    // Caught by hand instead of with EXPECT_THROW, because the error number has to be checked as
    // well as the type.
    try {
        // The target is a database and a rowid. The results are left at their defaults, since the
        // write has to be refused whatever they hold.
        writer.Servo({*readOnly, 1}, search::ServoResults{}, search::ServoColumns::Servo);
        FAIL() << "written";
    } catch (const dao::DaoError &error) {
        EXPECT_EQ(error.Number(), dao::Err::ReadOnly);
    }
    // Read through the fixture's writable connection, to show that nothing reached the file.
    EXPECT_TRUE(dao::IsNull(SystemValue(1, "sngRatioTp")));
}

TEST_F(ServoRows, RecalculationStoresPointTorquesAndFreshRegeneration)
{
    // The unit has to be set before the recalculation, because the point torques are stored in the
    // user's default torque unit. The expected values below are therefore in N-cm.
    settings::SaveSetting(QStringLiteral("Default Units 440"), QStringLiteral("Torque"), QStringLiteral("N-cm"));
    {
        // A stale figure in the catalog row, from another mechanism: never copied.
        dao::Recordset &row = SystemRow(1);
        row.Edit();
        row.Set(QStringLiteral("sngWattsProfile"), 999.0);
        row.Update();
    }
    search::ServoSystemProfileRecalculate(1);

    EXPECT_NEAR(MechanismValue("sngWattsProfile").toFloat(), 45.0f, 1e-2f);
    EXPECT_NEAR(MechanismValue("sngJoulesSegNegSys").toFloat(), -12.3f, 1e-2f);
    EXPECT_NEAR(MechanismValue("sngNMaxAtMaxNegSeg").toFloat(), 1910.0f, 1e-2f);
    // This figure is in N-m: -1.5 N-m is the -150 N-cm of the fourth point below.
    EXPECT_NEAR(MechanismValue("sngTpAtMaxNegSeg").toFloat(), -1.5f, 1e-4f);
    EXPECT_EQ(Databases().tblLeadScrews->Get(QStringLiteral("MechID")).toInt(), mechId_);

    auto points = Projects().OpenRecordset(
        QStringLiteral("SELECT * FROM ProfilePoints WHERE ProfileID = ? ORDER BY sngTime"),
        dao::RecordsetType::Snapshot, {mechId_});
    // One torque for each profile point in order of time. The largest, 250 N-cm, is the 2.5 N-m
    // peak torque of the first test.
    const std::vector<float> expected = {0.0f, 250.0f, 50.0f, -150.0f, 0.0f}; // N-cm
    for (float torque : expected) {
        ASSERT_FALSE(points->Eof());
        EXPECT_NEAR(points->Get(QStringLiteral("sngTqRequired")).toFloat(), torque, 1e-2f);
        // The unit text is padded with blanks to ten characters, and the comparison includes them.
        EXPECT_EQ(points->Get(QStringLiteral("strTqRequiredUnits")).toString(), QStringLiteral("N-cm      "));
        points->MoveNext();
    }
}

// A mechanism with no profile to size against (none, or one the editor left not valid) regenerates over no
// profile: its figures are empty, never 0 J, which would read as a profile that returns nothing.
TEST_F(ServoRows, RecalculationWithoutAProfileLeavesNoProfileFigures)
{
    const char *const figures[] = {"sngWattsProfile",    "sngJoulesSegNegSys", "sngTotalProfileTime",
                                   "sngNMaxAtMaxNegSeg", "sngTpAtMaxNegSeg",   "sngWattsRegenProfile"};
    for (const char *without : {"UPDATE Profiles SET ValidProfile = 0", "DELETE FROM Profiles"}) {
        SCOPED_TRACE(without);
        // The first recalculation fills the figures from the valid profile. Without it the Nulls
        // checked later could simply be columns that were never written.
        search::ServoSystemProfileRecalculate(1);
        ASSERT_NEAR(MechanismValue("sngJoulesSegNegSys").toFloat(), -12.3f, 1e-2f);
        Projects().Execute(QLatin1String(without));
        // The profile was changed by SQL behind the open recordsets, so the mechanism is made
        // current again before the recalculation uses it.
        MakeCurrent(mechId_);
        search::ServoSystemProfileRecalculate(1);
        for (const char *column : figures)
            EXPECT_TRUE(MechanismValue(column).isNull()) << column;
        // Restores the profile row for the next case. The delete first removes the row that the
        // case before merely marked as not valid, so there is one row again. The points were left
        // in place, so they need no restoring.
        Projects().Execute(QStringLiteral("DELETE FROM Profiles"));
        fixtures::AddRow(Projects(), QStringLiteral("Profiles"),
                         {{QStringLiteral("MechID"), mechId_}, {QStringLiteral("ValidProfile"), true}});
        MakeCurrent(mechId_);
    }
}

// The regeneration figures and the point torques they come from are one save: wherever the disk fills up
// during it, the file holds both as they were or both new, never the figures without their points.
TEST_F(ServoRows, ARecalculationThatFailsPartWayStoresNeitherFiguresNorTorques)
{
    // Must exist before the databases are opened, or their connections would bypass it.
    fixtures::EngineFaults faults;
    database::DatabasesOpen(); // the connections now run over the fault layer
    // Returns the watts figure and the point torques as the file holds them. Closing and reopening
    // first keeps values cached in open recordsets out of the comparison, and the mechanism then
    // has to be made current again.
    const auto stored = [&] {
        database::DatabasesClose();
        database::DatabasesOpen();
        MakeCurrent(mechId_);
        QStringList torques;
        auto points = Projects().OpenRecordset(QStringLiteral("SELECT sngTqRequired FROM ProfilePoints WHERE "
                                                              "ProfileID = ? ORDER BY sngTime"),
                                               dao::RecordsetType::Snapshot, {mechId_});
        for (; !points->Eof(); points->MoveNext())
            torques << points->Get(0).toString();
        return std::make_pair(MechanismValue("sngWattsProfile").toString(), torques);
    };
    const auto before = stored();

    int failures = 0;
    // The disk fills up one write later in each round, so the failure visits every write of the
    // save in turn. The loop ends at the first round that gets through, and 200 is a bound against
    // running on without end.
    for (int writesLeft = 0; writesLeft < 200; ++writesLeft) {
        bool failed = false;
        {
            ui::ScriptedDialogs reported; // a failed point save is reported in the error dialog, closed here
            // A write the disk refused is told plainly, through the window's teller.
            database::Steps().Tell = [&](const texts::Notice &) { failed = true; };
            // Tell captures the local variable failed by reference, so it has to be taken back
            // before that variable goes out of scope, also when the round ends with an exception.
            const auto tellBack = qScopeGuard([] { database::Steps().Tell = {}; });
            faults.DiskFullAtWrite(database::MechPath(), writesLeft);
            try {
                search::ServoSystemProfileRecalculate(1);
            } catch (const errors::AppError &) {
                failed = true;
            }
            // The fault is lifted before stored() reopens the databases for the comparison.
            faults.Clear();
            // A failure can show in three ways: as an exception, as a notice through Tell, or as
            // an error dialog. Missing one of them would end the loop too early, as if the save
            // had succeeded.
            failed = failed || !reported.Shown().empty();
        }
        if (!failed)
            break;
        ++failures;
        EXPECT_EQ(stored(), before) << "the disk full after " << writesLeft << " writes";
    }
    // More than one failing round shows that the save takes several writes and was interrupted
    // between them. With a fault that never struck, the loop would end at once with 0.
    EXPECT_GT(failures, 1);
    // The last round succeeded, so the figures must now be there. This also catches a loop that
    // ran to its bound without a success.
    MakeCurrent(mechId_);
    EXPECT_NEAR(MechanismValue("sngWattsProfile").toFloat(), 45.0f, 1e-2f);
}

TEST_F(ServoRows, RecalculationOfAnUnknownSystemChangesNothing)
{
    // No system has the id 42. As with a missing motor, the message is handed back and not shown.
    const std::optional<texts::Notice> notice = search::ServoSystemProfileRecalculate(42);
    EXPECT_TRUE(dialogs_.Shown().empty());
    ASSERT_TRUE(notice);
    dialogs_.QueueAnswer(ui::Answer::OK);
    texts::ShowNotice(*notice);
    ASSERT_EQ(dialogs_.Shown().size(), 1u);
    EXPECT_EQ(dialogs_.Shown()[0].text, QStringLiteral("This system is gone from database."));
    EXPECT_EQ(dialogs_.Shown()[0].title, QStringLiteral("Error"));
    EXPECT_TRUE(MechanismValue("sngWattsProfile").isNull());
}

TEST_F(ServoRows, ACurveChangedAfterACalculationIsReadAgain)
{
    search::ServoComplexCalculate(SystemRow(1));
    EXPECT_NEAR(SystemValue(1, "sngRatioTp").toFloat(), 2.690667f, 1e-4f);
    // Changes the curve by SQL after it has been used once. The next ratio doubles only if the
    // calculation notices and does not reuse the points it had read.
    Catalog().Execute(QStringLiteral("UPDATE PeakCurves SET sngTorque = sngTorque * 2 WHERE SystemID = 1"));
    search::ServoComplexCalculate(SystemRow(1));
    EXPECT_NEAR(SystemValue(1, "sngRatioTp").toFloat(), 2.0f * 2.690667f, 1e-4f);
    dao::Recordset &curves = *Databases().tblPeakCurves;
    // Seek works on the current index, so the index has to be chosen first.
    curves.SetIndex(QStringLiteral("SystemID"));
    // Finds a row of system 1, and the values expected below show that it is the point at 0 rpm.
    curves.Seek(QStringLiteral("="), {1});
    curves.Edit();
    curves.Set(QStringLiteral("sngTorque"), 4.0); // through a recordset: (0, 4) (3000, 12)
    curves.Update();
    search::ServoComplexCalculate(SystemRow(1));
    // The torque at 3000 rpm is 12 N-m since the doubling. At 1910 rpm the curve gives 4 + 8 *
    // 1910 / 3000 = 9.093333 N-m, and over 2.5 N-m that is about 3.6373.
    EXPECT_NEAR(SystemValue(1, "sngRatioTp").toFloat(), (4.0f + 8.0f * 1910.0f / 3000.0f) / 2.5f, 1e-4f);
}

// The motor and drive rows are read whole at the first calculation and kept: a row added or removed after it
// is seen by the next calculation.
TEST_F(ServoRows, AMotorOrDriveAddedOrRemovedAfterACalculationIsReadAgain)
{
    AddServoSystem(2, 2, 1); // its motor comes later
    AddServoSystem(3, 1, 3); // its drive comes later
    // Plants 5.0 before each calculation. A result of 5.0 therefore means that the row was left
    // alone, and it cannot be a ratio remaining from an earlier call.
    auto calculatedRatio = [&](std::int32_t id) {
        dao::Recordset &row = SystemRow(id);
        row.Edit();
        row.Set(QStringLiteral("sngRatioTp"), 5.0);
        row.Update();
        search::ServoComplexCalculate(SystemRow(id));
        return SystemValue(id, "sngRatioTp").toFloat();
    };
    // Makes the motors and drives be read while motor 2 and drive 3 do not exist yet, which is the
    // state the later additions have to overcome.
    search::ServoComplexCalculate(SystemRow(1));
    EXPECT_FLOAT_EQ(calculatedRatio(2), 5.0f); // left alone: no motor
    EXPECT_FLOAT_EQ(calculatedRatio(3), 5.0f); // left alone: no drive
    AddServoMotor(2);
    AddAmp(3);
    EXPECT_NEAR(calculatedRatio(2), 2.690667f, 1e-4f);
    EXPECT_NEAR(calculatedRatio(3), 2.690667f, 1e-4f);
    // Removal is the harder direction: a kept copy of the row would go on giving a plausible ratio
    // for a motor that no longer exists.
    Catalog().Execute(QStringLiteral("DELETE FROM Motors WHERE lngMotorID = 2"));
    Catalog().Execute(QStringLiteral("DELETE FROM Amps WHERE lngAmpID = 3"));
    EXPECT_FLOAT_EQ(calculatedRatio(2), 5.0f);
    EXPECT_FLOAT_EQ(calculatedRatio(3), 5.0f);
}

// A motor or drive row whose figures do not read as numbers fails the systems that use it, not the others.
TEST_F(ServoRows, AMotorOrDriveRowThatDoesNotConvertFailsOnlyItsOwnSystems)
{
    // Motor 2 and drive 2 are added sound and then spoiled in one column each, so a single figure
    // is the cause of the failure.
    AddServoMotor(2);
    AddAmp(2);
    Catalog().Execute(QStringLiteral("UPDATE Motors SET sngKt = 'half' WHERE lngMotorID = 2"));
    Catalog().Execute(QStringLiteral("UPDATE Amps SET sngDc = 'four' WHERE lngAmpID = 2"));
    // System 2 has the spoiled motor with a sound drive, system 3 the reverse, and system 4 comes
    // after both with sound parts.
    AddServoSystem(2, 2, 1);
    AddServoSystem(3, 1, 2);
    AddServoSystem(4, 1, 1);
    const search::SearchRunReport report = ServoRunOverEveryRow();

    EXPECT_EQ(report.done, 4);
    EXPECT_EQ(report.notEvaluated, 2);
    for (std::int32_t id : {1, 4})
        EXPECT_NEAR(SystemValue(id, "sngRatioTp").toFloat(), 2.690667f, 1e-4f) << id;
    ASSERT_EQ(report.problems.size(), 2u);
    EXPECT_EQ(report.problems[0].systemId, 2);
    EXPECT_EQ(report.problems[1].systemId, 3);
    for (const auto &problem : report.problems)
        EXPECT_EQ(problem.problem, search::RowProblem::CalculationFailed) << problem.systemId;
}

// The kept motors are found by id whatever order their rows and the candidates come in.
TEST_F(ServoRows, EachCandidateGetsItsOwnMotorWhateverTheOrderOfTheRows)
{
    // The motors are stored as 7, 6, 5 after motor 1, so neither their position nor an ascending
    // order helps to find them.
    AddServoMotor(7);
    AddServoMotor(6, {{QStringLiteral("sngJm"), 0.0}}); // fails the systems that use it
    AddServoMotor(5);
    // Motors 7 and 6 are used twice with others in between, so a lookup that holds on to the last
    // motor found would give some systems the wrong one.
    const std::int32_t motorOf[] = {7, 6, 5, 6, 7}; // of systems 2 to 6
    for (std::int32_t i = 0; i < 5; ++i)
        AddServoSystem(i + 2, motorOf[i], 1);
    const search::SearchRunReport report = ServoRunOverEveryRow();

    EXPECT_EQ(report.done, 6);
    ASSERT_EQ(report.problems.size(), 2u);
    // Systems 3 and 5 are the two that use motor 6, the one with inertia 0.
    EXPECT_EQ(report.problems[0].systemId, 3);
    EXPECT_EQ(report.problems[1].systemId, 5);
    for (std::int32_t id : {1, 2, 4, 6})
        EXPECT_NEAR(SystemValue(id, "sngRatioTp").toFloat(), 2.690667f, 1e-4f) << id;
}

TEST_F(ServoRows, CurveInterpolationConvertsEachRow)
{
    // 8 N-m at 0 rpm, 6 N-m at 3000 rpm; asked in lb-in at 1500 rpm: 7 N-m = 61.955 lb-in.
    EXPECT_NEAR(search::NTPeakCurveInterpolate(1, 1500.0f, QStringLiteral("RPM"), QStringLiteral("lb-in")), 61.9556f,
                1e-2f);
    EXPECT_NEAR(search::NTContCurveInterpolate(1, 3000.0f, QStringLiteral("RPM"), QStringLiteral("N-m")), 1.5f, 1e-6f);
    // Above the last point nothing is available: the result is 0, not the last torque and not an
    // extension of the line.
    EXPECT_EQ(search::NTContCurveInterpolate(1, 3001.0f, QStringLiteral("RPM"), QStringLiteral("N-m")), 0.0f);
    // A system without curve rows gives 0 here as well. A search, by contrast, reports a missing
    // curve as a reason not to evaluate the row.
    EXPECT_EQ(search::NTPeakCurveInterpolate(77, 10.0f, QStringLiteral("RPM"), QStringLiteral("N-m")), 0.0f);

    // The point at the higher speed is added first on purpose. Between 2 N-m at 0 rpm and 1 N-m at
    // 2000 rpm, 500 rpm gives 2 - 500 / 2000 = 1.75 N-m.
    fixtures::AddRow(Catalog(), QStringLiteral("AltTempCurves"),
                     {{QStringLiteral("SystemID"), 1},
                      {QStringLiteral("AltTemp"), 80},
                      {QStringLiteral("sngSpeed"), 2000.0},
                      {QStringLiteral("sngSpeedUnits"), fixtures::UnitCode(QStringLiteral("RPM"))},
                      {QStringLiteral("sngTorque"), 1.0},
                      {QStringLiteral("sngTorqueUnits"), fixtures::UnitCode(QStringLiteral("N-m"))}});
    fixtures::AddRow(Catalog(), QStringLiteral("AltTempCurves"),
                     {{QStringLiteral("SystemID"), 1},
                      {QStringLiteral("AltTemp"), 80},
                      {QStringLiteral("sngSpeed"), 0.0},
                      {QStringLiteral("sngSpeedUnits"), fixtures::UnitCode(QStringLiteral("RPM"))},
                      {QStringLiteral("sngTorque"), 2.0},
                      {QStringLiteral("sngTorqueUnits"), fixtures::UnitCode(QStringLiteral("N-m"))}});
    // Stored out of order: the query sorts by speed.
    EXPECT_NEAR(search::NTAltTempCurveInterpolate(1, 500.0f, QStringLiteral("RPM"), QStringLiteral("N-m"), 80), 1.75f,
                1e-5f);
    // The temperature has to match a stored curve. There is none for 100, and the one for 80 is
    // not used in its place.
    EXPECT_EQ(search::NTAltTempCurveInterpolate(1, 500.0f, QStringLiteral("RPM"), QStringLiteral("N-m"), 100), 0.0f);
}

TEST_F(ServoRows, DeratingKeepsTheRecordsetsWhereTheyWere)
{
    // Three different values, so that each result below shows which column it came from: 0.3 for
    // the brake, 0.2 for the encoder and 0.5 for both.
    AddServoMotor(2, {{QStringLiteral("sngBrakeDerate100C"), 0.3},
                      {QStringLiteral("sngEncodDerate100C"), 0.2},
                      {QStringLiteral("sngBrakeEncodDerate100C"), 0.5}});
    AddServoSystem(2, 2, 1);
    // Puts the systems recordset on system 1, so that the lookups for id 2 and 99 have a place to
    // disturb.
    SystemRow(1);
    Databases().tblMotors->Seek(QStringLiteral("="), {1});

    EXPECT_FLOAT_EQ(search::DeratingCalculate(2, true, false, 5), 0.5f);
    EXPECT_FLOAT_EQ(search::DeratingCalculate(2, true, true, 1), 0.3f);
    EXPECT_FLOAT_EQ(search::DeratingCalculate(2, false, true, 3), 0.2f);
    EXPECT_FLOAT_EQ(search::DeratingCalculate(2, false, true, 4), 0.0f);
    // An id that is not there gives 0 and raises nothing.
    EXPECT_FLOAT_EQ(search::DeratingCalculate(99, true, true, 2), 0.0f);
    EXPECT_EQ(Databases().tblSystems->Get(QStringLiteral("SystemID")).toInt(), 1);
    EXPECT_EQ(Databases().tblMotors->Get(QStringLiteral("lngMotorID")).toInt(), 1);
}

TEST_F(ServoRows, ASegmentTorqueThatCannotBeComputedIsReportedNotPassed)
{
    // A reducer stored with 0 % efficiency: the calculation raises instead of writing zero torques.
    const qint64 reducer = fixtures::AddRow(Projects(), QStringLiteral("Reducer1"),
                                            {{QStringLiteral("ReducerDefine"), QStringLiteral("Gearbox")},
                                             {QStringLiteral("sngGr"), 1.0},
                                             {QStringLiteral("sngEffGr"), 0.0}});
    // Links the reducer to the current mechanism, so that the torque calculation has to divide by
    // its efficiency.
    Databases().tblLeadScrews->Edit();
    Databases().tblLeadScrews->Set(QStringLiteral("Reducer1ID"), reducer);
    Databases().tblLeadScrews->Update();
    // The single calculation throws, and the flag checked next is still Null: the row received no
    // partial result.
    EXPECT_THROW(search::ServoComplexCalculate(SystemRow(1)), errors::AppError);
    EXPECT_TRUE(SystemValue(1, "logMarratSvTp").isNull());
}

// The details window opened from the selected system's road: told its system and whether it weighs the profile
// before it shows, and its header names the mechanism and the mechanism's own project from their rows, wherever the
// shared project row stands.
TEST_F(ServoRows, DetailsWindowGetsTheSystemAndNamesItsMechanismFromItsRows)
{
    // Registers the real window under its name for the length of this test, so that
    // SearchDetailsShow can create it.
    ui::ScopedWindowFactory details(QStringLiteral("frmSearchDetails"),
                                    [](QWidget *parent) { return new search::frmSearchDetails(parent); });
    QVariantMap seen;
    // Runs while the modal window is open and copies what the test needs, so the checks afterwards
    // do not touch the window.
    const auto look = [&seen](QWidget *window) {
        for (const char *name : {"UsesProfile", "SelectedSystem"})
            seen.insert(QLatin1String(name), window->property(name));
        for (const char *name : {"lblProjectName", "lblMechName"})
            seen.insert(QLatin1String(name), window->findChild<QLabel *>(QLatin1String(name))->text());
    };
    // The look must be queued before the window is shown, because SearchDetailsShow returns when
    // the modal window has closed.
    dialogs_.QueueModal(QStringLiteral("frmSearchDetails"), look);
    Databases().tblProjects->MoveFirst();
    search::SearchDetailsShow(fixtures::NewestMechanism(), 1, true, false);
    EXPECT_EQ(seen.value(QStringLiteral("SelectedSystem")).toInt(), 1);
    EXPECT_TRUE(seen.value(QStringLiteral("UsesProfile")).toBool());
    EXPECT_EQ(seen.value(QStringLiteral("lblProjectName")).toString().trimmed(), QStringLiteral("Project"));
    EXPECT_EQ(seen.value(QStringLiteral("lblMechName")).toString().trimmed(), QStringLiteral("Axis"));

    const std::int32_t other = fixtures::AddProject(QStringLiteral("Other"));
    // Moves the shared project row to a project the mechanism does not belong to. The header must
    // still read the mechanism's own project.
    Databases().tblProjects->Seek(QStringLiteral("="), {other});
    // Cleared so that the last check cannot be met by the name collected from the first window.
    seen.clear();
    dialogs_.QueueModal(QStringLiteral("frmSearchDetails"), look);
    search::SearchDetailsShow(fixtures::NewestMechanism(), 1, true, false);
    EXPECT_EQ(seen.value(QStringLiteral("lblProjectName")).toString().trimmed(), QStringLiteral("Project"));
}

} // namespace

TEST(RowProblems, EachIsNamedInTheLanguageTheProgramShows)
{
    struct Case {
        search::RowProblem problem;
        QString english;
        QString german;
    };
    const Case cases[] = {
        {search::RowProblem::MotorMissing, QStringLiteral("Motor not found for S1"),
         QStringLiteral("Motor nicht gefunden für S1")},
        {search::RowProblem::DriveMissing, QStringLiteral("Drive not found for S1"),
         QStringLiteral("Antrieb nicht gefunden für S1")},
        {search::RowProblem::CylinderMissing, QStringLiteral("Actuator not found for: S1"),
         QStringLiteral("Aktuator nicht gefunden für: S1")},
        {search::RowProblem::CalculationFailed, QStringLiteral("Could not be evaluated: S1 (Overflow)"),
         QStringLiteral("Nicht bewertbar: S1 (Overflow)")},
    };
    for (const Case &c : cases) {
        search::RowReport report;
        report.systemName = QStringLiteral("S1");
        report.problem = c.problem;
        // The error is set for every case, yet it appears just in the text for CalculationFailed;
        // the texts for missing parts leave it out.
        report.error = QStringLiteral("Overflow");
        Flags().LanguageOffset = 20000;
        // Both languages are asked for one after the other. The German text is kept in a variable
        // so that the offset is back at 0 before anything is checked, and the tests that follow
        // see English texts.
        const QString german = search::RowProblemText(report);
        Flags().LanguageOffset = 0;
        EXPECT_EQ(german, c.german);
        EXPECT_EQ(search::RowProblemText(report), c.english);
    }
}
