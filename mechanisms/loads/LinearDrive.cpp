/*
 * Carries the forces, weights and speeds of a linear axis back to the motor through the lead, the
 * two ratios and the efficiencies. A kind's Compute starts with AxisTorquesCalculate and LoadOf,
 * which returns a fresh load, then adds its own inertias, totals them with TotalInertia and
 * ReflectedInertia, and finishes with MotorSpeedsSet. Nothing is kept here between calls.
 */
#include "mechanisms/loads/LinearDrive.h"

#include "foundation/errors/CheckedMath.h"
#include "engineering/Elevation.h"
#include "engineering/MotorSpeed.h"

#include <cmath>

namespace mechanisms {

namespace {

float Single(double value) { return CheckedMath::ToSingle(value); }

double Div(double a, double b) { return CheckedMath::Div(a, b); }

} // namespace

AxisTorques AxisTorquesCalculate(const AxisForces &f, float leadM, const mechanisms::DriveTrain &t)
{
    const double gr1 = t.gr1, gr2 = t.gr2, e1 = t.e1, e2 = t.e2, es = t.es, lead = leadM;
    // The elevation in radians with the single-precision pi, as the results have always been computed.
    const double angle = static_cast<double>(Single(static_cast<double>(f.elevationDeg) * Pi / 180.0));
    // A force F does the work F * lead in one turn, so its torque is F * lead / (2 pi), divided
    // again by ratios and efficiencies. With 1000 N, a lead of 0.01 m and ratios 2 and 1 the motor
    // needs 0.796 N-m without losses, and 0.995 N-m when e1 is 0.8.
    const double withEfficiencies = gr1 * e1 * es * TwoPi * gr2 * e2;
    const double withoutEfficiencies = gr1 * TwoPi * gr2;
    // Only the weight's share across the guide rubs, while gibN is added whole: 100 N on a level
    // axis with friction 0.1 and a gib force of 20 N give 30 N.
    const double guideForce =
        static_cast<double>(f.weightN) * engineering::ElevationCos(f.elevationDeg, angle) * f.friction + f.gibN;

    AxisTorques q;
    // The preload is already a torque at the screw, so it takes no lead, no 2 pi and no es, only
    // the reducers.
    q.tqFrict = Single(Div(guideForce * lead, withEfficiencies) + Div(f.preloadNm, gr1 * e1 * gr2 * e2));
    q.tqFrictWO = Single(Div(guideForce * lead, withoutEfficiencies) + Div(f.preloadNm, gr1 * gr2));
    q.tqAdd = Single(Div(lead * f.addedN, withEfficiencies));
    q.tqAddWO = Single(Div(lead * f.addedN, withoutEfficiencies));
    const double gravity = Div(static_cast<double>(f.weightN) * lead * engineering::ElevationSin(f.elevationDeg, angle),
                               withoutEfficiencies);
    q.tqGrav = Single(gravity);
    q.tqGravWith = Single(Div(gravity, es * e1 * e2));
    q.tqCb = Single(f.counterbalancePercent / 100.0 * q.tqGrav);
    // This value carries its own minus sign, so tqOWith adds it while tqO subtracts tqCb. With
    // tqGrav 2, 50 percent and efficiencies of 0.8 in all, tqCb is 1 and tqCbWith is -1.25.
    q.tqCbWith = Single(f.counterbalancePercent / 100.0 * -1.0 * Div(q.tqGrav, es * e1 * e2));
    q.tqO = Single(static_cast<double>(q.tqGrav) + q.tqAdd - q.tqCb + q.tqFrict);
    q.tqOWith = Single(static_cast<double>(q.tqGravWith) + q.tqAdd + q.tqCbWith + q.tqFrict);
    q.tqT = Single(Div(static_cast<double>(f.thrustN) * lead, withEfficiencies));
    q.tqTWO = Single(Div(static_cast<double>(f.thrustN) * lead, withoutEfficiencies));
    return q;
}

float LinearInertia(float leadM, float weightN)
{
    const double lead = leadM;
    // 98.0665 N is 10 kg; a lead of 0.062832 m acts at a radius of 0.01 m, which gives 0.001
    // kg-m^2.
    return Single(lead * lead * (weightN / static_cast<double>(Gravity)) / (static_cast<double>(TwoPi) * TwoPi));
}

float ReflectedInertia(float j, const mechanisms::DriveTrain &t)
{
    const double ratios = static_cast<double>(t.gr1) * t.gr1 * t.gr2 * t.gr2;
    return Single(Div(j, ratios));
}

float TotalInertia(const mechanisms::DriveTrain &t, float loadSide)
{
    // The second reducer and its coupling turn behind the first reducer only. With ratios 2 and 5
    // their inertia is divided by 4, and the load side by 100.
    const double gr1Squared = static_cast<double>(t.gr1) * t.gr1;
    const double ratios = gr1Squared * t.gr2 * t.gr2;
    return Single(static_cast<double>(t.jCoupling1) + t.jReducer1 +
                  Div(static_cast<double>(t.jReducer2) + t.jCoupling2, gr1Squared) +
                  Div(static_cast<double>(t.jLoadCoupling) + loadSide, ratios));
}

float MotorSpeed(float speedMmPerS, float leadMm, const mechanisms::DriveTrain &t)
{
    return Single(engineering::LinearSpeedToMotorRpm(speedMmPerS, t.gr1, t.gr2, leadMm));
}

ReflectedLoad LoadOf(const AxisTorques &q, const mechanisms::DriveTrain &t)
{
    ReflectedLoad load;
    load.tqT = q.tqT;
    load.tqTWO = q.tqTWO;
    load.tqAdd = q.tqAdd;
    load.tqAddWO = q.tqAddWO;
    load.tqGrav = q.tqGrav;
    load.tqGravWith = q.tqGravWith;
    load.tqCb = q.tqCb;
    load.tqCbWith = q.tqCbWith;
    load.tqFrict = q.tqFrict;
    load.tqFrictWO = q.tqFrictWO;
    load.tqO = q.tqO;
    load.tqOWith = q.tqOWith;
    load.jlc = t.jLoadCoupling;
    load.jgr1 = t.jReducer1;
    load.gr1 = t.gr1;
    load.jc1 = t.jCoupling1;
    load.jgr2 = t.jReducer2;
    load.gr2 = t.gr2;
    load.jc2 = t.jCoupling2;
    return load;
}

void MotorSpeedsSet(ReflectedLoad &load, float thrustSpeedMmPerS, float maxSpeedMmPerS, float leadMm,
                    const mechanisms::DriveTrain &t)
{
    load.zeroLead = leadMm == 0.0f;
    // Returning here keeps a zero lead out of the division for the motor speed; Report reads the
    // flag later.
    if (load.zeroLead)
        return;
    load.nmT = MotorSpeed(thrustSpeedMmPerS, leadMm, t);
    load.nmm = MotorSpeed(maxSpeedMmPerS, leadMm, t);
}

} // namespace mechanisms
