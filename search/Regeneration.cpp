#include "search/Regeneration.h"

#include "foundation/errors/CheckedMath.h"

namespace search {

RegenerationFigures ProfileRegeneration(const std::vector<SegmentFigure> &segments, float totalProfileTime,
                                        const engineering::Winding &winding, MotionKind kind)
{
    const bool rotary = kind == MotionKind::Rotary;
    RegenerationFigures figures;
    double drawn = 0.0;
    double regenerated = 0.0;
    bool anyRegenerated = false;
    bool anyBraking = false;
    float highestPower = 0.0f;
    for (const SegmentFigure &s : segments) {
        const float change = s.endSpeed - s.startSpeed;
        const float energy = rotary
                                 ? engineering::eqnSegmentEnergy(change, s.load, s.duration, s.endSpeed, winding)
                                 : engineering::eqnSegmentEnergyLinear(change, s.load, s.duration, s.endSpeed, winding);
        if (energy >= 0.0f) {
            drawn += energy;
            continue;
        }
        // A braking segment returns the most power where it runs fastest: at the start of a deceleration. The
        // profile's peak is the highest of these, which need not lie in the segment that returns the most
        // energy (a long, slow lowering returns more energy than the stop after it, at less power).
        const float speed = SegmentSpeed(s.startSpeed, s.endSpeed);
        const float power = engineering::eqnRegeneratedPower(s.load, speed, rotary, winding);
        if (!anyBraking || power > highestPower) {
            anyBraking = true;
            highestPower = power;
            figures.speedAtMaxNegSegment = speed;
            figures.loadAtMaxNegSegment = s.load;
        }
        const float returned = rotary ? engineering::eqnEnergyPlusCopperLoss(energy, s.load, s.duration, winding)
                                      : engineering::eqnEnergyPlusCopperLossLinear(energy, s.load, s.duration, winding);
        if (returned >= 0.0f)
            continue;
        regenerated += returned;
        if (!anyRegenerated || returned < figures.joulesNegMaxProfile) {
            anyRegenerated = true;
            figures.joulesNegMaxProfile = returned;
        }
    }
    figures.joulesSegNegSys = CheckedMath::ToSingle(regenerated);
    figures.totalProfileTime = totalProfileTime;
    figures.wattsProfile = PowerOverProfile(drawn, totalProfileTime);
    figures.wattsRegenProfile = PowerOverProfile(regenerated, totalProfileTime);
    return figures;
}

} // namespace search
