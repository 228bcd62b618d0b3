#pragma once
// A motor's continuous-torque deratings at a 100 °C rise (with a brake, with an encoder, with both), in N-m,
// read by a statement keyed by the motor. The shared Motors recordset is neither used nor moved: a walk from a
// seek on it would build the key list of every motor of the catalog, which the first curve window of a run
// then waited for.
#include <cstdint>
#include <optional>

namespace dao {
class Recordset;
}

namespace curves {

struct MotorDeratings {
    float brake = 0;
    float encoder = 0;
    float brakeEncoder = 0;
};

// The figures of `motorId` in the table of `motorTable` (a table recordset), a Null figure as 0; none when
// the table has no such motor.
std::optional<MotorDeratings> MotorDeratingsOf(dao::Recordset &motorTable, std::int32_t motorId);

} // namespace curves
