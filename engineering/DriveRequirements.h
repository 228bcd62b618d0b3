#pragma once
// Drive currents, voltages, rotor inertia, winding temperature rise and bus-capacitor energy that
// sizing and the result windows show for a motor and drive. Every division here is guarded: a zero
// divisor gives the value stated with each function.
#include <cstdint>

namespace dao {
class Recordset;
}

namespace engineering {

// Peak torque T over (Tp / Ip x 0.9); 0 when Tp or Ip is 0.
float WTXPeakAmpReqd(float peakTorque, float motorPeakTorque, float motorPeakCurrent);

// Continuous torque over (Kt x 0.9); 0 when Kt is 0.
float WTXContAmpReqd(float continuousTorque, float torqueConstant);

// The drive's bus-capacitor energies at each mains voltage (sngCapEn115 ... sngCapEn480), J.
struct BusCapacitorEnergy {
    float at115 = 0.0f;
    float at230 = 0.0f;
    float at400 = 0.0f;
    float at480 = 0.0f;
};

// The energy held at a mains voltage: 115/120, 230/240, 400 and 460/480 V; 0 for any other.
float BusCapacitorEnergyAt(std::int16_t mainsVoltage, const BusCapacitorEnergy &energy);

// Rotor inertia plus the resolver's and the brake's when they are part of the system.
float MotorInertia(float rotorInertia, float resolverInertia, float brakeInertia, bool resolver, bool brake);

// R x (F / Km)^2; 0 when the motor constant is 0.
float TempRise(float continuousForce, float motorConstant, float risePerWatt);

// (D x n / 1000 + T) / Kt with D in N-m/kRPM; 0 when Kt is 0.
float CurrentWithDamping(float torque, float speedRpm, float dampingNmPerKrpm, float torqueConstant);

// TAtNMax / Kt x Rm + Kb x n / 1000 with n = NMax / RatioN (0 when RatioN is 0); 0 when Kt is 0.
float VoltageAtMaxSpeed(float torqueAtMaxSpeed, float torqueConstant, float resistance, float backEmfPerKrpm,
                        float motorMaxSpeed, float speedRatio);

// The figures the bus voltage of a linear motor is formed from.
struct LinearBusInputs {
    float speed = 0.0f;         // sngMaxSpeedReqd, m/s
    float force = 0.0f;         // sngMaxSpeedForceReqd, N
    float forceConstant = 0.0f; // Kt, N/A
    float backEmf = 0.0f;       // Kb, V per m/s
    float resistance = 0.0f;    // Rm, ohm
    float polePitchM = 0.032f;  // sngPolePitch / 1000
    float inductanceH = 0.0f;   // mH / 1000
};

float LinearBusVoltageReqd(const LinearBusInputs &in);

// --- On the current rows of tblMotors, tblStepMotors, tblAmps, tblSystems and tblLeadScrews ----------
// These four report their errors under their own name and then give 0.
float eqnWTXPeakAmpReqd(); // the profile's largest required torque when the selection used it
float eqnWTXContAmpReqd();
float AmpBusCapEn(std::int16_t mainsVoltage); // 0 when tblAmps has no current row
// Seeks the system row's motor in tblMotors and puts tblMotors' index and row back, also on error.
float eqnTempRise(dao::Recordset &systemRow);

// These raise their errors to the caller.
float eqnStepMotorInertia();
float eqnMotorInertia(bool resolver, bool brake);
float eqnContCurrentWithDamping();
float eqnPeakCurrentWithDamping();
float eqnVoltageAtMaxSpeed();
// Seeks the system row's motor like eqnTempRise; 0 when the motor is not in the catalog.
float eqnLinearBusVoltageReqd(dao::Recordset &systemRow);

} // namespace engineering
