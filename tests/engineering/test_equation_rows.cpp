// Segment torque and energy, linear forces, screw limits and requirement figures read from the stored
// mechanism and catalog rows.
#include "foundation/errors/AppError.h"
#include "platform/dao/Recordset.h"
#include "platform/windows/ui/TestDialogs.h"
#include "common/windows/errors/ErrorReportCapture.h"
#include "database/Databases.h"
#include "engineering/DriveRequirements.h"
#include "engineering/LinearForces.h"
#include "engineering/ScrewLimits.h"
#include "engineering/SegmentEnergy.h"
#include "engineering/SegmentTorque.h"
#include "SharedRows.h"
#include "fixtures/ProgramFolder.h"

#include <gtest/gtest.h>

using namespace engineering;

namespace {

// Drives the torque, energy, force, screw and drive figures through their public functions, with
// inputs taken from database rows rather than arguments. A test first adds a row and leaves the
// recordset standing on it, then calls an equation, which reads that current row; EditRow changes
// the same row between calls. The position of each shared recordset is therefore part of the
// input, and moving it changes or breaks the result. Bad input ends in one of three ways that the
// tests keep apart: an AppError thrown to the caller, a reported error with a fallback value, or a
// plain 0.
class EquationRows : public ::testing::Test {
protected:
    // These accessors return references to the same recordsets the equations read, so a Seek or an
    // edit made through them is seen by the next equation call.
    dao::Recordset &Mechanism() { return *Databases().tblLeadScrews; }
    dao::Recordset &Motor() { return *Databases().tblMotors; }
    dao::Recordset &Actuator() { return *Databases().tblActuators; }
    dao::Recordset &System() { return *Databases().tblSystems; }

    // The segment-torque fixture: G 0.8, F 0.2, P 0.5 N-m, screw efficiency 90 %, JL 0.0009, JS 0.0003.
    void AddTorqueMechanism(Columns extra = {})
    {
        // The screw inertia is stored in other units than the load inertia: 3000 gm-cm^2 is 3000 x
        // 1e-3 x 1e-4 = 0.0003 kg-m^2. The equations must convert it through its unit column to
        // reach the expected torques.
        AddRowAndStand(Mechanism(), {{"sngTqGrav", 0.8f},
                                     {"sngTqGravUnits", QStringLiteral("N-m")},
                                     {"sngTqCb", 0.0f},
                                     {"sngTqCbUnits", QStringLiteral("N-m")},
                                     {"sngTqFrictWO", 0.2f},
                                     {"sngTqTWO", 0.5f},
                                     {"sngEffS", 90.0f},
                                     {"sngJLTr", 0.0009f},
                                     {"sngJSc", 3000.0f},
                                     {"sngJScUnits", QStringLiteral("gm-cm^2")},
                                     {"MechType", QStringLiteral("Leadscrew")}});
        // Applied as an edit after the add, so a column in extra can override a default above as
        // well as add a new one.
        if (extra.size() > 0)
            EditRow(Mechanism(), extra);
    }

    // Google Test builds a new fixture object for each test, so this folder is set up before the
    // test body runs and is torn down after it.
    fixtures::ProgramFolder folder{fixtures::FolderOptions{.units = true}};
};

TEST_F(EquationRows, SegmentTorqueFromTheStoredLoad)
{
    AddTorqueMechanism();
    AddRowAndStand(Motor(), {{"lngMotorID", 101}, {"sngStSlFric", 0.05f}});
    // 1910 RPM / 9.55 is 200 rad/s, reached in 0.1 s: 2000 rad/s^2. The load side (0.8 + 0.2 +
    // 0.0009 x 2000 = 2.8) is divided by 0.9 to give 3.111; screw and motor inertia add 0.6 each
    // without the efficiency, so 4.311. With the flag false, the 99 and its unknown unit must not
    // be read, or the call would fail.
    EXPECT_NEAR(eqnSegmentMotorTorque(1910, 0.1f, 0.0003f, 1910, false, 99.0f, QStringLiteral("bogus")), 4.311, 1e-3);
    // With the flag true and a passed load of 0, the stored P still counts, through the screw
    // efficiency: 0.5 / 0.9 = 0.556 more than above.
    EXPECT_NEAR(eqnSegmentMotorTorque(1910, 0.1f, 0.0003f, 1910, true, 0.0f, QString()), 4.867, 1e-3);
    // The last argument adds the motor's static friction of 0.05 directly, not divided by the
    // efficiency.
    EXPECT_NEAR(eqnSegmentMotorTorque(1910, 0.1f, 0.0003f, 1910, false, 0.0f, QString(), true), 4.361, 1e-3);
    // The sum leaves the efficiency out: 0.8 + 0.2 + 1.8 + 0.6 + 0.6 = 4.0.
    EXPECT_NEAR(eqnSegmentTorqueSum(1910, 0.1f, 1910, 0.0003f, false), 4.0, 1e-3);

    // Conveyor and direct entry leave the screw out; a Null kind keeps it.
    struct Case {
        dao::Value kind;
        double expected;
    } cases[] = {{QStringLiteral("Conveyor"), 3.711},
                 {QStringLiteral("Direct Entry"), 3.711},
                 {QStringLiteral("conveyor"), 4.311},
                 {dao::Null(), 4.311}};
    // Dropping the screw inertia takes off 0.0003 x 2000 = 0.6. The lower-case "conveyor" keeps
    // it, which pins the comparison of the kind as case-sensitive.
    for (const Case &c : cases) {
        EditRow(Mechanism(), {{"MechType", c.kind}});
        EXPECT_NEAR(eqnSegmentMotorTorque(1910, 0.1f, 0.0003f, 1910, false, 0.0f, QString()), c.expected, 1e-3);
    }
}

TEST_F(EquationRows, SegmentTorqueFailuresReachTheCaller)
{
    // A silent 0 would pass a system the search should fail.
    AddTorqueMechanism({{"sngTqAdd", 1.0f}, {"sngTqAddUnits", QStringLiteral("furlong")}});
    // The speed and its change are 0 here, so the failure comes from the unit of the added torque
    // and not from any acceleration term.
    EXPECT_THROW(eqnSegmentMotorTorque(0, 0.5f, 0.0003f, 0, false, 0.0f, QString()), errors::AppError);

    // The reducer row has to exist and be current before the mechanism is added, because its
    // generated lngReducerID is read back below.
    AddRowAndStand(*Databases().tblReducer1,
                   {{"ReducerDefine", QStringLiteral("Gearbox")}, {"sngGr", 2.0f}, {"sngEffGr", 0.0f}});
    // A second mechanism row becomes current, which takes the "furlong" row out of play; the next
    // failures come from the reducer efficiency of 0, in a dwell and in a ramp alike.
    AddTorqueMechanism({{"Reducer1ID", Databases().tblReducer1->Get(QStringLiteral("lngReducerID"))}});
    EXPECT_THROW(eqnSegmentMotorTorque(0, 0.5f, 0.0003f, 0, false, 0.0f, QString()), errors::AppError);
    EXPECT_THROW(eqnSegmentMotorTorque(1910, 0.1f, 0.0003f, 1910, false, 0.0f, QString()), errors::AppError);
    // A speed change in no time is the one stated 0.
    EditRow(*Databases().tblReducer1, {{"sngEffGr", 100.0f}});
    EXPECT_EQ(eqnSegmentMotorTorque(1910, 0.0f, 0.0003f, 1910, false, 0.0f, QString()), 0.0f);
}

TEST_F(EquationRows, OutputPower)
{
    AddRowAndStand(Mechanism(), {{"sngTqO", 2.0f},
                                 {"sngTqOUnits", QStringLiteral("N-m")},
                                 {"sngTqT", 1.0f},
                                 {"sngTqTUnits", QStringLiteral("N-m")},
                                 {"sngNmT", 955.0f},
                                 {"sngNmtUnits", QStringLiteral("RPM")},
                                 {"MechType", QStringLiteral("Rotary")}});
    // 955 RPM / 9.55 is 100 rad/s, and (2 + 1) N-m x 100 = 300 W. The tolerance depends on the
    // rounded 9.55: an exact 2 pi / 60 would give 300.02 and fail.
    EXPECT_NEAR(eqnOutputPower(), 300.0, 1e-3);
    EditRow(Mechanism(), {{"MechType", QStringLiteral("Direct Entry")}});
    // Direct entry leaves sngTqT out of the power: 2 N-m x 100 rad/s = 200 W.
    EXPECT_NEAR(eqnOutputPower(), 200.0, 1e-3);
    // A torque stored without its unit is read in none.
    for (const dao::Value &none : {dao::Value(QStringLiteral(" ")), dao::Null()}) {
        EditRow(Mechanism(), {{"sngTqOUnits", none}});
        EXPECT_THROW(eqnOutputPower(), errors::AppError);
    }
}

TEST_F(EquationRows, SegmentEnergyReadsTheWindingOnlyWhereItCounts)
{
    AddRowAndStand(Motor(), {{"lngMotorID", 102}, {"sngKt", 0.5f}, {"sngRm", 2.0f}, {"sngHeatF", dao::Null()}});
    // At standstill the energy is winding heat: 1 N-m / 0.5 = 2 A, and 1.5 x 2^2 x 2 ohm x 1 s =
    // 12 J. With the heat factor Null this is multiplied by 1.41, giving 16.92.
    EXPECT_NEAR(eqnSegmentEnergy(0, 1, 1, 0), 16.92, 1e-4);
    // Here the copper loss is added without the 1.41: -10 + 12 = 2.
    EXPECT_NEAR(eqnEnergyPlusCopperLoss(-10, 1, 1), 2.0, 1e-5);
    // Mean speed 0.5 m/s over 0.5 s is 0.25 m, and 100 N along it is 25 J.
    EXPECT_NEAR(eqnSegmentEnergyLinear(1, 100, 0.5f, 1), 25.0, 1e-4);
    // Without a torque constant no current can be derived, so the loss counts as 0 instead of
    // dividing by Null: the dwell gives 0 and the linear sum hands back its -10 unchanged.
    EditRow(Motor(), {{"sngKt", dao::Null()}});
    EXPECT_EQ(eqnSegmentEnergy(0, 1, 1, 0), 0.0f);
    EXPECT_EQ(eqnEnergyPlusCopperLossLinear(-10, 1, 1), -10.0f);

    // A ramp never touches the motor row.
    Databases().tblMotors->Seek(QStringLiteral("="), {-42});
    // Mean speed 500 RPM / 9.55 = 52.356 rad/s, times 2 N-m and 0.1 s = 10.4712 J. It has to work
    // with no current motor row, while the dwell below needs the winding and throws.
    EXPECT_NEAR(eqnSegmentEnergy(1000, 2, 0.1f, 1000), 10.4712, 1e-3);
    EXPECT_THROW(eqnSegmentEnergy(0, 1, 1, 0), errors::AppError);
}

TEST_F(EquationRows, LinearStageFromTheRows)
{
    AddRowAndStand(Mechanism(), {{"MechType", QStringLiteral("Actuator")},
                                 {"sngWp", 10.0f},
                                 {"strWpUnits", QStringLiteral("kg(m)")},
                                 {"sngWs", 5.0f},
                                 {"strWsUnits", QStringLiteral("kg(m)")},
                                 {"intCoilsCount", dao::Null()},
                                 {"sngEdg", 90.0f},
                                 {"sngPcb", 50.0f},
                                 {"sngFadd", 1.0f},
                                 {"strFAddUnits", QStringLiteral("lbf")}});
    // The moving mass is payload 10 + slide 5 + one coil of 2 = 17 kg. At 1 m/s in 0.1 s, or 10
    // m/s^2, that needs 170 N.
    AddRowAndStand(Motor(), {{"lngMotorID", 103}, {"sngCoilMass", 2.0f}});
    // "Actuator" is not "ACTUATOR": a linear motor stage of one coil (Null coil count) with a kg payload.
    EXPECT_NEAR(eqnLinearMotorAccelForce(1.0f, 0.1f), 170.0, 1e-3);
    // Standing upright, the whole 17 kg counts: 17 x 9.80665 = 166.713 N.
    EXPECT_NEAR(eqnLinearGravityForce(ReadLinearAxis(), ReadLinearMotorData()), 166.713, 1e-3);
    // The counterbalance is a percentage of the gravity force: 50 % of 166.713.
    EXPECT_NEAR(eqnCounterbalanceForce(ReadLinearAxis(), ReadLinearMotorData()), 83.357, 1e-3);
    // Constant speed up: Fr 0 at 90 degrees, added force 1 lbf.
    EXPECT_NEAR(eqnLinearSegmentForce(0, 0.1f, true, 2.0f, QStringLiteral("lbf"), 1, false),
                2 * 4.44822 + 166.713 - 83.357 + 4.44822, 2e-3);
    // A dwell held by a brake: only the counterbalance remains, the load's unit is not even looked at.
    EXPECT_NEAR(eqnLinearSegmentForce(0, 0.1f, true, 2.0f, QStringLiteral("bogus"), 0, true), -83.357, 1e-3);

    // A stored 0 is not treated like Null: Null stands for one coil, 0 is an error.
    EditRow(Mechanism(), {{"intCoilsCount", 0}});
    EXPECT_THROW(eqnLinearGravityForce(ReadLinearAxis(), ReadLinearMotorData()), errors::AppError);
}

TEST_F(EquationRows, ElectricCylinderFromTheRows)
{
    AddRowAndStand(Mechanism(), {{"MechType", QStringLiteral("ACTUATOR")},
                                 {"sngWp", 10.0f},
                                 {"strWpUnits", QStringLiteral("kg(m)")},
                                 {"sngEdg", 30.0f},
                                 {"sngCof", 0.2f},
                                 {"sngStroke", 300.0f},
                                 {"strStrokeUnits", QStringLiteral("mm")},
                                 {"logLimitSW", true},
                                 {"logTrunion", true}});
    AddRowAndStand(Actuator(), {{"sngLimitSWAdder", 20.0f},
                                {"sngPivotEndFactor", 1.5f},
                                {"sngStrokeDBAdder", 25.0f},
                                {"sngActMinLength", 100.0f},
                                {"sngActIncrLength", 50.0f}});
    AddRowAndStand(Motor(), {{"lngMotorID", 104}, {"sngJm", 0.0f}});
    // The limit switch adder goes in before the pivot factor: (300 + 20) x 1.5 = 480 mm. The other
    // order would give 470.
    EXPECT_FLOAT_EQ(eqnStrokeLength(), 480.0f);
    // The stroke adder joins inside the same bracket: (300 + 20 + 25) x 1.5 = 517.5 mm.
    EXPECT_FLOAT_EQ(eqnStrokeLengthDB(), 517.5f);
    // The length grows from 100 mm in steps of 50 until it covers the 480 mm stroke, so 500. Had
    // it been measured against 517.5, the result would be 550.
    EXPECT_FLOAT_EQ(eqnActuatorLength(), 500.0f);
    // Friction is 0.2 x 10 x 9.80665 x cos 30 degrees = 16.986 N.
    EXPECT_NEAR(eqnActuatorFrictionForce(ReadLinearAxis()), 16.986, 1e-3);
    const double gravity = 10.0 * 0.5 * 9.80665;
    EXPECT_NEAR(eqnLinearSegmentForce(0, 0.1f, false, 0, QStringLiteral("N"), 1, false), gravity, 2e-3);
    // Rail friction joins the segment force once the load is bearing supported; before this edit
    // the same call gives gravity alone, 10 x 9.80665 x sin 30 degrees.
    EditRow(Mechanism(), {{"logBearingSupported", true}});
    EXPECT_NEAR(eqnLinearSegmentForce(0, 0.1f, false, 0, QStringLiteral("N"), 1, false), gravity + 16.986, 2e-3);
}

TEST_F(EquationRows, ScrewLimitsAndTheirReports)
{
    AddRowAndStand(Mechanism(), {{"sngStroke", 280.0f}, {"strStrokeUnits", QStringLiteral("mm")}});
    AddRowAndStand(Actuator(), {{"sngCriticalNFactor", 1.0f},
                                {"sngFixSFactor", 1.0f},
                                {"sngRootDia", 10.0f},
                                {"sngThreadLengthAdd", 250.0f},
                                {"sngLead", 10.0f}});
    // Every length field Null: 1 mm steps from 0 up to the stroke.
    EXPECT_FLOAT_EQ(eqnActuatorLength(), 280.0f);
    EditRow(Actuator(), {{"sngThreadLengthAdd", 270.0f}}); // free length 550 mm
    EXPECT_NEAR(eqnMotorCriticalSpeed(), 3996.69, 0.01);
    // The linear limit is the critical speed times the lead: 3996.69 RPM x 10 mm / 60 = 666.12
    // mm/s.
    EXPECT_NEAR(eqnCriticalLinearSpeed(), 666.12, 0.01);
    EXPECT_NEAR(eqnScrewColumnLoad(), 3197.69, 0.01);

    ui::TestDialogs dialogs;
    std::vector<error_dialog::ReportedError> reports;
    // A step that makes no progress is reported and the length reached is used.
    EditRow(Actuator(), {{"sngActMinLength", 100.0f}, {"sngActIncrLength", 0.0f}});
    error_dialog::ExpectErrorReport(dialogs, reports);
    // The minimum of 100 mm is short of the 280 mm stroke, and a step of 0 could never close the
    // gap, so the loop must stop by itself.
    EXPECT_FLOAT_EQ(eqnActuatorLength(), 100.0f);
    // A free length of 0 is reported under the critical speed, which then gives 0.
    EditRow(Mechanism(), {{"sngStroke", 0.0f}});
    EditRow(Actuator(), {{"sngActMinLength", 0.0f}, {"sngActIncrLength", 1.0f}, {"sngThreadLengthAdd", 0.0f}});
    error_dialog::ExpectErrorReport(dialogs, reports);
    EXPECT_EQ(eqnMotorCriticalSpeed(), 0.0f);
    EXPECT_EQ(eqnScrewColumnLoad(), 0.0f);
    // Two reports in all: the column load also returns 0 for the zero free length but adds no
    // report of its own. The assert stops the test here before the indexing below could run past
    // the end.
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].proc, QStringLiteral("eqnActuatorLength"));
    EXPECT_EQ(reports[1].proc, QStringLiteral("eqnMotorCriticalSpeed"));
    EXPECT_EQ(reports[1].number, 11);
}

TEST_F(EquationRows, BusCapacitorEnergy)
{
    AddRowAndStand(*Databases().tblAmps, {{"lngAmpID", 77}, {"sngCapEn115", 11.0f}, {"sngCapEn230", 23.0f}});
    EXPECT_EQ(AmpBusCapEn(120), 11.0f);
    EXPECT_EQ(AmpBusCapEn(240), 23.0f);
    // 208 V belongs to neither of the two stored columns, so the energy is 0 rather than the
    // nearer value.
    EXPECT_EQ(AmpBusCapEn(208), 0.0f);
    Databases().tblAmps->Seek(QStringLiteral("="), {-1});
    EXPECT_EQ(AmpBusCapEn(120), 0.0f); // no current row: nothing read, nothing reported
}

TEST_F(EquationRows, DriveCurrentsAndVoltages)
{
    AddRowAndStand(Motor(), {{"lngMotorID", 105},
                             {"sngKt", 0.5f},
                             {"sngRm", 2.0f},
                             {"sngKb", 60.0f},
                             {"sngNMax", 3000.0f},
                             {"sngDamping", 0.1f},
                             {"sngDampingUnits", QStringLiteral("N-m/kRPM")},
                             {"sngJm", 1e-4f},
                             {"sngResJ", 2e-5f},
                             {"sngBrakeJ", 3e-5f},
                             {"sngTp", 10.0f},
                             {"sngIp", 20.0f}});
    AddRowAndStand(System(), {{"SystemID", 201},
                              {"sngContinuousTorqueRequired", 2.0f},
                              {"sngContinuousSpeedRequired", 3000.0f},
                              {"sngPeakTorqueRequired", 8.0f},
                              {"sngPeakSpeedRequired", 0.0f},
                              {"sngTAtNMax", 1.0f},
                              {"sngRatioN", 1.5f}});
    // With the profile switched off, the peak torque is taken from the system row and no profile
    // points are needed.
    AddRowAndStand(Mechanism(), {{"logSelectionUsesProfile", false}});
    // Damping adds 0.1 N-m per 1000 RPM x 3 = 0.3 N-m, so (2 + 0.3) / 0.5 = 4.6 A. The peak case
    // has speed 0 and hence no damping: 8 / 0.5 = 16 A.
    EXPECT_NEAR(eqnContCurrentWithDamping(), 4.6, 1e-5);
    EXPECT_NEAR(eqnPeakCurrentWithDamping(), 16.0, 1e-5);
    // The ratio brings 3000 RPM down to 2000, which at 60 V per 1000 RPM is 120 V; the winding
    // adds 1 / 0.5 x 2 ohm = 4 V.
    EXPECT_NEAR(eqnVoltageAtMaxSpeed(), 124.0, 1e-4);
    // The WTX figures take 90 % of the torque constant and leave damping out: 2 / (0.5 x 0.9) =
    // 4.444 A. The peak uses the ratio of peak torque to peak current instead: 8 / (10 / 20 x
    // 0.9).
    EXPECT_NEAR(eqnWTXContAmpReqd(), 4.444, 1e-3);
    EXPECT_NEAR(eqnWTXPeakAmpReqd(), 17.78, 0.01);
    // The first flag adds the resolver inertia, the second would add the brake's: 1e-4 + 2e-5.
    EXPECT_FLOAT_EQ(eqnMotorInertia(true, false), 1.2e-4f);
    EditRow(Motor(), {{"sngDampingUnits", dao::Null()}}); // a damping without its unit is read in none
    EXPECT_THROW(eqnContCurrentWithDamping(), errors::AppError);
    EditRow(Motor(), {{"sngDamping", dao::Null()}});
    EXPECT_NEAR(eqnContCurrentWithDamping(), 4.0, 1e-5);
    // A ratio of 0 drops the speed term instead of dividing by it, which leaves the 4 V of the
    // winding.
    EditRow(System(), {{"sngRatioN", 0.0f}});
    EXPECT_NEAR(eqnVoltageAtMaxSpeed(), 4.0, 1e-5);
    EditRow(Motor(), {{"sngKt", dao::Null()}});
    EXPECT_EQ(eqnWTXContAmpReqd(), 0.0f);

    // The damping currents read the requirements without a default; the WTX figure reports instead.
    EditRow(Motor(), {{"sngKt", 0.5f}});
    EditRow(System(), {{"sngContinuousTorqueRequired", dao::Null()}});
    EXPECT_THROW(eqnContCurrentWithDamping(), errors::AppError);
    ui::TestDialogs dialogs;
    std::vector<error_dialog::ReportedError> reports;
    error_dialog::ExpectErrorReport(dialogs, reports);
    EXPECT_EQ(eqnWTXContAmpReqd(), 0.0f);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].proc, QStringLiteral("eqnWTXContAmpReqd"));
}

TEST_F(EquationRows, WTXPeakTakesTheProfileWhenTheSelectionUsedIt)
{
    AddRowAndStand(Motor(), {{"lngMotorID", 106}, {"sngTp", 10.0f}, {"sngIp", 20.0f}});
    AddRowAndStand(System(), {{"SystemID", 202}, {"sngPeakTorqueRequired", 1.0f}});
    AddRowAndStand(Mechanism(), {{"MechType", QStringLiteral("Rotary")}, {"logSelectionUsesProfile", true}});
    // Read while the new mechanism row is current; the points below are tied to the mechanism by
    // this generated key.
    const dao::Value mechId = Mechanism().Get(QStringLiteral("MechID"));
    struct Point {
        float time, torque;
        const char *units;
    } points[] = {{0, 3, "N-m"}, {1, -8, "N-m"}, {2, 5, "N-m"}, {3, 40, "lb-in"}};
    // The largest magnitude has to win, so the -8 counts as 8, and units must be converted before
    // comparing, or the raw 40 would be taken.
    for (const Point &p : points)
        AddRowAndStand(*Databases().tblProfilePoints, {{"ProfileID", mechId},
                                                       {"sngTime", p.time},
                                                       {"sngTimeUnits", QStringLiteral("sec")},
                                                       {"sngTqRequired", p.torque},
                                                       {"strTqRequiredUnits", QLatin1String(p.units)}});
    // 40 lb-in is 4.52 N-m: the peak stays 8 N-m, so 8 / (10 / 20 x 0.9).
    EXPECT_NEAR(eqnWTXPeakAmpReqd(), 17.78, 0.01);
    // Without the profile the system's own 1 N-m is used: 1 / 0.45 = 2.222 A.
    EditRow(Mechanism(), {{"logSelectionUsesProfile", false}});
    EXPECT_NEAR(eqnWTXPeakAmpReqd(), 1.0 / 0.45, 1e-4);
}

TEST_F(EquationRows, TemperatureRiseAndBusVoltagePutTheMotorTableBack)
{
    AddRowAndStand(Motor(), {{"lngMotorID", 5},
                             {"sngMotorConstant", 50.0f},
                             {"sngTempRise", 2.0f},
                             {"sngKb", 50.0f},
                             {"sngKt", 50.0f},
                             {"sngRm", 2.0f},
                             {"sngInductance", 10.0f},
                             {"strInductanceUnits", QStringLiteral("mH")},
                             {"sngPolePitch", 32.0f}});
    AddRowAndStand(Motor(), {{"lngMotorID", 6}, {"sngKb", 50.0f}});
    // Motor 7 is added last and stays current. No system row refers to it, so a lookup of motor 5,
    // 6 or 404 that fails to return is noticed at the end.
    AddRowAndStand(Motor(), {{"lngMotorID", 7}});
    const qint64 standing = Motor().Bookmark();

    AddRowAndStand(System(), {{"SystemID", 203},
                              {"MotorID", 5},
                              {"sngContinuousTorqueRequired", 100.0f},
                              {"sngMaxSpeedReqd", 2.0f},
                              {"sngMaxSpeedForceReqd", 100.0f}});
    // (100 / 50)^2 x 2 = 8, with the motor found through the system's MotorID and not through the
    // current motor row.
    EXPECT_NEAR(eqnTempRise(System()), 8.0, 1e-4);
    EXPECT_NEAR(eqnLinearBusVoltageReqd(System()), 106.23, 0.01);
    EditRow(System(), {{"MotorID", 6}});
    EXPECT_NEAR(eqnLinearBusVoltageReqd(System()), 102.4, 1e-4); // Null pitch and inductance
    // No motor has this id: both figures become 0, and the failed lookup must restore the table
    // just as a successful one does.
    EditRow(System(), {{"MotorID", 404}});
    EXPECT_EQ(eqnTempRise(System()), 0.0f);
    EXPECT_EQ(eqnLinearBusVoltageReqd(System()), 0.0f);
    EXPECT_EQ(Motor().Index(), QStringLiteral("MotorID"));
    EXPECT_EQ(Motor().Bookmark(), standing);
    EXPECT_EQ(dao::ToLong(Motor().Get(QStringLiteral("lngMotorID"))), 7);
}

} // namespace
