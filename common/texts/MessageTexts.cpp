/*
 * Installs a lookup that turns a state::Message into its text in the current language. The
 * language is applied at each lookup rather than at installation, so a changed offset takes effect
 * with the next message.
 */
#include "common/texts/MessageTexts.h"

#include "foundation/state/MessageTexts.h"
#include "common/texts/LanguageStrings.h"

namespace texts {

namespace {

struct MessageNumber {
    state::Message message;
    int textId;
};

// Each number listed here needs a text in the string table: a listed message without one comes out
// empty, as the English fallback serves only messages that have no entry.
const MessageNumber kNumbers[] = {
    {state::Message::SettingsDamaged, 3548},
    {state::Message::SettingsDamagedTitle, 3549},
    {state::Message::LockHolder, 3553},
    {state::Message::LockComputer, 3554},
    {state::Message::LockComputerUnknown, 3555},
    {state::Message::LockLeftBehind, 3552},
    {state::Message::LockAgeSeconds, 3556},
    {state::Message::LockAgeMinutes, 3557},
    {state::Message::LockAgeHours, 3558},
    {state::Message::LockAgeDays, 3559},
    {state::Message::SettingsNotKept, 3780},
    {state::Message::SettingsNotKeptTitle, 3781},
    {state::Message::SettingsFolderNotWritable, 3782},
    {state::Message::SettingsDiskFull, 3783},
    {state::Message::SettingsLockHeld, 3784},
    {state::Message::SettingsNotSavedTitle, 3785},
};

} // namespace

void MessageTextsInstall()
{
    state::SetMessageLookup([](state::Message message) {
        for (const MessageNumber &entry : kNumbers) {
            if (entry.message == message)
                return LoadLanguageString(entry.textId);
        }
        return state::EnglishMessage(message);
    });
}

} // namespace texts
