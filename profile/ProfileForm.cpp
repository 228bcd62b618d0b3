/*
 * Translates a profile type to its stored word and back, limits how many inputs may be marked, and
 * judges the texts of a duty cycle. Writing and reading a type both go through TypeCaptionId, so a
 * caption id changed there changes what is stored and what is recognised together. No state is
 * kept between calls.
 */
#include "profile/ProfileForm.h"

#include "common/format/NumberFormat.h"
#include "common/texts/LanguageStrings.h"
#include "common/texts/ResStringMatches.h"

namespace profile {

int TypeCaptionId(ProfileType type)
{
    switch (type) {
    case ProfileType::Triangle: return 1447;
    case ProfileType::ThirdTrapezoid: return 1446;
    case ProfileType::VariableTrapezoid: return 1445;
    case ProfileType::Custom: return 1444;
    case ProfileType::None: break;
    }
    // 0 means no caption; StoredTypeWord tests for None first and so does not look it up.
    return 0;
}

QString StoredTypeWord(ProfileType type)
{
    return type == ProfileType::None ? QString() : texts::LoadEnglishString(TypeCaptionId(type));
}

ProfileType TypeFromStored(const QString &stored)
{
    if (stored.isEmpty())
        return ProfileType::None;
    // None is left out because it has no caption to match; the first match wins.
    for (ProfileType type :
         {ProfileType::Triangle, ProfileType::ThirdTrapezoid, ProfileType::VariableTrapezoid, ProfileType::Custom}) {
        if (texts::ResStringMatches(stored, TypeCaptionId(type)))
            return type;
    }
    return ProfileType::None;
}

int MarkLimit(ProfileType type)
{
    switch (type) {
    // Lies below even a count of zero, so without a type SetMark refuses each new mark.
    case ProfileType::None: return -1;
    case ProfileType::VariableTrapezoid: return 3;
    case ProfileType::Triangle:
    case ProfileType::ThirdTrapezoid:
    case ProfileType::Custom: break;
    }
    return 2;
}

void SetMark(ProfileForm &form, ValueBox &box, bool marked)
{
    // Unmarking, or marking a marked box again, skips the limit, so marks already over it stay.
    if (!marked || box.marked) {
        box.marked = marked;
        return;
    }
    // Set before counting so that the new mark counts itself: a third mark on a triangle gives 3 >
    // 2 and is taken back.
    box.marked = true;
    int count = 0;
    for (const ValueBox *input : {&form.speed, &form.displacement, &form.moveTime, &form.acceleration, &form.accelTime})
        count += input->marked ? 1 : 0;
    if (count > MarkLimit(form.type))
        box.marked = false;
}

QString CorrectedDutyCycle(const QString &text)
{
    bool ok = false;
    const double value = format::LocaleNumber(text, &ok);
    if (!ok)
        return QStringLiteral("50");
    // The range is tested before rounding, so 0.4 becomes "1" and not "0".
    if (value < 1.0)
        return QStringLiteral("1");
    if (value > 100.0)
        return QStringLiteral("100");
    return format::Picture(value, QStringLiteral("#0"));
}

bool DutyCycleIsNoNumber(const QString &text)
{
    bool ok = false;
    format::LocaleNumber(text, &ok);
    return !ok;
}

QString DutyCycleSpeedMissing(const ValueBox &speed)
{
    constexpr int kNoSpeedText = 3943; // "... the maximum speed at the applied force ... above 0 ..."
    bool ok = false;
    const double value = format::LocaleNumber(speed.text, &ok);
    // The value counts only when the text parsed; "0" and blanks get the message, "abc" does not.
    if (!speed.text.trimmed().isEmpty() && (!ok || value != 0.0))
        return {};
    return texts::LoadLanguageString(kNoSpeedText);
}

QString DutyCycleForceMissing(std::optional<float> appliedForce)
{
    constexpr int kNoForceText = 3983; // "The applied force of the cylinder is empty or 0 ..."
    if (appliedForce && *appliedForce != 0.0f)
        return {};
    return texts::LoadLanguageString(kNoForceText);
}

} // namespace profile
