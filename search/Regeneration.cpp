#include "search/Regeneration.h"

#include "foundation/errors/CheckedMath.h"

RegenerationFigures ProfileRegeneration(const std::vector<search::SegmentFigure> &segments, float totalProfileTime,
                                        const engineering::Winding &winding, MotionKind kind)
{
    const bool rotary = kind == MotionKind::Rotary;
    RegenerationFigures figures;
    double drawn = 0.0;
    double regenerated = 0.0;
    bool anyRegenerated = false;
    for (const search::SegmentFigure &s : segments) {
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
            figures.speedAtMaxNegSegment = search::SegmentSpeed(s.startSpeed, s.endSpeed);
            figures.loadAtMaxNegSegment = s.load;
        }
    }
    figures.joulesSegNegSys = CheckedMath::ToSingle(regenerated);
    figures.totalProfileTime = totalProfileTime;
    figures.wattsProfile = search::PowerOverProfile(drawn, totalProfileTime);
    figures.wattsRegenProfile = search::PowerOverProfile(regenerated, totalProfileTime);
    return figures;
}
