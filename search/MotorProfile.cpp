/*
 * Pairs each segment with its computed torque or force, for figures such as regeneration.
 */
#include "search/MotorProfile.h"

namespace search {

std::vector<SegmentFigure> MotorProfile::Figures(const std::vector<float> &loads) const
{
    std::vector<SegmentFigure> figures;
    figures.reserve(segments.size());
    for (std::size_t i = 0; i < segments.size(); ++i) {
        const MotorSegment &s = segments[i];
        // A segment beyond the end of `loads` takes 0.
        figures.push_back({s.startSpeed, s.endSpeed, s.duration, i < loads.size() ? loads[i] : 0.0f, s.loaded});
    }
    return figures;
}

} // namespace search
