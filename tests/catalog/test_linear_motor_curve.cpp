// The current a linear motor draws at a speed from a bus voltage, and the speed-force curve walked
// from it.
#include "foundation/errors/AppError.h"
#include "catalog/Motor.h"
#include "catalog/PerformanceCurve.h"
#include "catalog/iLinearMotor.h"
#include "engineering/LinearMotorCurve.h"
#include "CatalogTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A linear motor with plain values; counts how often the current formula asked for its resistance.
struct FakeLinearMotor : catalog::iLinearMotor {
    float fp = 900, ic = 5, nMax = 10, kf = 60, ip = 20, l = 20, ke = 50, rm = 4;
    mutable int resistanceReads = 0;
    float Fp() const override { return fp; }
    float Ic() const override { return ic; }
    float NMax() const override { return nMax; }
    float Kf() const override { return kf; }
    float Ip() const override { return ip; }
    float L() const override { return l; }
    float Ke() const override { return ke; }
    float Rm() const override
    {
        ++resistanceReads;
        return rm;
    }
};

struct CurvePt {
    float speed;
    float force;
};

std::vector<CurvePt> Points(catalog::PerformanceCurve &curve)
{
    std::vector<CurvePt> points;
    for (const auto &p : curve.Points())
        points.push_back({p->sngSpeed(), p->sngTorque()});
    return points;
}

class LinearMotorCurveTest : public ::testing::Test {
protected:
    ReportRecorder reports;
    FakeLinearMotor motor;
};

TEST_F(LinearMotorCurveTest, CurrentAtStandstillIsLimitedByTheResistanceAlone)
{
    struct Case {
        float busVoltage, rm;
        double expected;
    };
    const Case cases[] = {
        {240, 4, 2 * 240 / (std::sqrt(3.0) * 1.5 * 4)},
        {48, 0.5f, 2 * 48 / (std::sqrt(3.0) * 1.5 * 0.5)},
        {240, 0, 0}, // no resistance and no reactance: no current instead of a division by zero
        {0, 4, 0},   // no voltage
    };
    for (const Case &c : cases) {
        motor.rm = c.rm;
        const auto current = engineering::LinearCurrentGivenMotor(0.0f, motor, c.busVoltage);
        ASSERT_TRUE(current.has_value());
        EXPECT_NEAR(*current, c.expected, 1e-4 * (1 + c.expected)) << c.busVoltage << " V, " << c.rm << " ohm";
    }
    EXPECT_TRUE(reports.Reports().empty());
}

TEST_F(LinearMotorCurveTest, CurrentInMotionSolvesTheVoltageBalanceAndStopsAtTheBackEmf)
{
    // The current is 2/sqrt(3) times the larger root x of C x^2 + A x + D = 0, with the back EMF E,
    // the resistance R' = 1.5 Rm and the reactance X of the winding at the electrical frequency.
    for (float v : {0.5f, 1.0f, 3.0f, 6.0f}) {
        const auto current = engineering::LinearCurrentGivenMotor(v, motor, 240.0f);
        ASSERT_TRUE(current.has_value());
        const double e = v * 50 / 1.414, r = 1.5 * 4, x = 6.28 * (v / 0.032) * 20 / 1000;
        const double root = *current * std::sqrt(3.0) / 2;
        EXPECT_NEAR((r * r + x * x) * root * root + 2 * r * e * root + e * e - 240.0 * 240.0, 0.0, 0.5) << v;
    }
    // Once the back EMF reaches the bus voltage the motor draws nothing.
    EXPECT_EQ(engineering::LinearCurrentGivenMotor(240.0f * 1.414f / 50.0f + 0.01f, motor, 240.0f), 0.0f);
}

TEST_F(LinearMotorCurveTest, ArithmeticFailureReportsTheCoefficientsAndGivesNoCurrent)
{
    motor.rm = 1e20f;
    motor.ke = 1.414f; // back EMF 1 V at 1 m/s
    reports.Expect();
    EXPECT_FALSE(engineering::LinearCurrentGivenMotor(1.0f, motor, 240.0f).has_value());
    ASSERT_EQ(reports.Reports().size(), 1u);
    EXPECT_EQ(reports.Reports()[0].proc, QStringLiteral("LinearCurrentGivenMotor"));
    EXPECT_EQ(reports.Reports()[0].number, ErrorNumbers::Overflow);
    EXPECT_EQ(reports.Reports()[0].description,
              QStringLiteral("Overflow\nsngA = 3E+20\nsngB = 0\nsngC = 0\nsngD = 0\n"));
}

TEST_F(LinearMotorCurveTest, NoVoltageOrNoCurrentLimitGivesAZeroCurve)
{
    struct Case {
        float busVoltage, limit;
    };
    for (const Case &c : {Case{0.0f, 20.0f}, Case{240.0f, 0.0f}}) {
        auto curve = engineering::LinearCurveCalculate(0.001f, c.busVoltage, motor, c.limit, true);
        ASSERT_TRUE(curve);
        const auto points = Points(*curve);
        ASSERT_EQ(points.size(), 3u);
        EXPECT_EQ(points[0].speed, 0.0f);
        EXPECT_EQ(points[1].speed, 0.001f);
        EXPECT_EQ(points[2].speed, 0.001f);
        for (const CurvePt &p : points)
            EXPECT_EQ(p.force, 0.0f);
    }
}

TEST_F(LinearMotorCurveTest, ACurrentThatLastsToTheTopSpeedEndsTheCurveAtExactlyTenMetresPerSecond)
{
    motor.ke = 10; // the back EMF stays below the bus voltage
    motor.resistanceReads = 0;
    auto curve = engineering::LinearCurveCalculate(0.001f, 240.0f, motor, 5.0f, false);
    ASSERT_TRUE(curve);
    // 0.001 accumulated in single precision passes 10 after exactly 10,000 steps; one more evaluation
    // gives the end point.
    EXPECT_EQ(motor.resistanceReads, 10001);
    const auto points = Points(*curve);
    ASSERT_GE(points.size(), 3u);
    EXPECT_EQ(points[points.size() - 2].speed, 10.0f);
    EXPECT_GT(points[points.size() - 2].force, 0.0f);
    EXPECT_EQ(points.back().speed, 10.0f);
    EXPECT_EQ(points.back().force, 0.0f);
    for (const auto &p : curve->Points()) {
        EXPECT_EQ(p->sngSpeedUnits(), QStringLiteral("m/s       "));
        EXPECT_EQ(p->sngTorqueUnits(), QStringLiteral("N         "));
        EXPECT_EQ(p->SystemID(), 0);
    }
    EXPECT_EQ(curve->SystemID(), 0);
}

TEST_F(LinearMotorCurveTest, PeakCurveMarksSaturationAndTheReturnToContinuousCurrent)
{
    // Fp / Ip = 45 N/A is below Kf = 60 N/A: above the continuous current the force constant saturates.
    auto curve = engineering::LinearCurveCalculate(0.001f, 240.0f, motor, 20.0f, true);
    ASSERT_TRUE(curve);
    const auto points = Points(*curve);
    ASSERT_EQ(points.size(), 6u);
    EXPECT_EQ(points[0].speed, 0.0f);
    EXPECT_FLOAT_EQ(points[0].force, 20.0f * 45.0f); // current limit, saturated constant
    EXPECT_GT(points[1].force / 45.0f, 5.0f);        // voltage limit begins, still saturated
    EXPECT_LT(points[1].force / 45.0f, 20.0f);
    EXPECT_LE(points[2].force / 60.0f, 5.0f); // first current at or below Ic: Kf again
    EXPECT_GT(points[2].force, 0.0f);
    EXPECT_EQ(points[3].force, 0.0f); // no current
    EXPECT_EQ(points[4].force, 0.0f);
    EXPECT_EQ(points[5].force, 0.0f);
    EXPECT_FLOAT_EQ(points[4].speed, points[3].speed + 0.001f); // one step past the zero-force point
    EXPECT_EQ(points[5].speed, points[4].speed);
    for (int i = 1; i < 4; ++i)
        EXPECT_GT(points[i].speed, points[i - 1].speed);
    EXPECT_TRUE(reports.Reports().empty());
}

TEST_F(LinearMotorCurveTest, WithoutSaturationOnlyRegimeChangesAndTheEndMakePoints)
{
    struct Case {
        const char *name;
        float ip;
        bool peak;
        float limit;
        std::size_t count;
        float firstForce;
    };
    const Case cases[] = {
        {"continuous curve", 20, false, 5, 5, 5 * 60.0f},
        {"peak curve of a motor without peak current", 0, true, 20, 6, 20 * 60.0f},
        {"peak curve whose Fp / Ip is not below Kf", 10, true, 20, 6, 20 * 60.0f}, // 900 / 10 = 90 >= 60
    };
    for (const Case &c : cases) {
        motor.ip = c.ip;
        auto curve = engineering::LinearCurveCalculate(0.001f, 240.0f, motor, c.limit, c.peak);
        ASSERT_TRUE(curve) << c.name;
        const auto points = Points(*curve);
        ASSERT_EQ(points.size(), c.count) << c.name;
        EXPECT_FLOAT_EQ(points[0].force, c.firstForce) << c.name;
        // the force constant is Kf throughout
        for (const CurvePt &p : points)
            EXPECT_LE(p.force, c.limit * 60.0f + 1e-3f) << c.name;
    }
}

TEST_F(LinearMotorCurveTest, ASpeedStepThatCannotAdvanceIsReportedInsteadOfLooping)
{
    for (float step : {0.0f, -0.001f, std::nanf(""), 1e-7f}) {
        ReportRecorder local;
        local.Expect();
        EXPECT_EQ(engineering::LinearCurveCalculate(step, 240.0f, motor, 20.0f, true), nullptr) << step;
        EXPECT_EQ(local.Procedures(), QStringList{QStringLiteral("LinearCurveCalculate")}) << step;
    }
}

TEST_F(LinearMotorCurveTest, AMotorWithoutForceConstantFailsThePeakCurveWithAnError)
{
    catalog::Motor linear;
    linear.setTc(300);
    linear.setTp(900);
    linear.setIp(20);
    linear.setRm(4);
    linear.setKb(50);
    linear.setInductance(20);
    linear.setInductanceUnits(QStringLiteral("mH"));
    EXPECT_THROW(engineering::LinearCurveCalculate(0.001f, 240.0f, linear, 20.0f, true), errors::AppError);
}

} // namespace

// The editor's computation of a linear system's two curves, stored in the catalog.
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "CatalogDatabase.h"

namespace {

class LinearSystemCurvesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        db.Execute(QStringLiteral("INSERT INTO Motors (lngMotorID, strMType, sngTc, sngTp, sngKt, sngIp, sngKb, sngRm, "
                                  "sngInductance, strInductanceUnits) "
                                  "VALUES (1, 'Linear', 300, 900, 60, 20, 50, 4, 20, 'mH')"));
        db.Execute(
            QStringLiteral("INSERT INTO Motors (lngMotorID, strMType, sngTc, sngKt) VALUES (2, 'Linear', 300, 0)"));
        db.Execute(QStringLiteral("INSERT INTO Amps (lngAmpID, sngDc, sngDp) VALUES (7, 4, 12)"));
        db.Execute(QStringLiteral("INSERT INTO Systems (SystemID, MotorID, AmpID) VALUES (10, 1, 7)"));
        db.Execute(QStringLiteral("INSERT INTO Systems (SystemID, MotorID, AmpID) VALUES (11, 2, 7)"));
    }

    int Rows(const QString &table, int systemId)
    {
        return db.Count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE SystemID = ?").arg(table), {systemId});
    }

    CatalogDatabase db;
};

TEST_F(LinearSystemCurvesTest, BothCurvesAreStoredWithTheSmallerCurrentRatings)
{
    ReportRecorder reports;
    ASSERT_TRUE(engineering::LinearSystemCurvesSave(10, QStringLiteral("cmdCompute_Click in frmLinearCurves")));
    auto peak = db.Snapshot(QStringLiteral("SELECT sngTorque FROM PeakCurves WHERE SystemID = 10 ORDER BY PointID"));
    EXPECT_FLOAT_EQ(dao::ToSingle(peak->Get(0)), 12 * 45.0f); // drive's 12 A below the motor's 20 A, saturated
    auto cont = db.Snapshot(
        QStringLiteral("SELECT sngTorque FROM ContinuousCurves WHERE SystemID = 10 ORDER BY PointID"));
    EXPECT_FLOAT_EQ(dao::ToSingle(cont->Get(0)), 4 * 60.0f); // drive's 4 A below the motor's 5 A
    EXPECT_TRUE(reports.Reports().empty());
}

TEST_F(LinearSystemCurvesTest, ASystemThatCannotBeComputedIsReportedAndStoresNothing)
{
    for (int systemId : {99, 11}) { // no such system; a motor without force constant
        ReportRecorder reports;
        reports.Expect();
        EXPECT_FALSE(
            engineering::LinearSystemCurvesSave(systemId, QStringLiteral("cmdCompute_Click in frmLinearCurves")));
        EXPECT_EQ(reports.Procedures(), QStringList{QStringLiteral("cmdCompute_Click in frmLinearCurves")}) << systemId;
        EXPECT_EQ(Rows(QStringLiteral("PeakCurves"), systemId), 0);
        EXPECT_EQ(Rows(QStringLiteral("ContinuousCurves"), systemId), 0);
    }
}

} // namespace
