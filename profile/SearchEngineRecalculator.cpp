// The search engine behind the profile editor's re-evaluation seam.
#include "search/SingleSystemProcedures.h"
#include "profile/SystemRecalculation.h"

namespace profile {

namespace {

class SearchEngine final : public SystemRecalculator {
public:
    // Shaft seal, brake and resolver are left out: none of them counts.
    std::optional<texts::Notice> ServoSystemProfileRecalculate(std::int32_t id) override
    {
        return search::ServoSystemProfileRecalculate(id);
    }
    std::optional<texts::Notice> StepSystemProfileRecalculate(std::int32_t id) override
    {
        return search::StepSystemProfileRecalculate(id);
    }
    std::optional<texts::Notice> LinearSystemProfileRecalculate(std::int32_t id) override
    {
        return search::LinearSystemProfileRecalculate(id);
    }
};

} // namespace

SystemRecalculator &SearchEngineRecalculator()
{
    static SearchEngine engine;
    return engine;
}

} // namespace profile
