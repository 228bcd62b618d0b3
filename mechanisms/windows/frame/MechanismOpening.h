#pragma once
// Which mechanism a mechanism window is opened on, given by its opener and kept by the window.
#include <cstdint>

namespace mechanisms {

// A stored mechanism by its id, or a new one (0); and the project it is in or, a new one, goes into (0: none; the
// first save then offers to make one).
struct MechanismOpening {
    std::int32_t mechId = 0;
    std::int32_t projectId = 0;
};

} // namespace mechanisms
