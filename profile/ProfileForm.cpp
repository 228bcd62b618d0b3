#include "profile/ProfileForm.h"

#include "common/texts/ResStringMatches.h"
#include "common/texts/mdlInternational.h"

namespace ProfileTypes {

int CaptionId(ProfileType type)
{
    switch (type) {
    case ProfileType::Triangle: return 1447;
    case ProfileType::ThirdTrapezoid: return 1446;
    case ProfileType::VariableTrapezoid: return 1445;
    case ProfileType::Custom: return 1444;
    case ProfileType::None: break;
    }
    return 0;
}

QString Caption(ProfileType type)
{
    return type == ProfileType::None ? QString() : mdlInternational::LoadLanguageString(CaptionId(type));
}

ProfileType FromStored(const QString &stored)
{
    if (stored.isEmpty())
        return ProfileType::None;
    for (ProfileType type : {ProfileType::Triangle, ProfileType::ThirdTrapezoid, ProfileType::VariableTrapezoid,
                             ProfileType::Custom}) {
        if (SearchCode::ResStringMatches(stored, CaptionId(type)))
            return type;
    }
    return ProfileType::None;
}

} // namespace ProfileTypes
