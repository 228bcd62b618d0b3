#pragma once
// The energy a profile draws from the drive and gives back to it, segment by segment, with the copper loss
// taken off what comes back. Rotary profiles use rpm and N-m, linear ones m/s and N.
#include "engineering/SegmentEnergy.h"
#include "search/SearchChoices.h"

#include <vector>

namespace search {

struct RegenerationFigures {
    float wattsProfile = 0.0f;        // drawn energy / profile time (sngWattsProfile)
    float wattsRegenProfile = 0.0f;   // regenerated energy / profile time, 0 or less
    float joulesSegNegSys = 0.0f;     // the regenerated energy over the profile, 0 or less
    float joulesNegMaxProfile = 0.0f; // the most negative segment, after its copper loss
    // Where the profile returns its highest power (sngNMaxAtMaxNegSeg, sngTpAtMaxNegSeg): the braking segment
    // whose |load x speed| less its winding loss is highest, at the larger end speed magnitude of it.
    float speedAtMaxNegSegment = 0.0f;
    float loadAtMaxNegSegment = 0.0f; // its torque (force), signed
    float totalProfileTime = 0.0f;
};

enum class MotionKind { Rotary, Linear };

// Each segment's energy (eqnSegmentEnergy or its linear twin); a negative one plus its copper loss that is
// still negative counts as regenerated, one that turns positive counts in neither sum. Every braking segment
// (negative energy) competes for the peak power. A profile time of 0 gives both powers 0.
RegenerationFigures ProfileRegeneration(const std::vector<SegmentFigure> &segments, float totalProfileTime,
                                        const engineering::Winding &winding, MotionKind kind);

} // namespace search
