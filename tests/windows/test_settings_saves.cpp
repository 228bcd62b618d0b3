// Every settings save a user makes from a window, with the settings store on a full file system: none
// reaches the error report, the full disk is told once in a plain message that names the settings file,
// every change is used for the rest of the run, and once the disk has room the next change writes them all.
#include "foundation/errors/ErrorPresenter.h"
#include "foundation/errors/ErrorReport.h"
#include "foundation/state/AppState.h"
#include "platform/settings/Settings.h"
#include "platform/windows/ui/ScriptedDialogs.h"
#include "platform/windows/ui/WindowRegistry.h"
#include "common/units/UnitCodes.h"
#include "profile/windows/segments/SegmentDialog.h"
#include "shell/windows/main/frmProjectWindow.h"
#include "app/windows/ProgramWindows.h"
#include "WindowsFolder.h"
#include "fixtures/SmallDisk.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace {

// Plays a table of user actions, one after another, against a settings store copied onto a small
// file system that is then filled. Each entry makes its windows, drives them through queued dialog
// answers, and names one setting that must read differently afterwards. The entries share one
// store and one run, so their changes add up and their order matters. The test gathers the boxes
// shown, the errors reported and the values read back as lines of text, then frees the disk, saves
// once more and compares the file with what the run had read. An empty text means success.
class SavesEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        RegisterProgramWindows();
        folder = std::make_unique<window_tests::WindowsFolder>();
    }
    // Released here because googletest deletes the environment object itself only at the end of
    // the process, after main.
    void TearDown() override { folder.reset(); }

    std::unique_ptr<window_tests::WindowsFolder> folder;
};

// Runs during static initialisation, so the environment is registered before the tests start.
// googletest takes ownership of the object, which must not be deleted here.
const auto *const kEnvironment = ::testing::AddGlobalTestEnvironment(new SavesEnvironment);

// The action's slots run inside trigger(), so a modal dialog it opens is played to its end before
// this returns. A missing or disabled action does nothing here; the test then notices that the
// setting did not change.
void Trigger(QWidget &window, const char *action)
{
    if (QAction *a = window.findChild<QAction *>(QLatin1String(action)))
        a->trigger();
}

void Click(QWidget *window, const char *button)
{
    if (auto *b = window->findChild<QPushButton *>(QLatin1String(button)))
        b->click();
}

// setText() replaces the whole text and emits textChanged, but neither textEdited nor
// editingFinished as real typing and leaving the box would.
void Type(QWidget *window, const char *box, const QString &text)
{
    if (auto *b = window->findChild<QLineEdit *>(QLatin1String(box)))
        b->setText(text);
}

// A window made by its registered name, shown as its opener shows it.
std::unique_ptr<QWidget> Opened(const char *name)
{
    std::unique_ptr<QWidget> window(window_tests::WindowMade(QLatin1String(name)));
    if (window)
        window->show();
    // Lets the events posted by showing the window be handled before the caller acts on it. The
    // result is null when no window was made, so callers test it first.
    QApplication::processEvents();
    return window;
}

// `section` and `key` must name a setting whose value `make` really changes: the test compares it
// before and after, and an action that saves the value already stored counts as a failure.
struct SettingsSave {
    const char *what;
    std::function<void(ui::ScriptedDialogs &)> make; // plays the user, queueing the answers of its own boxes
    const char *section;                             // the setting it changes
    const char *key;
};

// Played from top to bottom in one run. The last entry relies on this: it watches "User Info",
// "Name", which the third entry set to "A. Engineer", so clearing has a known value to change.
const SettingsSave kSaves[] = {
    {"Options > Default Units, English, Save",
     [](ui::ScriptedDialogs &dialogs) {
         shell::frmProjectWindow main;
         // Queued before the trigger, because the dialog opens and closes within that call and
         // nothing after it could still answer.
         dialogs.QueueModal(QStringLiteral("frmSetDefaultUnits"), [](QWidget *w) {
             Click(w, "cmdEnglish");
             Click(w, "cmdSave");
         });
         Trigger(main, "mnuOptionsDefaultUnits");
     },
     "Default Units 440", "Torque"},
    {"Options > Selection Criteria, a margin, Save",
     [](ui::ScriptedDialogs &dialogs) {
         shell::frmProjectWindow main;
         dialogs.QueueModal(QStringLiteral("frmSelectionCriteria"), [](QWidget *w) {
             Type(w, "txtMarginSvTc", QStringLiteral("1.25"));
             Click(w, "cmdSave");
         });
         Trigger(main, "mnuOptionsSelectionCriteria");
     },
     "Search Criteria", "Servo Cont. Torque Margin"},
    {"Options > User Information, OK",
     [](ui::ScriptedDialogs &dialogs) {
         shell::frmProjectWindow main;
         dialogs.QueueModal(QStringLiteral("frmUserInfo"), [](QWidget *w) {
             Type(w, "txtName", QStringLiteral("A. Engineer"));
             Click(w, "cmdOK");
         });
         Trigger(main, "mnuOptionsUserInfo");
     },
     "User Info", "Name"},
    {"File > Export, the file name remembered",
     [](ui::ScriptedDialogs &dialogs) {
         // Static, so the folder of the remembered file name still exists while the later entries
         // run.
         static QTemporaryDir files; // beside the small disk, which holds the settings only
         shell::frmProjectWindow main;
         main.TreeSelect(Current().CurrentProjectID);
         dialogs.QueueSaveFile(files.filePath(QStringLiteral("line.txt")));
         dialogs.QueueAnswer(ui::Answer::OK); // what was exported
         Trigger(main, "mnuFileExport");
     },
     "File Names", "LastExchangeFile"},
    {"Help > Tooltips off, then Exit",
     [](ui::ScriptedDialogs &dialogs) {
         shell::frmProjectWindow main;
         main.show();
         Trigger(main, "mnuHelpTooltips");
         dialogs.QueueAnswer(ui::Answer::Yes); // exit?
         main.close();
     },
     "Settings", "Tooltips"},
    {"the catalog browser closed, its filters kept",
     [](ui::ScriptedDialogs &) {
         // Closed explicitly: destroying a widget sends it no close event, so a save made on
         // closing would not happen.
         if (auto browser = Opened("frmSystemList"))
             browser->close();
     },
     "Filters", "SystemListTypeToDisplay"},
    {"the search results closed, their position kept",
     [](ui::ScriptedDialogs &) {
         if (auto results = Opened("frmSearchResults")) {
             results->move(140, 90);
             results->close();
         }
     },
     "LUMBRECT", "SEARCHRESULTSLEFT"},
    {"a speed-torque curve's axes flipped",
     [](ui::ScriptedDialogs &) {
         std::unique_ptr<QWidget> curve(window_tests::WindowMade(QStringLiteral("frmLargeNTCurve")));
         if (!curve)
             return;
         // Set before the window is shown. setProperty() takes any name, and an unknown one only
         // becomes a dynamic property, so a misspelling here would raise no error.
         curve->setProperty("logShowPeakPoints", false);
         curve->setProperty("logShowPeaksFromMech", false);
         curve->show();
         QApplication::processEvents();
         Click(curve.get(), "picSpeedX");
         curve->close();
     },
     "Settings", "FlipAxes"},
    {"the profile editor's segment, Plot keeps its inputs",
     [](ui::ScriptedDialogs &dialogs) {
         std::unique_ptr<QWidget> window(window_tests::WindowMade(QStringLiteral("frmTriangleSegments")));
         profile::SegmentDialog *segment = profile::SegmentDialog::Of(window.get());
         if (!segment)
             return;
         segment->setCancelFlag(true);
         segment->setProfileType(0);
         segment->setStartingTime(0.0f);
         segment->setStartingSpeedUnits(units::DisplayUnits(QStringLiteral("mm/s")));
         segment->setStartingSpeed(0.0f);
         segment->SettingsLoad();
         // WindowMade did not show the window, so the inputs above are in place before ShowModal
         // does. The script has to be queued by then, as ShowModal returns only once the dialog is
         // done.
         dialogs.QueueModal(QStringLiteral("frmTriangleSegments"), [](QWidget *w) {
             Type(w, "txtDispLTri", QStringLiteral("100"));
             w->findChild<QCheckBox *>(QStringLiteral("chkDisplacement"))->click();
             Type(w, "txtTmTri", QStringLiteral("0.5"));
             w->findChild<QCheckBox *>(QStringLiteral("chkMoveTime"))->click();
             Click(w, "cmdPlot");
         });
         ui::ShowModal(window.get());
     },
     "TriangleSegment", "TimeValue"},
    {"the report setup, Prepared By kept as the default, Print",
     [](ui::ScriptedDialogs &) {
         if (auto setup = Opened("frmReportSetup")) {
             Type(setup.get(), "txtPreparedByPhone", QStringLiteral("555 0100"));
             // setChecked(true) gives the same state whatever the box showed before, where click()
             // would toggle it.
             setup->findChild<QCheckBox *>(QStringLiteral("chkPreparedByDefault"))->setChecked(true);
             Click(setup.get(), "cmdPrint");
         }
     },
     "User Info", "Phone"},
    {"a lead screw slide's friction, Set As Default",
     [](ui::ScriptedDialogs &) {
         if (auto slide = Opened("frmLeadScrewSlide")) {
             Type(slide.get(), "cmbCof", QStringLiteral("0.12"));
             Click(slide.get(), "cmdDefaultMuSet");
         }
     },
     "Defaults", "DefaultMu"},
    {"Admin > Clear Registry",
     [](ui::ScriptedDialogs &dialogs) {
         shell::frmProjectWindow main;
         dialogs.QueueAnswer(ui::Answer::Yes); // clear?
         Trigger(main, "mnuAdminClearRegistry");
     },
     "User Info", "Name"},
};

QString Stored(const SettingsSave &save)
{
    return settings::GetSetting(QLatin1String(save.section), QLatin1String(save.key), QStringLiteral("<none>"));
}

} // namespace

TEST(SettingsSavesOnAFullDisk, AreToldOnceAndLastTheRunUntilTheDiskHasRoom)
{
    // Taken before the scoped folder below redirects StoreFile(), which from then on gives the
    // path on the small disk.
    const QString earlierStore = settings::StoreFile();
    QTemporaryDir disk;
    const auto outcome = fixtures::OnSmallDisk(disk.path(), 256 * 1024, [&]() -> std::string {
        settings::ScopedSettingsFolder scoped(disk.path());
        // QFile::copy makes no folders, so the store's folder has to exist first. The copy must
        // also come before the disk is filled, or it would find no room.
        if (!QDir().mkpath(QFileInfo(settings::StoreFile()).absolutePath()) ||
            !QFile::copy(earlierStore, settings::StoreFile()))
            return "the settings could not be moved onto the small disk";
        QFile file(settings::StoreFile());
        const QByteArray earlier = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        file.close();
        if (!fixtures::FillSmallDisk(disk.path(), 0))
            return "the disk could not be filled";

        std::string wrong;
        QStringList reported;
        // In an optional so that catching can be ended by reset() after the last save, before the
        // end of the scope.
        std::optional<errors::ErrorsCaught> caught;
        caught.emplace([&](std::int32_t number, const QString &description, const QString &proc) {
            reported << QStringLiteral("%1 in %2: %3").arg(number).arg(proc, description);
        });
        // Boxes are matched by this path, so it needs the platform's own separators: on Windows a
        // path with forward slashes would not be found in a text that has backslashes.
        const QString named = QDir::toNativeSeparators(settings::StoreFile());
        // Counted over the whole run, not per save, since the message is due once for all the
        // entries together.
        int told = 0;
        for (const SettingsSave &save : kSaves) {
            const QString was = Stored(save);
            // New for each save, so Shown() and Failures() hold only the boxes of this one and no
            // answer left over reaches the next.
            ui::ScriptedDialogs dialogs;
            dialogs.SetFailureHandler([](const QString &) {}); // the full disk's message is nobody's answer
            save.make(dialogs);
            QApplication::processEvents();
            QStringList unexpected;
            for (const ui::ShownBox &box : dialogs.Shown()) {
                if (box.text.contains(named))
                    ++told;
                if (box.text.contains(named) && !box.text.contains(QStringLiteral("the disk is full")))
                    unexpected << box.text;
            }
            // A box that no queued answer covers ends up here. The full disk's message is let
            // through by the file name in it; any other one is a fault of this save.
            for (const QString &failure : dialogs.Failures())
                if (!failure.contains(named))
                    unexpected << failure;
            if (!reported.isEmpty())
                unexpected << QStringLiteral("error report: ") + reported.join(QStringLiteral(" | "));
            // Cleared so that an error is not charged to the next save as well.
            reported.clear();
            // Shows that the change is in use although the disk could not take it: the value must
            // differ from the one read before the action.
            if (Stored(save) == was)
                unexpected << QStringLiteral("the change is not read back (%1)").arg(was);
            if (!unexpected.isEmpty())
                wrong += std::string(save.what) + ": " + unexpected.join(QStringLiteral("; ")).toStdString() + "\n";
        }
        caught.reset();
        // Twelve saves must give exactly one message: 0 means the user never heard of the full
        // disk, 2 that a later save repeated it.
        if (told != 1)
            wrong += "the full disk was told " + std::to_string(told) + " times\n";
        // Compared byte for byte with the copy read before the disk was filled, so even a partly
        // written or emptied file is noticed.
        file.open(QIODevice::ReadOnly);
        if (file.readAll() != earlier)
            wrong += "the settings file changed on the full disk\n";
        file.close();

        // With room again, the next change writes every change of the run.
        QFile::remove(disk.path() + QStringLiteral("/filler"));
        // Read before the save below, so these are the values the run itself was using. They keep
        // the order of kSaves, which lets index i pair the two lists afterwards.
        QStringList run;
        for (const SettingsSave &save : kSaves)
            run << Stored(save);
        // A setting outside the table: this one save has to carry the earlier changes to the file
        // along with its own.
        settings::SaveSetting(QStringLiteral("Config"), QStringLiteral("Room"), QStringLiteral("again"));
        // Reads the file directly rather than through the settings functions, which could answer
        // from the run's own values. It is made after the save, to see the new contents.
        const QSettings written(settings::StoreFile(), QSettings::IniFormat);
        for (int i = 0; i < run.size(); ++i) {
            const SettingsSave &save = kSaves[i];
            // The key is section and name joined by a slash, such as "Defaults/DefaultMu". The
            // fallback is the same as in Stored, so a setting absent from both the run and the
            // file compares as equal.
            const QString inFile = written
                                       .value(QLatin1String(save.section) + QLatin1Char('/') + QLatin1String(save.key),
                                              QStringLiteral("<none>"))
                                       .toString();
            if (inFile != run[i])
                wrong += std::string(save.what) + ": the file holds '" + inFile.toStdString() + "', the run read '" +
                         run[i].toStdString() + "'\n";
        }
        return wrong;
    });
    // No value means the small file system could not be made and nothing was checked, so the test
    // is skipped rather than passed.
    if (!outcome) {
        GTEST_SKIP() << "no small file system can be made here";
    }
    EXPECT_EQ(*outcome, "");
}
