// The load models of the lead screw, rack and pinion and conveyor, on stored rows: two worked examples
// computed by hand, the cases of each kind, and the rows they must read (or not).
#include "foundation/errors/AppError.h"
#include "foundation/state/AppState.h"
#include "platform/dao/Recordset.h"
#include "platform/windows/ui/TestDialogs.h"
#include "common/windows/texts/ShowNotice.h"
#include "database/Databases.h"
#include "mechanisms/loads/ConveyorLoad.h"
#include "mechanisms/loads/LeadScrewLoad.h"
#include "mechanisms/loads/RackPinionLoad.h"
#include "mechanisms/model/MechanismResults.h"
#include "mechanisms/model/MechanismRows.h"
#include "PartsFixture.h"
#include "fixtures/Rows.h"

#include <functional>

namespace {

using fixtures::UnitCode;

class LoadModelTest : public PartsFixture {
protected:
    LoadModelTest() { project = fixtures::AddProject(QStringLiteral("Line 4")); }

    std::int32_t Mechanism(const char *mechType, const QVariantMap &values)
    {
        return fixtures::AddMechanism(project, QStringLiteral("Axis"), QLatin1String(mechType), values);
    }
    static std::int32_t Part(const char *table, const QVariantMap &values)
    {
        return static_cast<std::int32_t>(fixtures::AddRow(*Databases().dbMech, QLatin1String(table), values));
    }
    // A part whose inertia is typed in, in kg-m^2.
    static std::int32_t PartOfInertia(const char *table, double inertia, const QVariantMap &more = {})
    {
        QVariantMap values = more;
        values.insert("strDefinedBy", "Inertia direct entry");
        values.insert("sngJ", inertia);
        values.insert("strJUnits", UnitCode("kg-m^2"));
        return Part(table, values);
    }
    // Runs a model on the mechanism and returns its row.
    static dao::Recordset &Calculate(std::int32_t mechId,
                                     const std::function<void(mechanisms::results::Writer &)> &model)
    {
        EXPECT_TRUE(mechanisms::MechanismSeek(mechId));
        mechanisms::results::Store(model, texts::ShowNotice);
        EXPECT_TRUE(mechanisms::MechanismSeek(mechId));
        return mechanisms::Mechanisms();
    }
    static double Value(dao::Recordset &row, const char *field) { return row.Get(QLatin1String(field)).toDouble(); }

    ui::TestDialogs dialogs;
    std::int32_t project = 0;
};

// Worked example 1: a ball screw behind a 2:1 gearbox.
//   Screw: 20 mm x 1000 mm, lead 10 mm/rev (L = 0.01 m/rev), efficiency 90 %.
//   Gearbox (reducer 1): ratio 2, efficiency 95 %, inertia 1.0E-4 kg-m^2 at its input.
//   Coupling 1 (motor to gearbox): 2.0E-5 kg-m^2; load coupling (gearbox to screw): 5.0E-5 kg-m^2.
//   Load: slide 20 kg + part 10 kg = 30 kg, horizontal, friction coefficient 0.01; traverse 500 mm/s.
// By hand:
//   Screw speed 500 mm/s / 10 mm/rev = 50 rev/s = 3000 RPM; the motor turns twice as fast: 6000 RPM.
//   Friction force 30 kg x 9.80665 m/s^2 x 0.01 = 2.941995 N; at the screw F L / (2 pi) = 4.6823E-3 N-m;
//   through the screw (/ 0.9) and the gearbox (/ (2 x 0.95)): 4.6823E-3 / 1.71 = 2.7382E-3 N-m at the motor.
//   Screw as a steel cylinder: m = 7930 x pi x 0.01^2 x 1 = 2.4913 kg, J = m r^2 / 2 = 1.2456E-4 kg-m^2.
//   Load at the screw: m (L / 2 pi)^2 = 30 x (1.59155E-3)^2 = 7.5991E-5 kg-m^2.
//   Behind the gearbox: (5.0E-5 + 7.5991E-5 + 1.2456E-4) / 2^2 = 6.2639E-5; plus the gearbox 1.0E-4 and
//   coupling 1 2.0E-5: 1.8264E-4 kg-m^2 at the motor. The load alone at the motor: 7.5991E-5 / 4 = 1.8998E-5.
TEST_F(LoadModelTest, WorkedExampleABallScrewBehindATwoToOneGearbox)
{
    const std::int32_t gearbox = Part("Reducer1", {{"ReducerDefine", "Gearbox"},
                                                   {"sngGr", 2.0},
                                                   {"sngEffGr", 95.0},
                                                   {"sngJ", 1.0e-4},
                                                   {"strJUnits", UnitCode("kg-m^2")}});
    const std::int32_t mechId = Mechanism("Leadscrew", {{"sngDs", 20.0},
                                                        {"strDsUnits", UnitCode("mm")},
                                                        {"sngLs", 1000.0},
                                                        {"strLsUnits", UnitCode("mm")},
                                                        {"sngLead", 10.0},
                                                        {"strLeadUnits", UnitCode("mm/rev")},
                                                        {"sngEffS", 90.0},
                                                        {"sngWs", 20.0},
                                                        {"strWsUnits", UnitCode("kg(m)")},
                                                        {"sngWp", 10.0},
                                                        {"strWpUnits", UnitCode("kg(m)")},
                                                        {"sngEdg", 0.0},
                                                        {"sngCof", 0.01},
                                                        {"sngPcb", 0.0},
                                                        {"sngNMaxL", 500.0},
                                                        {"strNMaxLUnits", UnitCode("mm/s")},
                                                        {"sngNft", 500.0},
                                                        {"strNftUnits", UnitCode("mm/s")},
                                                        {"Reducer1ID", gearbox},
                                                        {"Coupling1ID", PartOfInertia("Coupling1", 2.0e-5)},
                                                        {"LoadCouplingID", PartOfInertia("Cylinders", 5.0e-5)}});
    dao::Recordset &row = Calculate(mechId, &mechanisms::lead_screw_load::Results);
    EXPECT_NEAR(Value(row, "sngNmm"), 6000.0, 60.0);
    EXPECT_NEAR(Value(row, "sngTqFrict"), 2.7382e-3, 2.7382e-5);
    EXPECT_NEAR(Value(row, "sngJSc"), 1.2456e-4, 1.2456e-6);
    EXPECT_NEAR(Value(row, "sngJsl"), 7.5991e-5, 7.5991e-7);
    EXPECT_NEAR(Value(row, "sngJTr"), 1.8264e-4, 1.8264e-6);
    EXPECT_NEAR(Value(row, "sngJLTr"), 1.8998e-5, 1.8998e-7);
    EXPECT_FLOAT_EQ(row.Get("sngGr1").toFloat(), 2.0f);
    EXPECT_EQ(row.Get("sngJTrUnits").toString().trimmed(), "kg-m^2");
    EXPECT_EQ(row.Get("sngNmmUnits").toString().trimmed(), "RPM");
}

// Worked example 2: a screw coupled to the motor directly, by a solid steel coupling.
//   Screw: 16 mm x 500 mm, lead 5 mm/rev (L = 0.005 m/rev), efficiency 85 %; no reducers.
//   Coupling: a solid steel cylinder (7850 kg/m^3), 40 mm across, 50 mm long.
//   Load: 50 kg, vertical; gib force 20 N; nut preload 0.1 N-m; traverse 250 mm/s.
// By hand:
//   Motor speed 250 mm/s / 5 mm/rev = 50 rev/s = 3000 RPM.
//   Friction: vertical, so the weight presses on no guide; the gib force at the motor 20 x 0.005 /
//   (2 pi x 0.85) = 1.8724E-2 N-m, plus the preload 0.1: 0.11872 N-m.
//   Coupling: m = 7850 x pi x 0.02^2 x 0.05 = 0.49323 kg, J = m r^2 / 2 = 9.8646E-5 kg-m^2.
//   Screw: m = 7930 x pi x 0.008^2 x 0.5 = 0.79722 kg, J = m r^2 / 2 = 2.5511E-5 kg-m^2.
//   Load: 50 x (0.005 / 2 pi)^2 = 3.1663E-5 kg-m^2.
//   At the motor, nothing reduced: 9.8646E-5 + 2.5511E-5 + 3.1663E-5 = 1.5582E-4 kg-m^2.
TEST_F(LoadModelTest, WorkedExampleADirectCoupledScrew)
{
    const std::int32_t coupling = Part("Cylinders", {{"strDefinedBy", "Define by material and dimensions"},
                                                     {"sngP", 7850.0},
                                                     {"strPUnits", UnitCode("kg/m^3")},
                                                     {"sngOD", 40.0},
                                                     {"strODUnits", UnitCode("mm")},
                                                     {"sngID", 0.0},
                                                     {"strIDUnits", UnitCode("mm")},
                                                     {"sngL", 50.0},
                                                     {"strLUnits", UnitCode("mm")}});
    const std::int32_t mechId = Mechanism("Leadscrew", {{"sngDs", 16.0},
                                                        {"strDsUnits", UnitCode("mm")},
                                                        {"sngLs", 500.0},
                                                        {"strLsUnits", UnitCode("mm")},
                                                        {"sngLead", 5.0},
                                                        {"strLeadUnits", UnitCode("mm/rev")},
                                                        {"sngEffS", 85.0},
                                                        {"sngPload", 0.1},
                                                        {"strPloadUnits", UnitCode("N-m")},
                                                        {"sngWp", 50.0},
                                                        {"strWpUnits", UnitCode("kg(m)")},
                                                        {"sngEdg", 90.0},
                                                        {"sngCof", 0.1},
                                                        {"sngPcb", 0.0},
                                                        {"sngFGib", 20.0},
                                                        {"strFgibUnits", UnitCode("N")},
                                                        {"sngNMaxL", 250.0},
                                                        {"strNMaxLUnits", UnitCode("mm/s")},
                                                        {"LoadCouplingID", coupling}});
    dao::Recordset &row = Calculate(mechId, &mechanisms::lead_screw_load::Results);
    EXPECT_NEAR(Value(row, "sngNmm"), 3000.0, 30.0);
    EXPECT_NEAR(Value(row, "sngTqFrict"), 0.11872, 0.0011872);
    EXPECT_NEAR(Value(row, "sngJLc"), 9.8646e-5, 9.8646e-7);
    EXPECT_NEAR(Value(row, "sngJSc"), 2.5511e-5, 2.5511e-7);
    EXPECT_NEAR(Value(row, "sngJsl"), 3.1663e-5, 3.1663e-7);
    EXPECT_NEAR(Value(row, "sngJTr"), 1.5582e-4, 1.5582e-6);
    EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(LoadModelTest, LeadScrewTorquesFollowTheirRules)
{
    // 100 N part, vertical, 50 % counterbalance, screw 80 %, lead 10 mm/rev, thrust 200 N, no reducers.
    const std::int32_t mechId = Mechanism("Leadscrew", {{"sngLead", 10.0},
                                                        {"strLeadUnits", UnitCode("mm/rev")},
                                                        {"sngEffS", 80.0},
                                                        {"sngWp", 100.0},
                                                        {"strWpUnits", UnitCode("N(m)")},
                                                        {"sngEdg", 90.0},
                                                        {"sngCof", 0.0},
                                                        {"sngPcb", 50.0},
                                                        {"sngFt", 200.0},
                                                        {"strFtUnits", UnitCode("N")},
                                                        {"sngFadd", 30.0},
                                                        {"strFaddUnits", UnitCode("N")}});
    dao::Recordset &row = Calculate(mechId, &mechanisms::lead_screw_load::Results);
    const double grav = Value(row, "sngTqGrav");
    EXPECT_NEAR(grav, 100.0 * 0.01 / 6.2831855, 1e-6);
    EXPECT_NEAR(Value(row, "sngTqCb"), grav / 2, 1e-6);
    EXPECT_NEAR(Value(row, "sngTqCbWith"), -grav / 2 / 0.8, 1e-6);
    EXPECT_NEAR(Value(row, "sngTqO"), grav / 2 + Value(row, "sngTqAdd") + Value(row, "sngTqFrict"), 1e-6);
    EXPECT_NEAR(Value(row, "sngTqT"), 200.0 * 0.01 / (6.2831855 * 0.8), 1e-6);
    EXPECT_NEAR(Value(row, "sngTqTWO"), 200.0 * 0.01 / 6.2831855, 1e-6);
    // Horizontal: no gravity and no counterbalance, whatever the share.
    row.Edit();
    row.Set("sngEdg", 0.0);
    row.Update();
    dao::Recordset &flat = Calculate(mechId, &mechanisms::lead_screw_load::Results);
    EXPECT_EQ(Value(flat, "sngTqGrav"), 0.0);
    EXPECT_EQ(Value(flat, "sngTqCb"), 0.0);
}

TEST_F(LoadModelTest, AZeroLeadIsReportedTwiceAndGivesNoSpeed)
{
    struct Case {
        const char *mechType;
        std::function<void(mechanisms::results::Writer &)> model;
        const char *secondLine;
    } cases[] = {
        {"Leadscrew", &mechanisms::lead_screw_load::Results, "Default speed of 0.0 will be used."},
        {"Rack And Pinion", &mechanisms::rack_pinion_load::Results, "Default speed of 0.0 will be used."},
        {"Conveyor", &mechanisms::conveyor_load::Results, "Speed calculation cancelled."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mechType);
        const std::int32_t mechId = Mechanism(c.mechType, {{"sngLead", 0.0},
                                                           {"strLeadUnits", UnitCode("mm/rev")},
                                                           {"sngNMaxL", 500.0},
                                                           {"strNMaxLUnits", UnitCode("mm/s")}});
        const size_t before = dialogs.Shown().size();
        dialogs.QueueAnswer(ui::Answer::OK);
        dialogs.QueueAnswer(ui::Answer::OK);
        dao::Recordset &row = Calculate(mechId, c.model);
        ASSERT_EQ(dialogs.Shown().size(), before + 2);
        EXPECT_EQ(dialogs.Shown().back().text, QStringLiteral("Lead was zero.\r\n") + QLatin1String(c.secondLine));
        EXPECT_EQ(dialogs.Shown().back().title, "Invalid data");
        EXPECT_EQ(Value(row, "sngNmm"), 0.0);
        EXPECT_EQ(Value(row, "sngNmT"), 0.0);
        EXPECT_TRUE(row.Get("logResultsCalculated").toBool());
    }
}

TEST_F(LoadModelTest, RackAndPinion)
{
    // A pinion of 100 mm pitch diameter with 90 % efficiency, no reducers; a vertical part of 100 N and a rack
    // of 50 N; 50 % counterbalance.
    const std::int32_t pinion = PartOfInertia("Pinions", 0.001, {{"sngOD", 100.0}, {"strODUnits", UnitCode("mm")}});
    SetDefaultUnit(QStringLiteral("Lead"), QStringLiteral("m/rev"));
    struct Case {
        QVariant rackBy;
        double gravity;
    } cases[] = {
        {"Rack travels with slide", 7.5},
        {"Rack travels with", 7.5}, // cut to the column
        {QVariant(), 7.5},          // Null counts the rack
        {"", 7.5},
        {"Zahnstange fährt mit Schlitten", 7.5},
        {"Rack stationary, motor travels with slide", 5.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.rackBy.toString().toStdString());
        const std::int32_t mechId = Mechanism("Rack And Pinion", {{"PinionID", pinion},
                                                                  {"sngEffS", 90.0},
                                                                  {"RackBy", c.rackBy},
                                                                  {"sngWp", 100.0},
                                                                  {"strWpUnits", UnitCode("N(m)")},
                                                                  {"sngWRack", 50.0},
                                                                  {"sngWRackUnits", UnitCode("N(m)")},
                                                                  {"sngEdg", 90.0},
                                                                  {"sngCof", 0.0},
                                                                  {"sngPcb", 50.0},
                                                                  {"sngNMaxL", 500.0},
                                                                  {"strNMaxLUnits", UnitCode("mm/s")}});
        dao::Recordset &row = Calculate(mechId, &mechanisms::rack_pinion_load::Results);
        EXPECT_NEAR(Value(row, "sngLead"), 0.31415927, 1e-7);
        EXPECT_EQ(row.Get("strLeadUnits").toString().trimmed(), "m/rev");
        EXPECT_NEAR(Value(row, "sngNmm"), 95.49, 0.01);
        EXPECT_NEAR(Value(row, "sngTqGrav"), c.gravity, 1e-4);
        if (c.gravity == 7.5) {
            EXPECT_NEAR(Value(row, "sngTqGravWith"), 8.3333, 1e-3);
            EXPECT_NEAR(Value(row, "sngTqCb"), 3.75, 1e-4);
            EXPECT_NEAR(Value(row, "sngTqCbWith"), -4.1667, 1e-3);
            EXPECT_NEAR(Value(row, "sngTqO"), 3.75 + Value(row, "sngTqAdd") + Value(row, "sngTqFrict"), 1e-5);
        }
        EXPECT_EQ(Value(row, "sngJSc"), 0.0);
        EXPECT_NEAR(Value(row, "sngJPinion"), 0.001, 1e-9);
    }
}

TEST_F(LoadModelTest, RackInertiasAndTheAddedForceWithAZeroEfficiency)
{
    // 10 kg in all on a 100 mm pinion: (0.1 pi / 2 pi)^2 x 10 = 0.025 kg-m^2 at the pinion. The pinion's own
    // inertia joins the total and the reflected load, not the slide's.
    const std::int32_t pinion = PartOfInertia("Pinions", 0.002, {{"sngOD", 100.0}, {"strODUnits", UnitCode("mm")}});
    const std::int32_t mechId = Mechanism("Rack And Pinion", {{"PinionID", pinion},
                                                              {"sngEffS", 0.0},
                                                              {"RackBy", "Rack travels with slide"},
                                                              {"sngWs", 58.8399},
                                                              {"strWsUnits", UnitCode("N(m)")},
                                                              {"sngWp", 39.2266},
                                                              {"strWpUnits", UnitCode("N(m)")},
                                                              {"sngEdg", 0.0},
                                                              {"sngCof", 0.0},
                                                              {"sngPcb", 0.0},
                                                              {"sngFadd", 100.0},
                                                              {"strFAddUnits", UnitCode("N")},
                                                              {"sngFt", 100.0},
                                                              {"strFtUnits", UnitCode("N")}});
    dao::Recordset &row = Calculate(mechId, &mechanisms::rack_pinion_load::Results);
    EXPECT_NEAR(Value(row, "sngJsl"), 0.025, 1e-6);
    EXPECT_NEAR(Value(row, "sngJTr"), 0.027, 1e-6);
    EXPECT_NEAR(Value(row, "sngJLTr"), 0.027, 1e-6);
    // A stored pinion efficiency of 0 counts as 100 % for every torque, the added force's included.
    EXPECT_NEAR(Value(row, "sngTqAdd"), 100.0 * 0.31415927 / 6.2831855, 1e-5);
    EXPECT_NEAR(Value(row, "sngTqAdd"), Value(row, "sngTqT"), 1e-7);
}

TEST_F(LoadModelTest, Conveyor)
{
    // Rolls of 100 mm, three of them of 0.002 kg-m^2 each; a 10 kg part on a 10 kg belt; vertical; 90 %.
    const std::int32_t rolls = PartOfInertia("ConveyorRolls", 0.002,
                                             {{"sngOD", 100.0}, {"strODUnits", UnitCode("mm")}});
    struct Case {
        int count;
        double belt;
        double rollsInertia;
    } cases[] = {{3, 98.0665, 0.006}, {0, 98.0665, 0.0}, {3, 0.0, 0.006}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.count);
        const std::int32_t mechId = Mechanism("Conveyor", {{"ConveyorRollsID", rolls},
                                                           {"intConveyorRollCount", c.count},
                                                           {"sngEffS", 90.0},
                                                           {"sngWp", 98.0665},
                                                           {"strWpUnits", UnitCode("N(m)")},
                                                           {"sngWs", c.belt},
                                                           {"strWsUnits", UnitCode("N(m)")},
                                                           {"sngEdg", 90.0},
                                                           {"sngNMaxL", 500.0},
                                                           {"strNMaxLUnits", UnitCode("mm/s")}});
        dao::Recordset &row = Calculate(mechId, &mechanisms::conveyor_load::Results);
        EXPECT_NEAR(Value(row, "sngNmm"), 95.49, 0.01);
        EXPECT_NEAR(Value(row, "sngJSc"), 0.025, 1e-6) << "the part";
        EXPECT_NEAR(Value(row, "sngJsl"), c.belt == 0.0 ? 0.0 : 0.025, 1e-6) << "the belt";
        EXPECT_NEAR(Value(row, "sngJConveyorRoll"), 0.002, 1e-9) << "one roll";
        EXPECT_NEAR(Value(row, "sngJLTr"), Value(row, "sngJSc") + Value(row, "sngJsl") + c.rollsInertia, 1e-6);
        // Gravity on the part alone, whatever the belt weighs: 98.0665 x 0.1 pi / 2 pi = 4.903 N-m.
        EXPECT_NEAR(Value(row, "sngTqGrav"), 4.9033, 1e-3);
        EXPECT_NEAR(Value(row, "sngTqGravWith"), 4.9033 / 0.9, 1e-3);
        EXPECT_EQ(Value(row, "sngTqCb"), 0.0);
        EXPECT_EQ(Value(row, "sngTqCbWith"), 0.0);
        EXPECT_EQ(row.Get("sngTqCbUnits").toString().trimmed(), "N-m");
    }
}

// The guide's friction presses with the weight's share across the axis, none of it on a vertical one (up or
// down): the friction torques are exactly 0 there, not a trace of the cosine of 90 degrees that made them
// small negative numbers; level, the weight is all across and nothing pulls along.
TEST_F(LoadModelTest, AVerticalAxisHasNoFrictionFromItsWeight)
{
    const std::int32_t pinion = PartOfInertia("Pinions", 0.001, {{"sngOD", 100.0}, {"strODUnits", UnitCode("mm")}});
    const std::int32_t rolls = PartOfInertia("ConveyorRolls", 0.002,
                                             {{"sngOD", 100.0}, {"strODUnits", UnitCode("mm")}});
    struct Kind {
        const char *mechType;
        std::function<void(mechanisms::results::Writer &)> model;
        QVariantMap parts;
        bool guided; // a guide whose friction the weight presses (a conveyor's belt friction is its own figure)
    } kinds[] = {
        {"Leadscrew",
         &mechanisms::lead_screw_load::Results,
         {{"sngLead", 10.0}, {"strLeadUnits", UnitCode("mm/rev")}},
         true},
        {"Rack And Pinion", &mechanisms::rack_pinion_load::Results, {{"PinionID", pinion}}, true},
        {"Conveyor", &mechanisms::conveyor_load::Results, {{"ConveyorRollsID", rolls}}, false},
    };
    for (const Kind &kind : kinds) {
        for (const double elevation : {90.0, -90.0, 0.0}) {
            SCOPED_TRACE(std::string(kind.mechType) + " at " + std::to_string(elevation));
            QVariantMap values = kind.parts;
            values.insert({{"sngEffS", 90.0},
                           {"sngWp", 100.0},
                           {"strWpUnits", UnitCode("N(m)")},
                           {"sngEdg", elevation},
                           {"sngCof", 0.1},
                           {"sngNMaxL", 500.0},
                           {"strNMaxLUnits", UnitCode("mm/s")}});
            dao::Recordset &row = Calculate(Mechanism(kind.mechType, values), kind.model);
            for (const char *field : {"sngTqFrict", "sngTqFrictWO"}) {
                if (elevation == 0.0 && kind.guided)
                    EXPECT_GT(Value(row, field), 0.0) << field;
                else if (elevation == 0.0)
                    EXPECT_EQ(Value(row, field), 0.0) << field;
                else
                    EXPECT_EQ(Value(row, field), 0.0) << field;
            }
            if (elevation == 0.0) {
                EXPECT_EQ(Value(row, "sngTqGrav"), 0.0);
            }
        }
    }
}

TEST_F(LoadModelTest, PartRowsAreReadByTheMechanismsOwnIds)
{
    // Another mechanism's coupling row is current; this one names none (and a pinion that is gone).
    const std::int32_t foreign = PartOfInertia("Cylinders", 0.5);
    Databases().tblCylinders->Seek("=", {foreign});
    const std::int32_t mechId = Mechanism("Rack And Pinion", {{"PinionID", 4711}, {"sngEffS", 90.0}});
    dialogs.QueueAnswer(ui::Answer::OK);
    dialogs.QueueAnswer(ui::Answer::OK);
    dao::Recordset &row = Calculate(mechId, &mechanisms::rack_pinion_load::Results);
    EXPECT_EQ(Value(row, "sngJLc"), 0.0);
    EXPECT_EQ(Value(row, "sngJPinion"), 0.0);
    EXPECT_EQ(Value(row, "sngJTr"), 0.0);
    EXPECT_EQ(dialogs.Shown().size(), 2u) << "no pinion: no lead";
}

TEST_F(LoadModelTest, AReducerWithoutARatioStoresNothing)
{
    const std::int32_t gearbox = Part("Reducer1", {{"ReducerDefine", "Gearbox"},
                                                   {"sngGr", 0.0},
                                                   {"sngEffGr", 100.0},
                                                   {"sngJ", 0.0},
                                                   {"strJUnits", UnitCode("kg-m^2")}});
    const std::int32_t mechId = Mechanism("Leadscrew", {{"Reducer1ID", gearbox},
                                                        {"sngLead", 5.0},
                                                        {"strLeadUnits", UnitCode("mm/rev")},
                                                        {"sngTqT", 1.5},
                                                        {"logResultsCalculated", false}});
    ASSERT_TRUE(mechanisms::MechanismSeek(mechId));
    EXPECT_THROW(mechanisms::results::Store(&mechanisms::lead_screw_load::Results, texts::ShowNotice),
                 errors::AppError);
    ASSERT_TRUE(mechanisms::MechanismSeek(mechId));
    dao::Recordset &row = mechanisms::Mechanisms();
    EXPECT_FLOAT_EQ(row.Get("sngTqT").toFloat(), 1.5f);
    EXPECT_FALSE(row.Get("logResultsCalculated").toBool());
}

TEST_F(LoadModelTest, NullCoefficientElevationAndShareCountAsZero)
{
    const std::int32_t mechId = Mechanism(
        "Leadscrew",
        {{"sngLead", 5.0}, {"strLeadUnits", UnitCode("mm/rev")}, {"sngWp", 100.0}, {"strWpUnits", UnitCode("N(m)")}});
    dao::Recordset &row = Calculate(mechId, &mechanisms::lead_screw_load::Results);
    EXPECT_EQ(Value(row, "sngTqFrict"), 0.0);
    EXPECT_EQ(Value(row, "sngTqGrav"), 0.0);
    EXPECT_EQ(Value(row, "sngTqCb"), 0.0);
}

} // namespace
