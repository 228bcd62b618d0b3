#pragma once
// The nip-rolls load model: the motor turns a group of drive rolls through the drive train; they pull a
// web of material whose tension, weight and speed the mechanism row holds; three more groups of rolls
// (driven, type 1, type 2) are turned by the web. Reads the current mechanism row and the roll rows it
// names, and stores the reflected load in the mechanism row.
#include "mechanisms/loads/LoadRows.h"

#include <array>

namespace mechanisms::results {
class Writer;
}
namespace dao {
class Recordset;
}

namespace mechanisms::nip_rolls_load {

// One group of rolls, of its stored row; a group without a row has no rolls.
struct RollGroup {
    float diameterMm = 0; // outside diameter of one roll
    int count = 0;
    float frictionNm = 0; // friction torque of one roll at its own shaft
    float inertia = 0;    // kg-m^2 of one roll
};

enum Group { Drive = 0, Driven, Type1, Type2 };

struct Inputs {
    float webWidthM = 0;
    float tensionN = 0;    // per `tensionPerM` of width
    float tensionPerM = 0; // the length (m) of the width unit the tension is given per
    float webWeightN = 0;
    float webSpeedMmPerS = 0;
    bool driveRollRow = false; // the mechanism names a drive-roll row that exists
    std::array<RollGroup, 4> rolls;
    mechanisms::DriveTrain train;
};

// The inputs of the current mechanism row. A reducer that cannot carry the load is refused
// (mechanisms::results::Refused) after the user was told.
Inputs Read(dao::Recordset &mechanism);

struct Load {
    float tensionN = 0;
    float leadM = 0; // m/rev: the drive roll's circumference
    float motorSpeedRpm = 0;
    std::array<float, 4> rollTorque{}, rollTorqueWO{}; // each group at the motor, with / without efficiencies
    float webTorque = 0, webTorqueWO = 0;
    float rollsTorque = 0; // the four groups, with efficiencies
    float loadTorque = 0, loadTorqueWO = 0;
    float webInertia = 0;         // at the drive roll
    float rollsInertia = 0;       // every roll at the drive roll
    float loadInertiaAtMotor = 0; // rolls and web behind both reducers
    float totalInertia = 0;       // at the motor, with the couplings and reducers
};

// The web's tension force: width x tension / the width unit; 0 when the unit has no length.
float TensionForce(const Inputs &inputs);

Load Compute(const Inputs &inputs);

// The kind's load model: reads, computes, tells the user of a lead of 0 as often as the lead is needed
// (twice for each motor speed, once more for the lead itself, when the drive-roll row is missing), stores.
void Results(mechanisms::results::Writer &out);

} // namespace mechanisms::nip_rolls_load
