// The lead-screw, rack-and-pinion and conveyor windows and their output and summary windows, driven
// through their controls: what they store, what they refuse, and what the read-only windows show.
#include "foundation/state/AppState.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/settings/Settings.h"
#include "platform/windows/ui/WindowRegistry.h"
#include "database/Databases.h"
#include "mechanisms/windows/frame/PictureButton.h"
#include "mechanisms/windows/kinds/MechanismKinds.h"
#include "mechanisms/windows/summaries/InputSummaryWindow.h"
#include "mechanisms/windows/summaries/OutputsWindow.h"
#include "mechanisms/windows/summaries/RegisterSummaryWindows.h"
#include "MechanismFixture.h"
#include "fixtures/Rows.h"
#include "support/ControlNamed.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

using fixtures::UnitCode;

// Checks the linear mechanism windows end to end: a test types into the boxes of part windows,
// leaves them, saves through the mechanism window, and then reads the stored row back from the
// database. The output and summary tests go the other way: they write rows first and compare the
// labels of a window made afterwards. The two directions share the current rows of the open
// tables, because a read-only window takes its figures from the mechanism row that is current when
// it is made. So MechanismRow has to be called before such a window is created, even where its
// result is not used.
class LinearWindowTest : public MechanismFixture {
protected:
    LinearWindowTest()
    {
        // Both registrations come before any test body, since the windows are made by their
        // registered names.
        RegisterSummaryWindows();
        RegisterLinearMechanismWindows();
    }

    // Opens the kind's window by its registered name, as the main window does.
    static std::unique_ptr<mechanisms::MechanismWindow> Create(const char *name, std::int32_t mechId = 0)
    {
        // The calls in these tests leave mechId at 0 and then save the window as a new mechanism,
        // which is why they find its row through NewestMechanism. A mechanism that is already
        // stored is opened with OpenSaved instead.
        return OpenKind(name, mechId);
    }
    // Sets the text from code, so the focus does not move and the handling of a box being left
    // does not run; a test that needs it calls Leave or ExitPart afterwards. An index of -1 is for
    // a box that is not one of a numbered group. The assertion returns from this helper only, so
    // after a missing box the test itself goes on.
    static void Type(mechanisms::MechanismWindow &window, const char *member, const char *box, int index,
                     const char *text)
    {
        QLineEdit *field = PartBox(window, member, box, index);
        ASSERT_NE(field, nullptr) << member << " " << box;
        field->setText(QLatin1String(text));
    }
    // Leaves the part window through its own Exit button instead of hiding it, because the checks
    // that mark a part as valid hang on that: the rack's PinionState stays "Invalid" until the
    // pinion window has been left this way.
    static void ExitPart(mechanisms::MechanismWindow &window, const char *member)
    {
        window.PartWindow(QLatin1String(member))->findChild<QPushButton *>(QStringLiteral("cmdExit"))->click();
    }
    static QString Label(QWidget *window, const QString &name, int index = -1)
    {
        // A label that is not found gives "(none)" and not an empty text, so a test expecting ""
        // still fails when the label is missing or renamed.
        const QLabel *label = testsupport::ControlNamed<QLabel>(window, qPrintable(name), index);
        return label ? label->text().trimmed() : QStringLiteral("(none)");
    }
};

TEST_F(LinearWindowTest, ALeadScrewIsEnteredSavedAndComputed)
{
    auto window = Create("frmLeadScrewMain");
    EXPECT_EQ(window->windowTitle(), "Leadscrew mechanism");
    Type(*window, "frmLeadScrewScrew", "txtValue", 2, "10.0");
    ExitPart(*window, "frmLeadScrewScrew");
    Type(*window, "frmLeadScrewSlide", "txtValue", 3, "500.0");
    Type(*window, "frmLeadScrewForces", "txtValue", 0, "0.0123456");
    SaveNew(*window, QStringLiteral("Z axis"));
    dao::Recordset &row = MechanismRow(fixtures::NewestMechanism());
    EXPECT_EQ(row.Get("MechType").toString(), "Leadscrew");
    EXPECT_TRUE(row.Get("logResultsCalculated").toBool());
    EXPECT_NEAR(row.Get("sngNmm").toDouble(), 3000.0, 1e-3);

    // Results saves again and shows the outputs.
    dialogs.QueueModal(QStringLiteral("frmLsOutputs"), [&](QWidget *outputs) {
        EXPECT_EQ(Label(outputs, QStringLiteral("lblOutput"), 15), "3000");
        EXPECT_EQ(Label(outputs, QStringLiteral("lblMechanismName")), "Z axis");
        EXPECT_EQ(Label(outputs, QStringLiteral("lblProjectName")), "Packaging line");
    });
    // The checks on frmLsOutputs are queued before this click because the modal window opens, and
    // is judged, while the click is still running.
    window->findChild<mechanisms::PictureButton *>(QStringLiteral("cmdResults"))->click();

    // The outputs show the stored figures: torques to 4 significant digits, speeds to 3.
    dao::Recordset &stored = MechanismRow(fixtures::NewestMechanism());
    // The figures are written straight into the row, past the calculation, so that the rounding
    // can be checked on known digits. Edit has to come before the Set calls, and Update stores
    // them.
    stored.Edit();
    stored.Set("sngTqT", 0.0123456);
    stored.Set("sngNmm", 1234.5678);
    stored.Update();
    // Called for its effect alone: it makes the changed row current again for the window created
    // next.
    MechanismRow(fixtures::NewestMechanism());
    std::unique_ptr<QWidget> outputs(ui::Windows().Create(QStringLiteral("frmLsOutputs")));
    // 0.0123456 keeps the digits 1234 and rounds up on the 56 that follow, giving 0.01235. The
    // speed 1234.5678 keeps 123 and fills up with a zero, giving 1230.
    EXPECT_EQ(Label(outputs.get(), QStringLiteral("lblOutput"), 0), "0.01235");
    EXPECT_EQ(Label(outputs.get(), QStringLiteral("lblOutput"), 15), "1230");
}

// A save whose inputs reached the file but whose results could not then be calculated (a display unit
// the catalog does not know) says that the inputs are saved and the results are not calculated.
TEST_F(LinearWindowTest, ASaveWhoseResultsCannotBeCalculatedSaysTheInputsAreSaved)
{
    auto window = Create("frmLeadScrewMain");
    Type(*window, "frmLeadScrewScrew", "txtValue", 2, "10.0");
    ExitPart(*window, "frmLeadScrewScrew");
    Type(*window, "frmLeadScrewSlide", "txtValue", 3, "500.0");
    // The unknown unit is set after the inputs are typed and before the save, so only the step
    // that turns results into display units meets it.
    settings::SaveSetting(QStringLiteral("Default Units 440"), QStringLiteral("Torque"), QStringLiteral("zz"));
    dialogs.QueueInput(QStringLiteral("Z axis"));
    error_dialog::PlainErrorCapture told; // a unit the conversions do not know is told plainly
    window->cmdSave_Click();

    // The failure has to arrive as one plain message in `told`, and not as an error report as
    // well.
    EXPECT_TRUE(reports.empty());
    ASSERT_EQ(told.Told().size(), 1u);
    EXPECT_TRUE(told.Told()[0].description.startsWith(
        "The inputs of this mechanism are saved, but its results could not be calculated"))
        << told.Told()[0].description.toStdString();
    EXPECT_TRUE(told.Told()[0].description.contains("zz")) << told.Told()[0].description.toStdString();
    // The row must exist under the given name although the calculation failed, and its flag must
    // say that it holds no valid results.
    dao::Recordset &row = MechanismRow(fixtures::NewestMechanism());
    EXPECT_EQ(row.Get("MechName").toString().trimmed(), "Z axis");
    EXPECT_FALSE(row.Get("logResultsCalculated").toBool());
}

// Inputs so far out of scale that the results cannot be held get a message naming them, not an error report.
TEST_F(LinearWindowTest, ResultsTooLargeToCalculateNameTheInputsToChange)
{
    auto window = Create("frmLeadScrewMain");
    Type(*window, "frmLeadScrewScrew", "txtValue", 2, "10.0");
    ExitPart(*window, "frmLeadScrewScrew");
    Type(*window, "frmLeadScrewSlide", "txtValue", 3, "500.0");
    Type(*window, "frmLeadScrewSlide", "txtSlideElev", -1, "90"); // the weight is lifted: its force overflows
    // 3E38 is still below the largest single-precision number, about 3.4E38, so the weight itself
    // can be entered and stored; only the force worked out from it goes out of range.
    Type(*window, "frmLeadScrewPart", "txtWp", -1, "3E38");
    dialogs.QueueInput(QStringLiteral("Z axis"));
    dialogs.QueueAnswer(ui::Answer::OK); // the message; an error report would fail the test
    // Cleared first, so that finding it set after the save proves that this save set it and not an
    // earlier step.
    Flags().OperationCancelled = false;
    window->cmdSave_Click();

    ASSERT_FALSE(dialogs.Shown().empty());
    const QString message = dialogs.Shown().back().text;
    EXPECT_TRUE(message.startsWith("The inputs of this mechanism are saved, but its results are too large a number"))
        << message.toStdString();
    EXPECT_TRUE(message.endsWith("Change these inputs and save again: Part/tooling weight")) << message.toStdString();
    EXPECT_TRUE(Flags().OperationCancelled);
    EXPECT_FALSE(MechanismRow(fixtures::NewestMechanism()).Get("logResultsCalculated").toBool());
}

TEST_F(LinearWindowTest, ARackNeedsItsPinionLeftValidAndStoresItsEfficiency)
{
    auto window = Create("frmRackAndPinion");
    const QList<QRadioButton *> travels = window->PartWindow(QStringLiteral("frmSlideRack"))
                                              ->findChildren<QRadioButton *>(QStringLiteral("optRackTravels"));
    // Both options carry the same object name and are told apart by their "index" property; the
    // one with index 0 must be the choice of a new window.
    ASSERT_EQ(travels.size(), 2);
    for (QRadioButton *option : travels)
        EXPECT_EQ(option->isChecked(), option->property("index").toInt() == 0) << option->text().toStdString();
    // Saved before the pinion window was ever left: the rows are stored, the results are not.
    dialogs.QueueInput(QStringLiteral("Gantry"));
    dialogs.QueueAnswer(ui::Answer::OK);
    window->cmdSave_Click();
    EXPECT_EQ(dialogs.Shown().back().text, "Data has been saved, but results won't be calculated.");
    EXPECT_EQ(window->State(QStringLiteral("PinionState")), "Invalid");
    const std::int32_t mechId = fixtures::NewestMechanism();
    // The pinion's row is created and linked even while the pinion counts as invalid; only the
    // results are held back.
    EXPECT_FALSE(MechanismRow(mechId).Get("PinionID").isNull());

    Type(*window, "frmPinion", "txtOD", -1, "100.0");
    Type(*window, "frmPinion", "txtEff", -1, "90");
    ExitPart(*window, "frmPinion");
    EXPECT_EQ(window->State(QStringLiteral("PinionState")), "Valid");
    // The mechanism already has its name and row by now, so no name is queued for this save, and
    // the same mechId is read again below.
    window->cmdSave_Click();
    dao::Recordset &row = MechanismRow(mechId);
    EXPECT_FLOAT_EQ(row.Get("sngEffS").toFloat(), 90.0f);
    EXPECT_EQ(row.Get("MechType").toString(), "Rack And Pinion");
    EXPECT_EQ(row.Get("RackBy").toString(), "Rack travels with") << "the English caption cut to the column";
    // One turn of the pinion moves the rack by its circumference: pi times the 100.0 typed as its
    // diameter is 314.159.
    EXPECT_NEAR(row.Get("sngLead").toDouble(), 314.159, 1e-2) << "in the user's mm/rev";
    EXPECT_TRUE(row.Get("logResultsCalculated").toBool());
}

TEST_F(LinearWindowTest, AConveyorStoresItsRollsAndTheirNumber)
{
    auto window = Create("frmConveyor");
    Type(*window, "frmRollers", "txtOD", -1, "80.0");
    Type(*window, "frmRollers", "txtCount", -1, "4");
    ExitPart(*window, "frmRollers");
    Type(*window, "frmPartConveyor", "txtEffS", -1, "120");
    // Typing from code does not leave the box, so the leaving is done here by hand. The value 120
    // must survive it: it is stored unchanged and shown as "120.0".
    Leave(PartBox(*window, "frmPartConveyor", "txtEffS"));
    SaveNew(*window, QStringLiteral("Infeed"));
    dao::Recordset &row = MechanismRow(fixtures::NewestMechanism());
    // The number of rolls is a column of the mechanism row itself, while the roll is a row of its
    // own that ConveyorRollsID points to.
    EXPECT_EQ(row.Get("intConveyorRollCount").toInt(), 4);
    EXPECT_FALSE(row.Get("ConveyorRollsID").isNull());
    EXPECT_EQ(row.Get("MechType").toString(), "Conveyor");
    EXPECT_TRUE(row.Get("logResultsCalculated").toBool());
    EXPECT_FLOAT_EQ(row.Get("sngEffS").toFloat(), 120.0f);
    EXPECT_EQ(PartBox(*window, "frmPartConveyor", "txtEffS")->text(), "120.0");
}

TEST_F(LinearWindowTest, OutputWindowsNameTheirRowsByTheMechanism)
{
    // The second RackBy text breaks off after "m", as the column stores it, so the window has to
    // recognise the shortened caption. An empty RackBy is shown like a rack that travels.
    struct Case {
        const char *window;
        const char *mechType;
        QVariantMap row;
        QString caption;
    } cases[] = {
        {"frmRackOutput", "Rack And Pinion", {{"RackBy", "Rack travels with"}}, "Slide + Part + Rack"},
        {"frmRackOutput", "Rack And Pinion", {{"RackBy", "Rack stationary, m"}}, "Slide + Part"},
        {"frmRackOutput", "Rack And Pinion", {{"RackBy", ""}}, "Slide + Part + Rack"},
    };
    for (const Case &c : cases) {
        const std::int32_t mechId = fixtures::AddMechanism(projectId, QStringLiteral("M"), QLatin1String(c.mechType),
                                                           c.row);
        MechanismRow(mechId);
        std::unique_ptr<QWidget> outputs(ui::Windows().Create(QLatin1String(c.window)));
        // The texts of all labels are gathered, so the check does not depend on which label
        // carries the caption.
        QStringList captions;
        for (QLabel *label : outputs->findChildren<QLabel *>())
            captions << label->text();
        EXPECT_TRUE(captions.contains(c.caption)) << c.row.value("RackBy").toString().toStdString();
    }
    // The conveyor shows the rolls' inertia with their number.
    const std::int32_t conveyor = fixtures::AddMechanism(
        projectId, QStringLiteral("C"), QStringLiteral("Conveyor"),
        {{"sngJConveyorRoll", 0.002}, {"strJConveyorRollUnits", UnitCode("kg-m^2")}, {"intConveyorRollCount", 3}});
    MechanismRow(conveyor);
    std::unique_ptr<QWidget> outputs(ui::Windows().Create(QStringLiteral("frmConveyorOutputs")));
    EXPECT_EQ(Label(outputs.get(), QStringLiteral("lblRollCount")), "3");
    // The inertia is shown as stored, 0.002 with four significant digits, and not multiplied by
    // the 3 rolls, which would give 0.006.
    EXPECT_EQ(Label(outputs.get(), QStringLiteral("lblOutput"), 7), "0.002000");
}

// Outputs and summaries name the mechanism's own project, or none for a mechanism saved without one,
// whatever project row is current.
TEST_F(LinearWindowTest, OutputsAndSummariesNameTheMechanismsOwnProjectOrNone)
{
    const std::int32_t other = fixtures::AddProject(QStringLiteral("Audit axes"));
    const std::int32_t own = fixtures::AddMechanism(projectId, QStringLiteral("Own"), QStringLiteral("Leadscrew"), {});
    // The null ProjectID given with the row is what makes this mechanism one without a project.
    const std::int32_t loose = fixtures::AddMechanism(0, QStringLiteral("Loose"), QStringLiteral("Leadscrew"),
                                                      {{"ProjectID", QVariant()}});
    const QString ownName = Databases()
                                .dbMech
                                ->OpenRecordset(QStringLiteral("SELECT PROJECTNAME FROM Projects WHERE ProjectID = ?"),
                                                dao::RecordsetType::Snapshot, {projectId})
                                ->Get(QStringLiteral("PROJECTNAME"))
                                .toString();
    for (const auto &[mech, shown] : {std::pair{own, ownName}, std::pair{loose, QString()}}) {
        for (const char *name : {"frmLsOutputs", "frmLeadScrewSummary"}) {
            // Makes the wrong project current just before the window is created. A window that
            // read the current project row would show "Audit axes" and fail for both mechanisms.
            Databases().tblProjects->Seek(QStringLiteral("="), {other});
            MechanismRow(mech);
            std::unique_ptr<QWidget> window(ui::Windows().Create(QLatin1String(name)));
            EXPECT_EQ(Label(window.get(), QStringLiteral("lblProjectName")), shown) << name << " " << mech;
        }
    }
}

TEST_F(LinearWindowTest, SummariesShowThePartRowsAndLeadBackToThePartWindows)
{
    // The coupling is a row of Cylinders, and its ID goes into LoadCouplingID below; the summary
    // has to follow that link to fill its lblLCField labels.
    const std::int32_t coupling = static_cast<std::int32_t>(fixtures::AddRow(
        *Databases().dbMech, QStringLiteral("Cylinders"),
        {{"sngJ", 0.0004}, {"strJUnits", UnitCode("kg-m^2")}, {"sngOD", 40.0}, {"strODUnits", UnitCode("mm")}}));
    const std::int32_t mechId = AddMechanismRow({{"LoadCouplingID", coupling},
                                                 {"sngFt", 120.0},
                                                 {"strFtUnits", UnitCode("N")},
                                                 {"sngDs", 16.0},
                                                 {"strDsUnits", UnitCode("mm")}});
    auto window = OpenSaved(mechId, &mechanisms::LeadScrewKind());
    // The output window over the mechanism window, the summary over the output window.
    std::unique_ptr<QWidget> outputs(ui::Windows().Create(QStringLiteral("frmLsOutputs"), window.get()));
    // The summary is held by a plain pointer because `outputs`, given as its parent, deletes it.
    // `outputs` is declared after `window` and so is destroyed first, before the mechanism window
    // could delete it as its own child.
    auto *summary = qobject_cast<mechanisms::InputSummaryWindow *>(
        ui::Windows().Create(QStringLiteral("frmLeadScrewSummary"), outputs.get()));
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(Label(summary, QStringLiteral("lblFieldsngFt")), "120.0");
    EXPECT_EQ(Label(summary, QStringLiteral("lblFieldsngDs")), "16.0");
    EXPECT_EQ(Label(summary, QStringLiteral("lblLCFieldsngJ")), "0.0004000");
    EXPECT_EQ(Label(summary, QStringLiteral("lblLCFieldsngOD")), "40.0");
    EXPECT_FALSE(summary->findChild<QPushButton *>(QStringLiteral("cmdReducers"))->isEnabled()) << "no reducers";
    // Both windows are shown first, since a window that was never shown is not visible either and
    // the checks after the click would prove nothing.
    outputs->show();
    summary->show();
    summary->findChild<QPushButton *>(QStringLiteral("cmdForces"))->click();
    EXPECT_FALSE(summary->isVisible());
    EXPECT_FALSE(outputs->isVisible());
    EXPECT_TRUE(window->PartWindow(QStringLiteral("frmLeadScrewForces"))->isVisible());

    // The rack's and the conveyor's Reducers are always there; a part without a row leaves its group empty.
    const std::int32_t rack = fixtures::AddMechanism(projectId, QStringLiteral("R"), QStringLiteral("Rack And Pinion"),
                                                     {{"PinionID", 99}});
    // No pinion row has the ID 99 given here, so the summary meets a link that leads nowhere and
    // must leave the pinion's labels empty.
    MechanismRow(rack);
    std::unique_ptr<QWidget> rackSummary(ui::Windows().Create(QStringLiteral("frmRackSummary")));
    EXPECT_TRUE(rackSummary->findChild<QPushButton *>(QStringLiteral("cmdReducers"))->isEnabled());
    EXPECT_EQ(Label(rackSummary.get(), QStringLiteral("lblPinionFieldsngOD")), "");
    dialogs.QueueModal(QStringLiteral("frmCouplingSummary"),
                       [](QWidget *couplings) { EXPECT_EQ(Label(couplings, QStringLiteral("lblR1FieldsngGr")), ""); });
    rackSummary->findChild<QPushButton *>(QStringLiteral("cmdReducers"))->click();
}

} // namespace
