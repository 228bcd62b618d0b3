#pragma once
// One mechanism and one passing servo system, worked out by hand, that the servo tests vary one figure
// at a time.
//
// Mechanism: no reducers, efficiencies 1, friction torque 0.5 N-m, load inertia 0.0008 kg-m^2 at the motor.
// Motor: 0.0002 kg-m^2, so 0.001 kg-m^2 in all.
// Profile (motor rpm): 0 -> 1910 in 0.1 s, 1910 for 0.2 s, 1910 -> 0 in 0.1 s, rest for 0.6 s (1 s).
// A change of 1910 rpm in 0.1 s is 2000 rad/s^2, so the segment torques are
//   2000 x 0.001 + 0.5 = 2.5,  0.5,  -2000 x 0.001 + 0.5 = -1.5 (generating),  0 N-m.
// RMS = sqrt((2.5^2 x 0.1 + 0.5^2 x 0.2 + 1.5^2 x 0.1) / 1) = sqrt(0.9) = 0.948683 N-m.
// Mean speed of the moving segments = (955 x 0.1 + 1910 x 0.2 + 955 x 0.1) / 0.4 = 1432.5 rpm.
// Peak curve (0, 8) (3000, 6): 6.726667 N-m at 1910 rpm; the lowest peak ratio is the first segment's,
// 6.726667 / 2.5 = 2.690667. Continuous curve (0, 2) (3000, 1.5): 1.76125 N-m at 1432.5 rpm, ratio
// 1.76125 / 0.948683 = 1.856533. Speed ratio 3000 / 1910 = 1.570681; inertia ratio 0.0008 / 0.0002 = 4,
// margin ratio 4 / 5 = 0.8.
#include "search/ServoEvaluation.h"

namespace servo_fixture {

inline search::MotorProfile Profile()
{
    search::MotorProfile p;
    p.segments = {
        {0.0f, 1910.0f, 0.1f, false, 0.0f},
        {1910.0f, 1910.0f, 0.2f, false, 0.0f},
        {1910.0f, 0.0f, 0.1f, false, 0.0f},
        {0.0f, 0.0f, 0.6f, false, 0.0f},
    };
    p.totalTime = 1.0f;
    p.meanSpeedOverProfile = 573.0f; // (95.5 + 382 + 95.5) / 1 s
    return p;
}

inline search::ServoMechanism Mechanism()
{
    search::ServoMechanism m;
    m.load.frictionTorque = 0.5f;
    m.load.loadInertia = 0.0008f;
    m.loadInertia = 0.0008f;
    return m;
}

inline search::ServoMotor Motor()
{
    search::ServoMotor motor;
    motor.inertia = 0.0002f;
    motor.maxSpeed = 3000.0f;
    motor.ratedPower = 400.0f;
    motor.winding.torqueConstant = 0.5f;
    motor.winding.resistance = 2.0f;
    motor.drive.continuousCurrent = 4.0f;
    motor.drive.peakCurrent = 10.0f;
    motor.drive.peakTime = 0.2f;
    return motor;
}

inline search::ServoCurves Curves()
{
    search::ServoCurves c;
    c.peak = search::SpeedCurve({{0.0f, 8.0f}, {3000.0f, 6.0f}});
    c.continuous = search::SpeedCurve({{0.0f, 2.0f}, {3000.0f, 1.5f}});
    return c;
}

} // namespace servo_fixture
