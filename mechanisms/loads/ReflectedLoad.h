#pragma once
// The load a mechanism reflects to the motor shaft, as its model computes it in SI units (N-m, kg-m^2,
// RPM, m/rev), and how it is stored in the mechanism row. The three linear kinds (lead screw, rack and
// pinion, conveyor) share the result fields; the kinds differ in what some fields mean.
#include <optional>

namespace mechanisms::results {
class Writer;
}

namespace mechanisms {

struct ReflectedLoad {
    std::optional<float> lead; // m/rev: stored by the kinds whose lead comes from a diameter
    // Torques at the motor; "With": with the efficiencies; "WO": without them.
    float tqT = 0, tqAdd = 0, tqGrav = 0, tqGravWith = 0, tqCb = 0, tqCbWith = 0, tqFrict = 0, tqO = 0, tqOWith = 0;
    float tqFrictWO = 0, tqTWO = 0, tqAddWO = 0;
    // Inertias at their components, the ratios, and the totals at the motor.
    float jsl = 0, jsc = 0, jlc = 0, jgr1 = 0, gr1 = 1, jc1 = 0, jgr2 = 0, gr2 = 1, jc2 = 0, jtr = 0, jltr = 0;
    std::optional<float> jPinion;       // rack and pinion
    std::optional<float> jConveyorRoll; // conveyor: one roll
    // Motor speeds at the speed at thrust force and at the maximum traverse speed.
    float nmT = 0, nmm = 0;
    bool zeroLead = false; // the speeds are 0 because the lead is 0
};

// Writes the load into the mechanism row in the order of its fields: the lead, the torques in the display
// torque unit, the torques without efficiencies in N-m, the inertias in the display inertia unit with the
// ratios between them, the reflected load inertia in kg-m^2, the speeds in the display speed unit.
void Store(mechanisms::results::Writer &out, const ReflectedLoad &load);

// Stores the load after the zero-lead message when the lead is 0: "Lead was zero.", a line break and
// `zeroLeadSecondLine` (a text number), once for each motor speed of the calculation.
void Report(mechanisms::results::Writer &out, const ReflectedLoad &load, int zeroLeadSecondLine);

} // namespace mechanisms
