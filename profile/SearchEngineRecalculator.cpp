// The search engine behind the profile editor's re-evaluation seam.
#include "search/SingleSystemProcedures.h"
#include "catalog_lookups/SystemPresence.h"
#include "profile/SystemRecalculation.h"

namespace profile {

namespace {

// A system deleted from the catalog since it was selected has nothing to re-evaluate: saving the mechanism
// or its profile says nothing of it, the windows and the report that show the system say it is gone.
class SearchEngine final : public SystemRecalculator {
public:
    // Shaft seal, brake and resolver are left out: none of them counts.
    std::optional<texts::Notice> ServoSystemProfileRecalculate(std::int32_t id) override
    {
        if (!catalog_lookups::SystemInCatalog(id, false))
            return std::nullopt;
        return search::ServoSystemProfileRecalculate(id);
    }
    std::optional<texts::Notice> StepSystemProfileRecalculate(std::int32_t id) override
    {
        if (!catalog_lookups::SystemInCatalog(id, true))
            return std::nullopt;
        return search::StepSystemProfileRecalculate(id);
    }
    std::optional<texts::Notice> LinearSystemProfileRecalculate(std::int32_t id) override
    {
        if (!catalog_lookups::SystemInCatalog(id, false))
            return std::nullopt;
        // The segment forces are stored with the points, as the torques of the other kinds are: the points
        // the profile just stored have none.
        return search::LinearSystemProfileRecalculate(id, true);
    }
};

} // namespace

SystemRecalculator &SearchEngineRecalculator()
{
    static SearchEngine engine;
    return engine;
}

} // namespace profile
