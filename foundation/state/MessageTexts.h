#pragma once
// The messages of the layers below the string table (foundation, platform) in the program's language.
// These layers cannot read the table: each message has a name and its English text here, and the start-up
// installs a lookup that gives the text of the language the program shows (texts::MessageTextsInstall,
// common/texts/MessageTexts.h). Without one (a test of these layers) the English text is shown.
#include <QString>

#include <functional>

namespace state {

enum class Message {
    SettingsDamaged, // %1 the settings file, %2 where it was set aside
    SettingsDamagedTitle,
    LockHolder,   // %1 the lock file, %2 LockComputer or LockComputerUnknown
    LockComputer, // %1 the computer's name
    LockComputerUnknown,
    LockLeftBehind,
    LockAgeSeconds, // %1 the number of seconds, minutes, hours or days
    LockAgeMinutes,
    LockAgeHours,
    LockAgeDays,
    SettingsNotKept, // %1 the settings file, where a folder of that name stands
    SettingsNotKeptTitle,
    SettingsFolderNotWritable, // %1 the settings file, whose folder cannot be written
    SettingsDiskFull,          // %1 the settings file, on a disk that is full
    SettingsLockHeld,          // %1 the settings file, which another program is writing
    SettingsNotSavedTitle,
};

// The English text of `message`.
QString EnglishMessage(Message message);

// The text of `message` in the program's language: the installed lookup's, else the English one.
QString MessageText(Message message);

// Installs the lookup (empty: English again); returns the one it replaced.
using MessageLookup = std::function<QString(Message)>;
MessageLookup SetMessageLookup(MessageLookup lookup);

} // namespace state
