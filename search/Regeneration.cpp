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
    for (const SegmentFigure &s : segments) {
        const float change = s.endSpeed - s.startSpeed;
        const float energy = rotary
                                 ? engineering::eqnSegmentEnergy(change, s.load, s.duration, s.endSpeed, winding)
                                 : engineering::eqnSegmentEnergyLinear(change, s.load, s.duration, s.endSpeed, winding);
        if (energy >= 0.0f) {
            drawn += energy;
            continue;
        }
        const float returned = rotary ? engineering::eqnEnergyPlusCopperLoss(energy, s.load, s.duration, winding)
                                      : engineering::eqnEnergyPlusCopperLossLinear(energy, s.load, s.duration, winding);
        if (returned >= 0.0f)
            continue;
        regenerated += returned;
        if (!anyRegenerated || returned < figures.joulesNegMaxProfile) {
            anyRegenerated = true;
            figures.joulesNegMaxProfile = returned;
            figures.speedAtMaxNegSegment = SegmentSpeed(s.startSpeed, s.endSpeed);
            figures.loadAtMaxNegSegment = s.load;
        }
    }
    figures.joulesSegNegSys = CheckedMath::ToSingle(regenerated);
    figures.totalProfileTime = totalProfileTime;
    figures.wattsProfile = PowerOverProfile(drawn, totalProfileTime);
    figures.wattsRegenProfile = PowerOverProfile(regenerated, totalProfileTime);
    return figures;
}

} // namespace search
