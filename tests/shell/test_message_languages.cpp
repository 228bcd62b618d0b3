// The messages of the settings file and the locks follow the program's language, also those built in
// the layers below the string table (through the lookup the start-up installs).
#include "foundation/files/LockHolder.h"
#include "foundation/state/AppState.h"
#include "foundation/state/MessageTexts.h"
#include "platform/settings/Settings.h"
#include "common/texts/MessageTexts.h"
#include "catalog_mods/ModsTool.h"
#include "shell/startup/DatabasesStartup.h"
#include "shell/windows/startup/SingleInstance.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The ages below are multiples of the lock code's own day length, so 2 * kDay + 5 must read "2
// days ago" with the 5 seconds left over dropped.
constexpr qint64 kDay = files::kLockDaySeconds;

// Builds a lock that differs between cases in machine name and age only. An empty machine name
// gives the "unknown computer" wording. Cases about a process number given again set
// processNumberReused on the returned copy.
files::LockHolder Holder(const QString &machine, qint64 ageSeconds)
{
    return files::LockHolder{QStringLiteral("/p/quarveltonix.lock"), machine, 42, ageSeconds, false};
}

// One message with its expected text in both languages. The text is made by a function, not stored
// as a string, because the table is filled once, before the language is switched; a ready string
// would stay in the language of that moment.
struct MessageCase {
    const char *name;
    std::function<QString()> build;
    QString english; // the whole text, or a part of a long one
    // Matched with contains() like the English, so a fragment such as "hatten: 1 Duviri-Profil.
    // Kein" is enough.
    QString german;
};

// The message lookup and the language offset are shared by the whole process. The fixture installs
// the string table's lookup for each test and puts both back afterwards, so other tests in the
// same run do not depend on the order they run in.
class MessageLanguages : public testing::Test {
protected:
    void SetUp() override
    {
        // SetMessageLookup hands back the lookup it replaces. This has to come before
        // MessageTextsInstall: the other way round, previous_ would hold the table's lookup and
        // TearDown would leave it installed.
        previous_ = state::SetMessageLookup({});
        texts::MessageTextsInstall();
    }
    void TearDown() override
    {
        state::SetMessageLookup(previous_);
        // The tests set the offset back themselves; this covers a message function that throws
        // while German is on, since googletest still runs TearDown then.
        Flags().LanguageOffset = 0;
    }

private:
    state::MessageLookup previous_;
};

} // namespace

TEST_F(MessageLanguages, EachMessageComesOutInTheLanguageTheProgramShows)
{
    // The ages pick one case of each unit: 45 gives seconds, 3 * 60 minutes, 5 * 60 * 60 hours,
    // and multiples of kDay days. The counts do the same for singular, plural and zero:
    // OrphanRowsText(0, 1) must go straight from "database: " to "1 duviri profile", with no "0
    // parts and" before it.
    const MessageCase cases[] = {
        {"damaged settings file",
         [] { return settings::DamagedFileText(QStringLiteral("/s/Q.ini"), QStringLiteral("/s/Q.damaged-1.ini")); },
         QStringLiteral("The settings file '/s/Q.ini' is damaged: it could not be read whole.\n\nIt was set aside as "
                        "'/s/Q.damaged-1.ini'."),
         QStringLiteral("Die Einstellungsdatei '/s/Q.ini' ist beschädigt: Sie konnte nicht vollständig gelesen "
                        "werden.\n\nSie wurde als '/s/Q.damaged-1.ini' beiseitegelegt.")},
        {"damaged settings file's title", [] { return state::MessageText(state::Message::SettingsDamagedTitle); },
         QStringLiteral("Settings file damaged"), QStringLiteral("Einstellungsdatei beschädigt")},
        {"lock of a named computer, days old",
         [] { return files::LockHolderText(Holder(QStringLiteral("pc7"), 2 * kDay + 5)); },
         QStringLiteral("the lock file '/p/quarveltonix.lock', made by the computer 'pc7' 2 days ago"),
         QStringLiteral("die Sperrdatei '/p/quarveltonix.lock', angelegt von dem Computer 'pc7' vor 2 Tagen")},
        {"lock of an unknown computer, seconds old", [] { return files::LockHolderText(Holder(QString(), 45)); },
         QStringLiteral("the lock file '/p/quarveltonix.lock', made by an unknown computer 45 seconds ago"),
         QStringLiteral("die Sperrdatei '/p/quarveltonix.lock', angelegt von einem unbekannten Computer vor 45 "
                        "Sekunden")},
        {"lock minutes old", [] { return files::LockAgeText(3 * 60); }, QStringLiteral("3 minutes ago"),
         QStringLiteral("vor 3 Minuten")},
        {"lock hours old", [] { return files::LockAgeText(5 * 60 * 60); }, QStringLiteral("5 hours ago"),
         QStringLiteral("vor 5 Stunden")},
        {"program's take-over question, old lock",
         [] { return shell::TakeOverQuestionText(Holder(QStringLiteral("pc7"), 2 * kDay)); },
         QStringLiteral("Quarveltonix may be running on another computer, which this computer cannot check: the "
                        "lock file '/p/quarveltonix.lock', made by the computer 'pc7' 2 days ago. The lock is more "
                        "than a day old, so it was most likely left behind.\n\n"),
         QStringLiteral("Quarveltonix läuft möglicherweise auf einem anderen Computer, den dieser Computer nicht "
                        "prüfen kann: die Sperrdatei '/p/quarveltonix.lock', angelegt von dem Computer 'pc7' vor 2 "
                        "Tagen. Die Sperre ist älter als ein Tag und wurde daher höchstwahrscheinlich "
                        "zurückgelassen.\n\n")},
        {"program's take-over question, process number given again",
         [] {
             files::LockHolder holder = Holder(QStringLiteral("pc7"), 3 * 60);
             // With the same machine name 'pc7' as the case before, the flag alone moves the
             // question from "another computer, which this computer cannot check" to a program
             // that stopped on this computer.
             holder.processNumberReused = true;
             return shell::TakeOverQuestionText(holder);
         },
         QStringLiteral("Quarveltonix seems to have stopped on this computer without removing its lock: the lock "
                        "file '/p/quarveltonix.lock', made by the computer 'pc7' 3 minutes ago. The process number "
                        "in the lock belongs to another process now.\n\nTake the lock over and start?"),
         QStringLiteral("Quarveltonix wurde auf diesem Computer offenbar beendet, ohne seine Sperre zu entfernen: "
                        "die Sperrdatei '/p/quarveltonix.lock', angelegt von dem Computer 'pc7' vor 3 Minuten. Die "
                        "Prozessnummer in der Sperre gehört inzwischen einem anderen Prozess.\n\nSperre übernehmen "
                        "und starten?")},
        {"start-up clean-up, one part and profiles", [] { return OrphanRowsText(1, 3); },
         QStringLiteral("Quarveltonix removed data that mechanisms deleted earlier had left in the projects "
                        "database: 1 part and 3 duviri profiles. No project or mechanism was changed."),
         QStringLiteral("Quarveltonix hat Daten aus der Projektdatenbank entfernt, die früher gelöschte Mechaniken "
                        "hinterlassen hatten: 1 Teil und 3 Duviri-Profile. Kein Projekt und keine Mechanik wurde "
                        "geändert.")},
        {"start-up clean-up, one profile", [] { return OrphanRowsText(0, 1); },
         QStringLiteral("database: 1 duviri profile. No"), QStringLiteral("hatten: 1 Duviri-Profil. Kein")},
        {"mods tool's take-over question, young lock",
         [] {
             // At 5 hours the lock is under a day old. The expected fragment runs from "5 hours
             // ago." directly into "If that run has stopped", so the case fails if the sentence
             // about an old lock slips in between.
             return catalog_mods::ModsTool::BuildingTakeOverText(QStringLiteral("/p/mods.mdb"),
                                                                 Holder(QStringLiteral("pc7"), 5 * 60 * 60));
         },
         QStringLiteral("'/p/mods.mdb' may be being made by a run of the catalog modification tool on another "
                        "computer, which this computer cannot check: the lock file '/p/quarveltonix.lock', made by "
                        "the computer 'pc7' 5 hours ago.\n\nIf that run has stopped"),
         QStringLiteral("'/p/mods.mdb' wird möglicherweise von einem Lauf des Katalogänderungswerkzeugs auf einem "
                        "anderen Computer erstellt, den dieser Computer nicht prüfen kann: die Sperrdatei "
                        "'/p/quarveltonix.lock', angelegt von dem Computer 'pc7' vor 5 Stunden.\n\nWenn dieser "
                        "Lauf beendet ist")},
        {"mods tool's take-over question, process number given again",
         [] {
             files::LockHolder holder = Holder(QStringLiteral("pc7"), 3 * 60);
             // The same switch of wording as in the program's own question, but this one names the
             // half-made file and ends in "go on?" where the other ends in "start?".
             holder.processNumberReused = true;
             return catalog_mods::ModsTool::BuildingTakeOverText(QStringLiteral("/p/mods.mdb"), holder);
         },
         QStringLiteral("'/p/mods.mdb' seems to have been left half made by a run of the catalog modification tool "
                        "that stopped on this computer without removing its lock: the lock file "
                        "'/p/quarveltonix.lock', made by the computer 'pc7' 3 minutes ago. The process number in "
                        "the lock belongs to another process now.\n\nTake the lock over and go on?"),
         QStringLiteral("'/p/mods.mdb' wurde offenbar von einem Lauf des Katalogänderungswerkzeugs halb fertig "
                        "zurückgelassen, der auf diesem Computer beendet wurde, ohne seine Sperre zu entfernen: die "
                        "Sperrdatei '/p/quarveltonix.lock', angelegt von dem Computer 'pc7' vor 3 Minuten. Die "
                        "Prozessnummer in der Sperre gehört inzwischen einem anderen Prozess.\n\nSperre übernehmen "
                        "und fortfahren?")},
    };
    for (const MessageCase &c : cases) {
        // 20000 selects the German texts and 0 the English ones. The offset must be set before
        // build() runs, as the text is put together during that call.
        Flags().LanguageOffset = 20000;
        // The build() after << runs only when the check fails, to show the text that came out.
        EXPECT_TRUE(c.build().contains(c.german)) << c.name << ": " << c.build().toStdString();
        Flags().LanguageOffset = 0;
        EXPECT_TRUE(c.build().contains(c.english)) << c.name << ": " << c.build().toStdString();
    }
}

// Compares two sources of the same English: MessageText, which goes through the installed lookup,
// and EnglishMessage, which the lower layers hold themselves. A wording changed in one place only
// fails here, with the message's number.
TEST_F(MessageLanguages, TheLowerLayersEnglishIsTheTablesEnglish)
{
    // The English the lower layers hold (their texts before the lookup is installed) is the table's.
    for (int m = int(state::Message::SettingsDamaged); m <= int(state::Message::SettingsNotSavedTitle); ++m) {
        // The loop casts plain numbers to messages, so it needs the enum's values to run without
        // gaps from SettingsDamaged to SettingsNotSavedTitle. A message added after that last one
        // is not checked until the bound is moved.
        const auto message = state::Message(m);
        EXPECT_EQ(state::MessageText(message), state::EnglishMessage(message)) << m;
        Flags().LanguageOffset = 20000;
        // Guards the check above: without a working lookup both sides would be the built-in
        // English and the equality would hold for nothing. A message whose German equals its
        // English would fail here too.
        EXPECT_NE(state::MessageText(message), state::EnglishMessage(message)) << m;
        // Needed before the next round, whose first check expects English.
        Flags().LanguageOffset = 0;
    }
}
