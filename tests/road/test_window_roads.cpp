// Every road that opens a window, each opening the real window, from a fresh start on the demo catalog: for every
// kind of mechanism, made through the windows as a user makes it, saved without a profile, with its profile, and
// with its profile and a selected system, each also as the copy File > Import brings back. Each road is one call
// site of the program that opens a window (the table names it), reached through the windows a user clicks. The
// window it opens shows whole: no error report, no message box the road does not ask, no text cut or printed over
// another; and once it is left by its Exit the window it stood in for shows again, down to the main window.
#include "foundation/state/AppState.h"
#include "platform/dao/Recordset.h"
#include "platform/shell/Desktop.h"
#include "platform/ui/Dialogs.h"
#include "common/QStringPrint.h"
#include "common/texts/LanguageStrings.h"
#include "database/Databases.h"
#include "profile/windows/frmTriangleProfile.h"
#include "mechanisms/windows/frame/MechanismWindow.h"
#include "mechanisms/windows/frame/MechanismWindowSpec.h"
#include "shell/main/MechanismKinds.h"
#include "shell/windows/main/frmProjectWindow.h"
#include "FirstStart.h"
#include "RoadUser.h"
#include "fixtures/Rows.h"
#include "support/ControlNamed.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QRadioButton>
#include <QTreeWidget>

#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace {

using mechanisms::MechanismWindow;
using road::ExpectWhole;
using road::RoadUser;

// How far a mechanism was taken before the roads meet it.
enum class Stage { Saved, Profiled, Selected };

const char *StageName(Stage stage)
{
    switch (stage) {
    case Stage::Saved: return "saved without a profile";
    case Stage::Profiled: return "with its profile";
    case Stage::Selected: return "with its profile and a selected system";
    }
    return "";
}

struct Mechanism {
    Stage stage;
    bool imported;
    std::int32_t projectId, mechId;
};

class WindowRoads : public road::FirstStart {
protected:
    WindowRoads() { PrintsReports(); }

    // The report set-up is answered Print, and the report goes to the viewer's recorder.
    void PrintsReports()
    {
        user.ForgetModals();
        user.OnModal(QStringLiteral("frmReportSetup"), [](QWidget *w) { PressShown(*w, "cmdPrint"); });
    }


    // --- making the mechanisms ----------------------------------------------------------------------------------

    // Beside the first sizing's parts: the web of the nip rolls and the forces and speeds of the rotary table, a
    // top speed that is the mechanism's limit and a load, so that each asks something of a motor and takes the
    // profile.
    static constexpr road::PartInput kMoreInputs[] = {
        {"frmNipRolls", "frmWeb", "txtValue", 1, "10"},
        {"frmNipRolls", "frmWeb", "txtValue", 3, "500"},
        {"frmRotary", "frmForcesSpeeds", "txtValue", 2, "0.5"},
        {"frmRotary", "frmForcesSpeeds", "txtValue", 3, "100"},
        {"frmRotary", "frmForcesSpeeds", "txtValue", 4, "100"},
        {"frmDirectDataEntry", "frmDirectEntryInputs", "txtValue", 1, "0.5"},
        {"frmDirectDataEntry", "frmDirectEntryInputs", "txtValue", 3, "0.001"},
        {"frmDirectDataEntry", "frmDirectEntryInputs", "txtValue", 4, "100"},
        {"frmDirectDataEntry", "frmDirectEntryInputs", "txtValue", 5, "100"},
    };

    static void PartsGiven(MechanismWindow &window) { FirstStart::PartsGiven(window, kMoreInputs); }

    // --- the roads ----------------------------------------------------------------------------------------------

    // The mechanism chosen in the main window's tree.
    void Choose(const Mechanism &m) { Main().TreeSelect(m.projectId, m.mechId); }

    // The mechanism's window opened from the tree by a double click.
    MechanismWindow *Opened(const Mechanism &m)
    {
        Choose(m);
        auto *tree = Main().findChild<QTreeWidget *>(QStringLiteral("tvProjects"));
        emit tree->itemDoubleClicked(tree->currentItem(), 0);
        QApplication::processEvents();
        return Shown<MechanismWindow>();
    }

    // The modeless window `name` shows whole after the road, in place of `opener` when one is given; its Exit
    // brings the opener back (the main window when none).
    QWidget *Arrived(const char *name, QWidget *opener, const std::string &road)
    {
        QApplication::processEvents();
        QWidget *window = ShownWindow(name);
        EXPECT_NE(window, nullptr) << road << ": " << name
                                   << " is not shown; shown: " << Names(ShownWindows()).join(u' ').toStdString();
        if (!window)
            return nullptr;
        ExpectWhole(window, road);
        // One main window at a time: the window it stands in for, and every window before that one, hide.
        EXPECT_EQ(Names(ShownWindows()), QStringList{QLatin1String(name)}) << road;
        if (opener) {
            EXPECT_FALSE(opener->isVisible()) << road << ": " << opener->objectName().toStdString()
                                              << " shows beside the window that stands in for it";
        }
        return window;
    }
    void LeftBack(QWidget *window, QWidget *opener, const std::string &road)
    {
        if (!window)
            return;
        const QPointer<QWidget> guard(window);
        if (!PressShown(*window, "cmdExit"))
            window->close();
        QApplication::processEvents();
        EXPECT_TRUE(!guard || !guard->isVisible()) << road << ": its Exit leaves it open";
        QWidget *back = opener ? opener : &Main();
        EXPECT_TRUE(back->isVisible()) << road << ": " << back->objectName().toStdString() << " is not back";
    }

    void Road(const std::string &name, const std::function<void()> &go)
    {
        user.road = name;
        user.modals.clear();
        SCOPED_TRACE(name);
        go();
        user.ExpectAllAsked();
        BackToMain(name);
    }

    RoadUser user;
    desktop::ScopedOpenRecorder viewer; // the PDF viewer
};

// The roads of one kind of mechanism.
class KindRoads : public WindowRoads, public ::testing::WithParamInterface<std::string> {
protected:
    const shell::MechanismCommand &Kind() const
    {
        for (const shell::MechanismCommand &kind : MechanismKinds())
            if (kind.windowName.toStdString() == GetParam())
                return kind;
        return MechanismKinds().front();
    }
    bool Actuator() const { return Kind().windowName == QLatin1String("frmActuator"); }

    // The sizing window's search over every type it lists, and the first row's system selected.
    static void SizeAndSelect(MechanismWindow &window)
    {
        PressShown(window, "cmdSearch");
        QWidget *sizing = ShownWindow(window.Kind().searchWindow.toLatin1().constData());
        ASSERT_NE(sizing, nullptr) << "no sizing window to select a system in";
        for (QListWidget *list : sizing->findChildren<QListWidget *>())
            if (list->isVisible())
                list->selectAll();
        PressShown(*sizing, "cmdSearch");
        QWidget *results = ResultsShown();
        ASSERT_NE(results, nullptr) << "the search showed no results";
        auto *list = results->findChild<QTreeWidget *>(QStringLiteral("lvResults"));
        for (int row = 0; list && row < list->topLevelItemCount() && !Selected(); ++row) {
            list->setCurrentItem(list->topLevelItem(row));
            emit list->itemClicked(list->topLevelItem(row), 0);
            PressShown(*results, "cmdSaveSelection");
        }
        PressShown(*results, "cmdExit");
        PressShown(*sizing, "cmdExit");
    }
    static bool Selected()
    {
        auto row = Databases().dbMech->OpenRecordset(
            QStringLiteral("SELECT SelectedSystem FROM LeadScrews WHERE MechID = ?"), dao::RecordsetType::Snapshot,
            {fixtures::NewestMechanism()});
        return !row->Eof() && !dao::IsNull(row->Get(0)) && row->Get(0).toInt() != -1;
    }
    static QWidget *ResultsShown()
    {
        for (const char *name : {"frmSearchResults", "frmStepSearchResults", "frmGearmotorSearchResults",
                                 "frmLinearSearchResults", "frmActuatorSearchResults"})
            if (QWidget *results = ShownWindow(name))
                return results;
        return nullptr;
    }

    // The first sizing's profile, a 1/3 trapezoid with a dwell, plotted in the profile editor from the mechanism
    // window's tool bar: over 100 mm, or a quarter turn for a mechanism that turns.
    void Profiled(MechanismWindow &window)
    {
        PressShown(window, "cmdduviriprofile");
        auto *profile = Shown<profile::frmTriangleProfile>();
        ASSERT_NE(profile, nullptr);
        const bool turns = Kind().windowName == QLatin1String("frmRotary") ||
                           Kind().windowName == QLatin1String("frmDirectDataEntry");
        SaveThirdTrapezoid(*profile, turns ? "0.25" : "100", "0.6", "0.4");
        EXPECT_FALSE(profile->CancelFlagCurve())
            << "the profile is stored as not valid: "
            << profile->findChild<QLabel *>(QStringLiteral("lblCaution"))->text().toStdString();
        PressShown(*profile, "cmdExit");
        QApplication::processEvents();
    }

    std::int32_t Made(Stage stage)
    {
        MechanismWindow *window = NewMechanism(Kind().windowName.toLatin1().constData());
        if (!window)
            return 0;
        PartsGiven(*window);
        user.names.push_back(QString::fromLatin1(StageName(stage)));
        PressShown(*window, "cmdSave");
        const std::int32_t mechId = fixtures::NewestMechanism();
        if (stage != Stage::Saved)
            Profiled(*window);
        if (stage == Stage::Selected)
            SizeAndSelect(*window);
        PressShown(*window, "cmdExit");
        QApplication::processEvents();
        return mechId;
    }

    // The mechanisms of the kind at each stage in a project of their own, and their copies as File > Export all
    // projects and File > Import projects bring them back.
    void MakeMechanisms()
    {
        user.lenient = true;
        user.names.push_back(QStringLiteral("Roads"));
        Trigger("mnuNewProject");
        const std::int32_t projectId = Current().CurrentProjectID;
        for (const Stage stage : {Stage::Saved, Stage::Profiled, Stage::Selected})
            mechanisms_.push_back({stage, false, projectId, Made(stage)});
        const bool selected = Selected();
        const QString file = ProgramFile(QStringLiteral("roads.txt"));
        user.files.push_back(file);
        Trigger("mnuFileExportAll");
        user.files.push_back(file);
        Trigger("mnuFileImport");
        Main().ProjectTreeFill();
        auto imported = Databases().dbMech->OpenRecordset(
            QStringLiteral("SELECT ProjectID, MechID FROM LeadScrews WHERE ProjectID <> ? ORDER BY MechID"),
            dao::RecordsetType::Snapshot, {projectId});
        for (const Stage stage : {Stage::Saved, Stage::Profiled, Stage::Selected}) {
            if (imported->Eof())
                break;
            mechanisms_.push_back({stage, true, imported->Get(0).toInt(), imported->Get(1).toInt()});
            imported->MoveNext();
        }
        user.lenient = false;
        PrintsReports();
        EXPECT_EQ(mechanisms_.size(), 6u) << "the import brought back " << mechanisms_.size() - 3 << " mechanisms";
        EXPECT_TRUE(selected) << "no system could be selected";
    }

    std::vector<Mechanism> mechanisms_;
};

TEST_P(KindRoads, EveryRoadOpensItsWindowWholeAndLeavesOneBehind)
{
    MakeMechanisms();
    ASSERT_FALSE(HasFailure());
    const QString sizing = Actuator() ? QStringLiteral("frmActuatorSearch") : QStringLiteral("frmSearch");

    // frmProjectWindowCommands.cpp, NewMechanism: mechanisms::MechanismWindowOpen for a new mechanism.
    Road("main window, New mechanism", [&] {
        PressShown(Main(), Kind().buttonName.toLatin1().constData());
        QWidget *window = Arrived(Kind().windowName.toLatin1().constData(), &Main(), user.road);
        user.Expect(texts::LoadLanguageString(2583), ui::Answer::No); // leave the new one unsaved
        LeftBack(window, &Main(), user.road);
    });

    for (const Mechanism &m : mechanisms_) {
        const std::string of = std::string(StageName(m.stage)) + (m.imported ? ", imported" : "");
        const bool profiled = m.stage != Stage::Saved;

        // frmProjectWindowCommands.cpp, MechanismOpen: mechanisms::MechanismWindowOpen for a stored mechanism.
        Road("main window, Open the mechanism, " + of, [&] {
            MechanismWindow *window = Opened(m);
            ASSERT_NE(window, nullptr);
            Arrived(Kind().windowName.toLatin1().constData(), &Main(), user.road);
            LeftBack(window, &Main(), user.road);
        });

        // frmProjectWindowCommands.cpp, DuviriProfile: ui::OpenInsteadOf("frmTriangleProfile").
        Road("main window, Duviri Profile, " + of, [&] {
            Choose(m);
            PressShown(Main(), "cmdBtnDuviriProfile");
            LeftBack(Arrived("frmTriangleProfile", &Main(), user.road), &Main(), user.road);
        });

        // frmProjectWindowCommands.cpp, SizeMotor: search::SizingWindowOpen; then SearchWindows.cpp,
        // ShowResultsWindow, and for an electric cylinder without a profile frmActuatorSearch.cpp,
        // ActuatorSearchValid: ui::HandOver to the profile editor.
        Road("main window, Size Motor, Size system, " + of, [&] {
            Choose(m);
            PressShown(Main(), "cmdSizeMotor");
            QWidget *window = Arrived(sizing.toLatin1().constData(), &Main(), user.road);
            ASSERT_NE(window, nullptr);
            for (QListWidget *list : window->findChildren<QListWidget *>())
                if (list->isVisible())
                    list->selectAll();
            if (Actuator() && !profiled)
                user.Expect(QStringLiteral("Duviri Profile Required"), ui::Answer::OK);
            if (!PressShown(*window, "cmdSearch"))
                return; // a linear motor without a valid profile is not sized: its warning shows instead
            if (Actuator() && !profiled) {
                LeftBack(Arrived("frmTriangleProfile", window, user.road), &Main(), user.road);
                return;
            }
            QWidget *results = ResultsShown();
            ASSERT_NE(results, nullptr) << "no results window; shown: "
                                        << Names(ShownWindows()).join(u' ').toStdString();
            ExpectWhole(results, user.road);
            LeftBack(results, window, user.road);
            LeftBack(window, &Main(), user.road);
        });

        // frmProjectWindowCommands.cpp, MechanismReports, and ProgramReportWindows.cpp: the windows the report
        // draws its pictures in, made hidden (the profile editor among them).
        Road("main window, Reports, " + of, [&] {
            Choose(m);
            Trigger("mnuMechanismPrint");
            EXPECT_EQ(user.modals, QStringList{QStringLiteral("frmReportSetup")});
        });

        // MechanismSave.cpp, cmdduviriprofile_Click: ui::OpenInsteadOf("frmTriangleProfile").
        Road("mechanism window, Duviri profile, " + of, [&] {
            MechanismWindow *window = Opened(m);
            ASSERT_NE(window, nullptr);
            PressShown(*window, "cmdduviriprofile");
            LeftBack(Arrived("frmTriangleProfile", window, user.road), window, user.road);
        });

        // MechanismSave.cpp, cmdSearch_Click: search::SizingWindowOpen, or for an electric cylinder without a
        // profile the profile editor after its box.
        Road("mechanism window, Size system, " + of, [&] {
            MechanismWindow *window = Opened(m);
            ASSERT_NE(window, nullptr);
            if (Actuator() && !profiled) {
                user.Expect(texts::LoadLanguageString(2830), ui::Answer::OK);
                PressShown(*window, "cmdSearch");
                LeftBack(Arrived("frmTriangleProfile", window, user.road), window, user.road);
                return;
            }
            PressShown(*window, "cmdSearch");
            QWidget *search = Arrived(sizing.toLatin1().constData(), window, user.road);
            ASSERT_NE(search, nullptr);
            // SizingSearchWindow.cpp, cmdMargins_Click: frmSelectionCriteria, modal (the linear motors have no
            // margins to set).
            if (PressShown(*search, "cmdMargins")) {
                EXPECT_EQ(user.modals, QStringList{QStringLiteral("frmSelectionCriteria")});
            }
            LeftBack(search, window, user.road);
        });

        // MechanismSave.cpp, cmdResults_Click: the kind's results window, modal, and OutputsWindow.cpp,
        // InputSummaryShow: its input summary.
        Road("mechanism window, Results, " + of, [&] {
            MechanismWindow *window = Opened(m);
            ASSERT_NE(window, nullptr);
            if (window->Kind().resultsWindow.isEmpty())
                return; // the electric cylinder has none
            user.OnModal(window->Kind().resultsWindow, [](QWidget *results) { PressShown(*results, "cmdInputs"); });
            PressShown(*window, "cmdResults");
            EXPECT_GE(user.modals.size(), 1) << "no results window";
            PrintsReports();
        });

        // MechanismSave.cpp, cmdPrint_Click, and the report's hidden windows.
        Road("mechanism window, Print, " + of, [&] {
            MechanismWindow *window = Opened(m);
            ASSERT_NE(window, nullptr);
            PressShown(*window, "cmdPrint");
            EXPECT_TRUE(user.modals.contains(QStringLiteral("frmReportSetup")));
        });

        // MechanismSave.cpp, cmdSelectedDetails_Click: search::DetailsOpen (beside the window for a linear motor
        // or an electric cylinder) or search::SearchDetailsShow.
        if (m.stage == Stage::Selected)
            Road("mechanism window, Selected system details, " + of, [&] {
                MechanismWindow *window = Opened(m);
                ASSERT_NE(window, nullptr);
                if (!PressShown(*window, "cmdSelectedDetails"))
                    return; // no system could be selected
                if (!window->Kind().detailsWindow.isEmpty()) {
                    QWidget *details = ShownWindow(window->Kind().detailsWindow.toLatin1().constData());
                    ASSERT_NE(details, nullptr);
                    ExpectWhole(details, user.road);
                    details->close();
                    QApplication::processEvents();
                } else {
                    EXPECT_EQ(user.modals.size(), 1) << "no details window";
                }
                EXPECT_TRUE(window->isVisible());
            });

        // The results window of a search against the profile, from the mechanism window's sizing window: every
        // button that opens a window on the first row. ResultsWindow.cpp: ShowSelectedDetails (search::DetailsOpen),
        // ShowCurve (curves::CurveWindowOpen) and the curve window's print (NTSpecsPrint), the record openers
        // behind Motor, Drive and Actuator specs (RecordWindows.cpp) with the record windows' dimensions
        // (OpenByName.cpp) and print, Reports and the summary's print; then cmdSizePS_Click: ui::HandOver to the
        // power supply window, whose Exit brings back the sizing window.
        if (profiled)
            Road("results window, every window it opens, " + of, [&] {
                MechanismWindow *window = Opened(m);
                ASSERT_NE(window, nullptr);
                PressShown(*window, "cmdSearch");
                QWidget *search = Arrived(sizing.toLatin1().constData(), window, user.road);
                ASSERT_NE(search, nullptr);
                for (QListWidget *list : search->findChildren<QListWidget *>())
                    if (list->isVisible())
                        list->selectAll();
                if (!PressShown(*search, "cmdSearch"))
                    return;
                QWidget *results = ResultsShown();
                ASSERT_NE(results, nullptr);
                ExpectWhole(results, user.road);
                EXPECT_EQ(Names(ShownWindows()), QStringList{results->objectName()});
                auto *list = results->findChild<QTreeWidget *>(QStringLiteral("lvResults"));
                ASSERT_TRUE(list && list->topLevelItemCount() > 0);
                list->setCurrentItem(list->topLevelItem(0));
                emit list->itemClicked(list->topLevelItem(0), 0);
                for (const char *curve :
                     {"frmLargeNTCurve", "frmStepLargeNTCurve", "frmLargeNFCurve", "frmLargeActuatorNFCurve"})
                    user.OnModal(QLatin1String(curve), [](QWidget *w) { PressShown(*w, "cmdPrint"); });
                for (const char *record : {"frmMotorSpecs", "frmStepMotorSpecs", "frmAmpSpecs", "frmStepAmpSpecs",
                                           "frmActuatorSpecs", "frmLinearMotorSpecs"})
                    user.OnModal(QLatin1String(record), [](QWidget *w) {
                        PressShown(*w, "cmdDimensions");
                        PressShown(*w, "cmdPrintMotorReport");
                        PressShown(*w, "cmdPrintAmpReport");
                    });
                // The electric cylinders' list is copied, not printed; a linear motor's specification window opens
                // beside the results.
                const bool copies = results->objectName() == QLatin1String("frmActuatorSearchResults");
                for (const char *button : {"cmdDetails", "cmdNTCurve", "cmdMotorSpecs", "cmdAmpSpecs",
                                           "cmdActuatorSpecs", "cmdReports", "cmdPrintSearchResults"}) {
                    const qsizetype before = user.modals.size();
                    const qsizetype printed = viewer.Requests().size();
                    if (!PressShown(*results, button))
                        continue;
                    QList<QWidget *> beside = ShownWindows();
                    beside.removeAll(results);
                    for (QWidget *w : beside) {
                        ExpectWhole(w, user.road + ", " + button);
                        w->close();
                    }
                    EXPECT_TRUE(user.modals.size() > before || viewer.Requests().size() > printed ||
                                !beside.isEmpty() || (copies && QLatin1String(button) == "cmdPrintSearchResults"))
                        << button << " opened nothing";
                    EXPECT_TRUE(results->isVisible()) << button;
                }
                const QPointer<QWidget> handing(results);
                if (PressShown(*results, "cmdSizePS")) { // a system is selected
                    QWidget *power = Arrived("frmPowerSupplySize", nullptr, user.road);
                    EXPECT_TRUE(!handing || !handing->isVisible()) << "the results window stays";
                    LeftBack(power, search, user.road);
                } else {
                    LeftBack(results, search, user.road);
                }
                LeftBack(search, window, user.road);
                PrintsReports();
            });

        // MechanismWindow.cpp, PartWindowLoad (the part windows made through the registry), shown by their buttons,
        // the reducers and couplings among them once reducers are added, with the pick lists of a part window
        // (FrictionRow.cpp: frmFrictions; PartControls.cpp, DensityPick: frmDensities).
        if (m.stage == Stage::Saved)
            Road("mechanism window, every part window and pick list, " + of, [&] {
                MechanismWindow *window = Opened(m);
                ASSERT_NE(window, nullptr);
                PressShown(*window, "cmdAddReducers"); // the reducers and couplings get their buttons
                // The pick lists a part shows, and those of a roll's other ways of defining it (a roll of a density
                // given by its dimensions).
                const auto picks = [this](QWidget *part) {
                    const auto press = [&] {
                        for (const char *pick :
                             {"cmdFriction", "cmdPDensity", "cmdPCoreDensity", "cmdPIpDensity", "cmdPoPDensity"}) {
                            const qsizetype before = user.modals.size();
                            if (PressShown(*part, pick)) {
                                EXPECT_EQ(user.modals.size(), before + 1) << pick << " opened no list";
                            }
                        }
                    };
                    press();
                    for (QRadioButton *way : part->findChildren<QRadioButton *>())
                        if (way->objectName().startsWith(QLatin1String("optDefinedBy(")) && way->isVisible() &&
                            way->isEnabled() && !way->isChecked()) {
                            way->click();
                            press();
                        }
                };
                for (const char *editor : {"frmCoupling1", "frmReducer1", "frmCoupling2", "frmReducer2"})
                    user.OnModal(QLatin1String(editor), picks);
                if (!window->Kind().chooser.isEmpty())
                    user.OnModal(window->Kind().chooser, [](QWidget *chooser) {
                        for (const char *button : {"cmdCoupling1", "cmdReducer1", "cmdCoupling2", "cmdReducer2"})
                            PressShown(*chooser, button);
                    });
                for (const mechanisms::PartButtonSpec &spec : window->Kind().buttons) {
                    const auto *button = window->findChild<QAbstractButton *>(spec.button);
                    if (spec.partWindow == window->Kind().pageMember || !button || !button->isVisible())
                        continue;
                    window->PartButtonClick(spec.button);
                    QWidget *part = window->PartWindow(spec.partWindow);
                    if (!part || !part->isVisible())
                        continue; // a modal chooser, shown and checked as the modal windows are
                    ExpectWhole(part, user.road + ", " + spec.partWindow.toStdString());
                    picks(part);
                    if (spec.partWindow == window->Kind().chooser)
                        for (const char *button : {"cmdCoupling1", "cmdReducer1", "cmdCoupling2", "cmdReducer2"}) {
                            const QList<QWidget *> before = ShownWindows();
                            if (!PressShown(*part, button))
                                continue;
                            for (QWidget *editor : ShownWindows()) // modal ones were met as modal windows
                                if (!before.contains(editor)) {
                                    ExpectWhole(editor, user.road + ", " + button);
                                    picks(editor);
                                    PressShown(*editor, "cmdExit");
                                }
                        }
                    PressShown(*part, "cmdExit");
                }
                EXPECT_TRUE(window->isVisible());
                if (window->Edited()) // another way of defining a roll chosen, and left unsaved
                    user.Expect(texts::LoadLanguageString(2584), ui::Answer::No);
                LeftBack(window, &Main(), user.road);
                PrintsReports();
            });

        // InputSummaryWindow.cpp, cmdReducers_Click: the couplings and reducers summary of a mechanism with a
        // gearbox, from its results window's input summary (the last road of the mechanism saved without a profile:
        // the gearbox is saved with it).
        if (m.stage == Stage::Saved)
            Road("mechanism window with a gearbox, Results, Inputs, Reducers, " + of, [&] {
                MechanismWindow *window = Opened(m);
                ASSERT_NE(window, nullptr);
                const mechanisms::MechanismWindowSpec &kind = window->Kind();
                if (kind.resultsWindow.isEmpty() || !PressShown(*window, "cmdAddReducers"))
                    return; // no results window, or no reducers
                user.OnModal(QStringLiteral("frmReducer1"), [](QWidget *gearbox) {
                    Type(*gearbox, "txtsngGr1", QStringLiteral("2"));
                    Type(*gearbox, "txtEffGr1", QStringLiteral("95"));
                    Type(*gearbox, "txtJgr1", QStringLiteral("0.0001"));
                    PressShown(*gearbox, "cmdExit");
                });
                const auto gearboxEnter = [](QWidget *chooser) {
                    PressShown(*chooser, "cmdReducer1");
                    PressShown(*chooser, "cmdExit");
                };
                user.OnModal(kind.chooser, gearboxEnter);
                for (const mechanisms::PartButtonSpec &spec : kind.buttons)
                    if (spec.partWindow == kind.chooser) {
                        window->PartButtonClick(spec.button);
                        if (QWidget *chooser = window->PartWindow(kind.chooser); chooser && chooser->isVisible())
                            gearboxEnter(chooser);
                    }
                user.OnModal(kind.resultsWindow, [](QWidget *results) { PressShown(*results, "cmdInputs"); });
                for (const char *summary : {"frmLeadScrewSummary", "frmRackSummary", "frmConveyorSummary",
                                            "frmNipRollsSummary", "frmRotarySummary", "frmLinearSummary"})
                    user.OnModal(QLatin1String(summary), [](QWidget *w) { PressShown(*w, "cmdReducers"); });
                PressShown(*window, "cmdResults");
                EXPECT_TRUE(user.modals.contains(QStringLiteral("frmCouplingSummary")))
                    << "shown: " << user.modals.join(u' ').toStdString();
                PrintsReports();
            });
    }
}

// The roads that open a window whatever mechanism is chosen. From the main window (frmProjectWindowCommands.cpp):
// PowerSupplySize (ui::ShowInsteadOf) with the power supply window's print, OtherWindowOpen, DefaultUnits,
// UserInformation, ProjectNotes, and in developer mode the Admin menu's windows and Add Actuators. From the catalog
// browser (frmSystemList.cpp): every kind's record openers (RecordWindows.cpp), CurveWindowShow
// (curves::CurveWindowOpen) with the curve window's print, the catalog sheets' print, and in developer mode the
// definition, linear motor and curve entry windows (OpenByName.cpp). From the profile editor: its print, and the
// block dialog of a custom profile (ProfileEditorDialogs.cpp).
TEST_F(WindowRoads, EveryRoadOfTheProgramOpensItsWindowWhole)
{
    user.names.push_back(QStringLiteral("Roads"));
    Trigger("mnuNewProject");

    Road("main window, Power Supply, Print", [&] {
        PressShown(Main(), "cmdPowerSupply");
        QWidget *power = Arrived("frmPowerSupplySize", &Main(), user.road);
        ASSERT_NE(power, nullptr);
        user.Expect(texts::LoadLanguageString(2993), ui::Answer::OK); // no axis selected to print
        PressShown(*power, "cmdPrint");
        LeftBack(power, &Main(), user.road);
    });

    for (const char *item :
         {"mnuOptionsDefaultUnits", "mnuOptionsSelectionCriteria", "mnuOptionsUserInfo", "mnuProjectNotes"})
        Road(std::string("main window, ") + item, [&] {
            Trigger(item);
            EXPECT_EQ(user.modals.size(), 1) << "no window";
        });

    // The catalog browser beside the main window: for every kind it lists, its first system's windows.
    const auto browse = [&](const std::vector<const char *> &buttons) {
        PressShown(Main(), "cmdBrowseCatalog");
        QWidget *browser = ShownWindow("frmSystemList");
        ASSERT_NE(browser, nullptr);
        ExpectWhole(browser, user.road);
        for (const char *curve :
             {"frmLargeNTCurve", "frmStepLargeNTCurve", "frmLargeNFCurve", "frmLargeActuatorNFCurve"})
            user.OnModal(QLatin1String(curve), [](QWidget *w) { PressShown(*w, "cmdPrint"); });
        for (const char *record : {"frmMotorSpecs", "frmStepMotorSpecs", "frmAmpSpecs", "frmStepAmpSpecs",
                                   "frmActuatorSpecs", "frmSlideSpecs", "frmRodlessActuatorSpecs"})
            user.OnModal(QLatin1String(record), [](QWidget *w) {
                PressShown(*w, "cmdDimensions");
                PressShown(*w, "cmdPrintMotorReport");
                PressShown(*w, "cmdPrintAmpReport");
            });
        // The curve entry windows (developer mode): their graph, the copy of a curve and a point's editor
        // (CurveEntryWindow.cpp, frmSpeedTorqueEntry.cpp, PointList.cpp).
        const auto curveEntry = [](QWidget *w) {
            PressShown(*w, "cmdGraph");
            PressShown(*w, "cmdCopy");
            if (auto *points = w->findChild<QListWidget *>(QStringLiteral("lstContinuousCurve"));
                points && points->count() > 0) {
                points->setCurrentRow(0);
                emit points->itemDoubleClicked(points->item(0));
                QApplication::processEvents();
            }
        };
        for (const char *entry : {"frmSpeedTorqueEntry", "frmStepSpeedTorqueEntry"})
            user.OnModal(QLatin1String(entry), curveEntry);
        // A stored system's definition (developer mode, Edit): its curve entry (frmDefineSystem.cpp,
        // cmdNTCurve_Click), which stores the definition first (a new one's, without its name, is refused).
        bool editing = false;
        for (const char *definition : {"frmDefineSystem", "frmStepDefineSystem", "frmDefineActuatorSystem",
                                       "frmDefineSlideSystem", "frmDefineRodlessActuatorSystem"})
            user.OnModal(QLatin1String(definition), [curveEntry, &editing](QWidget *w) {
                if (!editing)
                    return;
                const QList<QWidget *> before = ShownWindows();
                PressShown(*w, "cmdNTCurve");
                for (QWidget *entry : ShownWindows()) // the speed-force entry, beside the definition
                    if (!before.contains(entry)) {
                        ExpectWhole(entry, "a system's definition, its curve entry");
                        curveEntry(entry);
                        entry->close();
                    }
            });
        for (int kind = 0; kind < 7; ++kind) {
            auto *option = testsupport::ControlNamed<QRadioButton>(*browser, "optSystemType", kind);
            if (!option || !option->isVisible() || !option->isEnabled())
                continue;
            option->click();
            QApplication::processEvents();
            auto *list = browser->findChild<QListWidget *>(QStringLiteral("lstSystems"));
            if (!list || list->count() == 0)
                continue;
            list->setCurrentRow(0);
            QApplication::processEvents();
            for (const char *button : buttons) {
                SCOPED_TRACE(option->text().toStdString() + ", " + button);
                const qsizetype before = user.modals.size();
                const qsizetype printed = viewer.Requests().size();
                editing = QLatin1String(button) == "cmdEdit";
                if (!PressShown(*browser, button))
                    continue;
                QList<QWidget *> beside = ShownWindows();
                beside.removeAll(browser);
                beside.removeAll(&Main());
                const bool opened = user.modals.size() > before || viewer.Requests().size() > printed ||
                                    !beside.isEmpty();
                for (QWidget *w : beside) { // the linear motor window and the speed-force entry, modeless
                    ExpectWhole(w, user.road + ", " + button);
                    curveEntry(w);
                    w->close();
                    QApplication::processEvents();
                }
                EXPECT_TRUE(opened) << "opened nothing";
            }
        }
        LeftBack(browser, &Main(), user.road);
        PrintsReports();
    };
    Road("main window, Browse Catalog, every window it opens", [&] {
        browse({"cmdMotorSpecs", "cmdAmpSpecs", "cmdNTCurve", "cmdActuatorSpecs", "cmdSlideSpecs",
                "cmdRodlessActuatorSpecs", "cmdPrintAmpReport"});
    });

    Flags().DeveloperMode = true;
    Road("main window in developer mode, the Admin menu's windows and Add Actuators", [&] {
        for (const char *item : {"mnuAdminTestUnits", "mnuAdminExportCurves", "mnuAdminActuatorCurves",
                                 "mnuAdminRodlessCurves", "mnuAdminSlideCurves"}) {
            const qsizetype before = user.modals.size();
            Trigger(item);
            EXPECT_EQ(user.modals.size(), before + 1) << item << " opened no window";
        }
        Trigger("mnuAdminSystemTypes"); // beside the main window
        QWidget *types = ShownWindow("frmutil");
        ASSERT_NE(types, nullptr);
        ExpectWhole(types, user.road);
        types->close();
        const qsizetype before = user.modals.size();
        Main().findChild<QAbstractButton *>(QStringLiteral("cmdActuators"))->click();
        EXPECT_EQ(user.modals.size(), before + 1) << "Add Actuators opened no window";
    });
    Road("catalog browser in developer mode, the definition, linear motor and curve entry windows", [&] {
        browse({"cmdNTCurve", "cmdEdit", "cmdAdd", "cmdLinearMotors"});
    });
    Flags().DeveloperMode = false;

    // A lead screw with the first sizing's profile, whose editor is opened from the main window.
    mechanisms::MechanismWindow *made = NewMechanism("frmLeadScrewMain");
    ASSERT_NE(made, nullptr);
    user.lenient = true;
    PartsGiven(*made);
    user.names.push_back(QStringLiteral("Axis"));
    PressShown(*made, "cmdSave");
    const std::int32_t axis = fixtures::NewestMechanism();
    ThirdTrapezoid(*made, "100", "0.6", "0.4");
    PressShown(*made, "cmdExit");
    user.lenient = false;
    Main().TreeSelect(Current().CurrentProjectID, axis);
    Road("profile editor, Print and a custom profile's block dialog", [&] {
        PressShown(Main(), "cmdBtnDuviriProfile");
        QWidget *profile = Arrived("frmTriangleProfile", &Main(), user.road);
        ASSERT_NE(profile, nullptr);
        PressShown(*profile, "cmdPrint");
        EXPECT_TRUE(user.modals.contains(QStringLiteral("frmReportSetup")));
        PressShown(*profile, "picProfileType(3)");
        PressShown(*profile, "cmdMiniTriangle");
        EXPECT_TRUE(user.modals.contains(QStringLiteral("frmTriangleSegments")));
        LeftBack(profile, &Main(), user.road);
    });
}

INSTANTIATE_TEST_SUITE_P(Kinds, KindRoads, ::testing::ValuesIn(road::KindWindowNames()),
                         [](const ::testing::TestParamInfo<std::string> &info) { return info.param; });

} // namespace
