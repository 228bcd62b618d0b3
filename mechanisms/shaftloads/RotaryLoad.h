#pragma once
// The rotary-table load model: the motor turns a disc or table through the drive train; identical parts
// ride on the table, and a continuous force, a thrust force and a friction torque act on it at a radius.
// Reads the current mechanism row and the part rows it names, and stores the reflected load in it.
//
// The rotary kind keeps some of its inputs in columns named for other kinds: the parts' inside radius in
// sngJDrivenRoll, their outside radius in sngJType1Roll, their number in intDriveRollCount, and their
// inertia (a result) in sngTqDriveRollTot with an inertia unit.
#include "mechanisms/loads/LoadRows.h"

namespace mechanisms::results {
class Writer;
}
namespace dao {
class Recordset;
}

namespace mechanisms::rotary_load {

struct Inputs {
    float radiusM = 0; // where the forces act
    float continuousN = 0;
    float thrustN = 0;
    float frictionNm = 0;  // at the table
    float partWeightN = 0; // one part
    float partInnerRadiusMm = 0, partOuterRadiusMm = 0;
    int partCount = 0;
    float thrustSpeedRpm = 0, maxSpeedRpm = 0; // at the table
    float discInertia = 0;
    mechanisms::DriveTrain train;
};

// The inputs of the current mechanism row. A reducer that cannot carry the load is refused
// (mechanisms::results::Refused) after the user was told.
Inputs Read(dao::Recordset &mechanism);

struct Load {
    float tqT = 0, tqTWO = 0, tqAdd = 0, tqAddWO = 0, tqFrict = 0, tqFrictWO = 0, tqO = 0;
    float partsInertia = 0;       // every part, at the table
    float loadInertiaAtMotor = 0; // disc and parts behind both reducers
    float totalInertia = 0;
    float nmT = 0, nmm = 0;
};

// The parts as hollow cylinders about the table's axis: n x m / 2 x (R1^2 + R2^2).
float PartsInertia(float partWeightN, float innerRadiusMm, float outerRadiusMm, int count);

Load Compute(const Inputs &inputs);

// The kind's load model: reads, computes and stores.
void Results(mechanisms::results::Writer &out);

} // namespace mechanisms::rotary_load
