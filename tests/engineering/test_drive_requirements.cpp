// Drive currents, voltages, inertia, temperature rise and capacitor energy of a motor and drive.
#include "engineering/DriveRequirements.h"

#include <gtest/gtest.h>

using namespace engineering;

namespace {

TEST(DriveRequirements, CurrentsWithGuardedDivisions)
{
    // 8 / 10 x 20 = 16, and 16 / 0.9 = 17.78; likewise 2 / 0.5 / 0.9 = 4.444 further down. A zero
    // divisor gives 0 instead of an error.
    EXPECT_NEAR(WTXPeakAmpReqd(8.0f, 10.0f, 20.0f), 17.78, 0.01);
    EXPECT_EQ(WTXPeakAmpReqd(8.0f, 0.0f, 20.0f), 0.0f);
    EXPECT_EQ(WTXPeakAmpReqd(8.0f, 10.0f, 0.0f), 0.0f);
    EXPECT_NEAR(WTXContAmpReqd(2.0f, 0.5f), 4.444, 1e-3);
    EXPECT_EQ(WTXContAmpReqd(2.0f, 0.0f), 0.0f);
    // (2 + 0.1 x 3000 / 1000) / 0.5 = 4.6: the speed enters in thousands.
    EXPECT_NEAR(CurrentWithDamping(2.0f, 3000.0f, 0.1f, 0.5f), 4.6, 1e-5);
    EXPECT_NEAR(CurrentWithDamping(2.0f, 3000.0f, 0.0f, 0.5f), 4.0, 1e-5);
    EXPECT_EQ(CurrentWithDamping(2.0f, 3000.0f, 0.1f, 0.0f), 0.0f);
}

TEST(DriveRequirements, VoltageAtMaxSpeed)
{
    // 1 / 0.5 x 2 = 4, plus 60 x 3000 / 1000 / 1.5 = 120. A zero last argument drops the second
    // share and keeps the 4.
    EXPECT_NEAR(VoltageAtMaxSpeed(1.0f, 0.5f, 2.0f, 60.0f, 3000.0f, 1.5f), 124.0, 1e-4);
    EXPECT_NEAR(VoltageAtMaxSpeed(1.0f, 0.5f, 2.0f, 60.0f, 3000.0f, 0.0f), 4.0, 1e-5);
    EXPECT_EQ(VoltageAtMaxSpeed(1.0f, 0.0f, 2.0f, 60.0f, 3000.0f, 1.5f), 0.0f);
}

TEST(DriveRequirements, LinearBusVoltage)
{
    LinearBusInputs backEmfOnly;
    backEmfOnly.backEmf = 50.0f;
    backEmfOnly.speed = 2.0f;
    // 50 x 2 = 100; the other 2.4 is there although no force was set.
    EXPECT_NEAR(LinearBusVoltageReqd(backEmfOnly), 102.4, 1e-4);

    LinearBusInputs full = backEmfOnly;
    full.force = 100.0f;
    full.forceConstant = 50.0f;
    full.resistance = 2.0f;
    full.inductanceH = 0.010f;
    full.polePitchM = 0.032f;
    EXPECT_NEAR(LinearBusVoltageReqd(full), 106.23, 0.01);

    LinearBusInputs noPitch = full;
    noPitch.polePitchM = 0.0f; // no inductive share
    const double vr = 2.0 * 1.225 * 1.41 * 2.0;
    // Just a lower bound: 100 + 0.9 x 6.909 = 106.22.
    EXPECT_GT(LinearBusVoltageReqd(noPitch), 100.0 + vr * 0.9);
}

TEST(DriveRequirements, InertiaTemperatureAndCapacitorEnergy)
{
    EXPECT_FLOAT_EQ(MotorInertia(1e-4f, 2e-5f, 3e-5f, true, false), 1.2e-4f);
    EXPECT_FLOAT_EQ(MotorInertia(1e-4f, 2e-5f, 3e-5f, false, true), 1.3e-4f);
    EXPECT_FLOAT_EQ(MotorInertia(1e-4f, 2e-5f, 3e-5f, false, false), 1e-4f);
    // (100 / 50)^2 x 2 = 8.
    EXPECT_NEAR(TempRise(100.0f, 50.0f, 2.0f), 8.0, 1e-5);
    EXPECT_EQ(TempRise(100.0f, 0.0f, 2.0f), 0.0f);

    const BusCapacitorEnergy energy{1.0f, 2.0f, 3.0f, 4.0f};
    struct Case {
        std::int16_t volts;
        float expected;
    } cases[] = {{115, 1}, {120, 1}, {230, 2}, {240, 2}, {400, 3}, {460, 4}, {480, 4}, {208, 0}, {0, 0}};
    // Voltages between the listed ones get no nearest match: 208 gives 0, although 230 has an
    // energy.
    for (const Case &c : cases)
        EXPECT_EQ(BusCapacitorEnergyAt(c.volts, energy), c.expected) << c.volts;
}

} // namespace
