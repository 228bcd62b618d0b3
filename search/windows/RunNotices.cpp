/*
 * Moves the shared mechanism row before reading it, so callers get either that mechanism's inputs
 * or an empty result.
 */
#include "search/windows/RunNotices.h"

#include "common/windows/texts/ShowNotice.h"
#include "search/CurrentMechanism.h"

namespace search {

std::optional<MechanismInputs> MechanismOrMessage(std::int32_t mechId, MechanismParts parts)
{
    if (!SeekMechanism(mechId)) {
        texts::ShowNotice(MechanismMissing());
        return std::nullopt;
    }
    return ReadMechanism(parts);
}

} // namespace search
