// A new rack and pinion whose pinion is not filled has no results to check a profile against: its window's profile
// button and the main window's profile command do the same thing, one box that says why and no editor, the window
// it was asked from still shown. Once the pinion is filled both roads open the editor.
#include "foundation/state/AppState.h"
#include "platform/dao/Database.h"
#include "common/texts/LanguageStrings.h"
#include "database/Databases.h"
#include "profile/windows/frmTriangleProfile.h"
#include "mechanisms/windows/frame/MechanismWindow.h"
#include "shell/windows/main/frmProjectWindow.h"
#include "FirstStart.h"
#include "RoadUser.h"
#include "fixtures/Rows.h"

#include <QApplication>

namespace {

using mechanisms::MechanismWindow;

class PinionProfileRoads : public road::FirstStart {
protected:
    static void Press(QWidget &window, const char *button)
    {
        Click(window, button);
        QApplication::processEvents();
    }

    MechanismWindow *Opened()
    {
        Main().TreeSelect(projectId, mechId);
        Main().MechanismOpen();
        QApplication::processEvents();
        return Shown<MechanismWindow>();
    }

    int ProfileRows() const
    {
        return Databases()
            .dbMech
            ->OpenRecordset(QStringLiteral("SELECT MechID FROM Profiles WHERE MechID = ?"),
                            dao::RecordsetType::Snapshot, {mechId})
            ->RecordCount();
    }

    road::RoadUser user;
    std::int32_t projectId = 0;
    std::int32_t mechId = 0;
};

TEST_F(PinionProfileRoads, BothRoadsDoTheSameWithAndWithoutThePinion)
{
    user.names.push_back(QStringLiteral("Gantry"));
    Trigger("mnuNewProject");
    projectId = Current().CurrentProjectID;
    MechanismWindow *window = NewMechanism("frmRackAndPinion");
    ASSERT_NE(window, nullptr);
    QWidget *slide = PartOpen(*window, "cmdSlide", "frmSlideRack");
    Type(*slide, "txtValue", 0, QStringLiteral("20"));
    Type(*slide, "txtValue", 2, QStringLiteral("250"));
    Type(*slide, "txtValue", 3, QStringLiteral("250"));
    Click(*slide, "cmdExit");

    // Without the pinion: the mechanism window's button saves it, says its results are not calculated, and stays.
    user.road = "the mechanism window's profile button, without the pinion";
    user.names.push_back(QStringLiteral("Gantry X"));
    user.Expect(texts::LoadLanguageString(2578), ui::Answer::OK);
    Press(*window, "cmdduviriprofile");
    user.ExpectAllAsked();
    mechId = fixtures::NewestMechanism();
    ASSERT_NE(mechId, 0);
    EXPECT_EQ(Names(ShownWindows()), QStringList{QStringLiteral("frmRackAndPinion")});
    BackToMain(user.road);

    // The main window's command on that mechanism: the same, one box and no editor.
    user.road = "the main window's profile command, without the pinion";
    Main().TreeSelect(projectId, mechId);
    user.Expect(texts::LoadLanguageString(2541), ui::Answer::OK);
    Press(Main(), "cmdBtnDuviriProfile");
    user.ExpectAllAsked();
    EXPECT_EQ(Names(ShownWindows()), QStringList{QStringLiteral("frmProjectWindow")});
    EXPECT_EQ(ProfileRows(), 0);

    // The pinion filled: both roads open the editor, which leads back to the window it came from.
    user.road = "the mechanism window's profile button, with the pinion";
    window = Opened();
    ASSERT_NE(window, nullptr);
    QWidget *pinion = PartOpen(*window, "cmdScrew", "frmPinion");
    Type(*pinion, "txtOD", QStringLiteral("50"));
    Type(*pinion, "txtEff", QStringLiteral("95"));
    Click(*pinion, "cmdExit");
    Press(*window, "cmdduviriprofile");
    auto *editor = Shown<profile::frmTriangleProfile>();
    ASSERT_NE(editor, nullptr);
    Press(*editor, "cmdExit");
    EXPECT_EQ(Shown<MechanismWindow>(), window);
    BackToMain(user.road);

    user.road = "the main window's profile command, with the pinion";
    Main().TreeSelect(projectId, mechId);
    Press(Main(), "cmdBtnDuviriProfile");
    editor = Shown<profile::frmTriangleProfile>();
    ASSERT_NE(editor, nullptr);
    Press(*editor, "cmdExit");
    EXPECT_EQ(Names(ShownWindows()), QStringList{QStringLiteral("frmProjectWindow")});
    user.ExpectAllAsked();
}

} // namespace
