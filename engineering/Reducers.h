#pragma once
// Reducer stages of the drive train: ratio, efficiency and inertia seen at the stage's input.
// These functions take the stage with every quantity already converted (mm, kg/m^3, kg-m^2, N);
// the functions that read the reducer rows convert and classify the stored texts first.
#include "common/texts/Notice.h"

#include <QString>

#include <functional>
#include <optional>

namespace dao {
class Recordset;
}

namespace engineering {

enum class ReducerKind { Gearbox, PulleysAndBelt, Unrecognised };
enum class PulleyInertiaBy { EnteredDirectly, Dimensions, Unrecognised };

struct Pulley {
    PulleyInertiaBy inertiaBy = PulleyInertiaBy::EnteredDirectly;
    float diameterMm = 0.0f;
    float thicknessMm = 0.0f;
    float densityKgM3 = 0.0f;
    float enteredInertia = 0.0f; // kg-m^2
};

struct ReducerStage {
    ReducerKind kind = ReducerKind::Gearbox;
    QString kindText;                 // the stored caption, for messages
    float gearRatio = 1.0f;           // sngGr
    float efficiencyPercent = 100.0f; // sngEffGr
    float gearboxInertia = 0.0f;      // kg-m^2
    Pulley input;
    Pulley output;
    float beltWeightN = 0.0f;
};

struct ReducerRatioResult {
    float ratio = 1.0f;
    bool inputPulleyWasZero = false; // the caller tells the user that 1.0 is used
};

// Output over input diameter; an input diameter of 0 gives no value (the caller then uses 1.0).
// An output diameter of 0 raises an error: a ratio of 0 is never returned.
std::optional<float> PulleyRatio(float outputDiameterMm, float inputDiameterMm);

// The stage's ratio. A gearbox of ratio 0 and an unrecognised kind raise an error instead of giving 0.
ReducerRatioResult ReducerRatio(const ReducerStage &stage);

// sngEffGr / 100; a stored 0 gives 0.
float ReducerEfficiency(float efficiencyPercent);

// sngEffS / 100; a Null or 0 gives 1.0.
float ScrewEfficiency(std::optional<float> efficiencyPercent);

// Inertia of one pulley: entered, or a solid disc of its thickness and density; 0 when neither.
float PulleyInertia(const Pulley &pulley);

// Inertia of the stage at its input (kg-m^2): the gearbox's own, or output pulley / ratio^2 +
// input pulley + belt mass at the input pulley's radius. An unrecognised kind raises an error.
float ReducerInertia(const ReducerStage &stage, float ratio);

// Motor speed from a load-side speed through both reducers.
float MotorSpeed(float loadSpeedRpm, float ratio1, float ratio2);

// --- On the current mechanism row (tblLeadScrews) and its reducer rows --------------------------------
// The ratio and efficiency functions seek tblReducer1 / tblReducer2 to the mechanism's row and leave them
// there. No reducer (Null id, or no such row): ratio 1.0 and efficiency 1.0. A zero input pulley tells its
// notice (text 2648 under 2579) on every call and gives 1.0. Errors (a Null where a value is needed, an
// unknown unit code, an unrecognised kind, a gearbox or output pulley of 0) raise.

// Who is told, at the moment a ratio is read, what the read has to tell (a texts::Notice): a ratio is read
// deep inside calculations that go on afterwards, so the notice cannot wait to be handed back. The window
// layer installs texts::ShowNotice at start; without a teller nothing is told. Returns the teller it replaces.
texts::Tell SetReducerTell(texts::Tell tell);

float eqnReducer1Ratio();
float eqnReducer2Ratio();
float eqnReducer1Efficiency();
float eqnReducer2Efficiency();
float eqnScrewEfficiency();

// Inertia at the input of the reducer whose row `reducerRow` stands on, for its ratio.
float eqnReducerInertia(dao::Recordset &reducerRow, float ratio);
// The mechanism's reducer inertia; 0 when the mechanism has no such reducer row.
float eqnReducer1Inertia();
float eqnReducer2Inertia();

// Load-side speeds of a rotary or direct-entry mechanism taken to the motor (RPM).
float eqnMaxMotorSpeed();
float eqnMotorSpeedAtForce();

} // namespace engineering
