// Every way out of every window that stands in for another, from every road that opens it, through a user's clicks
// and keys on a real X display: its Exit, its title bar's close box, Escape, No to its question after an edit,
// Cancel to it, and Yes to it when the save is refused. A way that leaves the window brings back the window it
// stood in for, that one alone and active; a way that keeps it keeps it alone: the program never runs on without a
// window, and never shows two main windows. The question about unsaved changes comes only after an edit.
//
// CTest runs it without a window manager in English, and under openbox in German (QV_ROAD_LANGUAGE=German).
#include "foundation/state/AppState.h"
#include "platform/ui/Dialogs.h"
#include "common/QStringPrint.h"
#include "common/texts/LanguageStrings.h"
#include "profile/windows/frmTriangleProfile.h"
#include "mechanisms/windows/frame/MechanismWindow.h"
#include "shell/main/MechanismKinds.h"
#include "shell/windows/main/frmProjectWindow.h"
#include "FirstStart.h"
#include "RoadUser.h"
#include "fixtures/Rows.h"
#include "fixtures/WindowAway.h"
#include "support/WindowSystemLimit.h"
#include "support/XInput.h"
#include "support/XStacking.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QGuiApplication>
#include <QListWidget>
#include <QPointer>
#include <QScreen>
#include <QTreeWidget>
#include <QWindow>
#include <QtCore/qtestsupport_core.h>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

namespace {

using mechanisms::MechanismWindow;
using texts::LoadLanguageString;
using testsupport::UserClick;

bool WaitUntil(const std::function<bool()> &done) { return QTest::qWaitFor(done, testsupport::kWindowSystemLimitMs); }

bool OnScreen(const QWidget *window)
{
    return window && window->isVisible() && window->windowHandle() && window->windowHandle()->isExposed();
}

enum class Way { Exit, CloseBox, Escape, No, Cancel, RefusedSave };

const char *WayName(Way way)
{
    switch (way) {
    case Way::Exit: return "Exit";
    case Way::CloseBox: return "the close box";
    case Way::Escape: return "Escape";
    case Way::No: return "No to the question after an edit";
    case Way::Cancel: return "Cancel to the question after an edit";
    case Way::RefusedSave: return "Yes to the question, the save refused";
    }
    return "";
}

// The window a road shows and the window it stood in for, as the road leaves them.
struct Opened {
    QPointer<QWidget> window, back;
};

class WaysOut : public road::FirstStart, public ::testing::WithParamInterface<const char *> {
protected:
    void SetUp() override
    {
        REQUIRE_X_INPUT();
        ASSERT_TRUE(fixtures::Activate(&Main())) << "the main window is not activated";
    }

    // --- what the roads open on -------------------------------------------------------------------------------


    // A mechanism of the kind made through its window as on the first sizing, saved; with the first sizing's profile
    // when `profiled`, and then the first system its sizing lists selected. The main window chooses it.
    std::int32_t Made(const char *windowName, bool profiled)
    {
        user.lenient = true;
        if (Current().CurrentProjectID == 0) {
            user.names.push_back(QStringLiteral("Ways out"));
            Main().findChild<QAction *>(QStringLiteral("mnuNewProject"))->trigger();
        }
        MechanismWindow *window = NewMechanism(windowName);
        if (!window)
            return 0;
        for (const mechanisms::PartButtonSpec &spec : window->Kind().buttons) {
            if (spec.partWindow == window->Kind().pageMember)
                continue;
            bool typed = false;
            for (const road::PartInput &input : road::PartInputs()) {
                if (QLatin1String(windowName) != QLatin1String(input.kind) ||
                    spec.partWindow != QLatin1String(input.member))
                    continue;
                if (!typed)
                    window->PartButtonClick(spec.button);
                typed = true;
                Type(*window->PartWindow(spec.partWindow), input.box, input.index, QLatin1String(input.text));
            }
            if (typed)
                PressShown(*window->PartWindow(spec.partWindow), "cmdExit");
        }
        user.names.push_back(QStringLiteral("Axis"));
        PressShown(*window, "cmdSave");
        const std::int32_t mechId = fixtures::NewestMechanism();
        if (profiled) {
            ThirdTrapezoid(*window, "100", "0.6", "0.4");
            PressShown(*window, "cmdSearch");
            if (QWidget *sizing = ShownWindow(window->Kind().searchWindow.toLatin1().constData())) {
                for (QListWidget *list : sizing->findChildren<QListWidget *>())
                    if (list->isVisible())
                        list->selectAll();
                PressShown(*sizing, "cmdSearch");
                for (QWidget *results : ShownWindows())
                    if (auto *list = results->findChild<QTreeWidget *>(QStringLiteral("lvResults"))) {
                        list->setCurrentItem(list->topLevelItem(0));
                        emit list->itemClicked(list->topLevelItem(0), 0);
                        PressShown(*results, "cmdSaveSelection");
                        PressShown(*results, "cmdExit");
                    }
                PressShown(*sizing, "cmdExit");
            }
        }
        PressShown(*window, "cmdExit");
        QApplication::processEvents();
        user.lenient = false;
        Main().TreeSelect(Current().CurrentProjectID, mechId);
        return mechId;
    }

    // The window shows, the user has it in front, and the window it stands in for is hidden.
    Opened Arrived(const char *name, QWidget *back)
    {
        const std::string road = user.road;
        EXPECT_TRUE(WaitUntil([name] { return OnScreen(ShownWindow(name)); })) << road << ": " << name << " not shown";
        QWidget *window = ShownWindow(name);
        if (window && !window->isActiveWindow()) {
            EXPECT_TRUE(fixtures::Activate(window)) << road << ": " << name << " not activated";
        }
        EXPECT_EQ(Names(ShownWindows()), QStringList{QLatin1String(name)}) << road << ": one main window at a time";
        return {window, back};
    }

    // The stored mechanism chosen in the tree and opened by Mechanism > Open.
    Opened MechanismOpened(std::int32_t mechId)
    {
        Main().TreeSelect(Current().CurrentProjectID, mechId);
        Main().findChild<QAction *>(QStringLiteral("mnuMechanismOpen"))->trigger();
        auto *window = Shown<MechanismWindow>();
        return Arrived(window ? window->objectName().toLatin1().constData() : "frmLeadScrewMain", &Main());
    }

    // --- the ways out ------------------------------------------------------------------------------------------

    // An edit the window asks about when it is left: a dwell typed into the profile editor, a figure of a part
    // typed into the mechanism's part window.
    static void Edit(QWidget &window)
    {
        if (auto *mechanism = qobject_cast<MechanismWindow *>(&window)) {
            const mechanisms::PartButtonSpec &spec = mechanism->Kind().buttons.front();
            mechanism->PartButtonClick(spec.button);
            QWidget *part = mechanism->PartWindow(spec.partWindow);
            ASSERT_TRUE(part && part->isVisible());
            Type(*part, "txtValue", 0, QStringLiteral("21"));
            PressShown(*part, "cmdExit");
            return;
        }
        Type(window, "txtTDwell", QStringLiteral("0.5"));
    }

    // What the window asks about unsaved changes: a new mechanism whether to save it, a stored one whether to save
    // what changed, the profile editor "Save changes?".
    static QString Question(const QWidget &window, bool newMechanism)
    {
        if (qobject_cast<const MechanismWindow *>(&window))
            return LoadLanguageString(newMechanism ? 2583 : 2584);
        return QStringLiteral("Save changes?");
    }

    // Leaves by the way: the click on Exit, the close box, Escape typed, all through the X server.
    static void Leave(QWidget &window, Way way)
    {
        switch (way) {
        case Way::CloseBox: testsupport::UserCloseBox(&window); break;
        case Way::Escape: testsupport::TypeOnKeyboard("Escape"); break;
        default: UserClick(window, "cmdExit"); break;
        }
    }

    // Runs one way out of the window the road opened and checks where it leaves the user.
    void WayOut(const Opened &opened, Way way, bool newMechanism)
    {
        ASSERT_TRUE(opened.window && opened.back) << user.road;
        QWidget &window = *opened.window;
        const QString question = Question(window, newMechanism);
        const QPointer<QWidget> guard(opened.window);
        const QString name = window.objectName();
        // The question answered: whether the window stays, alone.
        const auto stayed = [&] {
            EXPECT_TRUE(WaitUntil([&] { return user.AllAsked(); })) << user.road << ": the question was not asked";
            QApplication::processEvents();
            if (!guard || !guard->isVisible())
                return false;
            EXPECT_EQ(Names(ShownWindows()), QStringList{name}) << user.road << ": it stays, alone";
            return true;
        };
        switch (way) {
        case Way::Exit:
        case Way::CloseBox:
        case Way::Escape:
            if (newMechanism)
                user.Expect(question, ui::Answer::No);
            Leave(window, way);
            break;
        case Way::No:
            Edit(window);
            user.Expect(question, ui::Answer::No);
            Leave(window, way);
            break;
        case Way::Cancel:
            if (!newMechanism)
                Edit(window);
            user.Expect(question, ui::Answer::Cancel);
            Leave(window, way);
            EXPECT_TRUE(stayed()) << user.road << ": Cancel left the window";
            if (!guard)
                break;
            user.Expect(question, ui::Answer::No);
            Leave(window, way);
            break;
        case Way::RefusedSave:
            // A save that stores nothing: a new mechanism's first save whose name is left empty (it asks for a
            // project first) stays with what was typed; a profile that cannot be solved (one input marked) is not
            // stored, one box says why, and Yes to discarding the changes leaves the editor. Either way a window
            // shows.
            user.Expect(question, ui::Answer::Yes);
            if (newMechanism) {
                user.Expect(LoadLanguageString(2570), ui::Answer::No);
                user.names.push_back(QString());
            } else {
                auto *moveTime = window.findChild<QCheckBox *>(QStringLiteral("chkMoveTime"));
                ASSERT_NE(moveTime, nullptr);
                moveTime->setChecked(!moveTime->isChecked());
                Edit(window);
                user.Expect(LoadLanguageString(3942), ui::Answer::Yes);
            }
            Leave(window, way);
            if (!stayed())
                break;
            user.Expect(question, ui::Answer::No);
            Leave(window, Way::Exit);
            break;
        }
        const QPointer<QWidget> back(opened.back);
        EXPECT_TRUE(WaitUntil([&] { return (!guard || !guard->isVisible()) && back && back->isVisible(); }))
            << user.road << ": " << (back ? back->objectName().toStdString() : "the window") << " is not back";
        EXPECT_TRUE(WaitUntil([&] { return back && back->isActiveWindow(); }))
            << user.road << ": " << (back ? back->objectName().toStdString() : "the window") << " is not active";
        EXPECT_EQ(Names(ShownWindows()), QStringList{back ? back->objectName() : QString()}) << user.road;
        user.ExpectAllAsked();
    }

    // Every window the road left behind the one it came back to, left by its Exit, down to the main window.
    void BackToMain()
    {
        for (int round = 0; round < 6 && !Main().isVisible(); ++round) {
            const QList<QWidget *> shown = ShownWindows();
            if (shown.isEmpty())
                break;
            const QPointer<QWidget> last(shown.back()); // deleted once it has closed
            PressShown(*last, "cmdExit");
            WaitUntil([&] { return !last || !last->isVisible(); });
        }
        ASSERT_TRUE(WaitUntil([this] { return OnScreen(&Main()); })) << user.road << ": the main window is not back";
        fixtures::Activate(&Main());
        QGuiApplication::sync(); // where the window manager has put it
    }

    road::RoadUser user;
};

// The roads to a window that stands in for another, and the ways out of it each is left by.
struct Road {
    const char *name;
    std::vector<Way> ways;
    bool newMechanism = false;
};

const std::vector<Road> &Roads()
{
    static const std::vector<Road> roads = {
        {"new mechanism from the main window",
         {Way::Exit, Way::CloseBox, Way::Escape, Way::Cancel, Way::RefusedSave},
         true},
        {"stored mechanism from the main window", {Way::Exit, Way::CloseBox, Way::Escape, Way::No, Way::Cancel}},
        {"profile editor from the main window",
         {Way::Exit, Way::CloseBox, Way::Escape, Way::No, Way::Cancel, Way::RefusedSave}},
        {"profile editor from the mechanism window",
         {Way::Exit, Way::CloseBox, Way::Escape, Way::No, Way::Cancel, Way::RefusedSave}},
        {"profile editor in place of the cylinder's sizing window",
         {Way::Exit, Way::CloseBox, Way::Escape, Way::No, Way::Cancel}},
        {"profile editor in place of the cylinder's mechanism window",
         {Way::Exit, Way::CloseBox, Way::Escape, Way::No, Way::Cancel}},
        {"sizing window from the main window", {Way::Exit, Way::CloseBox, Way::Escape}},
        {"sizing window from the mechanism window", {Way::Exit, Way::CloseBox, Way::Escape}},
        {"results window from the sizing window", {Way::Exit, Way::CloseBox, Way::Escape}},
        {"power supply window from the main window", {Way::Exit, Way::CloseBox, Way::Escape}},
        {"power supply window in place of the results window", {Way::Exit, Way::CloseBox, Way::Escape}},
    };
    return roads;
}

TEST_P(WaysOut, EachLeavesTheUserTheWindowItStoodInFor)
{
    const Road *road = nullptr;
    for (const Road &r : Roads())
        if (std::string(r.name) == GetParam())
            road = &r;
    ASSERT_NE(road, nullptr);
    const std::string name = road->name;
    const bool cylinder = name.find("cylinder") != std::string::npos;
    std::int32_t mechId = 0;
    if (!road->newMechanism)
        mechId = Made(cylinder ? "frmActuator" : "frmLeadScrewMain", !cylinder);
    ASSERT_FALSE(HasFailure());
    BackToMain(); // on the screen where the window system put it, and active, before the first click on it

    // Opens the road's window, through the user's clicks from the main window.
    const auto open = [&]() -> Opened {
        if (name == "new mechanism from the main window") {
            UserClick(Main(), MechanismKinds().front().buttonName.toLatin1().constData());
            return Arrived(MechanismKinds().front().windowName.toLatin1().constData(), &Main());
        }
        if (name == "stored mechanism from the main window")
            return MechanismOpened(mechId);
        if (name == "profile editor from the main window") {
            UserClick(Main(), "cmdBtnDuviriProfile");
            return Arrived("frmTriangleProfile", &Main());
        }
        if (name == "profile editor from the mechanism window" ||
            name == "profile editor in place of the cylinder's mechanism window") {
            const Opened mechanism = MechanismOpened(mechId);
            if (!mechanism.window)
                return {};
            if (cylinder) {
                user.Expect(LoadLanguageString(2830), ui::Answer::OK); // a profile is required first
                UserClick(*mechanism.window, "cmdSearch");
            } else {
                UserClick(*mechanism.window, "cmdduviriprofile");
            }
            return Arrived("frmTriangleProfile", mechanism.window);
        }
        if (name == "profile editor in place of the cylinder's sizing window") {
            UserClick(Main(), "cmdSizeMotor");
            const Opened sizing = Arrived("frmActuatorSearch", &Main());
            if (!sizing.window)
                return {};
            sizing.window->findChild<QListWidget *>(QStringLiteral("lstSystems"))->selectAll();
            user.Expect(QStringLiteral("Duviri Profile Required"), ui::Answer::OK);
            UserClick(*sizing.window, "cmdSearch");
            return Arrived("frmTriangleProfile", &Main());
        }
        if (name == "sizing window from the main window") {
            UserClick(Main(), "cmdSizeMotor");
            return Arrived("frmSearch", &Main());
        }
        if (name == "sizing window from the mechanism window") {
            const Opened mechanism = MechanismOpened(mechId);
            if (!mechanism.window)
                return {};
            UserClick(*mechanism.window, "cmdSearch");
            return Arrived("frmSearch", mechanism.window);
        }
        if (name == "power supply window from the main window") {
            UserClick(Main(), "cmdPowerSupply");
            return Arrived("frmPowerSupplySize", &Main());
        }
        // The results window of a search from the main window's sizing window, and the power supply window that
        // takes its place.
        UserClick(Main(), "cmdSizeMotor");
        const Opened sizing = Arrived("frmSearch", &Main());
        if (!sizing.window)
            return {};
        UserClick(*sizing.window, "cmdSearch");
        const Opened results = Arrived("frmSearchResults", sizing.window);
        if (!results.window || name == "results window from the sizing window")
            return results;
        UserClick(*results.window, "cmdSizePS");
        return Arrived("frmPowerSupplySize", sizing.window);
    };

    for (const Way way : road->ways) {
        user.road = name + ", " + WayName(way) + (German() ? ", in German" : "");
        SCOPED_TRACE(user.road);
        const Opened opened = open();
        ASSERT_TRUE(opened.window) << user.road << ": nothing opened";
        WayOut(opened, way, road->newMechanism);
        BackToMain();
        if (HasFatalFailure())
            return;
    }
}

// The catalog browser open beside the work, opened after the sizing window's first showing: the sizing window shown
// a second time comes up in front of it and takes the keys, and so does the main window when the sizing window goes.
// With QV_WAYS_OUT_PICTURES=<folder>, the X screen at each step as the user sees it.
TEST_F(WaysOut, TheSizingWindowShownAgainComesUpInFrontOfTheCatalogBrowser)
{
    Made("frmLeadScrewMain", true);
    ASSERT_FALSE(HasFailure());
    BackToMain();
    const auto picture = [](const char *name) {
        const QString folder = qEnvironmentVariable("QV_WAYS_OUT_PICTURES");
        if (!folder.isEmpty()) {
            QTest::qWait(300); // the window system has drawn the windows
            QGuiApplication::primaryScreen()->grabWindow(0).save(folder + QLatin1Char('/') + QLatin1String(name) +
                                                                 QStringLiteral(".png"));
        }
    };
    const auto inFrontWithTheKeys = [](QWidget *window, QWidget *behind, const char *what) {
        ASSERT_TRUE(window && behind) << what;
        EXPECT_TRUE(WaitUntil([&] { return OnScreen(window) && testsupport::XStackedAbove(*window, *behind); }))
            << what << ": " << window->objectName().toStdString() << " behind the catalog browser";
        EXPECT_TRUE(WaitUntil([&] { return window->isActiveWindow(); })) << what << ": not the active window";
        const auto id = static_cast<xcb_window_t>(window->winId());
        EXPECT_TRUE(WaitUntil([id] { return testsupport::XFocus() == id; })) << what << ": the keys go elsewhere";
    };
    UserClick(Main(), "cmdSizeMotor");
    ASSERT_TRUE(WaitUntil([] { return OnScreen(ShownWindow("frmSearch")); })) << "no sizing window";
    QWidget *sizing = ShownWindow("frmSearch");
    UserClick(*sizing, "cmdExit");
    ASSERT_TRUE(WaitUntil([&] { return OnScreen(&Main()) && !sizing->isVisible(); }));
    UserClick(Main(), "cmdBrowseCatalog");
    ASSERT_TRUE(WaitUntil([] { return OnScreen(ShownWindow("frmSystemList")); })) << "no catalog browser";
    QWidget *browser = ShownWindow("frmSystemList");
    ASSERT_TRUE(fixtures::Activate(&Main())); // back to the work beside the browser
    picture(German() ? "de-1-browser-beside" : "en-1-browser-beside");

    UserClick(Main(), "cmdSizeMotor");
    ASSERT_TRUE(WaitUntil([sizing] { return sizing->isVisible(); })) << "the sizing window not shown again";
    inFrontWithTheKeys(sizing, browser, "the sizing window shown again");
    picture(German() ? "de-2-sizing-again" : "en-2-sizing-again");
    ASSERT_TRUE(fixtures::Activate(browser)); // the user looks something up in the browser
    UserClick(*sizing, "cmdExit");
    inFrontWithTheKeys(&Main(), browser, "the main window back");
    picture(German() ? "de-3-main-back" : "en-3-main-back");
    browser->close();
    QApplication::processEvents();
}

INSTANTIATE_TEST_SUITE_P(Roads, WaysOut, ::testing::ValuesIn([] {
                             std::vector<const char *> names;
                             for (const Road &road : Roads())
                                 names.push_back(road.name);
                             return names;
                         }()),
                         [](const ::testing::TestParamInfo<const char *> &info) {
                             std::string name = info.param;
                             for (char &c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

} // namespace
