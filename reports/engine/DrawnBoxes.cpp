/*
 * Passes each drawn box to the innermost living collector through one static pointer. Collectors
 * nest like a stack, so they must end in reverse order of creation.
 */
#include "reports/engine/DrawnBoxes.h"

namespace reports {
namespace {

ScopedDrawnBoxes *&Collector()
{
    static ScopedDrawnBoxes *collector = nullptr;
    return collector;
}

} // namespace

bool DrawnBoxesCollected() { return Collector() != nullptr; }

int DrawnBoxesNextRun()
{
    // Numbering starts at 1.
    static int runs = 0;
    return ++runs;
}

void DrawnBoxAdd(DrawnBox box)
{
    if (Collector())
        Collector()->boxes_.push_back(std::move(box));
}

ScopedDrawnBoxes::ScopedDrawnBoxes() : previous_(Collector()) { Collector() = this; }

ScopedDrawnBoxes::~ScopedDrawnBoxes() { Collector() = previous_; }

} // namespace reports
