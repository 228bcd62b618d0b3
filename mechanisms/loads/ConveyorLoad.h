#pragma once
// The conveyor load model: a motor turns the near roll of a belt conveyor through the drive train; the
// rolls' circumference is the lead. The part on the belt and the belt give inertia; gravity acts on the
// part, the belt friction force gives the friction torque. Reads the current mechanism row, its rolls row
// and its other part and reducer rows, and stores the reflected load (sngJSc: the part, sngJsl: the belt).
#include "mechanisms/loads/LinearDrive.h"
#include "mechanisms/loads/ReflectedLoad.h"

namespace mechanisms::results {
class Writer;
}
namespace dao {
class Recordset;
}

namespace mechanisms::conveyor_load {

struct Inputs {
    float rollDiameterMm = 0; // outside diameter of the rolls; 0 without a rolls row
    float rollInertia = 0;    // one roll, kg-m^2
    int rollCount = 0;
    float partN = 0, beltN = 0;
    mechanisms::AxisForces forces; // weightN: the part; gibN: the belt friction force
    float thrustSpeedMmPerS = 0, maxSpeedMmPerS = 0;
    mechanisms::DriveTrain train;
};

Inputs Read(dao::Recordset &mechanism);

// The reflected load; with a roll diameter of 0 the speeds are 0 and zeroLead is set.
mechanisms::ReflectedLoad Compute(const Inputs &inputs);

void Results(mechanisms::results::Writer &out);

} // namespace mechanisms::conveyor_load
