#include "search/windows/RunNotices.h"

#include "common/windows/texts/ShowNotice.h"
#include "search/CurrentMechanism.h"

namespace search {

std::optional<MechanismInputs> CurrentMechanismOrMessage(MechanismParts parts)
{
    if (!SeekCurrentMechanism()) {
        texts::ShowNotice(MechanismMissing());
        return std::nullopt;
    }
    return ReadMechanism(parts);
}

} // namespace search
