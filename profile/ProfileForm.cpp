#include "profile/ProfileForm.h"

#include "common/format/NumberFormat.h"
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
    return type == ProfileType::None ? QString() : texts::LoadLanguageString(CaptionId(type));
}

ProfileType FromStored(const QString &stored)
{
    if (stored.isEmpty())
        return ProfileType::None;
    for (ProfileType type : {ProfileType::Triangle, ProfileType::ThirdTrapezoid, ProfileType::VariableTrapezoid,
                             ProfileType::Custom}) {
        if (texts::ResStringMatches(stored, CaptionId(type)))
            return type;
    }
    return ProfileType::None;
}

} // namespace ProfileTypes

namespace DutyCycle {

QString Corrected(const QString &text)
{
    bool ok = false;
    const double value = NumberFormat::LocaleNumber(text, &ok);
    if (!ok)
        return QStringLiteral("50");
    if (value < 1.0)
        return QStringLiteral("1");
    if (value > 100.0)
        return QStringLiteral("100");
    return NumberFormat::Picture(value, QStringLiteral("#0"));
}

} // namespace DutyCycle
