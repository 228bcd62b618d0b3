// The options the windows pass (resolver, brake, shaft seal, feedback code) reach the motor figures in both
// servo calculations, whose argument orders differ; the gearmotor calculation and the step recalculation
// on real rows.
#include "search/SingleSystemProcedures.h"
#include "SearchCatalogFixture.h"

#include <optional>
#include <vector>

namespace {

using search_fixture::SearchCatalog;

// The servo fixture's system with a motor whose options each change a different figure: a resolver adds
// 0.0002 kg-m^2, a brake 0.0006 kg-m^2 (and takes 0.2 N-m of continuous torque), the seal 0.1 N-m of
// friction on every moving segment, an encoder takes 0.3 N-m of continuous torque.
class RowOptions : public SearchCatalog {
protected:
    void SetUp() override
    {
        mechId_ = AddRotaryMechanism();
        AddServoMotor(1, {{QStringLiteral("sngResJ"), 0.0002},
                          {QStringLiteral("sngBrakeJ"), 0.0006},
                          {QStringLiteral("sngStSlFric"), 0.1},
                          {QStringLiteral("sngBrakeDerate100C"), 0.2},
                          {QStringLiteral("sngEncodDerate100C"), 0.3},
                          {QStringLiteral("sngBrakeEncodDerate100C"), 0.4}});
        AddAmp(1, {{QStringLiteral("sngDpt"), QVariant()}}); // no foldback limit: only the options count
        AddServoSystem(1, 1, 1);
    }

    // The torques stored in the profile points, N-m, in time order.
    std::vector<float> PointTorques()
    {
        std::vector<float> torques;
        auto points = Projects().OpenRecordset(
            QStringLiteral("SELECT * FROM ProfilePoints WHERE ProfileID = ? ORDER BY sngTime"),
            dao::RecordsetType::Snapshot, {mechId_});
        for (; !points->Eof(); points->MoveNext())
            torques.push_back(points->Get(QStringLiteral("sngTqRequired")).toFloat());
        return torques;
    }

    std::int32_t mechId_ = 0;
};

struct OptionCase {
    const char *name;
    bool resolver, brake, shaftSeal;
    std::optional<int> feedbackCode;
    float accelerationTorque;  // the first segment: 2000 rad/s^2 x (0.0008 + motor) + 0.5 (+ seal)
    float inertiaRatio;        // 0.0008 / motor inertia
    float continuousAvailable; // 1.76125 N-m at 1432.5 rpm less the derating
};

const OptionCase kOptionCases[] = {
    {"none", false, false, false, std::nullopt, 2.5f, 4.0f, 1.76125f},
    {"resolver", true, false, false, std::nullopt, 2.9f, 2.0f, 1.76125f},
    {"brake", false, true, false, std::nullopt, 3.7f, 1.0f, 1.56125f},
    {"seal", false, false, true, std::nullopt, 2.6f, 4.0f, 1.76125f},
    {"encoder", false, false, false, 2, 2.5f, 4.0f, 1.46125f},
    {"brake and encoder", false, true, false, 2, 3.7f, 1.0f, 1.36125f},
};

TEST_F(RowOptions, EachOptionReachesTheServoCalculation)
{
    for (const OptionCase &c : kOptionCases) {
        SCOPED_TRACE(c.name);
        search::ServoComplexCalculate(SystemRow(1), c.resolver, c.brake, c.shaftSeal, c.feedbackCode);
        EXPECT_NEAR(SystemValue(1, "sngPeakTorqueRequired").toFloat(), c.accelerationTorque, 1e-4f);
        EXPECT_NEAR(SystemValue(1, "sngRatioJ").toFloat(), c.inertiaRatio, 1e-4f);
        EXPECT_NEAR(SystemValue(1, "sngRatioTc").toFloat() * SystemValue(1, "sngContinuousTorqueRequired").toFloat(),
                    c.continuousAvailable, 1e-3f);
    }
}

TEST_F(RowOptions, EachOptionReachesTheRecalculationOfTheSelectedSystem)
{
    for (const OptionCase &c : kOptionCases) {
        if (c.feedbackCode)
            continue; // the recalculation stores torques; the feedback code only chooses a derating
        SCOPED_TRACE(c.name);
        search::ServoSystemProfileRecalculate(1, c.shaftSeal, c.brake, c.resolver);
        const std::vector<float> torques = PointTorques();
        ASSERT_EQ(torques.size(), 5u);
        EXPECT_NEAR(torques[1], c.accelerationTorque, 1e-4f);
    }
}

TEST_F(RowOptions, TheGearmotorCalculationWritesItsOwnColumns)
{
    search::GearmotorComplexCalculate(SystemRow(1));
    // (sum |T|^3 n t / (573 rpm x 1 s))^(1/3) over 2.5 N-m at 955 rpm for 0.1 s, 0.5 N-m at 1910 rpm for 0.2 s
    // and 1.5 N-m at 955 rpm for 0.1 s: 1862.25 / 573 = 3.25.
    EXPECT_NEAR(SystemValue(1, "sngTeqmRequired").toFloat(), 1.481248f, 1e-4f);
    EXPECT_NEAR(SystemValue(1, "sngPeakAccelTorqueRequired").toFloat(), 2.0f, 1e-4f); // 2000 x 0.001 kg-m^2
    EXPECT_NEAR(SystemValue(1, "sngRatioTp").toFloat(), 2.690667f, 1e-4f);
    EXPECT_TRUE(SystemValue(1, "logMarratSvTa").toBool());
}

TEST_F(RowOptions, TheStepRecalculationStoresTheTorquesOfItsRotor)
{
    fixtures::AddRow(Catalog(), QStringLiteral("StepMotors"),
                     {{QStringLiteral("lngMotorID"), 7}, {QStringLiteral("sngJm"), 0.0007}});
    fixtures::AddRow(Catalog(), QStringLiteral("StepSystems"),
                     {{QStringLiteral("SystemID"), 3},
                      {QStringLiteral("SystemName"), QStringLiteral("Step 3")},
                      {QStringLiteral("MotorID"), 7},
                      {QStringLiteral("AmpID"), 1}});
    search::StepSystemProfileRecalculate(3);
    // 2000 rad/s^2 x 0.0015 kg-m^2: 3.5 N-m accelerating, 0.5 running, -2.5 braking, nothing at rest.
    const std::vector<float> expected = {0.0f, 3.5f, 0.5f, -2.5f, 0.0f};
    const std::vector<float> torques = PointTorques();
    ASSERT_EQ(torques.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(torques[i], expected[i], 1e-4f) << i;
}

} // namespace
