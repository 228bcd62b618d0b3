#pragma once
// The rack-and-pinion load model: a motor turns a pinion through the drive train; the pinion moves a slide
// (and the rack with it, when the rack travels with the slide) by its pitch circumference per turn. Reads the
// current mechanism row, its pinion row and its other part and reducer rows, and stores the reflected load.
#include "mechanisms/loads/LinearDrive.h"
#include "mechanisms/loads/ReflectedLoad.h"

namespace mechanisms::results {
class Writer;
}
namespace dao {
class Recordset;
}

namespace mechanisms::rack_pinion_load {

struct Inputs {
    float pitchDiameterMm = 0;     // the pinion's; 0 without a pinion row
    float pinionInertia = 0;       // kg-m^2
    mechanisms::AxisForces forces; // weightN: part + slide + carried axis, and the rack when it travels
    float thrustSpeedMmPerS = 0, maxSpeedMmPerS = 0;
    mechanisms::DriveTrain train;
};

Inputs Read(dao::Recordset &mechanism);

// The lead, m/rev: the pitch circumference.
float Lead(float pitchDiameterMm);

// The reflected load; with a pitch diameter of 0 the speeds are 0 and zeroLead is set.
mechanisms::ReflectedLoad Compute(const Inputs &inputs);

void Results(mechanisms::results::Writer &out);

} // namespace mechanisms::rack_pinion_load
