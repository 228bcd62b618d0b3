// Failures that are no fault of the program, met through its own windows: a write the disk refuses, a database
// file damaged under the running program, a figure in a unit the program does not know. Each is one plain message
// in the user's language, never the error report; nothing stored is lost, and the window stays usable.
#include "foundation/errors/AppError.h"
#include "foundation/errors/ErrorPresenter.h"
#include "foundation/errors/ErrorReport.h"
#include "foundation/errors/WriteRefusal.h"
#include "foundation/state/AppState.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Transaction.h"
#include "platform/shell/Desktop.h"
#include "common/texts/LanguageStrings.h"
#include "common/texts/RefusedWriteText.h"
#include "common/units/UnitCodes.h"
#include "common/windows/binding/PopupMenu.h"
#include "common/windows/errors/ProgramPresenter.h"
#include "common/windows/errors/frmErrorHandler.h"
#include "common/windows/texts/ShowNotice.h"
#include "database/Databases.h"
#include "database/MechanismTables.h"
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
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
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
        caught_.emplace([this](std::int32_t number, const QString &description, const QString &proc) {
            reports << QStringLiteral("%1 (%2): %3").arg(proc).arg(number).arg(description);
        });
    }
    ~PlainFailures() override
    {
        faults.Clear();
        caught_.reset();
        database::Steps().Tell = {};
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

    // The conveyor's rolls: inertia typed in.
    static QVariantMap RollsTypedIn()
    {
        return {{"strDefinedBy", "Inertia direct entry"},
                {"sngJ", 2.0e-4},
                {"strJUnits", UnitCode("kg-m^2")},
                {"sngOD", 60.0},
                {"strODUnits", UnitCode("mm")}};
    }

    // A conveyor with its load computed and a 1/3 trapezoid stored through the profile editor.
    // More parts of the mechanism: the table, the mechanism's column that names the row, and the row.
    struct Part {
        const char *table;
        const char *idColumn;
        QVariantMap values;
    };
    std::int32_t ProfiledMechanism(std::int32_t projectId, const QVariantMap &rolls = RollsTypedIn(),
                                   const std::vector<Part> &parts = {})
    {
        const auto part = [](const char *table, const QVariantMap &values) {
            return static_cast<std::int32_t>(fixtures::AddRow(*Databases().dbMech, QLatin1String(table), values));
        };
        QVariantMap columns{{"ConveyorRollsID", part("ConveyorRolls", rolls)},
                            {"intConveyorRollCount", 2},
                            {"sngWp", 5.0},
                            {"strWpUnits", UnitCode("kg(m)")},
                            {"sngNMaxL", 300.0},
                            {"strNMaxLUnits", UnitCode("mm/s")}};
        for (const Part &more : parts) {
            columns.insert(QLatin1String(more.idColumn), part(more.table, more.values));
            if (QLatin1String(more.table) == QLatin1String("Reducer1"))
                columns.insert(QStringLiteral("reducersflag"), true); // given a reducer, it drives through it
        }
        const std::int32_t mechId = fixtures::AddMechanism(projectId, QStringLiteral("Belt"),
                                                           QStringLiteral("Conveyor"), columns);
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

    // The mechanism's window, opened from the tree.
    void MechanismOpen(std::int32_t projectId, std::int32_t mechId)
    {
        Main().TreeSelect(projectId, mechId);
        Main().MechanismOpen();
        QApplication::processEvents();
        ASSERT_NE(Shown<mechanisms::MechanismWindow>(), nullptr);
    }
    // The results of the mechanism's search, their first row chosen.
    void ResultsOpen(std::int32_t projectId, std::int32_t mechId)
    {
        MechanismOpen(projectId, mechId);
        Click(*Shown<mechanisms::MechanismWindow>(), "cmdSearch");
        Click(*Shown<search::frmSearch>(), "cmdSearch");
        QApplication::processEvents();
        auto *results = Shown<search::ResultsWindow>();
        ASSERT_NE(results, nullptr);
        auto *list = testsupport::ControlNeeded<QTreeWidget>(*results, "lvResults");
        ASSERT_GT(list->topLevelItemCount(), 0);
        list->setCurrentItem(list->topLevelItem(0));
        list->topLevelItem(0)->setSelected(true);
        emit list->itemClicked(list->topLevelItem(0), 0);
    }
    // ProfiledMechanism sized, with the first system of its results saved: the power supply lists it.
    std::int32_t SizedMechanism(std::int32_t projectId, const QVariantMap &rolls = RollsTypedIn(),
                                const std::vector<Part> &parts = {})
    {
        const std::int32_t mechId = ProfiledMechanism(projectId, rolls, parts);
        ResultsOpen(projectId, mechId);
        if (auto *results = Shown<search::ResultsWindow>())
            Click(*results, "cmdSaveSelection");
        CloseAll();
        return mechId;
    }
    // Every window but the main one closed.
    void CloseAll()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w != &Main() && w->isVisible())
                w->close();
        QApplication::processEvents();
    }

    // From now on what the program tells is answered with OK and counted (ToldSince), not refused as unscripted;
    // a modal window nobody scripted is not shown.
    void TellingCounted()
    {
        dialogs.SetFailureHandler([](const QString &) {});
    }

    QStringList reports;

private:
    std::optional<errors::ErrorsCaught> caught_;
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
                 dialogs.QueueAnswer(ui::Answer::No); // leaving drops the notes the disk refused: asked first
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
             const QPointer<profile::frmTriangleProfile> profile = Shown<profile::frmTriangleProfile>();
             ASSERT_TRUE(profile);
             dialogs.QueueAnswer(ui::Answer::Yes); // delete it?
             dialogs.QueueAnswer(ui::Answer::OK);
             Click(*profile, "cmdDeleteProfile");
             EXPECT_TRUE(profile->isVisible());
             Click(*profile, "cmdExit");    // nothing edited: no question
             QApplication::processEvents(); // the window may be gone with it
             EXPECT_FALSE(profile && profile->isVisible());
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
            const QString file = ProgramFile(c.catalog ? QStringLiteral("systems.mdb") : QStringLiteral("mech.mdb"));
            EXPECT_EQ(ToldSince(from),
                      QStringList(texts::RefusedWriteText(c.told, {}, {errors::RefusalCause::DiskFull, file})));
            EXPECT_EQ(texts::RefusalCauseText({errors::RefusalCause::DiskFull, file}).startsWith("Der Datenträger"),
                      german);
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
    const std::int32_t mechId = SizedMechanism(project);
    const auto resultsOpen = [&] { ResultsOpen(project, mechId); };
    const auto browserOpen = [&] {
        Click(Main(), "cmdBrowseCatalog");
        QApplication::processEvents();
        ASSERT_NE(ShownWindow("frmSystemList"), nullptr);
        testsupport::ControlNeeded<QListWidget>(*ShownWindow("frmSystemList"), "lstSystems")->setCurrentRow(0);
    };

    // A read-only folder with a file of that name in it, and without one.
    enum class Failure { FullDisk, ReadOnlyFolder, ReadOnlyFolderNoFile, MissingFolder, FolderUnderItsName };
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
             auto *families = testsupport::ControlNeeded<QComboBox>(*window, "cmbAmpTypeDesc");
             auto *axes = testsupport::ControlNeeded<QTreeWidget>(*window, "lvMechanisms");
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
                 testsupport::ControlNeeded<QAction>(*curve, "mnuSaveAsBitmap")->trigger();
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
             for (const ui::ShownBox &box : boxes.Shown())
                 if (box.kind == ui::BoxKind::SaveFile) {
                     EXPECT_EQ(box.title, texts::LoadCaptionAsName(1477)) << "titled as the menu's command";
                 }
         }},
        {"the curve export",
         QStringLiteral("export.png"),
         true,
         3913,
         {},
         [&](ui::ScriptedDialogs &boxes, const QString &path, Failure) {
             boxes.QueueModal(QStringLiteral("frmPerfCurveExport"), [&](QWidget *window) {
                 for (const char *list : {"cmbSystemType", "cmbSystem"}) {
                     auto *combo = testsupport::ControlNeeded<QComboBox>(*window, list);
                     combo->setCurrentIndex(combo->count() - 1);
                 }
                 testsupport::ControlNeeded<QLineEdit>(*window, "txtExportWidth")->setText(QStringLiteral("300"));
                 testsupport::ControlNeeded<QLineEdit>(*window, "txtExportHeight")->setText(QStringLiteral("200"));
                 testsupport::ControlNeeded<QLineEdit>(*window, "txtExportFilename")->setText(path);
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
             error_dialog::ProgramPresenter program; // the error dialog in front of the test's capture
             errors::Presenter *const captured = errors::PresenterInstall(&program);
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
             errors::PresenterInstall(captured);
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
            for (const Failure failure : {Failure::FullDisk, Failure::ReadOnlyFolder, Failure::ReadOnlyFolderNoFile,
                                          Failure::MissingFolder, Failure::FolderUnderItsName}) {
                if (failure == Failure::MissingFolder && !road.named)
                    continue; // the program folder is there while the program runs
                const char *const failures[] = {"a full disk", "a read-only folder",
                                                "a read-only folder without an earlier file",
                                                "a folder that does not exist", "a folder under the file's name"};
                SCOPED_TRACE(std::string(road.what) + ", " + failures[int(failure)] + (german ? " (German)" : ""));
                const QString folder = !road.named ? ProgramFile(QString()).chopped(1)
                                       : failure == Failure::MissingFolder
                                           ? usersFolder.filePath(QStringLiteral("gone"))
                                           : usersFolder.path();
                const QString path = folder + QLatin1Char('/') + road.file;
                const QString native = QDir::toNativeSeparators(path);
                const errors::RefusalCause cause = failure == Failure::FullDisk ? errors::RefusalCause::DiskFull
                                                   : failure == Failure::ReadOnlyFolder ||
                                                           failure == Failure::ReadOnlyFolderNoFile
                                                       ? errors::RefusalCause::ReadOnly
                                                   : failure == Failure::MissingFolder
                                                       ? errors::RefusalCause::FolderMissing
                                                       : errors::RefusalCause::FolderInPlace;
                // The message, naming `refused` as the file the write was refused for.
                const auto expectedFor = [&](const QString &refused) {
                    return texts::RefusedWriteText(road.told != 0 ? road.told : 3911, {native}, {cause, refused});
                };
                std::optional<QByteArray> before; // the earlier file
                if (failure == Failure::FolderUnderItsName) {
                    ASSERT_TRUE(QDir().mkpath(path));
                } else if (failure != Failure::MissingFolder && failure != Failure::ReadOnlyFolderNoFile) {
                    QFile file(path);
                    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(earlier) == earlier.size());
                    before = earlier;
                }
                // Judged with the earlier file in place, as the gesture meets it.
                const QString expected = expectedFor(path);
                // A picture is drawn into a temporary file first: a full disk may meet that one instead.
                const QRegularExpression drawnFirst(QRegularExpression::anchoredPattern(
                    QRegularExpression::escape(expectedFor(QStringLiteral("ScratchFile")))
                        .replace(QStringLiteral("ScratchFile"), QStringLiteral(".*chart\\.bmp"))));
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
                    // An earlier file is said to be kept only where there was one.
                    const QString earlierKept = texts::LoadLanguageString(road.told != 0 ? road.told : 3911)
                                                    .section(QStringLiteral("\n\n"), 1, 1);
                    if (told.size() == 1 && told[0].contains(earlierKept) != before.has_value())
                        wrong += before ? "the earlier file not said to be kept " : "an earlier file said to be kept ";
                    if (told != QStringList(expected) &&
                        !(failure == Failure::FullDisk && told.size() == 1 && drawnFirst.match(told[0]).hasMatch()))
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
                if (failure == Failure::ReadOnlyFolder || failure == Failure::ReadOnlyFolderNoFile) {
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
                CloseAll();
                QDir(path).removeRecursively();
                QFile::remove(path);
                reports.clear();
            }
        }
    }
}

// While it lives, no window paints. A read-only folder is made in a child process of the test, where painting
// waits for drawing threads that only the parent process has; what is tested there is what is told and stored.
class NothingPainted : public QObject {
public:
    NothingPainted() { QApplication::instance()->installEventFilter(this); }
    ~NothingPainted() override { QApplication::instance()->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        return event->type() == QEvent::Paint || event->type() == QEvent::UpdateRequest;
    }
};

// Every command whose work writes the databases, refused in each way a disk or a folder refuses a write: a full
// disk, a read-only program folder, a folder under the name of a file the write needs (the database's journal, a
// picture of the report). In English and German each is one plain box in the language shown: what was not done,
// then the cause as it is, naming the file; never the error report, and nothing stored changes.
TEST_F(PlainFailures, EveryCommandThatWritesTellsTheRefusalAsItIs)
{
    const std::int32_t project = fixtures::AddProject(QStringLiteral("Line 4"));
    const std::int32_t mechId = SizedMechanism(project);
    const QString programFolder = ProgramFile(QString()).chopped(1);

    enum class Fault { FullDisk, ReadOnlyFolder, FolderInPlace };
    struct Command {
        const char *what;
        QString database; // the file the work writes; empty for a report
        int told;         // what was not done
        std::function<void()> open;
        std::function<void(ui::ScriptedDialogs &)> gesture;
    };
    const auto mechanismOpen = [&] { MechanismOpen(project, mechId); };
    const auto resultsOpen = [&] { ResultsOpen(project, mechId); };
    // The figures a search or Details writes into the catalog's rows, as an earlier search for another mechanism
    // left them: the engine writes no row whose content stays the same.
    const auto earlierFigures = [] {
        Databases().dbSystems->Execute(QStringLiteral("UPDATE Systems SET sngRatioTp = 7, sngRatioN = 7"));
    };
    const Command commands[] = {
        {"Size system", QStringLiteral("systems.mdb"), 3963,
         [&] {
             earlierFigures();
             mechanismOpen();
             Click(*Shown<mechanisms::MechanismWindow>(), "cmdSearch");
             ASSERT_NE(Shown<search::frmSearch>(), nullptr);
         },
         [&](ui::ScriptedDialogs &boxes) {
             boxes.QueueAnswer(ui::Answer::OK);
             Click(*Shown<search::frmSearch>(), "cmdSearch");
         }},
        {"Details of a result", QStringLiteral("systems.mdb"), 3964,
         [&] {
             resultsOpen();
             earlierFigures();
         },
         [&](ui::ScriptedDialogs &boxes) {
             boxes.QueueAnswer(ui::Answer::OK);
             Click(*Shown<search::ResultsWindow>(), "cmdDetails");
         }},
        {"Select system", QStringLiteral("mech.mdb"), 3960, resultsOpen,
         [&](ui::ScriptedDialogs &boxes) {
             boxes.QueueAnswer(ui::Answer::OK);
             Click(*Shown<search::ResultsWindow>(), "cmdSaveSelection");
         }},
        {"Save the mechanism", QStringLiteral("mech.mdb"), 3799, mechanismOpen,
         [&](ui::ScriptedDialogs &boxes) {
             boxes.QueueAnswer(ui::Answer::OK);
             Click(*Shown<mechanisms::MechanismWindow>(), "cmdSave");
         }},
        {"Power supply sizing", QStringLiteral("systems.mdb"), 3790, earlierFigures,
         [&](ui::ScriptedDialogs &boxes) {
             boxes.QueueAnswer(ui::Answer::OK);
             Click(Main(), "cmdPowerSupply");
         }},
        {"the mechanism report",
         QString(),
         3911,
         {},
         [&](ui::ScriptedDialogs &boxes) {
             boxes.QueueModal(QStringLiteral("frmReportSetup"), [](QWidget *setup) { Click(*setup, "cmdPrint"); });
             boxes.QueueAnswer(ui::Answer::OK);
             Main().TreeSelect(project, mechId);
             Trigger("mnuMechanismPrint");
         }},
    };
    const char *const faultNames[] = {"a full disk", "a read-only program folder", "a folder under a file's name"};

    for (const bool german : {false, true}) {
        if (german)
            German();
        for (const Command &command : commands) {
            for (const Fault fault : {Fault::FullDisk, Fault::ReadOnlyFolder, Fault::FolderInPlace}) {
                // The report's own file is judged before it is begun (the open-file test, its own messages); its
                // picture drawn first is what a folder under a file's name meets.
                if (command.database.isEmpty() && fault != Fault::FolderInPlace)
                    continue;
                SCOPED_TRACE(std::string(command.what) + ", " + faultNames[int(fault)] + (german ? " (German)" : ""));
                const QString database = ProgramFile(command.database);
                const QString inPlace = command.database.isEmpty() ? ProgramFile(QStringLiteral("Profile.bmp"))
                                                                   : database + QStringLiteral("-journal");
                const errors::WriteRefusal refusal =
                    fault == Fault::FullDisk ? errors::WriteRefusal{errors::RefusalCause::DiskFull, database}
                    : fault == Fault::ReadOnlyFolder
                        ? errors::WriteRefusal{errors::RefusalCause::ReadOnly, database}
                        : errors::WriteRefusal{errors::RefusalCause::FolderInPlace, inPlace};
                const QStringList args =
                    command.database.isEmpty()
                        ? QStringList(QDir::toNativeSeparators(ProgramFile(QStringLiteral("MechResults.PDF"))))
                        : QStringList();
                const QString expected = texts::RefusedWriteText(command.told, args, refusal);
                if (command.open)
                    command.open();
                QApplication::processEvents();
                const QStringList mech = Content(*Databases().dbMech);
                const QStringList catalog = Content(*Databases().dbSystems);

                // What went wrong, "" when all went well: also where the gesture runs in a process of its own.
                const auto gesture = [&]() -> std::string {
                    reports.clear();
                    ui::ScriptedDialogs boxes;
                    command.gesture(boxes);
                    QApplication::processEvents();
                    std::string wrong;
                    QStringList told;
                    for (const ui::ShownBox &box : boxes.Shown())
                        if (box.kind == ui::BoxKind::Message)
                            told << box.text;
                    if (told != QStringList(expected))
                        wrong += "told: [" + boxes.ShownTexts().join(QStringLiteral("] [")).toStdString() + "] ";
                    for (const QString &failed : boxes.Failures())
                        wrong += "(" + failed.toStdString() + ") ";
                    if (!reports.isEmpty())
                        wrong += "the error report: " + reports.join(QLatin1Char('\n')).toStdString() + " ";
                    return wrong;
                };
                std::optional<std::string> outcome;
                switch (fault) {
                case Fault::FullDisk:
                    faults.DiskFullAtWrite(database);
                    outcome = gesture();
                    EXPECT_GT(faults.Hits(), 0);
                    faults.Clear();
                    break;
                case Fault::ReadOnlyFolder:
                    outcome = fixtures::OnReadOnlyFolder(programFolder, [&] {
                        const NothingPainted unpainted;
                        return gesture();
                    });
                    break;
                case Fault::FolderInPlace:
                    ASSERT_TRUE(QDir().mkpath(inPlace));
                    outcome = gesture();
                    QDir(inPlace).removeRecursively();
                    break;
                }
                if (outcome)
                    EXPECT_EQ(*outcome, "");
                else
                    ADD_FAILURE() << "no read-only folder can be made here";
                EXPECT_EQ(Content(*Databases().dbMech), mech);
                EXPECT_EQ(Content(*Databases().dbSystems), catalog);
                CloseAll();
                reports.clear();
            }
        }
    }
}

// Admin > Compact Database refused in each way a disk or a folder refuses a write: one plain box naming the file and
// the cause, shown with the databases open again (a box lets the windows' events run: here the main window is shown
// again after it, as a window system does once a box closes), and the program goes on with its databases as they
// were: the tree keeps the mechanism chosen, the mechanism opens, its search finds systems, no row changed.
TEST_F(PlainFailures, ARefusedCompactionLeavesTheProgramWorkingWithItsDatabases)
{
    const std::int32_t project = fixtures::AddProject(QStringLiteral("Line 4"));
    const std::int32_t mechId = SizedMechanism(project);
    const QString programFolder = ProgramFile(QString()).chopped(1);
    const QString work = ProgramFile(QStringLiteral("COMPACT.MDB"));
    auto *tree = Main().findChild<QTreeWidget *>();
    ASSERT_NE(tree, nullptr);

    // The boxes of a real window system: the events waiting run, and once the box is gone its window is active
    // again.
    class BoxesWithEvents : public ui::ScriptedDialogs {
    public:
        explicit BoxesWithEvents(QWidget &main) : main_(main) {}
        ui::Answer Message(const ui::MessageRequest &request) override
        {
            openWhenShown.push_back(Databases().IsOpen());
            QApplication::processEvents();
            QTimer::singleShot(0, &main_, [this] {
                main_.hide();
                main_.show();
            });
            return ScriptedDialogs::Message(request);
        }
        std::vector<bool> openWhenShown;

    private:
        QWidget &main_;
    };

    enum class Fault { FullDisk, ReadOnlyFolder, FolderInPlace };
    const char *const faultNames[] = {"a full disk", "a read-only program folder",
                                      "a folder under the work file's name"};
    for (const Fault fault : {Fault::FullDisk, Fault::ReadOnlyFolder, Fault::FolderInPlace}) {
        SCOPED_TRACE(faultNames[int(fault)]);
        const errors::RefusalCause cause = fault == Fault::FullDisk         ? errors::RefusalCause::DiskFull
                                           : fault == Fault::ReadOnlyFolder ? errors::RefusalCause::ReadOnly
                                                                            : errors::RefusalCause::FolderInPlace;
        const QString expected = texts::RefusedWriteText(3774, {QStringLiteral("systems.mdb")}, {cause, work});
        Main().TreeSelect(project, mechId);
        const QStringList mech = Content(*Databases().dbMech);
        const QStringList catalog = Content(*Databases().dbSystems);

        const auto gesture = [&]() -> std::string {
            reports.clear();
            std::string wrong;
            {
                BoxesWithEvents boxes(Main());
                boxes.QueueAnswer(ui::Answer::OK);
                std::optional<fixtures::DiskLimit> full;
                if (fault == Fault::FullDisk)
                    full.emplace(4096);
                Trigger("mnuAdminCompact");
                full.reset();
                QApplication::processEvents();
                if (boxes.ShownTexts() != QStringList(expected))
                    wrong += "told: [" + boxes.ShownTexts().join(QStringLiteral("] [")).toStdString() + "] ";
                if (std::find(boxes.openWhenShown.begin(), boxes.openWhenShown.end(), false) !=
                    boxes.openWhenShown.end())
                    wrong += "a box was shown with the databases closed; ";
                for (const QString &failed : boxes.Failures())
                    wrong += "(" + failed.toStdString() + ") ";
            }
            if (!reports.isEmpty())
                wrong += "the error report: " + reports.join(QLatin1Char('\n')).toStdString() + " ";
            if (!Databases().IsOpen())
                return wrong + "the databases are closed";
            const QTreeWidgetItem *chosen = tree->currentItem();
            if (!chosen || !chosen->text(0).startsWith(QStringLiteral("Belt")))
                wrong += "the mechanism is no longer chosen in the tree; ";
            // The program goes on: the mechanism opens and its search finds systems.
            MechanismOpen(project, mechId);
            Click(*Shown<mechanisms::MechanismWindow>(), "cmdSearch");
            Click(*Shown<search::frmSearch>(), "cmdSearch");
            QApplication::processEvents();
            auto *results = Shown<search::ResultsWindow>();
            if (!results || testsupport::ControlNeeded<QTreeWidget>(*results, "lvResults")->topLevelItemCount() == 0)
                wrong += "the search found nothing; ";
            CloseAll();
            return wrong;
        };
        std::optional<std::string> outcome;
        switch (fault) {
        case Fault::FullDisk: outcome = gesture(); break;
        case Fault::ReadOnlyFolder:
            outcome = fixtures::OnReadOnlyFolder(programFolder, [&] {
                const NothingPainted unpainted;
                return gesture();
            });
            break;
        case Fault::FolderInPlace:
            ASSERT_TRUE(QDir().mkpath(work));
            outcome = gesture();
            QDir(work).removeRecursively();
            break;
        }
        if (outcome)
            EXPECT_EQ(*outcome, "");
        else
            ADD_FAILURE() << "no read-only folder can be made here";
        EXPECT_EQ(Content(*Databases().dbMech), mech);
        EXPECT_EQ(Content(*Databases().dbSystems), catalog);
        CloseAll();
        reports.clear();
    }
}

// The mechanism's Save stores its inputs, then its results: a disk that fills up between the two is told as what
// happened, the inputs saved and the results not, never that the mechanism was not saved; one that fills up
// before tells that nothing was saved, alone, and nothing was.
TEST_F(PlainFailures, ASaveWhoseDiskFillsUpTellsWhatWasSaved)
{
    const std::int32_t project = fixtures::AddProject(QStringLiteral("Line 4"));
    const std::int32_t mechId = SizedMechanism(project);
    const QString mech = ProgramFile(QStringLiteral("mech.mdb"));
    const QString notSaved = texts::RefusedWriteText(3799, {}, {errors::RefusalCause::DiskFull, mech});
    const QString inputsSaved = texts::RefusedWriteText(3962, {}, {errors::RefusalCause::DiskFull, mech});
    int toldInputsSaved = 0;
    for (int writesLeft = 0; writesLeft < 200; ++writesLeft) {
        SCOPED_TRACE(writesLeft);
        CloseAll();
        MechanismOpen(project, mechId);
        const QStringList before = Content(*Databases().dbMech);
        ui::ScriptedDialogs boxes;
        boxes.SetFailureHandler([](const QString &) {});
        faults.DiskFullAtWrite(mech, writesLeft);
        Click(*Shown<mechanisms::MechanismWindow>(), "cmdSave");
        QApplication::processEvents();
        const bool full = faults.Hits() > 0;
        faults.Clear();
        EXPECT_EQ(reports, QStringList());
        reports.clear();
        QStringList told;
        for (const ui::ShownBox &box : boxes.Shown())
            if (box.kind == ui::BoxKind::Message)
                told << box.text;
        ASSERT_TRUE(full) << "the save needs more writes than the loop gives";
        ASSERT_FALSE(told.isEmpty());
        if (told.contains(notSaved)) {
            EXPECT_EQ(told, QStringList(notSaved));
            EXPECT_EQ(Content(*Databases().dbMech), before);
        }
        ASSERT_NE(Shown<mechanisms::MechanismWindow>(), nullptr);
        toldInputsSaved += told.count(inputsSaved);
        if (toldInputsSaved > 0) // the disk filled up between the inputs and the results
            break;
    }
    EXPECT_GT(toldInputsSaved, 0);
}

// How a unit column of a stored row is spoiled: emptied (Null or ''), a unit the program does not know, or a unit it
// writes, without the padding blanks it writes.
enum class Spoiled { Null, Blank, Unknown, Unpadded };

std::string SpoiledName(const ::testing::TestParamInfo<Spoiled> &info)
{
    const char *const names[] = {"Null", "Blank", "Unknown", "Unpadded"};
    return names[int(info.param)];
}

class StoredUnits : public PlainFailures, public ::testing::WithParamInterface<Spoiled> {
protected:
    // The spoiled unit for a row that holds `unit`.
    static QVariant SpoiledUnit(const QVariant &unit)
    {
        switch (GetParam()) {
        case Spoiled::Null: return QVariant();
        case Spoiled::Blank: return QString();
        case Spoiled::Unknown: return QStringLiteral("furlong");
        case Spoiled::Unpadded: return unit.toString().trimmed();
        }
        return {};
    }
};

// A figure stored with a spoiled unit, in every unit column of the rows the windows and the sizing of a sized
// conveyor read: its mechanism row, profile row and points and part rows, its system's curves and motor. On every
// road that reads them a unit the program writes is read with or without its padding: the road shows what it shows
// with the sound rows and tells nothing. A missing or unknown unit is never taken for another: the road tells it in
// one plain box (never the error report, never a crash) and nothing stored changes, or it does not read the figure
// and shows what it shows with the unit in place; a save writes no unit over it.
TEST_P(StoredUnits, AStoredFigureIsReadInItsUnitOrToldOnEveryRoad)
{
    const std::int32_t project = fixtures::AddProject(QStringLiteral("Line 4"));
    // Rolls defined by weight and dimensions: their window reads the diameters in their units when it is left.
    const std::int32_t mechId = SizedMechanism(project,
                                               {{"strDefinedBy", "Define by weight and dimensions"},
                                                {"sngW", 2.0},
                                                {"strWUnits", UnitCode("kg(m)")},
                                                {"sngOD", 60.0},
                                                {"strODUnits", UnitCode("mm")},
                                                {"sngID", 20.0},
                                                {"strIDUnits", UnitCode("mm")},
                                                {"sngJ", 1.0e-3},
                                                {"strJUnits", UnitCode("kg-m^2")}},
                                               // A gearbox and a load coupling, whose windows read units too.
                                               {{"Reducer1",
                                                 "Reducer1ID",
                                                 {{"ReducerDefine", "Gearbox"},
                                                  {"sngGr", 3.0},
                                                  {"sngEffGr", 95.0},
                                                  {"sngJ", 1.0e-5},
                                                  {"strJUnits", UnitCode("kg-m^2")}}},
                                                {"Cylinders",
                                                 "LoadCouplingID",
                                                 {{"strCylinderType", "Load Coupling"},
                                                  {"strDefinedBy", "Inertia direct entry"},
                                                  {"sngJ", 2.0e-5},
                                                  {"strJUnits", UnitCode("kg-m^2")}}}});
    dao::Database &mech = *Databases().dbMech;
    dao::Database &catalog = *Databases().dbSystems;
    const auto single = [](dao::Database &db, const QString &sql, const QVariantList &args) {
        const auto rows = db.OpenRecordset(sql, dao::RecordsetType::Snapshot, args);
        return rows->Eof() ? QVariant() : QVariant(rows->Get(0));
    };
    const QVariant systemId = single(mech, QStringLiteral("SELECT SelectedSystem FROM LeadScrews WHERE MechID = ?"),
                                     {mechId});
    ASSERT_TRUE(systemId.isValid() && !systemId.isNull());
    const QVariant motorId = single(catalog, QStringLiteral("SELECT MotorID FROM Systems WHERE SystemID = ?"),
                                    {systemId});

    // The rows read, and in them every unit column that holds a unit.
    struct Rows {
        dao::Database *db;
        QString table, where;
        QVariantList args;
    };
    std::vector<Rows> read{
        {&mech, QStringLiteral("LeadScrews"), QStringLiteral("MechID = ?"), {mechId}},
        {&mech, QStringLiteral("Profiles"), QStringLiteral("MechID = ?"), {mechId}},
        {&mech, QStringLiteral("ProfilePoints"), QStringLiteral("ProfileID = ?"), {mechId}},
        {&catalog, QStringLiteral("PeakCurves"), QStringLiteral("SystemID = ?"), {systemId}},
        {&catalog, QStringLiteral("ContinuousCurves"), QStringLiteral("SystemID = ?"), {systemId}},
        {&catalog, QStringLiteral("Motors"), QStringLiteral("lngMotorID = ?"), {motorId}},
    };
    for (const database::PartLink &part : database::PartLinks()) {
        const QVariant id = single(
            mech, QStringLiteral("SELECT %1 FROM LeadScrews WHERE MechID = ?").arg(part.idColumn), {mechId});
        if (id.isValid() && !id.isNull())
            read.push_back({&mech, part.table, part.keyColumn + QStringLiteral(" = ?"), {id}});
    }
    struct Column {
        const Rows *rows;
        QString name;
    };
    std::vector<Column> columns;
    for (const Rows &rows : read) {
        const auto all = rows.db->OpenRecordset(QStringLiteral("SELECT * FROM %1 WHERE %2").arg(rows.table, rows.where),
                                                dao::RecordsetType::Snapshot, rows.args);
        for (const QString &name : all->FieldNames()) {
            if (!name.endsWith(QLatin1String("Units"), Qt::CaseInsensitive))
                continue;
            const QVariant held = single(
                *rows.db,
                QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 AND TRIM(IFNULL(%3, '')) <> ''")
                    .arg(rows.table, rows.where, name),
                rows.args);
            if (held.toInt() > 0)
                columns.push_back({&rows, name});
        }
    }
    ASSERT_GT(columns.size(), 20u);

    // What each road shows, and what it told: the texts of its boxes with an OK button alone.
    struct Seen {
        QString shown;
        QStringList told;
    };
    const auto labels = [](const QWidget &window) {
        QStringList texts;
        for (const QLabel *label : window.findChildren<QLabel *>())
            texts << label->objectName() + QLatin1Char('=') + label->text();
        for (const QTreeWidget *tree : window.findChildren<QTreeWidget *>())
            for (int i = 0; i < tree->topLevelItemCount(); ++i)
                for (int c = 0; c < tree->columnCount(); ++c)
                    texts << tree->topLevelItem(i)->text(c);
        return texts.join(QLatin1Char('|'));
    };
    // The figures and units a window and its part windows show.
    const auto inputs = [](const QWidget &window) {
        QStringList texts;
        for (const QLineEdit *box : window.findChildren<QLineEdit *>())
            if (!box->parent()->inherits("QComboBox"))
                texts << box->objectName() + QLatin1Char('=') + box->text();
        for (const QComboBox *list : window.findChildren<QComboBox *>())
            texts << list->objectName() + QLatin1Char('=') + list->currentText();
        return texts.join(QLatin1Char('|'));
    };
    const QString pdf = ProgramFile(QStringLiteral("MechResults.PDF"));
    QTemporaryDir exports;
    const QString exported = exports.filePath(QStringLiteral("line4.txt"));
    // How a road may answer a figure it cannot read: tell it and change nothing stored, or show what it shows with
    // the sound rows (a road that writes the figure as stored, as a report prints it, beside its unit as stored).
    enum class Road { Reads, Writes, WritesAsStored };
    struct Walk {
        const char *what;
        Road kind;
        bool projectsOnly;                                 // reads only the projects file
        std::function<QString(ui::ScriptedDialogs &)> run; // what it shows
    };
    const Walk roads[] = {
        {"the mechanism window, each part's Next", Road::Reads, true,
         [&](ui::ScriptedDialogs &boxes) {
             MechanismOpen(project, mechId);
             auto *mechanism = Shown<mechanisms::MechanismWindow>();
             QStringList shown{inputs(*mechanism)};
             const std::pair<const char *, const char *> parts[] = {{"cmdForce", "frmLeadScrewForces"},
                                                                    {"cmdPart", "frmPartConveyor"},
                                                                    {"cmdRollers", "frmRollers"},
                                                                    {"cmdScrewCoupling", "frmLoadCoupling"}};
             for (const auto &[button, member] : parts) {
                 boxes.QueueModal(QLatin1String(member), [](QWidget *part) { Click(*part, "cmdNext"); });
                 Click(*mechanism, button);
                 QApplication::processEvents();
                 if (QWidget *part = mechanism->findChild<QWidget *>(QLatin1String(member)); part && part->isVisible())
                     Click(*part, "cmdNext");
                 QApplication::processEvents();
             }
             // The gearbox, from the reducers' window, and its Next.
             boxes.QueueModal(QStringLiteral("frmLeadScrewReducers"), [&boxes](QWidget *reducers) {
                 boxes.QueueModal(QStringLiteral("frmReducer1"), [](QWidget *gearbox) { Click(*gearbox, "cmdNext"); });
                 Click(*reducers, "cmdReducer1");
                 Click(*reducers, "cmdExit");
             });
             Click(*mechanism, "cmdReducersCouplings");
             QApplication::processEvents();
             shown << inputs(*mechanism);
             return shown.join(QLatin1Char('#'));
         }},
        {"the profile window", Road::Reads, true,
         [&](ui::ScriptedDialogs &) {
             Main().TreeSelect(project, mechId);
             Trigger("mnuDuviriProfile");
             const auto *profile = Shown<profile::frmTriangleProfile>();
             return profile ? inputs(*profile) : QString();
         }},
        {"Details", Road::Reads, false,
         [&](ui::ScriptedDialogs &boxes) {
             QString shown;
             MechanismOpen(project, mechId);
             boxes.QueueModal(QStringLiteral("frmSearchDetails"), [&](QWidget *details) { shown = labels(*details); });
             Click(*Shown<mechanisms::MechanismWindow>(), "cmdSelectedDetails");
             return shown;
         }},
        {"the mechanism report", Road::WritesAsStored, false,
         [&](ui::ScriptedDialogs &boxes) {
             QFile::remove(pdf);
             const desktop::ScopedOpenRecorder viewer;
             boxes.QueueModal(QStringLiteral("frmReportSetup"), [](QWidget *setup) { Click(*setup, "cmdPrint"); });
             Main().TreeSelect(project, mechId);
             Trigger("mnuMechanismPrint");
             return PdfText(pdf);
         }},
        {"the export", Road::WritesAsStored, true,
         [&](ui::ScriptedDialogs &boxes) {
             QFile::remove(exported);
             Main().TreeSelect(project);
             boxes.QueueSaveFile(exported);
             Trigger("mnuFileExport");
             QFile file(exported);
             return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
         }},
        {"the search", Road::Writes, false,
         [&](ui::ScriptedDialogs &) {
             MechanismOpen(project, mechId);
             Click(*Shown<mechanisms::MechanismWindow>(), "cmdSearch");
             Click(*Shown<search::frmSearch>(), "cmdSearch");
             QApplication::processEvents();
             const auto *results = Shown<search::ResultsWindow>();
             return results ? labels(*results) : QString();
         }},
        {"the power supply", Road::Writes, false,
         [&](ui::ScriptedDialogs &) {
             Click(Main(), "cmdPowerSupply");
             QWidget *window = ShownWindow("frmPowerSupplySize");
             if (!window)
                 return QString();
             auto *families = testsupport::ControlNeeded<QComboBox>(*window, "cmbAmpTypeDesc");
             auto *axes = testsupport::ControlNeeded<QTreeWidget>(*window, "lvMechanisms");
             for (int i = 0; i < families->count() && axes->topLevelItemCount() == 0; ++i)
                 families->setCurrentIndex(i);
             if (axes->topLevelItemCount() > 0)
                 axes->topLevelItem(0)->setSelected(true);
             QApplication::processEvents();
             return labels(*window);
         }},
        {"the mechanism's Save", Road::Writes, true,
         [&](ui::ScriptedDialogs &) {
             MechanismOpen(project, mechId);
             Click(*Shown<mechanisms::MechanismWindow>(), "cmdSave");
             QApplication::processEvents();
             return QString();
         }},
    };
    const auto walk = [&](const Walk &road) {
        reports.clear();
        ui::ScriptedDialogs boxes;
        boxes.SetFailureHandler([](const QString &) {}); // a box nobody expected is counted below, not refused
        Seen seen;
        seen.shown = road.run(boxes);
        QApplication::processEvents();
        for (const ui::ShownBox &box : boxes.Shown())
            if (box.kind == ui::BoxKind::Message)
                seen.told << box.text;
        seen.told << reports; // the error report, if it came
        CloseAll();
        return seen;
    };
    // A road that writes is walked in a transaction taken back after it, so every case starts from the same rows.
    const auto walkUndone = [&](const Walk &road) {
        dao::Transaction undone(mech);
        const Seen seen = walk(road);
        undone.Rollback();
        return seen;
    };

    // What each road shows and tells of the sound rows (the export's summary, a save's word on its results).
    std::vector<Seen> sound;
    for (const Walk &road : roads) {
        const Seen seen = walkUndone(road);
        EXPECT_EQ(reports, QStringList()) << road.what;
        EXPECT_TRUE(!seen.shown.isEmpty() || road.what == std::string("the mechanism's Save")) << road.what;
        sound.push_back(seen);
    }
    const QStringList toldTexts{texts::LoadLanguageString(3885).section(QStringLiteral("%1"), 0, 0),
                                texts::LoadLanguageString(3883).section(QStringLiteral("%1"), 0, 0),
                                texts::LoadLanguageString(3747).section(QStringLiteral("%1"), 0, 0),
                                texts::LoadLanguageString(3995).section(QStringLiteral("%1"), 0, 0),
                                texts::LoadLanguageString(3992).section(QStringLiteral("%1"), 0, 0),
                                texts::LoadLanguageString(3993).section(QStringLiteral("%1"), 0, 0)};
    const bool faulty = GetParam() != Spoiled::Unpadded;
    QStringList toldWhere; // "table.column: roads", for the failure messages
    for (const Column &column : columns) {
        const Rows &rows = *column.rows;
        const auto held = rows.db->OpenRecordset(
            QStringLiteral("SELECT rowid, %1 FROM %2 WHERE %3").arg(column.name, rows.table, rows.where),
            dao::RecordsetType::Snapshot, rows.args);
        std::vector<std::pair<QVariant, QVariant>> kept; // rowid, unit
        for (; !held->Eof(); held->MoveNext())
            kept.emplace_back(held->Get(0), held->Get(1));
        for (const auto &[rowid, unit] : kept)
            rows.db->Execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE rowid = ?").arg(rows.table, column.name),
                             {SpoiledUnit(unit), rowid});
        const auto spoiledKept = [&] {
            QStringList wrong;
            for (const auto &[rowid, unit] : kept) {
                const QVariant now = single(
                    *rows.db, QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?").arg(column.name, rows.table),
                    {rowid});
                if (now != SpoiledUnit(unit))
                    wrong << now.toString();
            }
            return wrong.join(QLatin1Char(','));
        };
        const QStringList before = Content(mech);
        QStringList toldBy;
        for (std::size_t r = 0; r < std::size(roads); ++r) {
            const Walk &road = roads[r];
            if (road.projectsOnly && rows.db != &mech)
                continue;
            SCOPED_TRACE(
                QStringLiteral("%1.%2, %3").arg(rows.table, column.name, QLatin1String(road.what)).toStdString());
            Seen seen = walkUndone(road);
            for (const QString &alsoSound : sound[r].told)
                seen.told.removeOne(alsoSound);
            if (road.kind != Road::Writes || road.what == std::string("the mechanism's Save")) {
                EXPECT_EQ(spoiledKept(), "") << "no unit written over the spoiled one";
            }
            if (seen.told.isEmpty()) {
                const auto asStored = [&](QString text) {
                    for (const auto &[rowid, unit] : kept) {
                        text.remove(units::PrintedUnits(unit.toString()).trimmed());
                        text.remove(unit.toString().trimmed());
                    }
                    // The exchange file's Null and empty text.
                    text.remove(QStringLiteral("furlong")).remove(QStringLiteral("\\N")).remove(QStringLiteral("\\e"));
                    text.remove(QRegularExpression(QStringLiteral("\\d+/\\d+/\\d+ \\d+:\\d+")));
                    return text.remove(QRegularExpression(QStringLiteral("\\s+")));
                };
                if (road.kind == Road::WritesAsStored && asStored(seen.shown) == asStored(sound[r].shown))
                    continue;
                QStringList differs;
                const QStringList was = sound[r].shown.split(QRegularExpression(QStringLiteral("[|#]")));
                const QStringList is = seen.shown.split(QRegularExpression(QStringLiteral("[|#]")));
                for (qsizetype i = 0; i < std::max(was.size(), is.size()); ++i)
                    if (was.value(i) != is.value(i))
                        differs << was.value(i) + QStringLiteral(" -> ") + is.value(i);
                EXPECT_EQ(differs.join(QLatin1Char('\n')).left(600).toStdString(), "")
                    << (faulty ? "read without its unit and nothing told" : "read otherwise without its padding");
                continue;
            }
            toldBy << QLatin1String(road.what);
            EXPECT_TRUE(faulty) << "a unit without its padding told: "
                                << seen.told.join(QStringLiteral("\n---\n")).toStdString();
            // Once; a save tells besides what was not saved.
            const qsizetype once = road.what == std::string("the mechanism's Save") ? 2 : 1;
            EXPECT_LE(seen.told.size(), once) << seen.told.join(QStringLiteral("\n---\n")).toStdString();
            // A figure is named as the user knows it, never by its field.
            const QRegularExpression fieldName(QStringLiteral("\\b(sng|str|int|lng|log)[A-Z]"));
            for (const QString &told : seen.told) {
                EXPECT_TRUE(std::any_of(toldTexts.begin(), toldTexts.end(), [&](const QString &text) {
                    return told.contains(text);
                })) << told.toStdString();
                EXPECT_FALSE(told.contains(fieldName)) << told.toStdString();
            }
            if (road.kind != Road::Writes) {
                EXPECT_EQ(fixtures::ContentChanges(before, Content(mech)), "") << "nothing stored changed";
            }
        }
        for (const auto &[rowid, unit] : kept)
            rows.db->Execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE rowid = ?").arg(rows.table, column.name),
                             {unit, rowid});
        toldWhere << rows.table + QLatin1Char('.') + column.name + QStringLiteral(": ") +
                         toldBy.join(QStringLiteral(", "));
    }
    // The speeds of the profile's points, the case that was read in mm/s, are told on every road that reads them;
    // the power supply reads the figures the sizing stored instead.
    if (faulty) {
        EXPECT_TRUE(toldWhere.contains(QStringLiteral("ProfilePoints.sngSpeedUnits: Details, the mechanism report, "
                                                      "the search")))
            << toldWhere.join(QLatin1Char('\n')).toStdString();
    }
    // The windows where a figure is entered tell it as they open: the mechanism's, its parts' and the profile's.
    for (const char *entered : {"LeadScrews.strWpUnits", "ConveyorRolls.strODUnits", "ConveyorRolls.strWUnits",
                                "Cylinders.strJUnits", "Reducer1.strJUnits", "Profiles.NmLTriUnits"}) {
        const bool profile = QLatin1String(entered).startsWith(QLatin1String("Profiles."));
        const QString first = QLatin1String(entered) + QStringLiteral(": ") +
                              (profile ? QStringLiteral("the profile window") : QStringLiteral("the mechanism window"));
        EXPECT_EQ(std::count_if(toldWhere.begin(), toldWhere.end(),
                                [&](const QString &where) { return where.startsWith(first); }),
                  faulty ? 1 : 0)
            << entered << "\n"
            << toldWhere.join(QLatin1Char('\n')).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Spoiled, StoredUnits,
                         ::testing::Values(Spoiled::Null, Spoiled::Blank, Spoiled::Unknown, Spoiled::Unpadded),
                         SpoiledName);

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
    auto *systems = testsupport::ControlNeeded<QListWidget>(*browser, "lstSystems");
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
    TellingCounted();
    ResultsOpen(project, mechId);
    auto *results = Shown<search::ResultsWindow>();
    ASSERT_NE(results, nullptr);
    QApplication::processEvents();
    ASSERT_TRUE(testsupport::ControlNeeded<QPushButton>(*results, "cmdDetails")->isEnabled());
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
        testsupport::ControlNeeded<QListWidget>(*browser(), "lstSystems")->setCurrentRow(0);
    };
    const auto mechanismOpen = [&] { MechanismOpen(project, mechId); };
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
             auto *types = testsupport::ControlNeeded<QComboBox>(*browser(), "cmbSystemTypes");
             types->setCurrentIndex((types->currentIndex() + 1) % types->count());
         },
         browser},
        {"another system", browserOpen,
         [&] {
             auto *systems = testsupport::ControlNeeded<QListWidget>(*browser(), "lstSystems");
             systems->setCurrentRow((systems->currentRow() + 1) % systems->count());
         },
         browser},
        {"the motor's record", browserOpen, [&] { Click(*browser(), "cmdMotorSpecs"); }, browser},
        {"the curve window", browserOpen, [&] { Click(*browser(), "cmdNTCurve"); }, browser},
        {"the sizing window", mechanismOpen, [&] { Click(*Shown<mechanisms::MechanismWindow>(), "cmdSearch"); },
         [] { return static_cast<QWidget *>(Shown<search::frmSearch>()); }},
        {"the search", sizingOpen,
         [&] {
             // A damaged catalog read on an earlier road emptied the lists: the user picks a drive line again.
             auto *sizing = Shown<search::frmSearch>();
             auto *lines = testsupport::ControlNeeded<QListWidget>(*sizing, "lstSystems");
             if (lines->selectedItems().isEmpty() && lines->count() > 0)
                 lines->item(0)->setSelected(true);
             Click(*sizing, "cmdSearch");
         },
         [] { return static_cast<QWidget *>(Shown<search::frmSearch>()); }},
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
                CloseAll();
                reports.clear();
            }
    }
    writeInPlace(sound);
    Databases().dbSystems->FollowFile();
}

} // namespace
