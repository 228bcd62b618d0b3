// Failures that are no fault of the program, met through its own windows: a write the disk refuses, a database
// file damaged under the running program, a figure in a unit the program does not know. Each is one plain message
// in the user's language, never the error report; nothing stored is lost, and the window stays usable.
#include "foundation/errors/AppError.h"
#include "foundation/errors/ErrorReport.h"
#include "foundation/state/AppState.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "common/texts/LanguageStrings.h"
#include "common/windows/binding/PopupMenu.h"
#include "common/windows/errors/ErrorDialog.h"
#include "common/windows/errors/frmErrorHandler.h"
#include "common/windows/texts/ShowNotice.h"
#include "database/Databases.h"
#include "search/windows/ResultsWindow.h"
#include "search/windows/frmSearch.h"
#include "profile/windows/frmTriangleProfile.h"
#include "mechanisms/recalc/MechanismRecalculate.h"
#include "mechanisms/windows/frame/MechanismWindow.h"
#include "shell/exchange/ExchangeWriter.h"
#include "shell/windows/main/frmProjectWindow.h"
#include "FirstStart.h"
#include "fixtures/DiskLimit.h"
#include "fixtures/EngineFaults.h"
#include "fixtures/ReadOnlyFolder.h"
#include "fixtures/Rows.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <functional>
#include <optional>

namespace {

using fixtures::UnitCode;

// The engine's fault layer, in place before the program's start opens the databases.
struct FaultsFirst {
    fixtures::EngineFaults faults;
};

class PlainFailures : public FaultsFirst, public road::FirstStart {
protected:
    PlainFailures()
    {
        database::Steps().Tell = texts::ShowNotice; // as the program's start installs it
        presenter_ = errors::SetErrorPresenter(
            [this](std::int32_t number, const QString &description, const QString &proc) {
                reports << QStringLiteral("%1 (%2): %3").arg(proc).arg(number).arg(description);
            });
    }
    ~PlainFailures() override
    {
        faults.Clear();
        errors::SetErrorPresenter(presenter_);
        database::Steps().Tell = {};
    }

    void Trigger(const char *action)
    {
        QAction *found = Main().findChild<QAction *>(QLatin1String(action));
        ASSERT_NE(found, nullptr) << action;
        found->trigger();
        QApplication::processEvents();
    }
    void German() { Trigger("mnuSetLanguage2"); }

    // The texts of the boxes with an OK button alone (what the program tells) shown since `from`.
    QStringList ToldSince(std::size_t from) const
    {
        QStringList told;
        for (std::size_t i = from; i < dialogs.Shown().size(); ++i)
            if (dialogs.Shown()[i].kind == ui::BoxKind::Message && dialogs.Shown()[i].buttons == ui::Buttons::OK)
                told << dialogs.Shown()[i].text;
        return told;
    }

    // A conveyor with its load computed and a 1/3 trapezoid stored through the profile editor.
    std::int32_t ProfiledMechanism(std::int32_t projectId)
    {
        const auto part = [](const char *table, const QVariantMap &values) {
            return static_cast<std::int32_t>(fixtures::AddRow(*Databases().dbMech, QLatin1String(table), values));
        };
        const std::int32_t mechId = fixtures::AddMechanism(
            projectId, QStringLiteral("Belt"), QStringLiteral("Conveyor"),
            {{"ConveyorRollsID", part("ConveyorRolls", {{"strDefinedBy", "Inertia direct entry"},
                                                        {"sngJ", 2.0e-4},
                                                        {"strJUnits", UnitCode("kg-m^2")},
                                                        {"sngOD", 60.0},
                                                        {"strODUnits", UnitCode("mm")}})},
             {"intConveyorRollCount", 2},
             {"sngWp", 5.0},
             {"strWpUnits", UnitCode("kg(m)")},
             {"sngNMaxL", 300.0},
             {"strNMaxLUnits", UnitCode("mm/s")}});
        EXPECT_TRUE(mechanisms::MechanismRecalculate(mechId, texts::ShowNotice));
        Main().ProjectTreeFill();
        Main().TreeSelect(projectId, mechId);
        Trigger("mnuDuviriProfile");
        auto *profile = Shown<profile::frmTriangleProfile>();
        EXPECT_NE(profile, nullptr);
        if (profile) {
            SaveThirdTrapezoid(*profile, "100", "0.6", "0.4");
            Click(*profile, "cmdExit");
            QApplication::processEvents();
        }
        return mechId;
    }

    static QStringList Content(dao::Database &db) { return fixtures::DatabaseContent(db); }

    // From now on what the program tells is answered with OK and counted (ToldSince), not refused as unscripted;
    // a modal window nobody scripted is not shown.
    void TellingCounted()
    {
        dialogs.SetFailureHandler([](const QString &) {});
    }

    QStringList reports;

private:
    errors::ErrorPresenter presenter_;
};

// A write the disk refuses, by each gesture that writes: one plain box naming what was not done, in English and in
// German; the files hold what they held.
TEST_F(PlainFailures, AWriteTheDiskRefusesIsOnePlainBoxNamingWhatWasNotDone)
{
    const std::int32_t project = fixtures::AddProject(QStringLiteral("Line 4"), {{"Notes1", "Two shifts"}});
    const std::int32_t mechId = ProfiledMechanism(project);
    QTemporaryDir files;
    const QString exported = files.filePath(QStringLiteral("line4.txt"));
    QFile file(exported);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(shell::ExchangeText({project}));
    file.close();

    struct Case {
        const char *gesture;
        int told;     // the text of the one box
        bool catalog; // the catalog's disk is full, not the projects file's
        std::function<void()> run;
    };
    const Case cases[] = {
        {"New Project", 3886, false,
         [&] {
             dialogs.QueueInput(QStringLiteral("Line 5"));
             dialogs.QueueAnswer(ui::Answer::OK);
             Trigger("mnuNewProject");
         }},
        {"Rename Project", 3887, false,
         [&] {
             Main().TreeSelect(project);
             dialogs.QueueInput(QStringLiteral("Line 4 infeed"));
             dialogs.QueueAnswer(ui::Answer::OK);
             Trigger("mnuRenameProject");
         }},
        {"Copy Project", 3888, false,
         [&] {
             Main().TreeSelect(project);
             dialogs.QueueInput(QStringLiteral("Line 4 copy"));
             dialogs.QueueAnswer(ui::Answer::OK);
             Trigger("mnuCopyProject");
         }},
        {"Delete Project", 3889, false,
         [&] {
             Main().TreeSelect(project);
             dialogs.QueueAnswer(ui::Answer::Yes); // delete it?
             dialogs.QueueAnswer(ui::Answer::OK);
             Trigger("mnuDeleteProject");
         }},
        {"Rename Mechanism", 3891, false,
         [&] {
             Main().TreeSelect(project, mechId);
             dialogs.QueueInput(QStringLiteral("Outfeed belt"));
             dialogs.QueueAnswer(ui::Answer::OK);
             Trigger("mnuRenameMechanism");
         }},
        {"Copy Mechanism", 3892, false,
         [&] {
             Main().TreeSelect(project, mechId);
             dialogs.QueueInput(QStringLiteral("Belt 2"));
             dialogs.QueueAnswer(ui::Answer::OK);
             Trigger("mnuCopyMechanism");
         }},
        {"Delete Mechanism", 3893, false,
         [&] {
             Main().TreeSelect(project, mechId);
             dialogs.QueueAnswer(ui::Answer::Yes); // delete it?
             dialogs.QueueAnswer(ui::Answer::OK);
             Trigger("mnuDeleteMechanism");
         }},
        {"Project Notes OK", 3890, false,
         [&] {
             Main().TreeSelect(project);
             dialogs.QueueModal(QStringLiteral("frmProjectNotes"), [&](QWidget *notes) {
                 notes->findChild<QPlainTextEdit *>(QStringLiteral("txtNotes"))->setPlainText("Three shifts");
                 dialogs.QueueAnswer(ui::Answer::OK);
                 notes->findChild<QPushButton *>(QStringLiteral("cmdOK"))->click();
                 EXPECT_TRUE(notes->isVisible()) << "the notes window keeps what was typed";
                 EXPECT_EQ(notes->findChild<QPlainTextEdit *>(QStringLiteral("txtNotes"))->toPlainText(),
                           "Three shifts");
             });
             Trigger("mnuProjectNotes");
         }},
        {"Import", 3894, false,
         [&] {
             dialogs.QueueOpenFile(exported);
             dialogs.QueueAnswer(ui::Answer::OK);
             Trigger("mnuFileImport");
         }},
        {"Delete profile", 3896, false,
         [&] {
             Main().TreeSelect(project, mechId);
             Trigger("mnuDuviriProfile"); // opening it tells nothing: nothing was asked to be saved
             auto *profile = Shown<profile::frmTriangleProfile>();
             ASSERT_NE(profile, nullptr);
             dialogs.QueueAnswer(ui::Answer::Yes); // delete it?
             dialogs.QueueAnswer(ui::Answer::OK);
             Click(*profile, "cmdDeleteProfile");
             EXPECT_TRUE(profile->isVisible());
             Click(*profile, "cmdExit"); // nothing edited: no question
             QApplication::processEvents();
             EXPECT_FALSE(profile->isVisible());
         }},
    };
    for (const bool german : {false, true}) {
        if (german)
            German();
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.gesture) + (german ? " (German)" : ""));
            const QStringList mech = Content(*Databases().dbMech);
            const QStringList catalog = Content(*Databases().dbSystems);
            const std::size_t from = dialogs.Shown().size();
            faults.DiskFullAtWrite(ProgramFile(c.catalog ? QStringLiteral("systems.mdb") : QStringLiteral("mech.mdb")));
            c.run();
            EXPECT_GT(faults.Hits(), 0);
            faults.Clear();
            EXPECT_EQ(reports, QStringList());
            reports.clear();
            EXPECT_EQ(ToldSince(from), QStringList(texts::LoadLanguageString(c.told)));
            EXPECT_EQ(texts::LoadLanguageString(c.told).startsWith("Der Datenträger ist voll"), german);
            EXPECT_EQ(Content(*Databases().dbMech), mech);
            EXPECT_EQ(Content(*Databases().dbSystems), catalog);
        }
    }
}

// Every file the program writes for the user, refused in each way a disk or a folder refuses it: a full disk, a
// read-only folder, a folder that does not exist, a folder under the file's name. In English and German each is one
// plain box in the language shown that names the file, says what was not done and that nothing was lost, never the
// error report; an earlier file of that name keeps its bytes, and nothing else is left in its folder.
TEST_F(PlainFailures, AFileForTheUserThatCannotBeWrittenIsOnePlainBoxOnEveryRoad)
{
    const std::int32_t project = fixtures::AddProject(QStringLiteral("Line 4"));
    const std::int32_t mechId = ProfiledMechanism(project);
    const auto mechanismOpen = [&] {
        Main().TreeSelect(project, mechId);
        Main().MechanismOpen();
        QApplication::processEvents();
        ASSERT_NE(Shown<mechanisms::MechanismWindow>(), nullptr);
    };
    const auto resultsOpen = [&] {
        mechanismOpen();
        Click(*Shown<mechanisms::MechanismWindow>(), "cmdSearch");
        Click(*Shown<search::frmSearch>(), "cmdSearch");
        QApplication::processEvents();
        auto *results = Shown<search::ResultsWindow>();
        ASSERT_NE(results, nullptr);
        auto *list = road::Control<QTreeWidget>(*results, "lvResults");
        ASSERT_GT(list->topLevelItemCount(), 0);
        list->setCurrentItem(list->topLevelItem(0));
        emit list->itemClicked(list->topLevelItem(0), 0);
    };
    const auto closeAll = [&] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w != &Main() && w->isVisible())
                w->close();
        QApplication::processEvents();
    };
    // The mechanism sized, with the first system of its results: the power supply lists it.
    resultsOpen();
    Click(*Shown<search::ResultsWindow>(), "cmdSaveSelection");
    closeAll();
    const auto browserOpen = [&] {
        Click(Main(), "cmdBrowseCatalog");
        QApplication::processEvents();
        ASSERT_NE(ShownWindow("frmSystemList"), nullptr);
        road::Control<QListWidget>(*ShownWindow("frmSystemList"), "lstSystems")->setCurrentRow(0);
    };

    enum class Failure { FullDisk, ReadOnlyFolder, MissingFolder, FolderUnderItsName };
    const auto printed = [](ui::ScriptedDialogs &boxes) {
        boxes.QueueModal(QStringLiteral("frmReportSetup"), [](QWidget *setup) { Click(*setup, "cmdPrint"); });
    };
    struct Road {
        const char *what;
        QString file; // a name in the program folder, or one the user gives in the user's folder
        bool named;   // the user names the file
        int told;     // the one box ("%1" the file); 0 for a report, refused as the report's name allows
        std::function<void()> open;
        std::function<void(ui::ScriptedDialogs &, const QString &path, Failure)> gesture;
    };
    const Road roads[] = {
        {"the mechanism report",
         QStringLiteral("MechResults.PDF"),
         false,
         0,
         {},
         [&](ui::ScriptedDialogs &boxes, const QString &, Failure failure) {
             if (failure == Failure::FullDisk) // the name is judged before the set-up window opens
                 printed(boxes);
             boxes.QueueAnswer(ui::Answer::OK);
             Main().TreeSelect(project, mechId);
             Trigger("mnuMechanismPrint");
         }},
        {"the search results report", QStringLiteral("SearchResults.pdf"), false, 0, resultsOpen,
         [&](ui::ScriptedDialogs &boxes, const QString &, Failure) {
             printed(boxes);
             boxes.QueueAnswer(ui::Answer::OK);
             Click(*Shown<search::ResultsWindow>(), "cmdPrintSearchResults");
         }},
        {"the power supply report", QStringLiteral("PowerSupplySizing.pdf"), false, 0,
         [&] {
             Click(Main(), "cmdPowerSupply");
             QWidget *window = ShownWindow("frmPowerSupplySize");
             ASSERT_NE(window, nullptr);
             auto *families = road::Control<QComboBox>(*window, "cmbAmpTypeDesc");
             auto *axes = road::Control<QTreeWidget>(*window, "lvMechanisms");
             for (int i = 0; i < families->count() && axes->topLevelItemCount() == 0; ++i)
                 families->setCurrentIndex(i);
             ASSERT_GT(axes->topLevelItemCount(), 0);
             axes->topLevelItem(0)->setSelected(true);
             QApplication::processEvents();
         },
         [&](ui::ScriptedDialogs &boxes, const QString &, Failure) {
             printed(boxes);
             boxes.QueueAnswer(ui::Answer::OK);
             Click(*ShownWindow("frmPowerSupplySize"), "cmdPrint");
         }},
        {"the motor's data sheet", QStringLiteral("Catalog_Specs.pdf"), false, 0, browserOpen,
         [&](ui::ScriptedDialogs &boxes, const QString &, Failure) {
             boxes.QueueModal(QStringLiteral("frmMotorSpecs"), [&](QWidget *record) {
                 boxes.QueueAnswer(ui::Answer::OK);
                 Click(*record, "cmdPrintMotorReport");
             });
             Click(*ShownWindow("frmSystemList"), "cmdMotorSpecs");
         }},
        {"a curve saved as a bitmap", QStringLiteral("curve.bmp"), true, 3912, browserOpen,
         [&](ui::ScriptedDialogs &boxes, const QString &path, Failure) {
             boxes.QueueModal(QStringLiteral("frmLargeNTCurve"), [&](QWidget *curve) {
                 boxes.QueueSaveFile(path);
                 boxes.QueueAnswer(ui::Answer::OK);
                 road::Control<QAction>(*curve, "mnuSaveAsBitmap")->trigger();
             });
             Click(*ShownWindow("frmSystemList"), "cmdNTCurve");
         }},
        {"the profile saved as a bitmap", QStringLiteral("profile.bmp"), true, 3912,
         [&] {
             Main().TreeSelect(project, mechId);
             Trigger("mnuDuviriProfile");
             ASSERT_NE(Shown<profile::frmTriangleProfile>(), nullptr);
         },
         [&](ui::ScriptedDialogs &boxes, const QString &path, Failure) {
             const binding::ScopedPopupPresenter menu(
                 [](QMenu *shown) { return shown->findChild<QAction *>(QStringLiteral("mnuGraphSaveGraphAsBitmap")); });
             boxes.QueueSaveFile(path);
             boxes.QueueAnswer(ui::Answer::OK);
             Click(*Shown<profile::frmTriangleProfile>(), "picSaveGraph");
         }},
        {"the curve export",
         QStringLiteral("export.png"),
         true,
         3913,
         {},
         [&](ui::ScriptedDialogs &boxes, const QString &path, Failure) {
             boxes.QueueModal(QStringLiteral("frmPerfCurveExport"), [&](QWidget *window) {
                 for (const char *list : {"cmbSystemType", "cmbSystem"}) {
                     auto *combo = road::Control<QComboBox>(*window, list);
                     combo->setCurrentIndex(combo->count() - 1);
                 }
                 road::Control<QLineEdit>(*window, "txtExportWidth")->setText(QStringLiteral("300"));
                 road::Control<QLineEdit>(*window, "txtExportHeight")->setText(QStringLiteral("200"));
                 road::Control<QLineEdit>(*window, "txtExportFilename")->setText(path);
                 boxes.QueueAnswer(ui::Answer::OK);
                 Click(*window, "cmdExport");
             });
             Trigger("mnuAdminExportCurves");
         }},
        {"the project's export",
         QStringLiteral("line4.txt"),
         true,
         3895,
         {},
         [&](ui::ScriptedDialogs &boxes, const QString &path, Failure) {
             Main().TreeSelect(project);
             boxes.QueueSaveFile(path);
             boxes.QueueAnswer(ui::Answer::OK);
             Trigger("mnuFileExport");
         }},
        {"the error report's log",
         QStringLiteral("buglog.txt"),
         false,
         3914,
         {},
         [&](ui::ScriptedDialogs &boxes, const QString &, Failure) {
             const errors::ErrorPresenter captured = errors::SetErrorPresenter({});
             error_dialog::InstallErrorDialog();
             boxes.QueueModal(QStringLiteral("frmErrorHandler"), [&](QWidget *window) {
                 boxes.QueueAnswer(ui::Answer::OK);
                 Click(*window, "cmdLogError");
                 const auto *dialog = qobject_cast<error_dialog::frmErrorHandler *>(window);
                 if (!window->isVisible() || dialog->Proc() != QStringLiteral("ResultsCalculate"))
                     reports << QStringLiteral("the error report closed or changed: ") + dialog->Proc();
                 Click(*window, "cmdExit");
             });
             errors::ErrorReport(ErrorNumbers::Overflow, QStringLiteral("Overflow"),
                                 QStringLiteral("ResultsCalculate"));
             errors::SetErrorPresenter(captured);
         }},
    };

    QTemporaryDir usersFolder;
    const QByteArray earlier = "an earlier file of that name\n";
    const auto entries = [](const QString &folder) {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    };
    for (const bool german : {false, true}) {
        if (german)
            German();
        for (const Road &road : roads) {
            for (const Failure failure :
                 {Failure::FullDisk, Failure::ReadOnlyFolder, Failure::MissingFolder, Failure::FolderUnderItsName}) {
                if (failure == Failure::MissingFolder && !road.named)
                    continue; // the program folder is there while the program runs
                const char *const failures[] = {"a full disk", "a read-only folder", "a folder that does not exist",
                                                "a folder under the file's name"};
                SCOPED_TRACE(std::string(road.what) + ", " + failures[int(failure)] + (german ? " (German)" : ""));
                const QString folder = !road.named ? ProgramFile(QString()).chopped(1)
                                       : failure == Failure::MissingFolder
                                           ? usersFolder.filePath(QStringLiteral("gone"))
                                           : usersFolder.path();
                const QString path = folder + QLatin1Char('/') + road.file;
                const QString native = QDir::toNativeSeparators(path);
                const QString expected = road.told != 0 ? texts::LoadLanguageString(road.told).arg(native)
                                         : failure == Failure::ReadOnlyFolder
                                             ? texts::LoadLanguageString(3201).arg(native,
                                                                                   QDir::toNativeSeparators(folder))
                                         : failure == Failure::FolderUnderItsName
                                             ? texts::LoadLanguageString(3200).arg(native)
                                             : texts::LoadLanguageString(3911).arg(native);
                std::optional<QByteArray> before; // the earlier file
                if (failure == Failure::FolderUnderItsName) {
                    ASSERT_TRUE(QDir().mkpath(path));
                } else if (failure != Failure::MissingFolder) {
                    QFile file(path);
                    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(earlier) == earlier.size());
                    before = earlier;
                }
                const QStringList inFolder = entries(folder);
                if (road.open)
                    road.open();
                QApplication::processEvents();

                // What went wrong, "" when all went well: also where the gesture runs in a process of its own.
                const auto gesture = [&]() -> std::string {
                    reports.clear();
                    ui::ScriptedDialogs boxes;
                    road.gesture(boxes, path, failure);
                    QApplication::processEvents();
                    std::string wrong;
                    QStringList told;
                    for (const ui::ShownBox &box : boxes.Shown())
                        if (box.kind == ui::BoxKind::Message)
                            told << box.text;
                    if (told != QStringList(expected))
                        wrong += "told: [" + told.join(QStringLiteral("] [")).toStdString() + "] ";
                    for (const QString &failed : boxes.Failures())
                        wrong += "(" + failed.toStdString() + ") ";
                    if (boxes.PendingAnswers() > 0)
                        wrong += "answers left unused ";
                    if (!reports.isEmpty())
                        wrong += "the error report: " + reports.join(QLatin1Char('\n')).toStdString();
                    QFile after(path);
                    if ((after.open(QIODevice::ReadOnly) ? std::optional<QByteArray>(after.readAll()) : std::nullopt) !=
                        before)
                        wrong += "the earlier file is not as it was ";
                    const QStringList now = entries(folder);
                    for (const QString &entry : now)
                        if (!inFolder.contains(entry))
                            wrong += "left in the folder: " + entry.toStdString() + " ";
                    for (const QString &entry : inFolder)
                        if (!now.contains(entry))
                            wrong += "gone from the folder: " + entry.toStdString() + " ";
                    return wrong;
                };
                std::optional<std::string> outcome;
                if (failure == Failure::ReadOnlyFolder) {
                    outcome = fixtures::OnReadOnlyFolder(folder, gesture);
                } else if (failure == Failure::FullDisk) {
                    const fixtures::DiskLimit full(rlim_t(earlier.size()) + 16); // room for a few bytes more
                    outcome = gesture();
                } else {
                    outcome = gesture();
                }
                if (outcome)
                    EXPECT_EQ(*outcome, "");
                else
                    ADD_FAILURE() << "no read-only folder can be made here";
                closeAll();
                QDir(path).removeRecursively();
                QFile::remove(path);
                reports.clear();
            }
        }
    }
}

// The projects file cut short in place while a mechanism window is open (truncate): its Save tells it in one plain
// box, and leaving the window tells nothing more when the main window comes back (it met the damage again).
TEST_F(PlainFailures, AProjectsFileCutShortIsOnePlainBoxAndTheMainWindowTellsNothingMore)
{
    const std::int32_t project = fixtures::AddProject(QStringLiteral("Line 4"));
    const std::int32_t mechId = ProfiledMechanism(project);
    Main().TreeSelect(project, mechId);
    Main().MechanismOpen();
    auto *mechanism = Shown<mechanisms::MechanismWindow>();
    ASSERT_NE(mechanism, nullptr);
    ASSERT_TRUE(QFile::resize(ProgramFile(QStringLiteral("mech.mdb")), 4096));
    const std::size_t from = dialogs.Shown().size();
    TellingCounted();
    Click(*mechanism, "cmdSave");
    QApplication::processEvents();
    Click(*mechanism, "cmdExit");
    QApplication::processEvents();
    EXPECT_TRUE(Main().isVisible());
    const QStringList told = ToldSince(from);
    EXPECT_EQ(reports, QStringList());
    EXPECT_EQ(told.size(), 1) << told.join(QStringLiteral("\n---\n")).toStdString();
}

// A point of a system's curve in a unit the program does not know (a row edited by hand): the curve window of the
// catalog browser tells it in one plain box naming the unit, in the user's language, and the browser stays usable.
TEST_F(PlainFailures, ACurvePointInAUnitTheProgramDoesNotKnowIsOnePlainBox)
{
    Click(Main(), "cmdBrowseCatalog");
    QApplication::processEvents();
    QWidget *browser = ShownWindow("frmSystemList");
    ASSERT_NE(browser, nullptr);
    auto *systems = road::Control<QListWidget>(*browser, "lstSystems");
    ASSERT_GT(systems->count(), 0);
    systems->setCurrentRow(0);
    const int systemId = systems->item(0)->data(Qt::UserRole).toInt();
    Databases().dbSystems->Execute(
        QStringLiteral("UPDATE PeakCurves SET sngSpeedUnits = 'furlong' WHERE SystemID = %1").arg(systemId));
    for (const bool german : {false, true}) {
        SCOPED_TRACE(german ? "German" : "English");
        if (german)
            German();
        const std::size_t from = dialogs.Shown().size();
        TellingCounted();
        Click(*browser, "cmdNTCurve");
        QApplication::processEvents();
        const QStringList told = ToldSince(from);
        EXPECT_EQ(reports, QStringList());
        reports.clear();
        ASSERT_EQ(told.size(), 1) << told.join(QStringLiteral("\n---\n")).toStdString();
        EXPECT_TRUE(told[0].contains(QStringLiteral("\"furlong\""))) << told[0].toStdString();
        EXPECT_EQ(told[0].startsWith(QStringLiteral("Ein Wert")), german) << told[0].toStdString();
        EXPECT_TRUE(browser->isVisible());
    }
}

// A mechanism whose stored profile holds no units (the unit columns of its profile row or of its points emptied
// by hand, '' or Null) with a system selected: the mechanism window's details of the selected system tell it in
// one plain box in the user's language, never the error report, and the mechanism window stays usable.
TEST_F(PlainFailures, DetailsOfAMechanismWhoseProfileHoldsNoUnitsAreOnePlainBox)
{
    const std::int32_t project = fixtures::AddProject(QStringLiteral("Line 4"));
    auto catalogSystems = Databases().dbSystems->OpenRecordset(
        QStringLiteral("SELECT MIN(SystemID) AS Id FROM Systems"));
    const std::int32_t systemId = dao::ToLong(catalogSystems->Get(QStringLiteral("Id")));
    dao::Database &mech = *Databases().dbMech;
    const QString profileUnits = QStringLiteral("UPDATE Profiles SET NmLTriUnits = %1, DispLTriUnits = %1, "
                                                "TmTriUnits = %1, AlTriUnits = %1, ALTimeUnits = %1, "
                                                "TDwellUnits = %1 WHERE MechID = ?");
    const QString pointUnits = QStringLiteral("UPDATE ProfilePoints SET sngSpeedUnits = %1, sngTimeUnits = %1, "
                                              "sngDispLUnits = %1, sngALUnits = %1 WHERE ProfileID = ?");
    struct Emptied {
        const char *what;
        QString update;
        std::int32_t mechId = 0; // a mechanism of its own, profiled and with the system selected
    } emptied[] = {
        {"the profile row's units blank", profileUnits.arg(QStringLiteral("''"))},
        {"the profile row's units Null", profileUnits.arg(QStringLiteral("NULL"))},
        {"the points' units blank", pointUnits.arg(QStringLiteral("''"))},
        {"the points' units Null", pointUnits.arg(QStringLiteral("NULL"))},
    };
    for (Emptied &c : emptied) {
        c.mechId = ProfiledMechanism(project);
        mech.Execute(QStringLiteral("UPDATE LeadScrews SET SelectedSystem = ?, logSelectionUsesProfile = 1, "
                                    "SavedSystemIsStepper = 0 WHERE MechID = ?"),
                     {systemId, c.mechId});
        mech.Execute(c.update, {c.mechId});
    }
    TellingCounted();
    for (const bool german : {false, true}) {
        if (german)
            German();
        for (const auto &c : emptied) {
            SCOPED_TRACE(std::string(c.what) + (german ? " (German)" : " (English)"));
            const QStringList before = Content(mech);
            Main().TreeSelect(project, c.mechId);
            Main().MechanismOpen();
            QApplication::processEvents();
            auto *mechanism = Shown<mechanisms::MechanismWindow>();
            ASSERT_NE(mechanism, nullptr);
            const std::size_t from = dialogs.Shown().size();
            Click(*mechanism, "cmdSelectedDetails");
            QApplication::processEvents();
            const QStringList told = ToldSince(from);
            EXPECT_EQ(reports.join(QLatin1Char('\n')).toStdString(), "") << "the error report";
            reports.clear();
            ASSERT_EQ(told.size(), 1) << told.join(QStringLiteral("\n---\n")).toStdString();
            EXPECT_TRUE(told[0].contains(german ? QStringLiteral("Nichts Gespeichertes wurde geändert")
                                                : QStringLiteral("Nothing stored was changed")))
                << told[0].toStdString();
            EXPECT_EQ(fixtures::ContentChanges(before, Content(mech)), "") << "nothing stored was changed";
            EXPECT_TRUE(mechanism->isVisible());
            Click(*mechanism, "cmdExit");
            QApplication::processEvents();
            EXPECT_EQ(reports, QStringList());
            EXPECT_EQ(ToldSince(from).size(), 1);
            reports.clear();
        }
    }
}

// The same met in the results of a search made while the profile still had its units: their Details tell it in
// one plain box, and the results stay usable.
TEST_F(PlainFailures, DetailsInTheResultsOfAProfileThatLostItsUnitsAreOnePlainBox)
{
    const std::int32_t project = fixtures::AddProject(QStringLiteral("Line 4"));
    const std::int32_t mechId = ProfiledMechanism(project);
    Main().TreeSelect(project, mechId);
    Main().MechanismOpen();
    QApplication::processEvents();
    ASSERT_NE(Shown<mechanisms::MechanismWindow>(), nullptr);
    Click(*Shown<mechanisms::MechanismWindow>(), "cmdSearch");
    QApplication::processEvents();
    ASSERT_NE(Shown<search::frmSearch>(), nullptr);
    TellingCounted();
    Click(*Shown<search::frmSearch>(), "cmdSearch");
    QApplication::processEvents();
    auto *results = Shown<search::ResultsWindow>();
    ASSERT_NE(results, nullptr);
    auto *list = road::Control<QTreeWidget>(*results, "lvResults");
    ASSERT_GT(list->topLevelItemCount(), 0);
    list->setCurrentItem(list->topLevelItem(0));
    list->topLevelItem(0)->setSelected(true);
    emit list->itemClicked(list->topLevelItem(0), 0);
    QApplication::processEvents();
    ASSERT_TRUE(road::Control<QPushButton>(*results, "cmdDetails")->isEnabled());
    Databases().dbMech->Execute(QStringLiteral("UPDATE ProfilePoints SET sngSpeedUnits = '', sngTimeUnits = '', "
                                               "sngDispLUnits = '', sngALUnits = '' WHERE ProfileID = ?"),
                                {mechId});
    for (const bool german : {false, true}) {
        SCOPED_TRACE(german ? "German" : "English");
        if (german)
            German();
        const std::size_t from = dialogs.Shown().size();
        Click(*results, "cmdDetails");
        QApplication::processEvents();
        const QStringList told = ToldSince(from);
        EXPECT_EQ(reports.join(QLatin1Char('\n')).toStdString(), "") << "the error report";
        reports.clear();
        ASSERT_EQ(told.size(), 1) << told.join(QStringLiteral("\n---\n")).toStdString();
        EXPECT_TRUE(told[0].contains(german ? QStringLiteral("Nichts Gespeichertes wurde geändert")
                                            : QStringLiteral("Nothing stored was changed")))
            << told[0].toStdString();
        EXPECT_TRUE(results->isVisible());
    }
}

// The catalog cut short or written over in place by another program while the program runs, met by every road
// that opens a query or recordset on it afterwards: the catalog browser opened then, or already open and moved to
// another system type or system, the chosen system's motor record and curve window opened from it, the sizing
// window opened from a mechanism, and its search. Each is one plain box in the user's language saying what
// happened to the file and that nothing was written to it, never the error report; the window stays usable, the
// file keeps the bytes it was left with, and a sound copy put back is read again.
TEST_F(PlainFailures, ACatalogDamagedInPlaceIsOnePlainBoxOnEveryRoad)
{
    const QString catalog = ProgramFile(QStringLiteral("systems.mdb"));
    QFile file(catalog);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const QByteArray sound = file.readAll();
    const int page = 4096;
    ASSERT_GT(sound.size(), 8 * page);
    // Written in place from the start, as `truncate` or `cp` over it: the same file.
    const auto writeInPlace = [&](const QByteArray &bytes) {
        ASSERT_TRUE(file.seek(0));
        ASSERT_EQ(file.write(bytes), bytes.size());
        ASSERT_TRUE(file.resize(bytes.size()));
        ASSERT_TRUE(file.flush());
    };
    const struct {
        const char *what;
        QByteArray bytes;
    } damages[] = {
        {"cut to nothing", {}},
        {"cut to its first page", sound.left(page)},
        {"cut to a page boundary", sound.left(5 * page)},
        {"cut to half", sound.left(sound.size() / 2)},
        {"overwritten with other bytes", QByteArray(sound.size(), '\x5a')},
        {"overwritten behind its first page", sound.left(page) + QByteArray(sound.size() - page, '\x5a')},
    };
    const std::int32_t project = fixtures::AddProject(QStringLiteral("Line 4"));
    const std::int32_t mechId = ProfiledMechanism(project);
    const auto browser = [] { return ShownWindow("frmSystemList"); };
    const auto browserOpen = [&] {
        Click(Main(), "cmdBrowseCatalog");
        QApplication::processEvents();
        ASSERT_NE(browser(), nullptr);
        road::Control<QListWidget>(*browser(), "lstSystems")->setCurrentRow(0);
    };
    const auto mechanismOpen = [&] {
        Main().TreeSelect(project, mechId);
        Main().MechanismOpen();
        QApplication::processEvents();
        ASSERT_NE(Shown<mechanisms::MechanismWindow>(), nullptr);
    };
    const auto sizingOpen = [&] {
        mechanismOpen();
        Click(*Shown<mechanisms::MechanismWindow>(), "cmdSearch");
        QApplication::processEvents();
        ASSERT_NE(Shown<search::frmSearch>(), nullptr);
    };
    const struct {
        const char *what;
        std::function<void()> open; // what is open before the file is damaged
        std::function<void()> gesture;
        std::function<QWidget *()> stays; // the window that stays usable
    } roads[] = {
        {"Browse Catalog", {}, [&] { Click(Main(), "cmdBrowseCatalog"); }, [&] { return &Main(); }},
        {"another system type", browserOpen,
         [&] {
             auto *types = road::Control<QComboBox>(*browser(), "cmbSystemTypes");
             types->setCurrentIndex((types->currentIndex() + 1) % types->count());
         },
         browser},
        {"another system", browserOpen,
         [&] {
             auto *systems = road::Control<QListWidget>(*browser(), "lstSystems");
             systems->setCurrentRow((systems->currentRow() + 1) % systems->count());
         },
         browser},
        {"the motor's record", browserOpen, [&] { Click(*browser(), "cmdMotorSpecs"); }, browser},
        {"the curve window", browserOpen, [&] { Click(*browser(), "cmdNTCurve"); }, browser},
        {"the sizing window", mechanismOpen, [&] { Click(*Shown<mechanisms::MechanismWindow>(), "cmdSearch"); },
         [] { return static_cast<QWidget *>(Shown<search::frmSearch>()); }},
        {"the search", sizingOpen, [&] { Click(*Shown<search::frmSearch>(), "cmdSearch"); },
         [] { return static_cast<QWidget *>(Shown<search::frmSearch>()); }},
    };
    const auto closeAll = [&] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w != &Main() && w->isVisible())
                w->close();
        QApplication::processEvents();
    };
    TellingCounted();
    for (const bool german : {false, true}) {
        if (german)
            German();
        const QString expected = texts::LoadLanguageString(3861).arg(QDir::toNativeSeparators(catalog));
        for (const auto &damage : damages)
            for (const auto &road : roads) {
                SCOPED_TRACE(std::string(damage.what) + ", " + road.what + (german ? " (German)" : " (English)"));
                writeInPlace(sound);
                Databases().dbSystems->FollowFile(); // the sound copy put back is read again
                if (road.open)
                    road.open();
                QApplication::processEvents();
                writeInPlace(damage.bytes);
                const std::size_t from = dialogs.Shown().size();
                road.gesture();
                QApplication::processEvents();
                const QStringList told = ToldSince(from);
                EXPECT_EQ(reports.join(QLatin1Char('\n')).toStdString(), "") << "the error report";
                reports.clear();
                EXPECT_EQ(told.join(QStringLiteral("\n---\n")).toStdString(), expected.toStdString());
                EXPECT_NE(road.stays(), nullptr) << "the window stays";
                EXPECT_EQ(file.size(), damage.bytes.size());
                ASSERT_TRUE(file.seek(0));
                EXPECT_TRUE(file.readAll() == damage.bytes) << "nothing written to the damaged file";
                writeInPlace(sound);
                Databases().dbSystems->FollowFile();
                closeAll();
                reports.clear();
            }
    }
    writeInPlace(sound);
    Databases().dbSystems->FollowFile();
}

} // namespace
