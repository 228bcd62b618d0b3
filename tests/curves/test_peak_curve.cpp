// The peak speed-torque curve computed from motor and drive constants: the formulas against hand
// calculations, the speeds of the rows, and the stored rows with their faults refused or rolled back.
#include "foundation/errors/AppError.h"
#include "platform/dao/Recordset.h"
#include "platform/windows/ui/TestDialogs.h"
#include "common/windows/errors/ErrorReportCapture.h"
#include "database/Databases.h"
#include "curves/logic/PeakCurve.h"
#include "fixtures/ProgramFolder.h"
#include "fixtures/Rows.h"

#include <gtest/gtest.h>

namespace {

// The motor of the hand calculation: 320 V bus, Kb 60 V/krpm, 2 ohm, 10 mH, 8 poles, Kt 1, no
// saturation below 100 ampere-turns, drive 10 A, motor 20 A, friction 0.05 N-m, damping 0.1 N-m/krpm.
curves::Constants HandMotor()
{
    curves::Constants c;
    c.ip = 20;
    c.dp = 10;
    c.kb = 60;
    c.rm = 2;
    c.inductance = 10;
    c.poleCount = 8;
    c.kt = 1;
    c.ktFactor = 1;
    c.tf = 0.05f;
    c.damping = 0.1f;
    c.ampTurnsLimit = 100;
    c.turnsPerCoil = 1;
    c.nMax = 3600;
    return c;
}

TEST(PeakCurveFormulas, CurrentsAndTorquesOfTheHandExample)
{
    // At standstill I = V / (sqrt(1.5) R'): 320 / (1.2247 x 2) cold, 320 / (1.2247 x 2.8) hot.
    EXPECT_NEAR(curves::ColdCurrent(320, 60, 0, 2, 10, 8), 130.64f, 0.01f);
    EXPECT_NEAR(curves::HotCurrent(320, 60, 0, 2, 10, 8), 93.31f, 0.01f);
    // Both limited to the drive's 10 A: cold 10 x 1.065 x 0.98, hot 10 x 0.98.
    EXPECT_NEAR(curves::ColdTorque(1, 10, 1, 0, 0, 1, 0, 100), 10.437f, 1e-4f);
    EXPECT_NEAR(curves::HotTorque(1, 10, 1, 0, 0, 1, 0, 100), 9.8f, 1e-4f);
    // Losses: damping x n / 1000 + friction.
    EXPECT_NEAR(curves::HotTorque(1, 10, 1, 0.05f, 0.1f, 1, 2000, 100), 9.8f - 0.25f, 1e-4f);
}

TEST(PeakCurveFormulas, SaturationAboveTheAmpereTurnLimit)
{
    struct Case {
        const char *name;
        float current, turns, limit, ktFactor, factor;
    };
    const Case cases[] = {
        {"200 AT against 100 with KtFactor 1.2: f = 1.2 - 0.2 x 2", 10, 20, 100, 1.2f, 0.8f},
        {"exactly at the limit: f = 1", 10, 10, 100, 1.2f, 1.0f},
        {"below the limit: f = 1", 5, 10, 100, 1.2f, 1.0f},
        {"a negative current never saturates", -5, 10, 0, 1.2f, 1.0f},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(curves::HotTorque(1, c.current, c.ktFactor, 0, 0, c.turns, 0, c.limit),
                    c.current * c.factor * 0.98f, 1e-4f);
    }
}

TEST(PeakCurveFormulas, NoRootAboveTheVoltageLimitAndFaultsThatRaise)
{
    // Far above the speed the bus can reach the quadratic has no root: no current, no error.
    EXPECT_EQ(curves::HotCurrent(320, 60, 50000, 2, 10, 8), 0.0f);
    // No resistance at standstill: A = 0.
    EXPECT_THROW(curves::ColdCurrent(320, 60, 0, 0, 10, 8), errors::AppError);
    // A limit of 0 with a positive current.
    EXPECT_THROW(curves::HotTorque(1, 10, 1.2f, 0, 0, 1, 0, 0), errors::AppError);
}

TEST(PeakCurveCompute, AgreesWithTheHandCalculationAtThreeSpeeds)
{
    // The hot current reaches the drive's 10 A at 2868.94 rpm (the corner speed); taking that as the
    // step puts a row there. Hand calculation (hot case lower everywhere):
    //   0 rpm: 10 A x 0.98 - 0.05                                   = 9.75
    //   2868.94 rpm: 10 A x 0.98 - (0.1 x 2.86894 + 0.05)           = 9.46311
    //   3600 rpm: 1.88137 A (voltage-limited) x 0.98 - (0.36 + 0.05) = 1.43374
    const std::vector<curves::Point> rows = curves::Compute(HandMotor(), 320, 2868.9378f);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].speed, 0.0f);
    EXPECT_NEAR(rows[0].torque, 9.75f, 1e-4f);
    EXPECT_NEAR(rows[1].speed, 2868.9378f, 1e-3f);
    EXPECT_NEAR(rows[1].torque, 9.46311f, 2e-4f);
    EXPECT_EQ(rows[2].speed, 3600.0f);
    EXPECT_NEAR(rows[2].torque, 1.43374f, 2e-4f);
    EXPECT_EQ(rows[3].speed, 3600.0f);
    EXPECT_EQ(rows[3].torque, 0.0f);
}

TEST(PeakCurveCompute, SpeedsOfTheRows)
{
    struct Case {
        const char *name;
        float nMax, step;
        std::vector<float> speeds;
    };
    const Case cases[] = {
        {"a step that divides the maximum", 3000, 500, {0, 500, 1000, 1500, 2000, 2500, 3000, 3000}},
        {"a step that does not: clamped to the maximum", 3000, 700, {0, 700, 1400, 2100, 2800, 3000, 3000}},
        {"a step above the maximum", 3000, 5000, {0, 3000, 3000}},
        {"a maximum of 0", 0, 500, {0, 0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        curves::Constants motor = HandMotor();
        motor.nMax = c.nMax;
        std::vector<float> speeds;
        for (const curves::Point &row : curves::Compute(motor, 320, c.step))
            speeds.push_back(row.speed);
        EXPECT_EQ(speeds, c.speeds);
        EXPECT_EQ(curves::RowCount(c.nMax, c.step), int(c.speeds.size()));
    }
    EXPECT_EQ(curves::RowCount(3000, 0), 0);
    EXPECT_EQ(curves::RowCount(3000, -10), 0);
    // A step too small for the running sum to grow never ends: counted as more than a chart holds.
    EXPECT_GT(curves::RowCount(6000, 0.0001f), curves::kMaxPoints);
    EXPECT_EQ(curves::RowCount(6000, 50), curves::kMaxPoints + 1); // 122 rows
    EXPECT_EQ(curves::RowCount(4900, 50), curves::kMaxPoints);     // 99 points and the closing row
}

// --- stored rows ------------------------------------------------------------------------------------

class PeakCurveRows : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto &d = Databases();
        fixtures::AddRow(*d.dbSystems, "Motors",
                         {{"lngMotorID", 7},
                          {"sngIp", 20},
                          {"sngKb", 60},
                          {"sngRm", 2},
                          {"sngInductance", 10},
                          {"intPoleCount", 8},
                          {"sngKt", 1},
                          {"sngKtFactor", 1},
                          {"sngTf", 0.05},
                          {"sngDamping", 0.1},
                          {"sngAmpTurnsLimit", 100},
                          {"sngTurnsPerCoil", 1},
                          {"sngNMax", 3000}});
        fixtures::AddRow(*d.dbSystems, "Amps", {{"lngAmpID", 3}, {"sngDp", 10}});
        fixtures::AddSystem(100, "Servo 100", 1, {{"MotorID", 7}, {"AmpID", 3}});
        fixtures::AddSystem(101, "Other 101", 1, {{"MotorID", 7}, {"AmpID", 3}});
        fixtures::AddSystem(102, "No motor", 1, {{"MotorID", 99}, {"AmpID", 3}});
        fixtures::AddSystem(103, "No drive", 1, {{"MotorID", 7}, {"AmpID", 99}});
        fixtures::AddRow(*d.dbSystems, "PeakCurves",
                         {{"SystemID", 100},
                          {"sngTorque", 5},
                          {"sngSpeed", 0},
                          {"sngTorqueUnits", "N-m"},
                          {"sngSpeedUnits", "RPM"}});
        fixtures::AddRow(*d.dbSystems, "PeakCurves",
                         {{"SystemID", 100},
                          {"sngTorque", 0},
                          {"sngSpeed", 99},
                          {"sngTorqueUnits", "N-m"},
                          {"sngSpeedUnits", "RPM"}});
    }

    // "speed:torque:torque unit|speed unit" of the system's rows in table order.
    static QStringList Rows(std::int32_t systemId)
    {
        auto rows = Databases().dbSystems->OpenRecordset(
            QStringLiteral("SELECT * FROM PeakCurves WHERE SystemID = ? ORDER BY PointID"),
            dao::RecordsetType::Snapshot, {systemId});
        QStringList out;
        for (; !rows->Eof(); rows->MoveNext())
            out << QStringLiteral("%1:%2:%3|%4")
                       .arg(dao::ToSingle(rows->Get("sngSpeed")))
                       .arg(dao::ToSingle(rows->Get("sngTorque")), 0, 'f', 3)
                       .arg(rows->Get("sngTorqueUnits").toString(), rows->Get("sngSpeedUnits").toString());
        return out;
    }

    fixtures::ProgramFolder folder;
    ui::TestDialogs dialogs;
};

TEST_F(PeakCurveRows, AppendsRowsWithPaddedUnitCodesAndPutsTheSystemBack)
{
    auto &d = Databases();
    d.tblSystems->Seek("=", {100});
    const qint64 systemRow = d.tblSystems->Bookmark();

    ASSERT_TRUE(curves::BrushlessCurveCompute(101, 320, 1500).stored);
    const QStringList rows = Rows(101);
    ASSERT_EQ(rows.size(), 4);
    const QStringList speeds = {"0", "1500", "3000", "3000"};
    for (int i = 0; i < rows.size(); ++i) {
        EXPECT_TRUE(rows[i].startsWith(speeds[i] + ":")) << rows[i].toStdString();
        EXPECT_TRUE(rows[i].endsWith(":N-m       |RPM       ")) << rows[i].toStdString();
    }
    EXPECT_TRUE(rows[0].startsWith("0:9.750:"));
    EXPECT_TRUE(rows[1].startsWith("1500:9.600:"));
    EXPECT_TRUE(rows[3].startsWith("3000:0.000:"));
    EXPECT_EQ(d.tblSystems->Index(), "Primary");
    EXPECT_EQ(d.tblSystems->Bookmark(), systemRow);

    // A second computation without clearing appends a second set of rows.
    ASSERT_TRUE(curves::BrushlessCurveCompute(101, 320, 1500).stored);
    EXPECT_EQ(Rows(101).size(), 8);
}

TEST_F(PeakCurveRows, WhatIsRefusedOrNotFoundWritesNothing)
{
    struct Case {
        const char *name;
        std::int32_t systemId;
        float step;
        int notice; // the string-table number of the refusal, 0 for none
    };
    const Case cases[] = {
        {"no such system", 555, 500, 0},
        {"no motor", 102, 500, 0},
        {"no drive", 103, 500, 0},
        {"a step of 0", 101, 0, 2688},
        {"a negative step", 101, -100, 2688},
        {"more points than a chart draws", 101, 20, 2689},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const curves::CurveOutcome outcome = curves::BrushlessCurveCompute(c.systemId, 320, c.step);
        EXPECT_FALSE(outcome.stored);
        if (c.notice)
            EXPECT_EQ(outcome.refusal, texts::TableNotice(c.notice, 2566, ui::Icon::Exclamation));
        else
            EXPECT_FALSE(outcome.refusal);
        EXPECT_TRUE(Rows(c.systemId).isEmpty());
    }
    EXPECT_TRUE(dialogs.Shown().empty()); // the engine opens no message box
}

TEST_F(PeakCurveRows, AnArithmeticFaultIsReportedOnceAndWritesNoRow)
{
    Databases().dbSystems->Execute("UPDATE Motors SET sngRm = 0, sngInductance = 0 WHERE lngMotorID = 7");
    std::vector<error_dialog::ReportedError> reports;
    error_dialog::ExpectErrorReport(dialogs, reports);
    EXPECT_FALSE(curves::BrushlessCurveCompute(101, 320, 500).stored);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].proc, "BrushlessCurveCompute");
    EXPECT_TRUE(reports[0].description.contains("IColdMotor"));
    EXPECT_TRUE(Rows(101).isEmpty());
}

TEST_F(PeakCurveRows, RecomputeReplacesTheCurveOrKeepsIt)
{
    const QStringList stored = Rows(100);
    // A refused step: the stored curve is not even touched.
    EXPECT_EQ(curves::PeakCurveRecompute(100, 320, 0).refusal->number, 2688);
    EXPECT_EQ(Rows(100), stored);
    // Refused after the clear: rolled back, and the notice comes through.
    EXPECT_EQ(curves::PeakCurveRecompute(100, 320, 20).refusal->number, 2689);
    EXPECT_EQ(Rows(100), stored);

    // A computation that fails after the clear: rolled back.
    Databases().dbSystems->Execute("UPDATE Motors SET sngAmpTurnsLimit = 0 WHERE lngMotorID = 7");
    std::vector<error_dialog::ReportedError> reports;
    error_dialog::ExpectErrorReport(dialogs, reports);
    EXPECT_FALSE(curves::PeakCurveRecompute(100, 320, 1500).stored);
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_EQ(Rows(100), stored);

    Databases().dbSystems->Execute("UPDATE Motors SET sngAmpTurnsLimit = 100 WHERE lngMotorID = 7");
    EXPECT_TRUE(curves::PeakCurveRecompute(100, 320, 1500).stored);
    EXPECT_EQ(Rows(100).size(), 4);
    EXPECT_TRUE(Rows(100).first().startsWith("0:9.750"));

    EXPECT_TRUE(curves::PeakCurveClear(100));
    EXPECT_TRUE(Rows(100).isEmpty());
}

} // namespace
