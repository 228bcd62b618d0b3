// Servo-sizing figures worked by hand from first principles, with the profile and segment equations.
#include "engineering/ProfilePoints.h"
#include "engineering/SegmentTorque.h"
#include "units/UnitCatalog.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kTruePi = 3.14159265358979323846;

// A trapezoid, 0 to 1000 rpm in 0.1 s, 0.3 s at speed, 0.1 s to rest, then 0.5 s of dwell, moving
// J = 0.0002 (motor) + 0.0008 (load) kg-m^2 against 0.05 N-m of friction through a lossless train.
// By hand: alpha = 1000 x 2 pi / 60 / 0.1 = 1047.2 rad/s^2; accelerating 1.0472 + 0.05 = 1.0972 N-m,
// at speed 0.05 N-m, braking -1.0472 + 0.05 = -0.9972 N-m, at rest 0. RMS over the whole cycle,
// dwell included: sqrt((1.0972^2 x 0.1 + 0.05^2 x 0.3 + 0.9972^2 x 0.1 + 0 x 0.5) / 1.0) = 0.4697 N-m
// (over the 0.5 s of motion alone it would be 0.6642).
TEST(WorkedExamples, RmsTorqueOverATrapezoidCountsTheDwell)
{
    UnitCatalog units;
    const double alpha = 1000.0 * 2.0 * kTruePi / 60.0 / 0.1;
    const double accel = 0.001 * alpha + 0.05, run = 0.05, brake = -0.001 * alpha + 0.05;
    const double expected = std::sqrt((accel * accel * 0.1 + run * run * 0.3 + brake * brake * 0.1) / 1.0);
    EXPECT_NEAR(expected, 0.4697, 1e-4);

    engineering::ProfilePoints profile;
    const float points[][2] = {{0, 0}, {0.1f, 1000}, {0.4f, 1000}, {0.5f, 0}, {1.0f, 0}};
    for (const auto &p : points) {
        auto point = std::make_shared<engineering::ProfilePoint>();
        point->setTime(p[0]);
        point->setTimeUnits(QStringLiteral("sec"));
        point->setSpeed(p[1]);
        point->setSpeedUnits(QStringLiteral("RPM"));
        profile.Add(point);
    }
    engineering::ReflectedLoad load;
    load.loadInertia = 0.0008f;
    load.frictionTorque = 0.05f;
    double sumSquares = 0.0;
    for (int i = 2; i <= profile.Count(); ++i) {
        const engineering::ProfilePoint &from = *profile.Item(i - 1);
        const engineering::ProfilePoint &to = *profile.Item(i);
        const float t = to.Time() - from.Time();
        const float torque = engineering::SegmentMotorTorque(to.Speed() - from.Speed(), t, 0.0002f, to.Speed(), false,
                                                             0.0f, load, engineering::DriveTrain{});
        sumSquares += static_cast<double>(torque) * torque * t;
    }
    const double rms = std::sqrt(sumSquares / profile.TotalProfileTime());
    EXPECT_NEAR(rms, expected, 0.01 * expected);
}

} // namespace
