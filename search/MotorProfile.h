#pragma once
// A mechanism's duviri profile as the calculations see it: one entry per segment (from each point after the
// first to the point before it), speeds at the motor, durations in seconds. Rotary kinds carry motor rpm;
// linear motors and electric cylinders carry m/s.
#include "search/SearchChoices.h"

#include <vector>

namespace search {

struct MotorSegment {
    float startSpeed = 0.0f;
    float endSpeed = 0.0f;
    float duration = 0.0f; // s
    bool loaded = false;   // the ending point's LoadTorqueRequired
    float loadN = 0.0f;    // linear kinds: the ending point's load converted to N (0 when not loaded)

    float SpeedChange() const { return endSpeed - startSpeed; }
};

struct MotorProfile {
    std::vector<MotorSegment> segments;
    float totalTime = 0.0f;            // time of the last point, s
    float meanSpeedOverProfile = 0.0f; // the profile's mean motor speed over its whole time (rpm)

    // The segments with their computed torques (forces), for the profile figures.
    std::vector<SegmentFigure> Figures(const std::vector<float> &loads) const;
};

} // namespace search
