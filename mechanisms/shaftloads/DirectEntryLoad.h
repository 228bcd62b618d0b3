#pragma once
// The direct-entry load model: the user gives the load at the load side of the drive train (inertia,
// continuous and intermittent torque with their speeds); the model reflects it through the reducers and
// couplings to the motor. Reads the current mechanism row and its part rows, and stores the result in it.
#include "mechanisms/loads/LoadRows.h"

namespace mechanisms::results {
class Writer;
}
namespace dao {
class Recordset;
}

namespace mechanisms::direct_entry_load {

struct Inputs {
    float loadInertia = 0; // kg-m^2 at the load
    float intermittentNm = 0, continuousNm = 0;
    float intermittentRpm = 0, continuousRpm = 0;
    mechanisms::DriveTrain train; // without a load coupling: the load sits on the last reducer
};

// The inputs of the current mechanism row. A reducer that cannot carry the load is refused
// (mechanisms::results::Refused) after the user was told.
Inputs Read(dao::Recordset &mechanism);

struct Load {
    float tqT = 0, tqTWO = 0, tqAdd = 0, tqAddWO = 0;
    float loadInertiaAtMotor = 0, totalInertia = 0;
    float nmT = 0, nmm = 0; // continuous and intermittent motor speeds
};

Load Compute(const Inputs &inputs);

// The kind's load model: reads, computes and stores.
void Results(mechanisms::results::Writer &out);

} // namespace mechanisms::direct_entry_load
