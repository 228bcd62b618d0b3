// Every command of the main window and of a mechanism window's tool bar, and every print, acts on the mechanism its
// window shows, whatever another window did before: a new lead screw's window whose save stopped at its name prompt
// and that was left unsaved, another mechanism's window that printed its report, the shared mechanism row stood on
// another mechanism or on none. The mechanism shown is a stored conveyor with its profile; the other a stored lead
// screw, stored after it (the newest row). The report, the profile editor, the sizing and results windows name
// the conveyor, and the user meets no box a command did not ask (the error report among them).
#include "foundation/state/AppState.h"
#include "platform/dao/Recordset.h"
#include "platform/shell/Desktop.h"
#include "common/texts/LanguageStrings.h"
#include "database/Databases.h"
#include "search/windows/SizingSearchWindow.h"
#include "profile/windows/frmTriangleProfile.h"
#include "mechanisms/windows/frame/MechanismWindow.h"
#include "shell/windows/main/frmProjectWindow.h"
#include "FirstStart.h"
#include "RoadUser.h"

#include <QApplication>
#include <QLabel>

#include <functional>

namespace {

using mechanisms::MechanismWindow;
using testsupport::ControlNeeded;

const QString kConveyor = QStringLiteral("Infeed conveyor");
const QString kScrew = QStringLiteral("Outfeed screw");

class OwnMechanism : public road::FirstStart {
protected:
    OwnMechanism()
    {
        user.OnModal(QStringLiteral("frmReportSetup"), [](QWidget *setup) { PressShown(*setup, "cmdPrint"); });
        user.names.push_back(QStringLiteral("Packaging line"));
        Trigger("mnuNewProject");
        projectId = Current().CurrentProjectID;
        conveyor = Stored("frmConveyor", kConveyor);
        screw = Stored("frmLeadScrewMain", kScrew);
    }

    // A mechanism of that kind entered through its window, saved under its name with its profile, and left.
    std::int32_t Stored(const char *kind, const QString &name)
    {
        MechanismWindow *window = NewMechanism(kind);
        if (!window)
            return 0;
        PartsGiven(*window);
        user.names.push_back(name);
        Click(*window, "cmdSave");
        ThirdTrapezoid(*window, "100", "0.6", "0.4");
        const std::int32_t id = window->MechanismId();
        EXPECT_NE(id, 0) << name.toStdString() << " not saved";
        Leave(*window);
        return id;
    }

    static void Press(QWidget &window, const char *button)
    {
        Click(window, button);
        QApplication::processEvents();
    }

    // The conveyor chosen in the tree, as the user clicks it.
    void ConveyorChosen() { Main().TreeSelect(projectId, conveyor); }

    // The conveyor's window, opened from the tree.
    MechanismWindow *ConveyorOpened()
    {
        ConveyorChosen();
        Trigger("mnuMechanismOpen");
        MechanismWindow *window = Shown<MechanismWindow>();
        EXPECT_TRUE(window && window->MechanismId() == conveyor) << "the conveyor's window is not shown";
        return window;
    }

    // A report started by `start` (the report setup answered Print): the text of the document written.
    QString Printed(const std::function<void()> &start)
    {
        desktop::ScopedOpenRecorder viewer;
        start();
        EXPECT_EQ(viewer.Requests().size(), 1) << user.road << ": no report";
        return viewer.Requests().isEmpty() ? QString() : PdfText(ProgramFile(QStringLiteral("MechResults.PDF")));
    }

    void ExpectConveyorReport(const QString &text)
    {
        EXPECT_TRUE(text.contains(kConveyor)) << user.road << ": the report does not name the conveyor";
        EXPECT_FALSE(text.contains(kScrew)) << user.road << ": the report names the other mechanism";
    }

    // The profile editor shown, of the conveyor, its header naming it, and its Plot works; then left by its Exit.
    void ExpectConveyorProfile()
    {
        auto *editor = Shown<profile::frmTriangleProfile>();
        ASSERT_NE(editor, nullptr) << user.road << ": no profile editor";
        EXPECT_EQ(editor->MechId(), conveyor) << user.road;
        EXPECT_EQ(ControlNeeded<QLabel>(*editor, "lblMechName")->text(), kConveyor) << user.road;
        Press(*editor, "cmdSave");
        EXPECT_FALSE(editor->CancelFlagCurve()) << user.road;
        Press(*editor, "cmdExit");
    }

    void ExpectConveyorSizing()
    {
        auto *sizing = Shown<search::SizingSearchWindow>();
        ASSERT_NE(sizing, nullptr) << user.road << ": no sizing window";
        EXPECT_EQ(sizing->MechID(), conveyor) << user.road;
    }

    road::RoadUser user;
    std::int32_t projectId = 0;
    std::int32_t conveyor = 0;
    std::int32_t screw = 0;
};

class OwnMechanismAfter;

// What another window did before the command.
struct Move {
    const char *what;
    std::function<void(OwnMechanismAfter &)> run;
};

// A command on the conveyor and what shows that it was the conveyor's.
struct Command {
    const char *what;
    std::function<void(OwnMechanismAfter &)> run;
};

class OwnMechanismAfter : public OwnMechanism, public ::testing::WithParamInterface<int> {
protected:
    static const std::vector<Move> &Moves();
    static const std::vector<Command> &Commands();
};

const std::vector<Move> &OwnMechanismAfter::Moves()
{
    static const std::vector<Move> moves = {
        {"a new lead screw's window: its profile button, the name prompt cancelled, left unsaved",
         [](OwnMechanismAfter &t) {
             MechanismWindow *window = t.NewMechanism("frmLeadScrewMain");
             ASSERT_NE(window, nullptr);
             PartsGiven(*window);
             t.user.names.push_back(QString()); // the name prompt cancelled
             Press(*window, "cmdduviriprofile");
             EXPECT_EQ(Shown<profile::frmTriangleProfile>(), nullptr) << "a profile editor without a mechanism";
             EXPECT_EQ(window->MechanismId(), 0) << "saved without a name";
             t.user.Expect(texts::LoadLanguageString(2583), ui::Answer::No);
             Leave(*window);
             t.ConveyorChosen();
         }},
        {"the lead screw's window printed its report and was left",
         [](OwnMechanismAfter &t) {
             t.Main().TreeSelect(t.projectId, t.screw);
             t.Trigger("mnuMechanismOpen");
             MechanismWindow *window = Shown<MechanismWindow>();
             ASSERT_NE(window, nullptr);
             const QString text = t.Printed([&] { Press(*window, "cmdPrint"); });
             EXPECT_TRUE(text.contains(kScrew)) << "the lead screw's own report";
             Leave(*window);
             t.ConveyorChosen();
         }},
        {"the shared mechanism row on the lead screw",
         [](OwnMechanismAfter &t) {
             t.ConveyorChosen();
             Databases().tblLeadScrews->SetIndex(QStringLiteral("Primary"));
             Databases().tblLeadScrews->Seek(QStringLiteral("="), {t.screw});
         }},
        {"the shared mechanism row on none",
         [](OwnMechanismAfter &t) {
             t.ConveyorChosen();
             Databases().tblLeadScrews->SetIndex(QStringLiteral("Primary"));
             Databases().tblLeadScrews->Seek(QStringLiteral("="), {t.screw + 1000});
         }},
    };
    return moves;
}

const std::vector<Command> &OwnMechanismAfter::Commands()
{
    static const std::vector<Command> commands = {
        {"main window, Duviri Profile",
         [](OwnMechanismAfter &t) {
             Press(t.Main(), "cmdBtnDuviriProfile");
             t.ExpectConveyorProfile();
         }},
        {"main window, Mechanism > Print",
         [](OwnMechanismAfter &t) { t.ExpectConveyorReport(t.Printed([&] { t.Trigger("mnuMechanismPrint"); })); }},
        {"main window, Size Motor",
         [](OwnMechanismAfter &t) {
             Press(t.Main(), "cmdSizeMotor");
             t.ExpectConveyorSizing();
         }},
        {"main window, Mechanism > Open",
         [](OwnMechanismAfter &t) {
             t.Trigger("mnuMechanismOpen");
             MechanismWindow *window = Shown<MechanismWindow>();
             ASSERT_NE(window, nullptr);
             EXPECT_EQ(window->MechanismId(), t.conveyor);
         }},
        {"tool bar, Duviri profile",
         [](OwnMechanismAfter &t) {
             MechanismWindow *window = t.ConveyorOpened();
             ASSERT_NE(window, nullptr);
             Databases().tblLeadScrews->Seek(QStringLiteral("="), {t.screw}); // moved while the window is open
             Press(*window, "cmdduviriprofile");
             t.ExpectConveyorProfile();
         }},
        {"tool bar, Print",
         [](OwnMechanismAfter &t) {
             MechanismWindow *window = t.ConveyorOpened();
             ASSERT_NE(window, nullptr);
             Databases().tblLeadScrews->Seek(QStringLiteral("="), {t.screw});
             t.ExpectConveyorReport(t.Printed([&] { Press(*window, "cmdPrint"); }));
         }},
        {"tool bar, Search",
         [](OwnMechanismAfter &t) {
             MechanismWindow *window = t.ConveyorOpened();
             ASSERT_NE(window, nullptr);
             Databases().tblLeadScrews->Seek(QStringLiteral("="), {t.screw});
             Press(*window, "cmdSearch");
             t.ExpectConveyorSizing();
         }},
        {"tool bar, Results",
         [](OwnMechanismAfter &t) {
             MechanismWindow *window = t.ConveyorOpened();
             ASSERT_NE(window, nullptr);
             Databases().tblLeadScrews->Seek(QStringLiteral("="), {t.screw});
             QString shown;
             t.user.OnModal(QStringLiteral("frmConveyorOutputs"), [&](QWidget *results) {
                 shown = ControlNeeded<QLabel>(*results, "lblMechanismName", 0)->text();
             });
             Press(*window, "cmdResults");
             EXPECT_EQ(shown, kConveyor);
         }},
    };
    return commands;
}

TEST_P(OwnMechanismAfter, EveryCommandActsOnTheMechanismItsWindowShows)
{
    ASSERT_NE(conveyor, 0);
    ASSERT_NE(screw, 0);
    const Move &move = Moves()[static_cast<std::size_t>(GetParam())];
    for (const Command &command : Commands()) {
        user.road = std::string(command.what) + ", after " + move.what;
        SCOPED_TRACE(user.road);
        move.run(*this);
        command.run(*this);
        user.ExpectAllAsked();
        BackToMain(user.road);
    }
}

std::string MoveName(const ::testing::TestParamInfo<int> &info)
{
    static const char *const names[] = {"NewWindowLeftUnsaved", "OtherWindowPrinted", "RowOnOther", "RowOnNone"};
    return names[info.param];
}

INSTANTIATE_TEST_SUITE_P(Moves, OwnMechanismAfter, ::testing::Range(0, 4), MoveName);

} // namespace
