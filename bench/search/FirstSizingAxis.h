#pragma once
// The lead screw of the README's first sizing: "Infeed axis" of the project "Packaging line", a ball screw
// behind a 2:1 gearbox that moves 30 kg 100 mm in 0.6 s and rests 0.4 s, with its parts, its profile and
// its selected system, as the program's windows store it (the rows written by the road the test
// FirstSizing.LeadScrewFromAFreshStartToThePrintedReports drives).
#include <cstdint>

namespace dao {
class Database;
}

namespace bench {

// Adds the project and its mechanism to the projects file `mech`, with `selectedSystem` chosen for it; the
// mechanism's id.
std::int32_t FirstSizingAxisAdd(dao::Database &mech, std::int32_t selectedSystem);

// The system the road selects for it in the demo catalog, which the synthetic catalog keeps.
inline constexpr std::int32_t kFirstSizingSystem = 104;

} // namespace bench
