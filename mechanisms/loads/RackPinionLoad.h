#pragma once
// The rack-and-pinion load model: a motor turns a pinion through the drive train; the pinion moves a slide
// (and the rack with it, when the rack travels with the slide) by its pitch circumference per turn. Reads the
// current mechanism row, its pinion row and its other part and reducer rows, and stores the reflected load.
#include "mechanisms/loads/LinearDrive.h"
#include "mechanisms/loads/ReflectedLoad.h"

namespace MechanismResults {
class Writer;
}
namespace dao {
class Recordset;
}

namespace RackPinionLoad {

struct Inputs {
    float pitchDiameterMm = 0;    // the pinion's; 0 without a pinion row
    float pinionInertia = 0;      // kg-m^2
    Loads::AxisForces forces;     // weightN: part + slide + carried axis, and the rack when it travels
    float thrustSpeedMmPerS = 0, maxSpeedMmPerS = 0;
    LoadRows::DriveTrain train;
};

Inputs Read(dao::Recordset &mechanism);

// The lead, m/rev: the pitch circumference.
float Lead(float pitchDiameterMm);

// The reflected load; with a pitch diameter of 0 the speeds are 0 and zeroLead is set.
Loads::ReflectedLoad Compute(const Inputs &inputs);

void Results(MechanismResults::Writer &out);

} // namespace RackPinionLoad
