#pragma once
// The lead-screw load model: a motor turns a screw through the drive train; the screw's nut moves a slide
// carrying a part and possibly a further axis, inclined, counterbalanced, loaded by friction, a gib force,
// a thrust force and a continuous force. Reads the current mechanism row (and the part and reducer rows
// it names) and stores the reflected load in it.
#include "mechanisms/loads/LinearDrive.h"
#include "mechanisms/loads/ReflectedLoad.h"

namespace mechanisms::results {
class Writer;
}
namespace dao {
class Recordset;
}

namespace mechanisms::lead_screw_load {

struct Inputs {
    float screwDiameterMm = 0, screwLengthMm = 0;
    float leadM = 0;               // m/rev
    float leadMm = 0;              // mm/rev
    mechanisms::AxisForces forces; // weightN: slide + part + carried axis
    float thrustSpeedMmPerS = 0, maxSpeedMmPerS = 0;
    mechanisms::DriveTrain train;
};

// The inputs of the current mechanism row.
Inputs Read(dao::Recordset &mechanism);

// The reflected load; with a lead of 0 the speeds are 0 and zeroLead is set.
mechanisms::ReflectedLoad Compute(const Inputs &inputs);

// The screw as a solid steel cylinder (7930 kg/m^3), kg-m^2.
float ScrewInertia(float diameterMm, float lengthMm);

// The kind's load model: reads, computes, reports a zero lead and stores.
void Results(mechanisms::results::Writer &out);

} // namespace mechanisms::lead_screw_load
