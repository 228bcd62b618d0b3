// The search engine behind the profile editor's re-evaluation seam.
#include "search/SingleSystemProcedures.h"
#include "profile/SystemRecalculation.h"

namespace profile {

namespace {

class SearchEngine final : public SystemRecalculator {
public:
    // Shaft seal, brake and resolver are left out: none of them counts.
    void ServoSystemProfileRecalculate(std::int32_t id) override
    {
        search::ShowNoticeFromBelowWindows(search::ServoSystemProfileRecalculate(id));
    }
    void StepSystemProfileRecalculate(std::int32_t id) override
    {
        search::ShowNoticeFromBelowWindows(search::StepSystemProfileRecalculate(id));
    }
    void LinearSystemProfileRecalculate(std::int32_t id) override
    {
        search::ShowNoticeFromBelowWindows(search::LinearSystemProfileRecalculate(id));
    }
};

} // namespace

SystemRecalculator &SearchEngineRecalculator()
{
    static SearchEngine engine;
    return engine;
}

} // namespace profile
