// The mechanism window frame, driven through the test kind's controls: opening a new or a stored
// mechanism, the save with its refusals and its rows, part states, reducers, the tool bar and Exit.
#include "foundation/errors/AppError.h"
#include "foundation/files/RefusedWrite.h"
#include "foundation/state/AppState.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/windows/ui/WindowRegistry.h"
#include "common/texts/LanguageStrings.h"
#include "common/windows/keyfilters/NumberBoxes.h"
#include "database/Databases.h"
#include "mechanisms/windows/frame/PictureButton.h"
#include "mechanisms/windows/parts/PartForms.h"
#include "MechanismFixture.h"
#include "TestMechanismKind.h"
#include "fixtures/Rows.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>

namespace {

// Drives whole mechanism windows the way a user does and checks the dialogs, flags and database
// rows they leave. A test opens a window with OpenNew or OpenSaved, types into the boxes of its
// part windows or sets part states, queues the answers to the coming dialogs, and then clicks. The
// answers have to be queued before the gesture, because the boxes open inside it. Current(),
// Flags() and the recordsets of Databases() are shared with the window, so a test that moves or
// changes them changes what the window finds. dialogs.Shown() keeps growing within a test, hence
// the sizes taken beforehand.
class MechanismWindowTest : public MechanismFixture {
protected:
    // Looks the button up by its object name and gives null when the window has no plain push
    // button of that name. The callers use the result unchecked, so the name has to exist. Picture
    // buttons are looked up by their own class instead.
    static QPushButton *Button(mechanisms::MechanismWindow &window, const char *name)
    {
        return window.findChild<QPushButton *>(QLatin1String(name));
    }
    // Asks isHidden and not isVisible, because a child of a window that is not on screen is never
    // visible. isHidden tells whether the control itself was hidden, so the check also works on
    // windows that were opened but not shown.
    static bool Shown(QWidget *control) { return !control->isHidden(); }

    // Types a lead into the screw window and leaves it with Exit, so that the screw is valid.
    void ScrewValid(mechanisms::MechanismWindow &window, const char *lead = "5.0")
    {
        PartBox(window, "frmLeadScrewScrew", "txtValue", 2)->setText(QLatin1String(lead));
        QMetaObject::invokeMethod(window.PartWindow(QStringLiteral("frmLeadScrewScrew")), [&window] {
            window.PartWindow(QStringLiteral("frmLeadScrewScrew"))
                ->findChild<QPushButton *>(QStringLiteral("cmdExit"))
                ->click();
        });
    }
};

TEST_F(MechanismWindowTest, ANewMechanismOpensWithDefaultsAndNoSelectedSystem)
{
    // The current row is another mechanism that has a selected system.
    const std::int32_t other = AddMechanismRow({{"SelectedSystem", 12}});
    // Called for its seek alone. If a new window took its values from the row the shared recordset
    // stands on, the details button checked below would come up for system 12.
    MechanismRow(other);
    auto window = OpenNew();
    EXPECT_EQ(window->objectName(), TestMechanism::WindowName);
    EXPECT_EQ(window->windowTitle(), "Leadscrew mechanism");
    EXPECT_FALSE(window->ReducersPresent());
    EXPECT_EQ(Button(*window, "cmdAddReducers")->text(), "Add Reducers");
    EXPECT_FALSE(Shown(PartButton(*window, "cmdReducersCouplings")));
    EXPECT_FALSE(Shown(window->findChild<mechanisms::PictureButton *>(QStringLiteral("cmdSelectedDetails"))));
    for (const char *state : {"ForcesState", "ScrewState", "CouplingState", "ReducersState"})
        EXPECT_EQ(window->State(QLatin1String(state)), "Default") << state;
    EXPECT_EQ(PartBox(*window, "frmLeadScrewForces", "txtValue", 0)->text(), "0.0");
    EXPECT_EQ(PartBox(*window, "frmLeadScrewScrew", "txtEffs")->text(), "90.0");
    EXPECT_EQ(PartBox(*window, "frmReducer1", "txtsngGr1")->text(), "1.0");
    // Filling the boxes with default texts must not count as a change by the user, or Exit would
    // speak of changed data that nobody typed.
    EXPECT_FALSE(window->Edited());
    // The editors are named after their members and know their kinds; the rings are set.
    auto *coupling = dynamic_cast<mechanisms::CoreRollForm *>(window->PartWindow(QStringLiteral("frmLoadCoupling")));
    // PartWindow hands out a plain widget, so the cast also proves which class was built under
    // this member name. The assertion ends the test before a null result is used.
    ASSERT_NE(coupling, nullptr);
    EXPECT_EQ(coupling->CylinderType(), "Load Coupling");
    EXPECT_EQ(coupling->frmMainForm(), window.get());
    // The ring is the order in which Next walks through the part windows. Two links are checked
    // here, load coupling to forces and reducer 1 to coupling 2; the link from the screw to the
    // load coupling is followed by a click on Next in a later test.
    EXPECT_EQ(coupling->frmNextForm(), window->PartWindow(QStringLiteral("frmLeadScrewForces")));
    auto *reducer1 = dynamic_cast<mechanisms::ReducerForm *>(window->PartWindow(QStringLiteral("frmReducer1")));
    EXPECT_EQ(reducer1->frmNextForm(), window->PartWindow(QStringLiteral("frmCoupling2")));
}

// The header names the project and the mechanism as soon as the window shows, before any activation by the
// window system (which a new window may never get); never the captions' placeholders.
TEST_F(MechanismWindowTest, TheHeaderIsFilledWhenTheWindowShows)
{
    const struct {
        const char *what;
        bool saved;
        const char *mechanism;
    } cases[] = {{"new", false, ""}, {"saved", true, "Stored axis"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Neither row has a selected system, so the system label has to be emptied in both cases.
        // The names "Packaging line" and "Stored axis" come from the fixture, as the row is added
        // without fields of its own.
        auto window = c.saved ? OpenSaved(AddMechanismRow({})) : OpenNew();
        // show() is the only trigger here: no event loop runs and no activation is sent, so the
        // header has to be filled on the show itself.
        window->show();
        EXPECT_EQ(window->findChild<QLabel *>(QStringLiteral("lblProjectName"))->text(), "Packaging line");
        EXPECT_EQ(window->findChild<QLabel *>(QStringLiteral("lblMechName"))->text(), QLatin1String(c.mechanism));
        EXPECT_EQ(window->findChild<QLabel *>(QStringLiteral("lblSelectedSystem"))->text(), "");
        window->hide();
    }
}

TEST_F(MechanismWindowTest, PartWindowsReportTheirStateToTheirButtons)
{
    auto window = OpenNew();
    QWidget *screw = window->PartWindow(QStringLiteral("frmLeadScrewScrew"));
    window->PartButtonClick(QStringLiteral("cmdScrew"));
    EXPECT_TRUE(screw->isVisible());
    // Exit both hides the part window and judges its figures. The screw still has its default lead
    // of 0 here, which turns the state from Default to Invalid, and the button takes over the same
    // state.
    screw->findChild<QPushButton *>(QStringLiteral("cmdExit"))->click();
    EXPECT_FALSE(screw->isVisible());
    EXPECT_EQ(window->State(QStringLiteral("ScrewState")), "Invalid") << "lead 0";
    EXPECT_EQ(ButtonState(*window, "cmdScrew"), "Invalid");
    // Next goes on along the ring: screw, load coupling.
    PartBox(*window, "frmLeadScrewScrew", "txtValue", 2)->setText(QStringLiteral("0.001"));
    // Next judges the part as Exit does before it opens the following window. A lead as small as
    // 0.001 is enough to turn the screw from Invalid to Valid.
    screw->findChild<QPushButton *>(QStringLiteral("cmdNext"))->click();
    EXPECT_EQ(window->State(QStringLiteral("ScrewState")), "Valid");
    EXPECT_TRUE(window->PartWindow(QStringLiteral("frmLoadCoupling"))->isVisible());
    // A state set in code paints the same way; any other text paints as Default.
    window->SetState(QStringLiteral("ForcesState"), QStringLiteral("Odd"));
    // The button gives back the unknown text unchanged; it is not replaced by Default on the way.
    // Only a save reduces such a text to a known letter, as "Something" shows in the next test.
    EXPECT_EQ(ButtonState(*window, "cmdForce"), "Odd");
}

TEST_F(MechanismWindowTest, AFirstSaveAsksTheNameAndStoresTheRowsStatesAndIds)
{
    auto window = OpenNew();
    // The states are set directly because no part window is left through Exit in this test, so no
    // part check would set them. The save takes the screw's state as it finds it: without this
    // line for the screw, the save would mark it Invalid and not calculate.
    window->SetState(QStringLiteral("ForcesState"), QStringLiteral("Valid"));
    window->SetState(QStringLiteral("ScrewState"), QStringLiteral("Valid"));
    window->SetState(QStringLiteral("CouplingState"), QStringLiteral("Something"));
    PartBox(*window, "frmLeadScrewForces", "txtValue", 0)->setText(QStringLiteral("100.0"));
    PartBox(*window, "frmLeadScrewScrew", "txtValue", 2)->setText(QStringLiteral("10.0"));
    const std::int32_t before = MechanismCount();
    SaveNew(*window, QStringLiteral("Feed axis"));
    // An assertion, since everything after it reads the newest mechanism and would otherwise look
    // at a wrong row or at none.
    ASSERT_EQ(MechanismCount(), before + 1);
    EXPECT_FALSE(window->MechanismNew());
    EXPECT_FALSE(Flags().OperationCancelled);
    const std::int32_t mechId = fixtures::NewestMechanism();
    dao::Recordset &row = MechanismRow(mechId);
    EXPECT_EQ(row.Get("MechName").toString(), "Feed axis");
    EXPECT_EQ(row.Get("ProjectID").toInt(), projectId);
    EXPECT_EQ(row.Get("MechType").toString(), "Leadscrew");
    EXPECT_FALSE(row.Get("reducersflag").toBool());
    EXPECT_EQ(row.Get("strForcesState").toString(), "V");
    EXPECT_EQ(row.Get("strScrewState").toString(), "V");
    EXPECT_EQ(row.Get("strCouplingState").toString(), "D");
    EXPECT_EQ(row.Get("strReducersState").toString(), "D");
    // Every part editor wrote its row, and the mechanism keeps the row ids.
    for (const char *member : {"frmLoadCoupling", "frmCoupling1", "frmCoupling2"}) {
        auto *editor = dynamic_cast<mechanisms::CoreRollForm *>(window->PartWindow(QLatin1String(member)));
        // -1 is the id of an editor whose row has not been written. A save replaces it with the id
        // of the new row, which the mechanism row then refers to.
        EXPECT_NE(editor->CylinderID(), -1) << member;
    }
    EXPECT_EQ(
        row.Get("LoadCouplingID").toInt(),
        dynamic_cast<mechanisms::CoreRollForm *>(window->PartWindow(QStringLiteral("frmLoadCoupling")))->CylinderID());
    EXPECT_EQ(row.Get("Reducer1ID").toInt(),
              dynamic_cast<mechanisms::ReducerForm *>(window->PartWindow(QStringLiteral("frmReducer1")))->ReducerID());
    EXPECT_FALSE(dao::IsNull(row.Get("Coupling1ID")));
    EXPECT_FALSE(dao::IsNull(row.Get("Reducer2ID")));
    // All parts allow the calculation: the load model ran (100 N x 0.01 m/rev / 2 pi).
    EXPECT_TRUE(row.Get("logResultsCalculated").toBool());
    // 100 x 0.01 / 6.28319 is 0.15915. The screw's default efficiency of 90 percent has no part in
    // this figure: dividing by 0.9 would give 0.17684. The lead is typed as 10.0 in millimetres
    // and enters the formula as 0.01 m.
    EXPECT_NEAR(row.Get("sngTqT").toDouble(), 0.15915, 1e-4);
    EXPECT_EQ(row.Get("sngTqTUnits").toString().trimmed(), "N-m");
    // The mechanism has no reducers, yet a ratio is stored with the results: the neutral 1, not
    // Null or 0.
    EXPECT_FLOAT_EQ(row.Get("sngGr1").toFloat(), 1.0f);
    // The part rows written before the mechanism had its id carry the new id.
    dao::Recordset &coupling = SeekRow(Databases().tblCylinders, row.Get("LoadCouplingID").toInt());
    // The link is kept in both directions: the mechanism row holds LoadCouplingID, and the
    // cylinder row holds lngMechID. On a first save the second half has to be filled in
    // afterwards, since the mechanism's id is not known when the part is written.
    EXPECT_EQ(coupling.Get("lngMechID").toInt(), mechId);
}

// A screw efficiency typed 900 (a slip for 90) is refused by its box (the number box guard, as the program
// installs it): the screw keeps 90, Exit gives it its check mark, and Save stores 90.
TEST_F(MechanismWindowTest, ARefusedEfficiencyIsNeverStored)
{
    // The guard outlives the window, so the test takes it away again at its end. The checks in
    // between are EXPECTs, which do not leave the test when they fail, so the removal below is
    // still reached.
    keyfilters::InstallNumberBoxGuard();
    auto window = OpenNew();
    window->PartButtonClick(QStringLiteral("cmdScrew"));
    PartBox(*window, "frmLeadScrewForces", "txtValue", 0)->setText(QStringLiteral("100.0"));
    window->SetState(QStringLiteral("ForcesState"), QStringLiteral("Valid"));
    PartBox(*window, "frmLeadScrewScrew", "txtValue", 2)->setText(QStringLiteral("10.0"));
    QLineEdit *efficiency = PartBox(*window, "frmLeadScrewScrew", "txtEffs");
    // Makes 90.0 the text to go back to. It has to happen before the new digits are put in, or
    // there would be no accepted value to restore.
    keyfilters::RememberGoodText(efficiency);
    efficiency->selectAll();
    // Selecting first and then inserting replaces the whole text, as typing over it does. Without
    // the selection the digits would be added at the cursor and the box would hold a mixture of
    // old and new.
    efficiency->insert(QStringLiteral("900"));
    // The refusal opens its box while the focus leaves the control, so the answer has to be
    // waiting before Leave is called.
    dialogs.QueueAnswer(ui::Answer::OK);
    Leave(efficiency);
    EXPECT_EQ(efficiency->text(), "90.0");
    qobject_cast<QPushButton *>(
        window->PartWindow(QStringLiteral("frmLeadScrewScrew"))->findChild<QPushButton *>(QStringLiteral("cmdExit")))
        ->click();
    // The screw is judged by the restored 90 and the lead of 10, not by the refused 900; otherwise
    // a correct screw would be left without its check mark.
    EXPECT_EQ(window->State(QStringLiteral("ScrewState")), "Valid");
    SaveNew(*window, QStringLiteral("Feed axis"));
    dao::Recordset &row = MechanismRow(fixtures::NewestMechanism());
    EXPECT_FLOAT_EQ(row.Get("sngEffS").toFloat(), 90.0f);
    EXPECT_TRUE(row.Get("logResultsCalculated").toBool());
    keyfilters::RemoveNumberBoxGuard();
}

TEST_F(MechanismWindowTest, AnEmptyNameStoresNothingAndTheNextSaveAsksAgain)
{
    auto window = OpenNew();
    const std::int32_t before = MechanismCount();
    dialogs.QueueInput(QString());
    window->cmdSave_Click();
    EXPECT_EQ(MechanismCount(), before);
    EXPECT_TRUE(window->MechanismNew());
    // OperationCancelled is how the code that asked for the save learns that it did not go
    // through, since cmdSave_Click returns nothing. MechanismNew stays true, so the next save asks
    // for a name again.
    EXPECT_TRUE(Flags().OperationCancelled);
    EXPECT_EQ(Databases().tblCylinders->RecordCount(), 0) << "no part row either";

    // 40 characters are taken as they are; 41 are cut after a message.
    const QString forty(40, u'n');
    // 41 characters, one more than fit. The queue follows the order in which the save opens its
    // boxes: the name, the message about the cut, and then the one about the results.
    dialogs.QueueInput(forty + QStringLiteral("x"));
    dialogs.QueueAnswer(ui::Answer::OK);
    dialogs.QueueAnswer(ui::Answer::OK); // the screw was never left valid
    window->cmdSave_Click();
    ASSERT_EQ(MechanismCount(), before + 1);
    // The last box is the one about the results, so the message about the name is the last but
    // one. An input counts as a shown dialog too.
    EXPECT_EQ(dialogs.Shown().at(dialogs.Shown().size() - 2).text,
              "Mechanism name can't exceed 40 characters.  Your entry will be truncated.");
    EXPECT_EQ(dialogs.Shown().at(dialogs.Shown().size() - 2).title, "Too many characters in entry");
    EXPECT_EQ(MechanismRow(fixtures::NewestMechanism()).Get("MechName").toString(), forty);
}

TEST_F(MechanismWindowTest, WithoutAProjectTheSaveOffersOneAndCutsItsName)
{
    Current().CurrentProjectID = 0;
    struct Case {
        ui::Answer defineProject;
        QString projectName;
        bool stored;
        bool projectMade;
    } cases[] = {
        {ui::Answer::Yes, QString(45, u'p'), true, true},
        {ui::Answer::Yes, QString(), false, false},
        {ui::Answer::No, QString(), true, false},
    };
    // The first case cuts 45 letters to 40 and stores a project and a mechanism. The second agrees
    // to define a project but gives no name, which ends the save with nothing stored. The third
    // declines, and the mechanism is stored without a project.
    for (const Case &c : cases) {
        // Set again in each round, because the first case leaves its new project as the current
        // one and the later cases would then not be asked.
        Current().CurrentProjectID = 0;
        const std::int32_t projects = Databases().tblProjects->RecordCount();
        const std::int32_t mechanisms = MechanismCount();
        auto window = OpenNew();
        // Keeps the message about results that cannot be calculated out of the sequence, so that
        // the boxes counted below belong to the names alone.
        window->SetState(QStringLiteral("ScrewState"), QStringLiteral("Valid"));
        dialogs.QueueAnswer(c.defineProject);
        if (c.defineProject == ui::Answer::Yes) {
            dialogs.QueueInput(c.projectName);
            // The name in use here has 45 letters, so its message about the cut needs an answer.
            // With no name given, the save stops before that message.
            if (!c.projectName.isEmpty())
                dialogs.QueueAnswer(ui::Answer::OK);
        }
        // The mechanism's name is asked for only after the project is settled. In the second case
        // the save has ended by then, so an input queued for it would be left over for the next
        // case.
        if (c.stored)
            dialogs.QueueInput(QStringLiteral("Axis"));
        // The index of this case's first box. The list also holds the boxes of the earlier cases,
        // so positions are counted from here.
        const size_t first = dialogs.Shown().size();
        window->cmdSave_Click();
        EXPECT_EQ(dialogs.Shown().at(first).text, "No current project.  Would you like to define one now?");
        EXPECT_EQ(dialogs.Shown().at(first).title, "Define Project");
        EXPECT_EQ(MechanismCount(), mechanisms + (c.stored ? 1 : 0));
        EXPECT_EQ(Databases().tblProjects->RecordCount(), projects + (c.projectMade ? 1 : 0));
        EXPECT_EQ(Flags().OperationCancelled, !c.stored);
        if (c.projectMade) {
            // first is the question, first + 1 the input for the project's name, and first + 2 the
            // message about the cut.
            EXPECT_EQ(dialogs.Shown().at(first + 2).text,
                      "Project name can't exceed 40 characters.  Your entry will be truncated.");
            // Read without a seek: the save has to leave the projects recordset on the row it has
            // just added.
            EXPECT_EQ(Databases().tblProjects->Get("PROJECTNAME").toString(), QString(40, u'p'));
            EXPECT_NE(Current().CurrentProjectID, 0);
            EXPECT_EQ(MechanismRow(fixtures::NewestMechanism()).Get("ProjectID").toInt(), Current().CurrentProjectID);
        } else if (c.stored) {
            // toInt gives 0 for a Null field as well as for a stored 0, so the check holds for
            // either way of recording that there is no project.
            EXPECT_EQ(MechanismRow(fixtures::NewestMechanism()).Get("ProjectID").toInt(), 0);
        }
        // The second case leaves the flag set. It is put back here, so that the false expected of
        // the third case does not depend on what came before.
        Flags().OperationCancelled = false;
    }
}

// The names a first save asks for are one line: line breaks and tabs pasted with them become spaces.
TEST_F(MechanismWindowTest, TheNamesAFirstSaveAsksForAreOneLine)
{
    Current().CurrentProjectID = 0;
    auto window = OpenNew();
    window->SetState(QStringLiteral("ScrewState"), QStringLiteral("Valid"));
    dialogs.QueueAnswer(ui::Answer::Yes); // define a project now
    dialogs.QueueInput(QStringLiteral("North\r\nhall\tB"));
    // The break inside becomes one space, and the leading tab disappears. The run of space, line
    // break and space before the 1 shrinks to a single space as well, so the stored name is "Feed
    // axis 1". No message about length is due, since both names are well below 40 characters.
    dialogs.QueueInput(QStringLiteral("\tFeed\naxis \r\n 1"));
    window->cmdSave_Click();
    EXPECT_EQ(Databases().tblProjects->Get("PROJECTNAME").toString(), "North hall B");
    EXPECT_EQ(MechanismRow(fixtures::NewestMechanism()).Get("MechName").toString(), "Feed axis 1");
}

TEST_F(MechanismWindowTest, AnInvalidPartSavesTheDataButStopsTheCalculationAndTheToolBar)
{
    int resultsOpened = 0;
    // Replaces the results window for as long as this object lives, and counts how often the
    // window is asked for. The count tells whether the tool bar went on after its save.
    ui::ScopedWindowFactory results(TestMechanism::ResultsWindow, [&](QWidget *) -> QWidget * {
        ++resultsOpened;
        return new QWidget;
    });
    auto window = OpenNew();
    dialogs.QueueInput(QStringLiteral("Axis"));
    dialogs.QueueAnswer(ui::Answer::OK);
    // A tool bar button saves first and opens its window only when that save went through. The
    // mechanism is new, so the click also asks for the name.
    window->findChild<mechanisms::PictureButton *>(QStringLiteral("cmdResults"))->click();
    EXPECT_EQ(dialogs.Shown().back().text, "Data has been saved, but results won't be calculated.");
    EXPECT_EQ(dialogs.Shown().back().title, "Invalid data");
    EXPECT_EQ(resultsOpened, 0);
    EXPECT_TRUE(Flags().OperationCancelled);
    // The state was Default before the click. The save does not let an unjudged screw pass: it
    // turns the state to Invalid, which then stops the calculation.
    EXPECT_EQ(window->State(QStringLiteral("ScrewState")), "Invalid") << "the screw was never left valid";
    dao::Recordset &row = MechanismRow(fixtures::NewestMechanism());
    EXPECT_FALSE(row.Get("logResultsCalculated").toBool());
    // Null, not 0: a calculation that was skipped leaves the result fields untouched, so no figure
    // can be taken for a result.
    EXPECT_TRUE(dao::IsNull(row.Get("sngTqT")));

    // Default does not block the calculation, Invalid does; once valid, the tool bar goes on.
    window->SetState(QStringLiteral("ScrewState"), QStringLiteral("Valid"));
    // One Invalid part is enough to stop the calculation. The screw is Valid by now, so the
    // refusal that follows can only come from the forces.
    window->SetState(QStringLiteral("ForcesState"), QStringLiteral("Invalid"));
    dialogs.QueueAnswer(ui::Answer::OK);
    window->cmdSave_Click();
    EXPECT_TRUE(Flags().OperationCancelled);
    window->SetState(QStringLiteral("ForcesState"), QStringLiteral("Valid"));
    // The results window opens modally inside the click, so its turn is queued beforehand like an
    // answer. With the forces Valid, the save raises no box before it.
    dialogs.QueueModal(QString());
    window->findChild<mechanisms::PictureButton *>(QStringLiteral("cmdResults"))->click();
    EXPECT_EQ(resultsOpened, 1);
    EXPECT_TRUE(MechanismRow(fixtures::NewestMechanism()).Get("logResultsCalculated").toBool());
}

// Every save checks the stored profile again against the results it leaves: a save that could not compute
// them stores the profile as not valid and says so once, so no sizing runs on it; the next save that computes
// them makes it valid again.
TEST_F(MechanismWindowTest, EverySaveChecksTheStoredProfileAgainstTheResultsItLeaves)
{
    auto window = OpenNew();
    window->SetState(QStringLiteral("ForcesState"), QStringLiteral("Valid"));
    window->SetState(QStringLiteral("ScrewState"), QStringLiteral("Valid"));
    PartBox(*window, "frmLeadScrewForces", "txtValue", 0)->setText(QStringLiteral("100.0"));
    PartBox(*window, "frmLeadScrewScrew", "txtValue", 2)->setText(QStringLiteral("10.0"));
    SaveNew(*window, QStringLiteral("Feed axis"));
    const std::int32_t mechId = fixtures::NewestMechanism();
    dao::Recordset &row = MechanismRow(mechId);
    row.Edit();
    // Put straight into the stored row, with its unit, and kept well above the 1200 RPM that the
    // profile reaches.
    row.Set(QStringLiteral("sngNmm"), 3000.0f);
    row.Set(QStringLiteral("sngNmmUnits"), fixtures::UnitCode(QStringLiteral("RPM")));
    row.Update();
    // 100 mm in 1 s: 200 mm/s at the peak, 1200 RPM on a 10 mm lead.
    const auto code = [](const char *unit) { return fixtures::UnitCode(QLatin1String(unit)); };
    // The displacement and the move time hold figures and are flagged true; speed and acceleration
    // are 0. ValidProfile starts out true, so the false found after the next save has to be the
    // work of that save. NmmTri is left out, which lets the last check show that it was computed.
    fixtures::AddRow(*Databases().dbMech, QStringLiteral("Profiles"),
                     {{QStringLiteral("MechID"), mechId},
                      {QStringLiteral("ProfileType"), QStringLiteral("Triangle")},
                      {QStringLiteral("NmLTri"), 0.0f},
                      {QStringLiteral("NmLTriUnits"), code("mm/s")},
                      {QStringLiteral("DispLTri"), 100.0f},
                      {QStringLiteral("DispLTriUnits"), code("mm")},
                      {QStringLiteral("Displacement"), true},
                      {QStringLiteral("TmTri"), 1.0f},
                      {QStringLiteral("TmTriUnits"), code("sec")},
                      {QStringLiteral("MoveTime"), true},
                      {QStringLiteral("AlTri"), 0.0f},
                      {QStringLiteral("AlTriUnits"), code("m/s^2")},
                      {QStringLiteral("ALTime"), 0.0f},
                      {QStringLiteral("ALTimeUnits"), code("sec")},
                      {QStringLiteral("TDwell"), 0.0f},
                      {QStringLiteral("TDwellUnits"), code("sec")},
                      {QStringLiteral("ValidProfile"), true}});
    const auto profileField = [mechId](const char *field) {
        // Opens a new recordset on each call, so the value comes from the table as it is now and
        // not from a row read before the save.
        auto rs = Databases().dbMech->OpenRecordset(
            QStringLiteral("SELECT %1 FROM Profiles WHERE MechID = %2").arg(QLatin1String(field)).arg(mechId));
        return rs->Get(QLatin1String(field));
    };

    // The screw edited and left not valid: no results, and the profile follows.
    PartBox(*window, "frmLeadScrewForces", "txtValue", 0)->setText(QStringLiteral("101.0"));
    // Set by hand while the lead is still a good 10 mm. What the save goes by is the state, not
    // the figures in the box.
    window->SetState(QStringLiteral("ScrewState"), QStringLiteral("Invalid"));
    dialogs.QueueAnswer(ui::Answer::OK); // one box: results won't be calculated, and the profile no longer fits
    const std::size_t shown = dialogs.Shown().size();
    window->cmdSave_Click();
    EXPECT_FALSE(dao::ToBool(profileField("ValidProfile")));
    // The reason is stored next to the flag, so the profile itself can tell why it is no longer
    // valid.
    EXPECT_TRUE(profileField("Caution").toString().startsWith(QLatin1String("Mechanism has no valid results.")));
    // An assertion, because the checks that follow read the last box. Exactly one new box also
    // shows that the news of the profile is not given in a second one.
    ASSERT_EQ(dialogs.Shown().size(), shown + 1);
    EXPECT_TRUE(dialogs.Shown().back().text.startsWith(texts::LoadLanguageString(2578)))
        << dialogs.Shown().back().text.toStdString();
    // The sentence about the profile stands in the same box as the one about the results, and
    // names the mechanism.
    EXPECT_TRUE(dialogs.Shown().back().text.contains(QLatin1String("\"Feed axis\" no longer fits")))
        << dialogs.Shown().back().text.toStdString();

    // Mended: the results are computed first, then the profile is checked against them.
    PartBox(*window, "frmLeadScrewForces", "txtValue", 0)->setText(QStringLiteral("100.0"));
    // No answer is queued this time: with the screw Valid again, the save is expected to end
    // without a box.
    window->SetState(QStringLiteral("ScrewState"), QStringLiteral("Valid"));
    window->cmdSave_Click();
    EXPECT_TRUE(MechanismRow(mechId).Get("logResultsCalculated").toBool());
    EXPECT_TRUE(dao::ToBool(profileField("ValidProfile"))) << profileField("Caution").toString().toStdString();
    // A triangle of 100 mm in 1 s peaks at twice its mean speed, 200 mm/s. On a 10 mm lead that is
    // 20 turns a second, or 1200 a minute. The right figure here means that the check used the
    // lead of the mended mechanism.
    EXPECT_FLOAT_EQ(dao::ToSingle(profileField("NmmTri")), 1200.0f);
}

// A save whose part is not valid cannot calculate, whatever unit the stored profile's figures hold: one box says so,
// with what became of the profile, and blames no figure's unit nor sends the user to a list this window does not
// have; every stored unit stays as it was.
TEST_F(MechanismWindowTest, ASaveWithAPartNotValidSaysThatOnceWhateverTheProfilesUnits)
{
    auto window = OpenNew();
    window->SetState(QStringLiteral("ForcesState"), QStringLiteral("Valid"));
    window->SetState(QStringLiteral("ScrewState"), QStringLiteral("Valid"));
    PartBox(*window, "frmLeadScrewForces", "txtValue", 0)->setText(QStringLiteral("100.0"));
    PartBox(*window, "frmLeadScrewScrew", "txtValue", 2)->setText(QStringLiteral("10.0"));
    SaveNew(*window, QStringLiteral("Feed axis"));
    const std::int32_t mechId = fixtures::NewestMechanism();
    const auto code = [](const char *unit) { return fixtures::UnitCode(QLatin1String(unit)); };
    fixtures::AddRow(*Databases().dbMech, QStringLiteral("Profiles"),
                     {{QStringLiteral("MechID"), mechId},
                      {QStringLiteral("ProfileType"), QStringLiteral("Triangle")},
                      {QStringLiteral("DispLTri"), 100.0f},
                      {QStringLiteral("DispLTriUnits"), code("mm")},
                      {QStringLiteral("Displacement"), true},
                      {QStringLiteral("TmTri"), 1.0f},
                      {QStringLiteral("TmTriUnits"), code("sec")},
                      {QStringLiteral("MoveTime"), true},
                      {QStringLiteral("ValidProfile"), false}});
    double thrust = 100.0;
    // Three ways for a unit to be unusable: none at all, a text that is no known unit, and a real
    // unit of another quantity. Both the time and the displacement get the same value in each
    // round.
    for (const QVariant &spoiled : {QVariant(), QVariant(QStringLiteral("furlong")), QVariant(code("kg(m)"))}) {
        SCOPED_TRACE(spoiled.isNull() ? std::string("no unit") : spoiled.toString().toStdString());
        // The values are bound as parameters, so the missing unit arrives as Null and not as a
        // text.
        Databases().dbMech->Execute(QStringLiteral("UPDATE Profiles SET TmTriUnits = ?, DispLTriUnits = ? WHERE "
                                                   "MechID = ?"),
                                    {spoiled, spoiled, mechId});
        // The rounds save 101, 102 and 103, so the window has a change to store each time.
        thrust += 1.0; // a change to save
        PartBox(*window, "frmLeadScrewForces", "txtValue", 0)->setText(QString::number(thrust, 'f', 1));
        window->SetState(QStringLiteral("ScrewState"), QStringLiteral("Invalid"));
        dialogs.QueueAnswer(ui::Answer::OK);
        const std::size_t shown = dialogs.Shown().size();
        window->cmdSave_Click();
        ASSERT_EQ(dialogs.Shown().size(), shown + 1);
        const QString told = dialogs.Shown().back().text;
        EXPECT_TRUE(told.startsWith(texts::LoadLanguageString(2578))) << told.toStdString();
        // Text 3992 has a place for a name. The part before %1 is compared, because that part is
        // the same whatever name is filled in.
        EXPECT_FALSE(told.contains(texts::LoadLanguageString(3992).section(QStringLiteral("%1"), 0, 0)))
            << told.toStdString();
        EXPECT_FALSE(MechanismRow(mechId).Get("logResultsCalculated").toBool());
        const auto profile = Databases().dbMech->OpenRecordset(
            QStringLiteral("SELECT TmTriUnits, DispLTriUnits FROM Profiles WHERE MechID = ?"),
            dao::RecordsetType::Snapshot, {mechId});
        // A Null gives an empty text on both sides, so one comparison serves the three rounds. The
        // save must not replace a unit it could not use with one of its own choosing.
        for (int column : {0, 1})
            EXPECT_EQ(profile->Get(column).toString(), spoiled.toString());
    }
}

TEST_F(MechanismWindowTest, StoredLettersLoadAsStates)
{
    struct Case {
        QVariant letter;
        const char *state;
    } cases[] = {
        {"V", "Valid"}, {"I", "Invalid"}, {"D", "Default"}, {"X", "Default"}, {"v", "Default"}, {QVariant(), "Default"},
    };
    // The mapping looks at the exact letter, so a small "v" loads as Default, like the unknown "X"
    // and a Null field. A part therefore counts as Valid on opening only if its row says so
    // plainly.
    for (const Case &c : cases) {
        const std::int32_t mechId = AddMechanismRow({{"strForcesState", c.letter}});
        auto window = OpenSaved(mechId);
        EXPECT_EQ(window->State(QStringLiteral("ForcesState")), c.state) << c.letter.toString().toStdString();
        EXPECT_EQ(ButtonState(*window, "cmdForce"), c.state);
    }
}

TEST_F(MechanismWindowTest, ASavedMechanismReopensAndSavesAgainWithEveryValueKept)
{
    auto window = OpenNew();
    // Adding reducers asks nothing, so no answer is queued. It is done first, so that the figures
    // of the reducers are typed into a mechanism that has them.
    window->cmdAddReducers_Click();
    PartBox(*window, "frmLeadScrewForces", "txtValue", 0)->setText(QStringLiteral("250.0"));
    PartBox(*window, "frmLeadScrewForces", "txtValue", 1)->setText(QStringLiteral("-12.5"));
    PartBox(*window, "frmLeadScrewScrew", "txtValue", 0)->setText(QStringLiteral("16.0"));
    PartBox(*window, "frmLeadScrewScrew", "txtValue", 2)->setText(QStringLiteral("5.0"));
    PartBox(*window, "frmLeadScrewScrew", "txtEffs", -1)->setText(QStringLiteral("85"));
    PartBox(*window, "frmLoadCoupling", "txtJ")->setText(QStringLiteral("0.0004"));
    PartBox(*window, "frmReducer1", "txtsngGr1")->setText(QStringLiteral("3"));
    PartBox(*window, "frmReducer1", "txtEffGr1")->setText(QStringLiteral("95"));
    PartBox(*window, "frmCoupling2", "txtJ")->setText(QStringLiteral("0.00002"));
    window->SetState(QStringLiteral("ForcesState"), QStringLiteral("Valid"));
    window->SetState(QStringLiteral("ScrewState"), QStringLiteral("Valid"));
    window->SetState(QStringLiteral("CouplingState"), QStringLiteral("Invalid"));
    window->SetState(QStringLiteral("ReducersState"), QStringLiteral("Valid"));
    dialogs.QueueInput(QStringLiteral("Round trip"));
    dialogs.QueueAnswer(ui::Answer::OK); // results not calculated: the coupling is invalid
    window->cmdSave_Click();
    const std::int32_t mechId = fixtures::NewestMechanism();
    // Reads the mechanism row and follows its five part ids to their rows. Since the ids are among
    // the values, a second save that wrote new part rows would show as a difference, even if the
    // figures were equal.
    const auto snapshot = [&] {
        dao::Recordset &row = MechanismRow(mechId);
        QVariantMap all = RowValues(row);
        const auto part = [&](std::unique_ptr<dao::Recordset> &table, const char *field) {
            return RowValues(SeekRow(table, MechanismRow(mechId).Get(QLatin1String(field)).toInt()));
        };
        // Each part goes in under its own key, so that fields of the same name in different tables
        // do not overwrite one another.
        all.insert("LoadCoupling", part(Databases().tblCylinders, "LoadCouplingID"));
        all.insert("Coupling1", part(Databases().tblCoupling1, "Coupling1ID"));
        all.insert("Coupling2", part(Databases().tblCoupling2, "Coupling2ID"));
        all.insert("Reducer1", part(Databases().tblReducer1, "Reducer1ID"));
        all.insert("Reducer2", part(Databases().tblReducer2, "Reducer2ID"));
        return all;
    };
    const QVariantMap first = snapshot();
    // The first window is destroyed before the second opens, so what the second one shows can only
    // come from the database.
    window.reset();

    auto reopened = OpenSaved(mechId);
    EXPECT_TRUE(reopened->ReducersPresent());
    EXPECT_EQ(Button(*reopened, "cmdAddReducers")->text(), "Remove Reducers");
    EXPECT_TRUE(Shown(PartButton(*reopened, "cmdReducersCouplings")));
    EXPECT_EQ(reopened->State(QStringLiteral("CouplingState")), "Invalid");
    EXPECT_EQ(PartBox(*reopened, "frmLeadScrewForces", "txtValue", 1)->text(), "-12.5");
    // Typed as 3 and shown as 3.0: the box is filled from the stored number in the window's own
    // format, not from the text that was typed.
    EXPECT_EQ(PartBox(*reopened, "frmReducer1", "txtsngGr1")->text(), "3.0");
    EXPECT_FALSE(reopened->Edited());
    // The coupling was loaded as Invalid, so this save again stores the inputs and reports that
    // the results are not calculated.
    dialogs.QueueAnswer(ui::Answer::OK);
    reopened->cmdSave_Click();
    // Loading and saving must not shift a figure, for example by rounding it to the text in its
    // box or by converting its unit twice.
    EXPECT_EQ(snapshot(), first);
    EXPECT_EQ(MechanismCount(), 1);
}

TEST_F(MechanismWindowTest, RemovingReducersAsksAndPutsTheFourEditorsBackToTheirDefaults)
{
    const std::int32_t mechId = AddMechanismRow({{"reducersflag", true}});
    auto window = OpenSaved(mechId);
    ASSERT_TRUE(window->ReducersPresent());
    PartBox(*window, "frmReducer1", "txtsngGr1")->setText(QStringLiteral("5"));
    dialogs.QueueAnswer(ui::Answer::No);
    window->cmdAddReducers_Click();
    EXPECT_EQ(dialogs.Shown().back().text, "Removing reducers resets reducer data to defaults.  Are you sure?");
    EXPECT_EQ(dialogs.Shown().back().title, "Confirm Reducer Removal");
    EXPECT_TRUE(window->ReducersPresent());
    // Still "5" and not "5.0": declining leaves the box as the user left it, without loading or
    // formatting it again.
    EXPECT_EQ(PartBox(*window, "frmReducer1", "txtsngGr1")->text(), "5");

    dialogs.QueueAnswer(ui::Answer::Yes);
    window->cmdAddReducers_Click();
    EXPECT_FALSE(window->ReducersPresent());
    EXPECT_EQ(Button(*window, "cmdAddReducers")->text(), "Add Reducers");
    EXPECT_FALSE(Shown(PartButton(*window, "cmdReducersCouplings")));
    // The typed 5 is gone and the neutral ratio is back. The box has to be reset although it is
    // now out of reach, because the save below still writes the reducer's row.
    EXPECT_EQ(PartBox(*window, "frmReducer1", "txtsngGr1")->text(), "1.0");
    window->SetState(QStringLiteral("ScrewState"), QStringLiteral("Valid"));
    window->cmdSave_Click();
    EXPECT_FALSE(MechanismRow(mechId).Get("reducersflag").toBool());
    EXPECT_FLOAT_EQ(
        SeekRow(Databases().tblReducer1, MechanismRow(mechId).Get("Reducer1ID").toInt()).Get("sngGr").toFloat(), 1.0f);
}

// Adding or taking away the reducers of a stored mechanism is an edit: its Exit asks, Cancel keeps the window and
// stores nothing, Yes stores the reducers as the window shows them. Declining to take them away is none.
TEST_F(MechanismWindowTest, AddingOrRemovingReducersIsAskedAboutAtExit)
{
    const struct {
        const char *what;
        bool storedWith;
        std::vector<ui::Answer> removal; // the answer to "Removing reducers resets reducer data"
        bool edited;
    } cases[] = {
        {"added", false, {}, true},
        {"removed", true, {ui::Answer::Yes}, true},
        {"removal declined", true, {ui::Answer::No}, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Stored as calculated and with a Valid screw, so that a question at Exit can have no
        // cause but the click on the reducers.
        const std::int32_t mechId = AddMechanismRow(
            {{"reducersflag", c.storedWith}, {"logResultsCalculated", true}, {"strScrewState", "V"}});
        auto window = OpenSaved(mechId);
        window->show();
        for (const ui::Answer answer : c.removal)
            dialogs.QueueAnswer(answer);
        window->cmdAddReducers_Click();
        // Taken after the click. The click changes the window but not the row, and the comparison
        // after Cancel shows that the row has stayed the same since.
        const QVariantMap before = RowValues(MechanismRow(mechId));
        const size_t shown = dialogs.Shown().size();
        // An edited mechanism goes through Exit twice, first with Cancel and then with Yes. The
        // declined removal goes through once and is not asked.
        if (c.edited) {
            dialogs.QueueAnswer(ui::Answer::Cancel);
            window->cmdExit_Click();
            ASSERT_EQ(dialogs.Shown().size(), shown + 1) << "Exit asked nothing";
            EXPECT_EQ(dialogs.Shown().back().text,
                      "Mechanism data has changed.  Calculate results and save data before exit?");
            EXPECT_TRUE(window->isVisible());
            EXPECT_EQ(RowValues(MechanismRow(mechId)), before) << "Cancel stored the reducers";
            dialogs.QueueAnswer(ui::Answer::Yes);
        }
        window->cmdExit_Click();
        EXPECT_FALSE(window->isVisible());
        // Two questions for the edited cases, Cancel and then Yes. The save after Yes adds no box
        // of its own, since the stored screw is Valid.
        EXPECT_EQ(dialogs.Shown().size(), shown + (c.edited ? 2 : 0));
        // An edit turns the stored flag round, and without one it stays. Added: true against false
        // gives true. Removed: true against true gives false. Declined: false against true gives
        // true.
        EXPECT_EQ(MechanismRow(mechId).Get("reducersflag").toBool(), c.edited != c.storedWith);
    }
}

TEST_F(MechanismWindowTest, TheDetailsButtonShowsOnlyForAStoredSelection)
{
    struct Case {
        QVariant selected;
        bool shown;
    } cases[] = {{QVariant(), false}, {-1, false}, {0, true}, {57, true}};
    // Null and -1 both stand for no selection, while 0 is a system like 57. A test for a non-zero
    // id would hide the button for system 0.
    for (const Case &c : cases) {
        auto window = OpenSaved(AddMechanismRow({{"SelectedSystem", c.selected}}));
        EXPECT_EQ(Shown(window->findChild<mechanisms::PictureButton *>(QStringLiteral("cmdSelectedDetails"))), c.shown)
            << c.selected.toString().toStdString();
    }
}

// A selection stored while the window waits behind the sizing windows (Select in a results window) shows the
// button when the window comes back, and a selection taken away hides it.
TEST_F(MechanismWindowTest, TheDetailsButtonFollowsASelectionStoredMeanwhile)
{
    const std::int32_t mechId = AddMechanismRow({});
    auto window = OpenSaved(mechId);
    auto *details = window->findChild<mechanisms::PictureButton *>(QStringLiteral("cmdSelectedDetails"));
    // The same window goes through both rounds. Setting 57 has to bring the button up, and the
    // Null after it has to take it away, so the window cannot rely on what it read on opening.
    for (const QVariant &selected : {QVariant(57), QVariant()}) {
        window->hide();
        dao::Recordset &row = MechanismRow(mechId);
        row.Edit();
        row.Set(QStringLiteral("SelectedSystem"), selected);
        row.Update();
        window->show();
        EXPECT_EQ(Shown(details), !selected.isNull()) << selected.toString().toStdString();
    }
}

// The window comes back (the sizing windows left, a window brought forward) and reads its header again. A row
// it reads may have left its file while it waited, written by another program: the window shows what is left,
// with no internal error.
TEST_F(MechanismWindowTest, TheHeaderIsReadAgainAfterARowItReadsLeftItsFile)
{
    // A second connection to the same file does the deleting, so the recordsets the program holds
    // open have no part in it and still stand on the row.
    const auto deleteFromAnotherConnection = [](dao::Database &file, const QString &statement) {
        dao::Database::Open(file.Name())->Execute(statement);
    };
    const struct {
        const char *what;
        bool mechanismGone;
        const char *mechanismShown;
        const char *systemShown;
    } cases[] = {{"the catalog row the systems recordset stood on", false, "Stored axis", "VX-12 / VD-G1"},
                 {"the mechanism's own row", true, "", ""}};
    fixtures::AddSystem(12, QStringLiteral("VX-12 / VD-G1"), 1);
    // In the first case the deleted row is not the one the mechanism needs, so name and system are
    // still shown. In the second the mechanism itself is gone, so both labels are emptied and the
    // button is hidden.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // System 13 exists to be deleted, so each round adds it anew, while system 12 is added
        // once and stays.
        fixtures::AddSystem(13, QStringLiteral("VX-13 / VD-G1"), 1);
        const std::int32_t mechId = AddMechanismRow({{"SelectedSystem", 12}});
        auto window = OpenSaved(mechId);
        window->show();
        window->hide();
        Databases().tblSystems->SetIndex(QStringLiteral("Primary"));
        // Leaves the shared systems recordset on 13, not on the selected 12. When 13 is deleted,
        // the recordset stands on a row that is gone, and the window has to find 12 from there.
        Databases().tblSystems->Seek(QStringLiteral("="), {13});
        if (c.mechanismGone)
            deleteFromAnotherConnection(*Databases().dbMech,
                                        QStringLiteral("DELETE FROM LeadScrews WHERE MechID = %1").arg(mechId));
        else
            deleteFromAnotherConnection(*Databases().dbSystems,
                                        QStringLiteral("DELETE FROM Systems WHERE SystemID = 13"));
        window->show();
        EXPECT_EQ(window->findChild<QLabel *>(QStringLiteral("lblMechName"))->text(), c.mechanismShown);
        EXPECT_EQ(window->findChild<QLabel *>(QStringLiteral("lblSelectedSystem"))->text(), c.systemShown);
        EXPECT_EQ(Shown(window->findChild<mechanisms::PictureButton *>(QStringLiteral("cmdSelectedDetails"))),
                  !c.mechanismGone);
        window->hide();
        // Clears system 13 after the second case, which deletes the mechanism instead. After the
        // first case there is nothing left to delete.
        Databases().dbSystems->Execute(QStringLiteral("DELETE FROM Systems WHERE SystemID = 13"));
    }
}

TEST_F(MechanismWindowTest, ExitAsksWhatTheMechanismNeeds)
{
    struct Case {
        const char *what;
        QVariantMap row; // empty: a new mechanism
        bool edit;
        std::vector<ui::Answer> answers;
        bool closed;
    } cases[] = {
        {"new, Cancel", {}, false, {ui::Answer::Cancel}, false},
        {"new, No", {}, true, {ui::Answer::No}, true},
        {"saved, unchanged and calculated", {{"logResultsCalculated", true}}, false, {}, true},
        {"saved, calculated unknown", {{"logResultsCalculated", QVariant()}}, false, {}, true},
        // "Mechanism data has changed" only after a change, even when the results could not be calculated.
        {"saved, not calculated", {{"logResultsCalculated", false}}, false, {}, true},
        {"saved, edited, Cancel", {{"logResultsCalculated", true}}, true, {ui::Answer::Cancel}, false},
    };
    // A new mechanism is asked about even when nothing was typed, because it is stored nowhere
    // yet. A stored one is asked about after a change alone: a calculated flag that is false or
    // Null brings up no question.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const std::int32_t mechanisms = MechanismCount();
        auto window = c.row.isEmpty() ? OpenNew() : OpenSaved(AddMechanismRow(c.row));
        // Counted after the stored cases have added their row, so a difference at the end would
        // mean that Exit itself saved something.
        const std::int32_t stored = MechanismCount();
        window->show();
        if (c.edit)
            PartBox(*window, "frmLeadScrewForces", "txtValue", 0)->setText(QStringLiteral("1.0"));
        for (ui::Answer answer : c.answers)
            dialogs.QueueAnswer(answer);
        const size_t shownBefore = dialogs.Shown().size();
        window->cmdExit_Click();
        EXPECT_EQ(window->isVisible(), !c.closed);
        // The count has to match exactly: no answers means that Exit closes without a question.
        EXPECT_EQ(dialogs.Shown().size() - shownBefore, c.answers.size());
        // Where nothing was asked, the last box in the list would be one from an earlier case.
        if (!c.answers.empty()) {
            EXPECT_EQ(dialogs.Shown().back().title, "Confirm Exit");
        }
        EXPECT_EQ(MechanismCount(), stored) << "nothing saved";
        if (c.row.isEmpty()) {
            EXPECT_EQ(MechanismCount(), mechanisms);
        }
    }
}

// Escape asks what Exit asks, and leaves the window as Exit does.
TEST_F(MechanismWindowTest, EscapeIsExit)
{
    auto window = OpenNew();
    window->show();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    dialogs.QueueAnswer(ui::Answer::Cancel);
    // Sent straight to the window and handled before the call returns, so the test needs neither
    // keyboard focus nor an event loop.
    QApplication::sendEvent(window.get(), &escape);
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_EQ(dialogs.Shown().back().title, "Confirm Exit");
    EXPECT_TRUE(window->isVisible());
    dialogs.QueueAnswer(ui::Answer::No);
    QApplication::sendEvent(window.get(), &escape);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(MechanismWindowTest, ExitOfANewMechanismSavesOnYes)
{
    auto window = OpenNew();
    window->show();
    // With a Valid screw the save raises no message about the results, so the question and the
    // name are the only dialogs to answer.
    window->SetState(QStringLiteral("ScrewState"), QStringLiteral("Valid"));
    dialogs.QueueAnswer(ui::Answer::Yes);
    dialogs.QueueInput(QStringLiteral("Saved at exit"));
    window->cmdExit_Click();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(MechanismRow(fixtures::NewestMechanism()).Get("MechName").toString(), "Saved at exit");
    EXPECT_EQ(dialogs.Shown().front().text, "New mechanism has not been saved.  Save before exit?");
}

// Yes to "Save before exit?" and then Cancel on a name the save asks for: the window stays with every typed
// value and no second question, and the next Exit stores what was typed.
TEST_F(MechanismWindowTest, ANameCancelledAtExitReturnsToTheWindowWithNothingLost)
{
    struct Case {
        const char *what;
        bool withProject;
        std::vector<ui::Answer> answers; // "Save before exit?", then "define a project?" where there is none
    } cases[] = {
        {"mechanism name cancelled", true, {ui::Answer::Yes}},
        {"project name cancelled", false, {ui::Answer::Yes, ui::Answer::Yes}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Set before the window opens, because the window keeps the project it was opened in.
        Current().CurrentProjectID = c.withProject ? projectId : 0;
        const std::int32_t stored = MechanismCount();
        auto window = OpenNew();
        window->show();
        window->SetState(QStringLiteral("ScrewState"), QStringLiteral("Valid"));
        QLineEdit *thrust = PartBox(*window, "frmLeadScrewForces", "txtValue", 0);
        thrust->setText(QStringLiteral("12.5"));
        for (ui::Answer answer : c.answers)
            dialogs.QueueAnswer(answer);
        // Cancels the first name that is asked for. With a project that is the mechanism's name;
        // without one it is the project's, which comes earlier.
        dialogs.QueueInput(QString());
        const size_t shownBefore = dialogs.Shown().size();
        window->cmdExit_Click();
        EXPECT_TRUE(window->isVisible());
        // The one added is the cancelled input, which counts as shown. That makes two dialogs with
        // a project and three without: two questions and the name.
        EXPECT_EQ(dialogs.Shown().size() - shownBefore, c.answers.size() + 1) << "no second question";
        EXPECT_EQ(MechanismCount(), stored);
        EXPECT_EQ(thrust->text(), "12.5");

        // The window keeps the project it was opened in: without one, it asks again, and goes without one here.
        dialogs.QueueAnswer(ui::Answer::Yes);
        // The second attempt without a project asks again whether to define one. It is declined
        // here, so the name queued next goes to the mechanism.
        if (!c.withProject)
            dialogs.QueueAnswer(ui::Answer::No);
        dialogs.QueueInput(QStringLiteral("Kept"));
        window->cmdExit_Click();
        EXPECT_FALSE(window->isVisible());
        ASSERT_EQ(MechanismCount(), stored + 1);
        dao::Recordset &row = MechanismRow(fixtures::NewestMechanism());
        EXPECT_EQ(row.Get("MechName").toString(), "Kept");
        // The thrust typed before the cancelled attempt reaches the row, although it was not typed
        // again.
        EXPECT_FLOAT_EQ(row.Get("sngFt").toFloat(), 12.5f);
    }
}

// A part window whose save fails, as a database error would.
class FailingPart : public QDialog, public mechanisms::PartForm {
public:
    using QDialog::QDialog;
    void FormShow() override {}
    // Throws as a part does when its row cannot be written, so the save fails inside the frame and
    // not in a check before it.
    void FormSave() override { throw errors::AppError(3022, QStringLiteral("The changes were not successful.")); }
    // The part takes no place in the ring: it reports neither a main window nor a next one and
    // ignores the links it is given.
    QWidget *frmMainForm() const override { return nullptr; }
    void setFrmMainForm(QWidget *) override {}
    QWidget *frmNextForm() const override { return nullptr; }
    void setFrmNextForm(QWidget *) override {}
    // Together with the empty list of figures below, this tells the frame that the part has
    // nothing to object to, so the save goes on as far as FormSave.
    bool HoldsRefusedValue() const override { return false; }
    QStringList FiguresWithoutUnit() const override { return {}; }
};

TEST_F(MechanismWindowTest, AFailingSaveIsReportedAndLeavesNothingWritten)
{
    ui::ScopedWindowFactory failing(QStringLiteral("frmFailingPart"),
                                    [](QWidget *parent) -> QWidget * { return new FailingPart(parent); });
    // Changes a copy of the test kind, so the additional part exists in this test alone. The copy
    // and the window factory are declared before the window and therefore outlive it.
    mechanisms::MechanismWindowSpec kind = TestMechanism::Kind();
    kind.partWindows.push_back({QStringLiteral("frmFailingPart"), QStringLiteral("frmFailingPart"), {}, {}});
    auto window = OpenNew(&kind);
    window->SetState(QStringLiteral("ScrewState"), QStringLiteral("Valid"));
    dialogs.QueueInput(QStringLiteral("Axis"));
    error_dialog::ExpectErrorReport(dialogs, reports);
    window->cmdSave_Click();
    ASSERT_EQ(reports.size(), 1u);
    // The report has to name the procedure and the window in which the error was caught, and the
    // next check shows that the number thrown by the part arrives unchanged.
    EXPECT_EQ(reports[0].proc, "cmdSave_Click in frmTestMechanism");
    EXPECT_EQ(reports[0].number, 3022);
    EXPECT_TRUE(Flags().OperationCancelled);
    EXPECT_TRUE(window->MechanismNew());
    EXPECT_EQ(MechanismCount(), 0);
    EXPECT_EQ(Databases().tblCylinders->RecordCount(), 0) << "the part rows went with the mechanism row";
    EXPECT_EQ(Databases().tblReducer1->RecordCount(), 0);
    // The lead screws recordset is shared. Left in the middle of an edit, it would carry the
    // unfinished row into the next use.
    EXPECT_EQ(Databases().tblLeadScrews->EditMode(), dao::EditMode::None);
    // The editor has to forget the id as well. If it kept the id of a row that was undone, the
    // next save would take that row for a stored one.
    EXPECT_EQ(
        dynamic_cast<mechanisms::CoreRollForm *>(window->PartWindow(QStringLiteral("frmLoadCoupling")))->CylinderID(),
        -1);
}

// A part window whose save the disk refuses: no room left, a write the device failed, a file that cannot be
// written.
class RefusedPart : public FailingPart {
public:
    using FailingPart::FailingPart;
    void FormSave() override
    {
        // Carries the cause and the path of the file. The plain box is worded from these two; the
        // English text given here appears in none of the expected messages.
        throw files::RefusedWriteError({cause, QStringLiteral("/data/mech.mdb")},
                                       QStringLiteral("The disk is full: the database ..."));
    }
    // Static, because the window has its parts built by the factory and the test holds no pointer
    // to this one. It is read when the save throws, so it has to be set before the gesture.
    static inline errors::RefusalCause cause = errors::RefusalCause::DiskFull;
};

// A save the disk refuses is no fault of the program: one plain box in the user's language, never the error
// report, by the Save button and by Yes to the question of Exit.
TEST_F(MechanismWindowTest, ASaveTheDiskRefusesIsOnePlainBoxInTheUsersLanguage)
{
    ui::ScopedWindowFactory refused(QStringLiteral("frmRefusedPart"),
                                    [](QWidget *parent) -> QWidget * { return new RefusedPart(parent); });
    mechanisms::MechanismWindowSpec kind = TestMechanism::Kind();
    kind.partWindows.push_back({QStringLiteral("frmRefusedPart"), QStringLiteral("frmRefusedPart"), {}, {}});
    // Puts English back when the test is left in any way, also by the assertion in the loop, which
    // returns at once.
    const auto englishBack = qScopeGuard([] { Flags().LanguageOffset = 0; });
    enum class Gesture { Click, ExitYes };
    struct Case {
        errors::RefusalCause cause;
        int languageOffset;
        Gesture gesture;
        const char *text;
    } cases[] = {
        {errors::RefusalCause::DiskFull, 0, Gesture::Click,
         "The mechanism was not saved.\n\nWhat the window shows is kept.\n\nThe disk that holds /data/mech.mdb is full. "
         "Make room on the disk, then try again."},
        {errors::RefusalCause::DeviceFailed, 0, Gesture::ExitYes,
         "The mechanism was not saved.\n\nWhat the window shows is kept.\n\nThe disk failed to write /data/mech.mdb. "
         "Check the disk, then try again."},
        {errors::RefusalCause::DiskFull, 20000, Gesture::Click,
         "Die Mechanik wurde nicht gespeichert.\n\nWas das Fenster zeigt, bleibt erhalten.\n\nDer Datenträger, auf dem "
         "/data/mech.mdb liegt, ist voll. Schaffen Sie Platz auf dem Datenträger, und versuchen Sie es dann erneut."},
        {errors::RefusalCause::ReadOnly, 20000, Gesture::ExitYes,
         "Die Mechanik wurde nicht gespeichert.\n\nWas das Fenster zeigt, bleibt erhalten.\n\n/data/mech.mdb darf nicht "
         "geschrieben werden: Der Ordner oder die Datei ist schreibgeschützt, oder Sie haben dort kein Schreibrecht. "
         "Verschaffen Sie sich Schreibrechte, oder arbeiten Sie in einem Ordner, in den Sie schreiben dürfen, und "
         "versuchen Sie es dann erneut."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(static_cast<int>(c.gesture));
        QApplication::processEvents(); // the events run between two gestures
        RefusedPart::cause = c.cause;
        // Set before the window is opened, so that the window and its messages use the same
        // language. 0 gives the English texts and 20000 the German ones.
        Flags().LanguageOffset = c.languageOffset;
        auto window = OpenNew(&kind);
        window->show();
        window->SetState(QStringLiteral("ScrewState"), QStringLiteral("Valid"));
        QLineEdit *thrust = PartBox(*window, "frmLeadScrewForces", "txtValue", 0);
        thrust->setText(QStringLiteral("12.5"));
        // Exit puts its question before the save asks for the name, so this answer goes first in
        // the queue.
        if (c.gesture == Gesture::ExitYes)
            dialogs.QueueAnswer(ui::Answer::Yes);
        dialogs.QueueInput(QStringLiteral("Axis"));
        dialogs.QueueAnswer(ui::Answer::OK);
        const size_t shownBefore = dialogs.Shown().size();
        switch (c.gesture) {
        case Gesture::Click: Button(*window, "cmdSave")->click(); break;
        case Gesture::ExitYes: window->cmdExit_Click(); break;
        }
        // The number of boxes differs between the gestures, as Exit adds its question. At least
        // one is required, and the last one is then compared word for word.
        ASSERT_GT(dialogs.Shown().size(), shownBefore); // the error report would be an unexpected window
        EXPECT_EQ(dialogs.Shown().back().text, QString::fromUtf8(c.text));
        EXPECT_EQ(dialogs.Shown().back().title, "Quarveltonix");
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(thrust->text(), "12.5");
        // The refused save leaves no mechanism behind, which is also why each round can start from
        // an empty table.
        EXPECT_EQ(MechanismCount(), 0);
    }
}

TEST_F(MechanismWindowTest, AMechanismWithoutItsRowSaysSo)
{
    dialogs.QueueAnswer(ui::Answer::OK);
    // Built directly, with an id that no row has. The message comes up inside the constructor, so
    // its answer is queued before the window exists.
    auto window = std::make_unique<mechanisms::MechanismWindow>(TestMechanism::Kind(),
                                                                mechanisms::MechanismOpening{.mechId = 4711});
    ASSERT_FALSE(dialogs.Shown().empty());
    EXPECT_EQ(dialogs.Shown().front().text, "That mechanism is not in the database!");
    EXPECT_EQ(dialogs.Shown().front().title, "Error");
}

TEST_F(MechanismWindowTest, SelectedSystemDetailsOpenEvenWhenTheResultsAreNotCalculated)
{
    QString shownFor;
    ui::ScopedWindowFactory details(QStringLiteral("frmSearchDetails"), [&](QWidget *) -> QWidget * {
        auto *window = new QDialog;
        window->setObjectName(QStringLiteral("frmSearchDetails"));
        return window;
    });
    fixtures::AddSystem(12, QStringLiteral("VX-12 / VD-G1"), 1);
    // A screw stored as Invalid makes the save before the details refuse the results. Unlike the
    // results button, the details button goes on regardless, since it shows a catalog system and
    // no result.
    auto window = OpenSaved(AddMechanismRow({{"SelectedSystem", 12}, {"strScrewState", "I"}}));
    dialogs.QueueAnswer(ui::Answer::OK); // "Data has been saved, but results won't be calculated."
    // The property is read while the dialog is open. It shows that the frame passes on the id of
    // the selected system before the window runs.
    dialogs.QueueModal(QStringLiteral("frmSearchDetails"),
                       [&](QWidget *shown) { shownFor = shown->property("SelectedSystem").toString(); });
    window->findChild<mechanisms::PictureButton *>(QStringLiteral("cmdSelectedDetails"))->click();
    EXPECT_TRUE(Flags().OperationCancelled);
    EXPECT_EQ(shownFor, "12");
}

// The selected system deleted in the catalog browser while the mechanism keeps it: the details button says so
// once and opens no empty window.
TEST_F(MechanismWindowTest, SelectedSystemDetailsOfADeletedSystemSayItOnce)
{
    ui::ScopedWindowFactory details(QStringLiteral("frmSearchDetails"), [&](QWidget *) -> QWidget * {
        auto *window = new QDialog;
        window->setObjectName(QStringLiteral("frmSearchDetails"));
        return window;
    });
    // No system 108 is added to the catalog in this test, so the mechanism points to a row that
    // does not exist.
    auto window = OpenSaved(AddMechanismRow({{"SelectedSystem", 108}, {"strScrewState", "I"}}));
    dialogs.QueueAnswer(ui::Answer::OK); // "Data has been saved, but results won't be calculated."
    dialogs.QueueAnswer(ui::Answer::OK);
    const std::size_t before = dialogs.Shown().size();
    window->findChild<mechanisms::PictureButton *>(QStringLiteral("cmdSelectedDetails"))->click();
    // Two boxes, one about the results and one about the missing system. A details window is not
    // queued, so none may open.
    ASSERT_EQ(dialogs.Shown().size(), before + 2);
    EXPECT_EQ(dialogs.Shown().back().text, "The system selected for this mechanism is no longer in the catalog.");
    EXPECT_EQ(dialogs.Shown().back().title, "System not in the catalog");
}

TEST_F(MechanismWindowTest, ACalculationThatFailsIsReportedAndLeavesTheResultsNotCalculated)
{
    // A stored gearbox of ratio 0: the model has nothing to divide by.
    const std::int32_t gearbox = static_cast<std::int32_t>(fixtures::AddRow(*Databases().dbMech,
                                                                            QStringLiteral("Reducer1"),
                                                                            {{"ReducerDefine", "Gearbox"},
                                                                             {"sngGr", 0.0},
                                                                             {"sngEffGr", 100.0},
                                                                             {"sngJ", 0.0},
                                                                             {"strJUnits", "kg-m^2    "}}));
    // The mechanism starts out as calculated, with a result of 2.5. That makes it visible whether
    // the failed calculation clears the flag and whether it touches the old figure.
    auto window = OpenSaved(AddMechanismRow({{"Reducer1ID", gearbox},
                                             {"reducersflag", true},
                                             {"strScrewState", "V"},
                                             {"sngTqT", 2.5},
                                             {"logResultsCalculated", true}}));
    PartBox(*window, "frmLeadScrewForces", "txtValue", 0)->setText(QStringLiteral("10.0"));
    // Collects errors that are told in plain words, so that the test can tell them apart from an
    // error report, of which there must be none here.
    error_dialog::PlainErrorCapture told; // a figure the conversions cannot take (no unit) is told plainly
    window->cmdSave_Click();
    EXPECT_TRUE(reports.empty());
    ASSERT_EQ(told.Told().size(), 1u);
    EXPECT_TRUE(told.Told()[0].description.startsWith("The inputs of this mechanism are saved"))
        << told.Told()[0].description.toStdString();
    EXPECT_TRUE(Flags().OperationCancelled);
    dao::Recordset &row = MechanismRow(fixtures::NewestMechanism());
    // The flag has to drop although the old figure stays: 2.5 belongs to the inputs before this
    // save and must not pass for their result.
    EXPECT_FALSE(row.Get("logResultsCalculated").toBool()) << "the inputs were saved, the results not";
    EXPECT_FLOAT_EQ(row.Get("sngTqT").toFloat(), 2.5f);
    // The calculation fails after the inputs are stored, and the shared recordset must still be
    // free for the next edit.
    EXPECT_EQ(row.EditMode(), dao::EditMode::None);
}

} // namespace
