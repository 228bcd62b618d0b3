// The mechanism window's header on every road that fills it, for every kind of mechanism, through a user's clicks on
// a real X display: the project the mechanism was saved in (none when it was saved without one, or that project is
// gone), the mechanism's name and its selected system, read by the mechanism's id whatever another window left
// in the shared recordsets. The roads: a new mechanism shown, its first save, a stored one opened from the tree,
// the window activated again after one of its part windows, after the profile editor and after the sizing window,
// and a later save.
//
// The clicks go through the X server (xdotool's fake input: the pointer moved to the control, the button pressed
// and released), as the user's do. CTest runs it without a window manager in English, and under openbox in German
// (QV_ROAD_LANGUAGE=German), where the window manager frames, places and activates the windows.
#include "foundation/state/AppState.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/ui/Dialogs.h"
#include "common/QStringPrint.h"
#include "common/texts/LanguageStrings.h"
#include "database/Databases.h"
#include "profile/windows/frmTriangleProfile.h"
#include "mechanisms/windows/frame/MechanismWindow.h"
#include "shell/main/MechanismKinds.h"
#include "shell/windows/main/frmProjectWindow.h"
#include "FirstStart.h"
#include "fixtures/WindowAway.h"
#include "support/WindowSystemLimit.h"
#include "support/XInput.h"

#include <QAbstractButton>
#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTreeWidget>
#include <QWindow>

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace {

using mechanisms::MechanismWindow;
using testsupport::UserClick;

// Runs the program's event loop until `done` holds; false when it still does not after the window system's limit.
bool WaitUntil(const std::function<bool()> &done) { return QTest::qWaitFor(done, testsupport::kWindowSystemLimitMs); }

// The window is on the screen, where the user can click it (the window system has exposed it).
bool OnScreen(const QWidget *window)
{
    return window && window->isVisible() && window->windowHandle() && window->windowHandle()->isExposed();
}

// The user names what is asked for from the names given, answers whether to define a project now as told, and
// every other box as road::UsersAnswer; an error report fails the test. The boxes asked are kept.
class User : public ui::DialogBackend {
public:
    User() : previous_(ui::SetBackend(this)) {}
    ~User() override { ui::SetBackend(previous_); }

    std::deque<QString> names;
    bool definesProject = true;
    QStringList asked;

    ui::Answer Message(const ui::MessageRequest &request) override
    {
        asked << request.text;
        if (request.buttons == ui::Buttons::YesNo && request.title == texts::LoadLanguageString(2570))
            return definesProject ? ui::Answer::Yes : ui::Answer::No;
        return road::UsersAnswer(request.buttons);
    }
    QString Input(const ui::InputRequest &request) override
    {
        asked << request.prompt;
        if (names.empty()) {
            ADD_FAILURE() << "no name for \"" << request.prompt.toStdString() << "\"";
            return QString();
        }
        const QString name = names.front();
        names.pop_front();
        return name;
    }
    QString OpenFile(const ui::FileRequest &) override { return QString(); }
    QString SaveFile(const ui::FileRequest &) override { return QString(); }
    int Modal(QWidget *window) override
    {
        if (!road::FailsAsErrorReport(*window))
            window->close();
        return 0;
    }

private:
    ui::DialogBackend *previous_ = nullptr;
};

// What the header shows.
struct Header {
    QString project, mechanism, system;
    bool operator==(const Header &) const = default;
};

std::string Described(const Header &h)
{
    return ("[" + h.project + "] [" + h.mechanism + "] [" + h.system + "]").toStdString();
}

void PrintTo(const Header &h, std::ostream *out) { *out << Described(h); }

Header HeaderOf(const QWidget &window)
{
    const auto text = [&window](const char *label) {
        const auto *shown = window.findChild<QLabel *>(QLatin1String(label));
        return shown ? shown->text() : QStringLiteral("(no %1)").arg(QLatin1String(label));
    };
    return {text("lblProjectName"), text("lblMechName"), text("lblSelectedSystem")};
}

class MechanismHeader : public road::FirstStart, public ::testing::WithParamInterface<std::string> {
protected:
    void SetUp() override
    {
        REQUIRE_X_INPUT();
        ASSERT_TRUE(fixtures::Activate(&Main())) << "the main window is not activated";
    }

    const shell::MechanismCommand &Kind() const
    {
        for (const shell::MechanismCommand &kind : MechanismKinds())
            if (kind.windowName.toStdString() == GetParam())
                return kind;
        return MechanismKinds().front();
    }

    // A project made by Project > New Project, named `name`: the current project.
    std::int32_t ProjectMade(const QString &name)
    {
        user.names.push_back(name);
        Main().findChild<QAction *>(QStringLiteral("mnuNewProject"))->trigger();
        return Current().CurrentProjectID;
    }

    static MechanismWindow *ShownMechanism() { return Shown<MechanismWindow>(); }

    // The window is on the screen and the active one, as once the user has clicked into it: one the window system
    // did not activate on its own is activated as a click on it does (a request through the X server).
    static void InFront(QWidget *window, const std::string &road)
    {
        ASSERT_TRUE(WaitUntil([window] { return OnScreen(window); })) << road << ": not shown";
        if (!window->isActiveWindow()) {
            ASSERT_TRUE(fixtures::Activate(window)) << road << ": not activated";
        }
    }

    void ExpectHeader(const MechanismWindow &window, const Header &expected, const std::string &road) const
    {
        QCoreApplication::processEvents();
        const Header shown = HeaderOf(window);
        EXPECT_EQ(shown, expected) << Kind().windowName.toStdString() << ", " << road;
    }

    // A new mechanism of the kind by the main window's button, its parts given what makes it computable, saved by
    // its Save button under `name` (after the answer about a project, when none is current) and left by Exit.
    std::int32_t MadeAndSaved(const QString &name, const QString &projectShown)
    {
        UserClick(Main(), Kind().buttonName.toLatin1().constData());
        EXPECT_TRUE(WaitUntil([] { return ShownMechanism() != nullptr; })) << "no mechanism window";
        MechanismWindow *window = ShownMechanism();
        if (!window)
            return 0;
        InFront(window, "new");
        ExpectHeader(*window, {projectShown, {}, {}}, "a new one shown");
        PartsGiven(*window);
        user.names.push_back(name);
        UserClick(*window, "cmdSave");
        EXPECT_TRUE(WaitUntil([window] { return !window->MechanismNew(); })) << "not saved";
        ExpectHeader(*window, {projectShown, name, {}}, "its first save");
        const std::int32_t mechId = window->MechanismId();
        Leave(window);
        return mechId;
    }

    void Leave(MechanismWindow *window)
    {
        const QPointer<MechanismWindow> guard(window);
        UserClick(*window, "cmdExit");
        EXPECT_TRUE(WaitUntil([&guard] { return !guard || !guard->isVisible(); })) << "the window stays after Exit";
        InFront(&Main(), "the main window after the mechanism's Exit");
    }

    // The stored mechanism chosen by a click on it in the tree and opened by Mechanism > Open, clicked in the menu.
    MechanismWindow *Opened(std::int32_t projectId, std::int32_t mechId)
    {
        Main().TreeSelect(projectId, mechId);
        auto *tree = Main().findChild<QTreeWidget *>(QStringLiteral("tvProjects"));
        EXPECT_TRUE(tree && tree->currentItem()) << "the mechanism is not in the tree";
        if (!tree || !tree->currentItem())
            return nullptr;
        tree->scrollToItem(tree->currentItem());
        UserClick(tree->viewport(), tree->visualItemRect(tree->currentItem()).center());
        EXPECT_TRUE(WaitUntil([this, mechId] { return Main().CurrentMechanism() == mechId; }))
            << "the click chose another";
        QAction *open = Main().findChild<QAction *>(QStringLiteral("mnuMechanismOpen"));
        auto *menu = qobject_cast<QMenu *>(open->parent());
        EXPECT_TRUE(menu) << "Open is in no menu";
        if (!menu)
            return nullptr;
        UserClick(Main().menuBar(), Main().menuBar()->actionGeometry(menu->menuAction()).center());
        EXPECT_TRUE(WaitUntil([menu] { return OnScreen(menu); })) << "the menu does not open";
        UserClick(menu, menu->actionGeometry(open).center());
        EXPECT_TRUE(WaitUntil([] { return ShownMechanism() != nullptr; })) << "Mechanism > Open opened nothing";
        return ShownMechanism();
    }

    // A part window opened by its button and left by its Exit: the mechanism window is activated again.
    static void PartWindowRoad(MechanismWindow &window)
    {
        for (const mechanisms::PartButtonSpec &spec : window.Kind().buttons) {
            const auto *button = window.findChild<QAbstractButton *>(spec.button);
            if (spec.partWindow == window.Kind().pageMember || spec.partWindow == window.Kind().chooser || !button ||
                !button->isVisible())
                continue;
            UserClick(button);
            QWidget *part = window.PartWindow(spec.partWindow);
            ASSERT_TRUE(part && WaitUntil([part] { return OnScreen(part); }))
                << spec.partWindow.toStdString() << " is not shown";
            UserClick(*part, "cmdExit");
            ASSERT_TRUE(WaitUntil([part] { return !part->isVisible(); })) << spec.partWindow.toStdString();
            return;
        }
    }

    // The profile editor opened by the tool bar and left by its Exit (a mechanism without a profile gets the
    // 1/3 trapezoid first): the mechanism window shows and is activated again.
    static void ProfileRoad(MechanismWindow &window)
    {
        UserClick(window, "cmdduviriprofile");
        ASSERT_TRUE(WaitUntil([] { return Shown<profile::frmTriangleProfile>() != nullptr; })) << "no profile editor";
        LeaveProfile();
    }

    static void LeaveProfile()
    {
        QPointer<profile::frmTriangleProfile> profile = Shown<profile::frmTriangleProfile>();
        ASSERT_TRUE(WaitUntil([&profile] { return OnScreen(profile); })) << "the profile editor is not shown";
        if (profile->CancelFlagCurve())
            SaveThirdTrapezoid(*profile, "100", "0.6", "0.4");
        UserClick(*profile, "cmdExit");
        ASSERT_TRUE(WaitUntil([&profile] { return !profile; })) << "the profile editor stays after its Exit";
    }

    // The sizing window opened by the tool bar and left by its Exit (a kind that sizes only with a profile may lead
    // to the profile editor instead).
    void SizingRoad(MechanismWindow &window)
    {
        const qsizetype asked = user.asked.size();
        const QString sizing = window.Kind().searchWindow;
        UserClick(window, "cmdSearch");
        ASSERT_TRUE(WaitUntil([&] {
            return ShownWindow(sizing.toLatin1().constData()) || Shown<profile::frmTriangleProfile>() ||
                   user.asked.size() > asked;
        })) << "the sizing window does not open";
        if (QPointer<QWidget> search = ShownWindow(sizing.toLatin1().constData())) {
            ASSERT_TRUE(WaitUntil([&search] { return OnScreen(search); })) << "the sizing window is not shown";
            UserClick(*search, "cmdExit");
            ASSERT_TRUE(WaitUntil([&search] { return !search || !search->isVisible(); }))
                << "the sizing window stays after its Exit";
        } else if (Shown<profile::frmTriangleProfile>()) {
            LeaveProfile();
        }
    }

    User user;
};

TEST_P(MechanismHeader, ShowsItsProjectNameAndSystemOnEveryRoad)
{
    // Made before any project exists and saved without one; then one whose project is later gone; then one in
    // its project.
    user.definesProject = false;
    const std::int32_t alone = MadeAndSaved(QStringLiteral("Alone"), QString());
    user.definesProject = true;
    const std::int32_t goneProject = ProjectMade(QStringLiteral("Gone line"));
    const std::int32_t ofGone = MadeAndSaved(QStringLiteral("Of a gone line"), QStringLiteral("Gone line"));
    const std::int32_t line = ProjectMade(QStringLiteral("Packaging line"));
    const std::int32_t inLine = MadeAndSaved(QStringLiteral("In the line"), QStringLiteral("Packaging line"));
    ASSERT_FALSE(HasFailure());

    // Each with a system selected; the project row of one gone, as a file of an older version holds it.
    auto system = Databases().dbSystems->OpenRecordset(
        QStringLiteral("SELECT SystemID, SystemName FROM Systems ORDER BY SystemID"), dao::RecordsetType::Snapshot);
    ASSERT_FALSE(system->Eof());
    const QString systemName = system->Get(1).toString();
    Databases().dbMech->Execute(QStringLiteral("UPDATE LeadScrews SET SelectedSystem = ?, SavedSystemIsStepper = 0"),
                                {system->Get(0)});
    Databases().dbMech->Execute(QStringLiteral("DELETE FROM Projects WHERE ProjectID = ?"), {goneProject});
    Main().ProjectTreeFill();
    user.definesProject = false; // a mechanism saved again without a project stays without one

    const struct {
        std::int32_t mechId, treeProject;
        Header shown;
    } mechanisms[] = {
        {alone, 0, {{}, QStringLiteral("Alone"), systemName}},
        {ofGone, 0, {{}, QStringLiteral("Of a gone line"), systemName}},
        {inLine, line, {QStringLiteral("Packaging line"), QStringLiteral("In the line"), systemName}},
    };
    for (const auto &m : mechanisms) {
        SCOPED_TRACE(m.shown.mechanism.toStdString());
        QPointer<MechanismWindow> window = Opened(m.treeProject, m.mechId);
        ASSERT_TRUE(window);
        InFront(window, "opened");
        ExpectHeader(*window, m.shown, "opened from the tree");
        PartWindowRoad(*window);
        InFront(window, "after a part window");
        ExpectHeader(*window, m.shown, "activated after a part window");
        ProfileRoad(*window);
        InFront(window, "after the profile editor");
        ExpectHeader(*window, m.shown, "activated after the profile editor");
        SizingRoad(*window);
        InFront(window, "after the sizing window");
        ExpectHeader(*window, m.shown, "activated after the sizing window");
        const quint64 stored = Databases().dbMech->TableVersion(QStringLiteral("LeadScrews"));
        UserClick(*window, "cmdSave");
        EXPECT_TRUE(WaitUntil([stored] {
            return Databases().dbMech->TableVersion(QStringLiteral("LeadScrews")) != stored;
        })) << "not saved";
        ExpectHeader(*window, m.shown, "saved again");
        Leave(window);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, MechanismHeader, ::testing::ValuesIn(road::KindWindowNames()),
                         [](const ::testing::TestParamInfo<std::string> &info) { return info.param; });

} // namespace
