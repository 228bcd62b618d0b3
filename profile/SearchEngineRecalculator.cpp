// The search engine behind the profile editor's re-evaluation seam.
#include "profile/SystemRecalculation.h"

namespace SystemRecalculation {

namespace {

// Until the search engine's recalculation joins the build, the selected system keeps its figures; the
// next search or sizing of the mechanism evaluates it against the stored profile.
class PendingSearchEngine final : public SystemRecalculator {
public:
    void ServoSystemProfileRecalculate(std::int32_t) override {}
    void StepSystemProfileRecalculate(std::int32_t) override {}
    void LinearSystemProfileRecalculate(std::int32_t) override {}
};

} // namespace

SystemRecalculator &SearchEngineRecalculator()
{
    static PendingSearchEngine engine;
    return engine;
}

} // namespace SystemRecalculation
