#pragma once
// What the shaft mechanisms (nip rolls, rotary table, direct entry) share: the drive train between the
// motor and the load, refused when it cannot carry a load, and the reflection of torques through it.
#include "mechanisms/loads/LoadRows.h"

namespace dao {
class Recordset;
}
namespace mechanisms::results {
class Writer;
}

namespace mechanisms {

// The drive train of the mechanism row (reducers, couplings, load coupling). A reducer without a ratio
// (a gear ratio or an output pulley of 0, a definition that is neither choice) or with an efficiency of 0
// is refused before anything is computed: mechanisms::results::Refused is thrown with the notice that
// tells the user so (title "Invalid data"), so that nothing is stored.
mechanisms::DriveTrain DriveTrainOrRefuse(dao::Recordset &mechanism);

// A torque at the load seen at the motor, through both reducers with their efficiencies...
double WithEfficiencies(double torque, const mechanisms::DriveTrain &train);
// ... and through the ratios alone.
double WithoutEfficiencies(double torque, const mechanisms::DriveTrain &train);

// Stores the drive train's inertias and ratios in the result row; the screw's fields, which a shaft
// mechanism has not, hold 0.
void DriveTrainWrite(mechanisms::results::Writer &out, const mechanisms::DriveTrain &train);

} // namespace mechanisms
