/*
 * Works out the figures of one axis from plain numbers, reading no table and keeping no state
 * between calls. WindingLoss feeds both kinds of stop: a linear one is a closed formula, a rotary
 * one is summed step by step along the motor's peak curve, with its peak taken from
 * RegenPeakWatts. Energies carry a sign, negative where energy flows back; EnergyLeftToDissipate
 * turns that into an amount, while CapacitorsAbsorb compares the size alone. A figure that cannot
 * be worked comes back as 0 or as none, depending on the return type.
 */
#include "power/PowerSupplyFigures.h"

#include "foundation/errors/CheckedMath.h"
#include "engineering/Constants.h"
#include "engineering/SegmentEnergy.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace power {

namespace {

// Dividing rpm by this gives rad/s, and dividing torque times rpm by it gives watts; the rotary
// stop uses it both ways.
constexpr double kRpmNmPerWatt = engineering::kRpmTimesNmPerWatt;

float Single(double value) { return CheckedMath::ToSingle(value); }

} // namespace

float MachineToolDutyFraction(int axes)
{
    if (axes == 1)
        return 0.6f;
    if (axes == 2)
        return 0.38f;
    if (axes >= 3 && axes <= 5)
        return 0.3f;
    if (axes >= 6 && axes <= 8)
        return 0.28f;
    return 0.0f;
}

// The sign is kept, so -200 W over 1000 W gives -0.2 and a caller can still tell that the load
// returns power; SupplyFraction is what turns it into 0.
float PowerFraction(float power, float ratedPower)
{
    if (ratedPower == 0.0f)
        return 0.0f;
    return Single(double(power) / ratedPower);
}

float SupplyFraction(float worked) { return std::max(worked, 0.0f); }

float DecelTimeLinear(const LinearMasses &m, float speed, float peakForce)
{
    if (peakForce == 0.0f)
        return 0.0f;
    // The coils share the moved masses, but each carries its own mass in full, so that is added
    // after the division. With 30 kg moved by 2 coils of 1 kg, each coil brakes 16 kg; from 2 m/s
    // at 400 N that takes 0.08 s.
    const double perCoil = (double(m.counterweightKg) + m.slideKg + m.payloadKg) / m.coilCount + m.coilMassKg;
    return Single(perCoil * speed / peakForce);
}

std::optional<float> LinearRatedSpeed(const LinearRatingFields &motor)
{
    if (motor.ratedSpeed > 0.0f)
        return motor.ratedSpeed;
    // P / F: 1000 W given at 500 N means 2 m/s. Both must be above 0, which also keeps the divisor
    // from being 0.
    if (motor.peakForceAtRatedSpeed > 0.0f && motor.ratedPower > 0.0f)
        return Single(double(motor.ratedPower) / motor.peakForceAtRatedSpeed);
    return std::nullopt;
}

std::optional<float> LinearRatedPower(const LinearRatingFields &motor)
{
    // The product wins even where the row states a rated power; the stated one counts only when
    // the force or the speed is missing.
    if (motor.peakForceAtRatedSpeed > 0.0f && motor.ratedSpeed > 0.0f)
        return Single(double(motor.peakForceAtRatedSpeed) * motor.ratedSpeed);
    if (motor.ratedPower > 0.0f)
        return motor.ratedPower;
    return std::nullopt;
}

float WindingLoss(float torque, const Winding &winding)
{
    if (winding.torqueConstant == 0.0f)
        return 0.0f;
    // The current is squared below, so the sign of the torque does not matter. Torque 10, constant
    // 2 and resistance 1 give a current of 5 and a loss of 37.5 W.
    const double current = double(torque) / winding.torqueConstant;
    return Single(3.0 * current * current * winding.resistance / 2.0);
}

float JoulesRegenLinear(float force, float vMax, float loadForce, float decelTime, const Winding &winding)
{
    if (winding.torqueConstant == 0.0f)
        return 0.0f;
    // At constant force the mean speed is half of vMax, hence the 0.5 here and in the load's work.
    // For 400 N, 2 m/s and 0.08 s this is 32 J; with a loss of 100 W (8 J) and a load force of 50
    // N (4 J) the result is -20 J.
    const double kinetic = double(force) * 0.5 * vMax * decelTime;
    const double copper = double(decelTime) * WindingLoss(force, winding);
    const double loadWork = double(loadForce) * 0.5 * vMax * decelTime;
    return Single(-(kinetic - copper - loadWork));
}

float RegenPeakWatts(float torque, float speed, bool rotary, bool absolute, const Winding &winding)
{
    // A product taken as given that is negative is no braking: the motor drives.
    if (!absolute && double(torque) * speed < 0.0)
        return 0.0f;
    const float returned = engineering::eqnRegeneratedPower(torque, speed, rotary,
                                                            {winding.torqueConstant, winding.resistance});
    return std::max(0.0f, returned);
}

std::optional<RotaryStop> RotaryStopOnPeakCurve(const search::SpeedCurve &peakCurve, float nMax, float loadInertia,
                                                float motorInertia, float loadTorque, const Winding &winding)
{
    // Written as negated comparisons so that NaN is turned away as well as 0 and negative values.
    if (!(nMax > 0.0f) || !(peakCurve.ValueAt(nMax) > 0.0f))
        return std::nullopt;
    // The speeds where the curve bends cut the stop into straight pieces; each piece is summed in small
    // steps at their middle speeds, which the curve's own corners never fall on.
    std::vector<double> bends{0.0};
    for (const search::CurvePointValue &point : peakCurve.Points())
        if (point.speed > 0.0f && point.speed < nMax)
            bends.push_back(point.speed);
    bends.push_back(nMax);
    std::sort(bends.begin(), bends.end());
    // Two curve points at one speed would otherwise make a piece of zero length.
    bends.erase(std::unique(bends.begin(), bends.end()), bends.end());

    constexpr int kStepsPerPiece = 256;
    const double inertia = double(loadInertia) + motorInertia;
    double time = 0.0;
    double copper = 0.0;
    double loadWork = 0.0;
    // The steps below sample the peak at their lower ends, so nMax itself is never reached there
    // and has to be the starting value.
    float peak = RegenPeakWatts(peakCurve.ValueAt(nMax), nMax, true, false, winding);
    for (std::size_t piece = 1; piece < bends.size(); ++piece) {
        const double from = bends[piece - 1];
        const double step = (bends[piece] - from) / kStepsPerPiece;
        for (int i = 0; i < kStepsPerPiece; ++i) {
            const float at = float(from + i * step);
            const float atTorque = peakCurve.ValueAt(at);
            const double middle = from + (i + 0.5) * step;
            const float torque = peakCurve.ValueAt(float(middle));
            // A torque of 0 would make dt infinite, so the whole stop is given up rather than
            // summed in part.
            if (!(atTorque > 0.0f) || !(torque > 0.0f))
                return std::nullopt;
            peak = std::max(peak, RegenPeakWatts(atTorque, at, true, false, winding));
            // Time to lose one step of speed at this torque: an inertia of 0.0191, a step of 10
            // rpm and 2 Nm give 0.191 / 19.1 = 0.01 s.
            const double dt = inertia * step / (double(torque) * kRpmNmPerWatt);
            time += dt;
            copper += dt * WindingLoss(torque, winding);
            loadWork += double(loadTorque) * middle / kRpmNmPerWatt * dt;
        }
    }
    RotaryStop stop;
    stop.time = Single(time);
    stop.peakWatts = peak;
    // Without a torque constant the loss is unknown, so the energy stays 0 while the time still
    // holds.
    if (winding.torqueConstant != 0.0f) {
        const double omega = nMax / kRpmNmPerWatt;
        stop.joules = Single(-(0.5 * inertia * omega * omega - copper - loadWork));
    }
    return stop;
}

bool CapacitorsAbsorb(std::optional<float> profileJoules, float decelJoules, float capacitorJoules)
{
    // A stored profile energy of 0 is a value and is used; decelJoules steps in only for none.
    // With 15 J of capacitors, a profile energy of -12 J is absorbed, and without a profile a stop
    // of -20 J is not.
    return std::fabs(profileJoules.value_or(decelJoules)) <= capacitorJoules;
}

float MaxResistanceCompute(float peakWatts, float busVoltage)
{
    if (peakWatts == 0.0f)
        return 0.0f;
    // At 320 V and 2000 W: 102400 / 2000 = 51.2 ohms. A higher peak allows less resistance.
    return Single(double(busVoltage) * busVoltage / std::fabs(peakWatts));
}

float EnergyLeftToDissipate(float joules) { return joules < 0.0f ? -joules : 0.0f; }

} // namespace power
