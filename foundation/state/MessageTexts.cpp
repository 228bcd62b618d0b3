/*
 * Supplies the text of each message, either from a lookup installed at run time or from the
 * built-in English. MessageText asks the installed lookup first and falls back to EnglishMessage
 * only when none is set. The texts keep their %1 and %2 marks, which the caller fills in with arg.
 */
#include "foundation/state/MessageTexts.h"

#include <utility>

namespace state {

namespace {

MessageLookup &Installed()
{
    // Built on the first call, so the lookup exists even if another file's static initialisation
    // asks for a message. It starts empty, which means English.
    static MessageLookup lookup;
    return lookup;
}

} // namespace

QString EnglishMessage(Message message)
{
    // There is no default branch, so a compiler that checks enum switches can point out a message
    // without a text.
    switch (message) {
    case Message::SettingsDamaged:
        return QStringLiteral("The settings file '%1' is damaged: it could not be read whole.\n\n"
                              "It was set aside as '%2'. The settings that could be read are kept in a new "
                              "settings file; any other setting has its default again. Check the default units "
                              "and the selection margins (Options menu).");
    case Message::SettingsDamagedTitle: return QStringLiteral("Settings file damaged");
    // The second mark takes a whole phrase, one of the next two texts: LockHolderText puts in "the
    // computer 'pc7'" or "an unknown computer".
    case Message::LockHolder: return QStringLiteral("the lock file '%1', made by %2");
    case Message::LockComputer: return QStringLiteral("the computer '%1'");
    case Message::LockComputerUnknown: return QStringLiteral("an unknown computer");
    case Message::LockLeftBehind:
        // Has no leading blank; LockLeftBehindText puts one in front.
        return QStringLiteral("The lock is more than a day old, so it was most likely left behind.");
    case Message::LockAgeSeconds: return QStringLiteral("%1 seconds ago");
    // LockAgeText changes unit only at two of the next one, so minutes, hours and days start at 2:
    // 119 seconds stays in seconds, 120 gives "2 minutes ago".
    case Message::LockAgeMinutes: return QStringLiteral("%1 minutes ago");
    case Message::LockAgeHours: return QStringLiteral("%1 hours ago");
    case Message::LockAgeDays: return QStringLiteral("%1 days ago");
    case Message::SettingsNotKept:
        return QStringLiteral("The settings file '%1' cannot be saved: there is a folder of that name where the file "
                              "belongs.\n\nQuarveltonix uses the settings you change until it ends, but cannot keep "
                              "them, and will not say so again at each change. Move or rename that folder to keep "
                              "your settings.");
    case Message::SettingsNotKeptTitle: return QStringLiteral("Settings not kept");
    case Message::SettingsFolderNotWritable:
        return QStringLiteral("The settings file '%1' cannot be saved: its folder cannot be written to.\n\n"
                              "Quarveltonix uses the settings you change until it ends, but cannot keep them, and "
                              "will not say so again at each change. Give yourself write access to that folder to "
                              "keep your settings.");
    case Message::SettingsDiskFull:
        return QStringLiteral("The settings file '%1' cannot be saved: the disk is full.\n\n"
                              "Quarveltonix uses the settings you change and saves them with the next change that "
                              "can be saved; it will not say so again at each change. Make room on that disk to keep "
                              "your settings.");
    case Message::SettingsLockHeld:
        return QStringLiteral("The settings file '%1' cannot be saved: another program is writing it.\n\n"
                              "Quarveltonix uses the settings you change and saves them with the next change that "
                              "can be saved; it will not say so again at each change.");
    case Message::SettingsNotSavedTitle: return QStringLiteral("Settings not saved yet");
    }
    // Reached only by a value that matches no case above.
    return QString();
}

QString MessageText(Message message)
{
    // The lookup's answer is returned as it is, even when empty; English does not step in for a
    // single text it lacks.
    if (const MessageLookup &lookup = Installed())
        return lookup(message);
    return EnglishMessage(message);
}

// Returns the lookup that was installed before, so a caller can put it back later. Passing an
// empty one brings back the English texts.
MessageLookup SetMessageLookup(MessageLookup lookup) { return std::exchange(Installed(), std::move(lookup)); }

} // namespace state
