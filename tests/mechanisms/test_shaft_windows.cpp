// The rotary table and direct entry windows and their part, output and summary windows, driven through
// their controls.
#include "foundation/state/AppState.h"
#include "platform/dao/Recordset.h"
#include "platform/windows/ui/WindowRegistry.h"
#include "common/units/ValueConvert.h"
#include "database/Databases.h"
#include "mechanisms/windows/frame/PictureButton.h"
#include "mechanisms/windows/parts/PartForms.h"
#include "mechanisms/windows/shaftkinds/RegisterShaftMechanismWindows.h"
#include "mechanisms/windows/subforms/frmLeadScrewReducers.h"
#include "mechanisms/windows/summaries/InputSummaryWindow.h"
#include "mechanisms/windows/summaries/RegisterSummaryWindows.h"
#include "MechanismFixture.h"
#include "fixtures/Rows.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using fixtures::UnitCode;

// Runs the rotary table and direct entry windows as a user would and checks what they store, show
// and ask. A case opens a mechanism window by name, either new or on a row it has just added,
// works the boxes, unit lists and buttons of its part windows, then saves or exits. What was
// stored is read back through MechanismRow; questions and modal windows are answered from the
// dialogs queue, which has to be filled before the click that needs it. Type and Units change the
// controls by code, so neither imitates key presses or leaving a box.
class ShaftWindowTest : public MechanismFixture {
protected:
    ShaftWindowTest()
    {
        // gtest builds a fresh fixture for each case, so both registrations run again and again in
        // one process. They come first because the cases ask for the windows by name.
        RegisterSummaryWindows();
        RegisterShaftMechanismWindows();
    }

    static std::unique_ptr<mechanisms::MechanismWindow> Create(const char *name, std::int32_t mechId = 0)
    {
        return OpenKind(name, mechId);
    }
    std::unique_ptr<mechanisms::MechanismWindow> CreateSaved(const char *name, std::int32_t mechId)
    {
        MechanismRow(mechId);
        return Create(name, mechId);
    }
    // An index of -1 goes with a box outside a numbered row of boxes, such as txtCount. setText
    // sends no key press and no focus change, so rules that run on leaving a box are not started
    // here. A failed assertion ends only this helper, not the case that called it.
    static void Type(mechanisms::MechanismWindow &window, const char *member, const char *box, int index,
                     const char *text)
    {
        QLineEdit *field = PartBox(window, member, box, index);
        ASSERT_NE(field, nullptr) << member << " " << box;
        field->setText(QLatin1String(text));
    }
    static QPushButton *PartWindowButton(mechanisms::MechanismWindow &window, const char *member, const char *button)
    {
        return window.PartWindow(QLatin1String(member))->findChild<QPushButton *>(QLatin1String(button));
    }
    // Takes the first entry that begins with the given text, because entries may carry trailing
    // blanks. A short text can therefore match too early: "kg" would also accept "kg-m^2", so the
    // text has to be long enough to tell the units apart.
    static void Units(mechanisms::MechanismWindow &window, const char *member, const char *list, const char *unit)
    {
        auto *units = window.PartWindow(QLatin1String(member))->findChild<QComboBox *>(QLatin1String(list));
        ASSERT_NE(units, nullptr) << list;
        const int at = units->findText(QLatin1String(unit), Qt::MatchStartsWith);
        ASSERT_GE(at, 0) << unit;
        // Qt reports a change of index only when it differs from the present one, so a case that
        // relies on the pick counting as an edit must choose a unit not already showing.
        units->setCurrentIndex(at);
    }
    // The "(none)" text tells a label that does not exist from one that is empty, which the empty
    // disc group in the summary case depends on.
    static QString Label(QWidget *window, const QString &name)
    {
        auto *label = window->findChild<QLabel *>(name);
        return label ? label->text().trimmed() : QStringLiteral("(none)");
    }
};

TEST_F(ShaftWindowTest, ARotaryTableKeepsItsReducersAndComputesWithEveryPartLeftAtItsDefaults)
{
    auto window = Create("frmRotary");
    EXPECT_EQ(window->windowTitle(), "Rotary mechanism");
    EXPECT_FALSE(window->ReducersPresent());
    // isHidden reads the button's own state and so works before the window is on screen, where
    // isVisible would be false for each child.
    EXPECT_TRUE(PartButton(*window, "cmdReducersCouplings")->isHidden());
    auto *addReducers = window->findChild<QPushButton *>(QStringLiteral("cmdAddReducers"));
    ASSERT_NE(addReducers, nullptr);
    EXPECT_EQ(addReducers->text(), "Add Reducers");
    addReducers->click();
    EXPECT_TRUE(window->ReducersPresent());

    SaveNew(*window, QStringLiteral("Index table"));
    const std::int32_t mechId = fixtures::NewestMechanism();
    {
        dao::Recordset &row = MechanismRow(mechId);
        EXPECT_EQ(row.Get("MechType").toString(), "Rotary");
        EXPECT_TRUE(row.Get("reducersflag").toBool());
        EXPECT_TRUE(row.Get("logResultsCalculated").toBool()) << "the rotary table has no all-parts-valid test";
        for (const char *id : {"LoadCouplingID", "Coupling1ID", "Coupling2ID", "DiscID", "Reducer1ID", "Reducer2ID"})
            EXPECT_FALSE(row.Get(QLatin1String(id)).isNull()) << id;
        EXPECT_FLOAT_EQ(row.Get("sngGr1").toFloat(), 1.0f);
        EXPECT_EQ(row.Get("intDriveRollCount").toInt(), 1);
    }
    // The first window goes before the second opens, so the reducers seen there can only come from
    // the stored row.
    window.reset();

    auto reopened = CreateSaved("frmRotary", mechId);
    EXPECT_TRUE(reopened->ReducersPresent());
    EXPECT_FALSE(PartButton(*reopened, "cmdReducersCouplings")->isHidden());
    EXPECT_EQ(reopened->findChild<QPushButton *>(QStringLiteral("cmdAddReducers"))->text(), "Remove Reducers");
}

TEST_F(ShaftWindowTest, RotaryNextVisitsForcesLoadCouplingDiscAndParts)
{
    auto window = Create("frmRotary");
    // The first name is repeated at the end so that the loop, which stops one short, leaves the
    // last Next to be checked as a return to the start: five names, four clicks.
    const char *ring[] = {"frmForcesSpeeds", "frmLoadCoupling", "frmDiscTable", "frmRotaryParts", "frmForcesSpeeds"};
    window->PartButtonClick(QStringLiteral("cmdForce"));
    for (std::size_t i = 0; i + 1 < std::size(ring); ++i) {
        ASSERT_TRUE(window->PartWindow(QLatin1String(ring[i]))->isVisible()) << ring[i];
        PartWindowButton(*window, ring[i], "cmdNext")->click();
        EXPECT_FALSE(window->PartWindow(QLatin1String(ring[i]))->isVisible()) << ring[i];
    }
    EXPECT_TRUE(window->PartWindow(QStringLiteral("frmForcesSpeeds"))->isVisible());
    EXPECT_EQ(window->State(QStringLiteral("PartsState")), "Valid");
    EXPECT_EQ(window->State(QStringLiteral("ForcesState")), "Valid");
}

// Checks the number boxes against the row and then against a derived total. The values are set by
// code without leaving the boxes, so storing them cannot depend on a focus change.
TEST_F(ShaftWindowTest, RotaryPartsAreStoredAsTypedAndABlankCountAsZero)
{
    auto window = Create("frmRotary");
    Type(*window, "frmRotaryParts", "txtValue", 0, "10");
    Units(*window, "frmRotaryParts", "cmbUnits", "kg");
    Type(*window, "frmRotaryParts", "txtValue", 1, "");
    Type(*window, "frmRotaryParts", "txtValue", 2, "100");
    Units(*window, "frmRotaryParts", "cmbR2Units", "mm");
    Type(*window, "frmRotaryParts", "txtCount", -1, "3");
    SaveNew(*window, QStringLiteral("Dial"));
    const std::int32_t mechId = fixtures::NewestMechanism();
    {
        dao::Recordset &row = MechanismRow(mechId);
        EXPECT_EQ(row.Get("intDriveRollCount").toInt(), 3);
        EXPECT_FLOAT_EQ(row.Get("sngJDrivenRoll").toFloat(), 0.0f) << "a blank radius is stored as 0";
        // Worked by hand: 10 kg at radii of 0 and 100 mm gives 0.5 * 10 * (0^2 + 0.1^2) = 0.05
        // kg-m^2, and a count of 3 makes 0.15. Converting first keeps the check independent of the
        // unit the row was stored in.
        EXPECT_NEAR(units::ValueConvert(row.Get("sngTqDriveRollTot"), row.Get("strTqDriveRollTotUnits"),
                                        QStringLiteral("kg-m^2")),
                    0.15, 1e-6);
    }

    // The same window saves a second time, now onto the row it already has. With a count of 0 the
    // total becomes 0 too, though the value boxes still hold 10 and 100.
    Type(*window, "frmRotaryParts", "txtCount", -1, " ");
    window->cmdSave_Click();
    dao::Recordset &row = MechanismRow(mechId);
    EXPECT_EQ(row.Get("intDriveRollCount").toInt(), 0) << "not the count's default 1";
    EXPECT_FLOAT_EQ(row.Get("sngTqDriveRollTot").toFloat(), 0.0f);
}

TEST_F(ShaftWindowTest, ARotaryUnitPickAloneAsksBeforeExit)
{
    // The empty column list gives the row no part values of its own, so the unit pick is the only
    // change that can raise the question.
    const std::int32_t mechId = fixtures::AddMechanism(projectId, QStringLiteral("Dial"), QStringLiteral("Rotary"), {});
    auto window = CreateSaved("frmRotary", mechId);
    Units(*window, "frmRotaryParts", "cmbR1Units", "in");
    dialogs.QueueAnswer(ui::Answer::No);
    window->cmdExit_Click();
    ASSERT_FALSE(dialogs.Shown().empty());
    EXPECT_EQ(dialogs.Shown().back().text, "Mechanism data has changed.  Calculate results and save data before exit?");
}

TEST_F(ShaftWindowTest, TheRotarySummaryShowsItsGroupsAndLeadsBackToThePartWindows)
{
    const std::int32_t coupling = static_cast<std::int32_t>(fixtures::AddRow(
        *Databases().dbMech, QStringLiteral("Cylinders"), {{"sngOD", 40.0}, {"strODUnits", UnitCode("mm")}}));
    const std::int32_t mechId = fixtures::AddMechanism(
        projectId, QStringLiteral("Dial"), QStringLiteral("Rotary"),
        {{"LoadCouplingID", coupling}, {"intDriveRollCount", 4}, {"sngFadd", 25.0}, {"strFaddUnits", UnitCode("N")}});
    auto window = CreateSaved("frmRotary", mechId);
    auto *disc = dynamic_cast<mechanisms::CoreRollForm *>(window->PartWindow(QStringLiteral("frmDiscTable")));
    ASSERT_NE(disc, nullptr);
    EXPECT_EQ(disc->CylinderID(), -1) << "no disc row: the disc editor starts at its defaults";

    std::unique_ptr<QWidget> outputs(ui::Windows().Create(QStringLiteral("frmRotaryOutputs"), window.get()));
    auto *summary = qobject_cast<mechanisms::InputSummaryWindow *>(
        ui::Windows().Create(QStringLiteral("frmRotarySummary"), outputs.get()));
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(Label(summary, QStringLiteral("lblFieldintDriveRollCount")), "4");
    EXPECT_EQ(Label(summary, QStringLiteral("lblFieldsngFadd")), "25.0");
    EXPECT_EQ(Label(summary, QStringLiteral("lblLCFieldsngOD")), "40");
    EXPECT_EQ(Label(summary, QStringLiteral("lblDiscFieldsngOD")), "") << "no disc row: its group stays empty";
    // Both are shown first; otherwise the checks that the click hides them would pass without it.
    outputs->show();
    summary->show();
    summary->findChild<QPushButton *>(QStringLiteral("cmdDisc"))->click();
    EXPECT_FALSE(summary->isVisible());
    EXPECT_FALSE(outputs->isVisible());
    EXPECT_TRUE(window->PartWindow(QStringLiteral("frmDiscTable"))->isVisible());
}

TEST_F(ShaftWindowTest, DirectEntryStoresTheTypedLoadAndAlwaysComputes)
{
    auto window = Create("frmDirectDataEntry");
    EXPECT_EQ(window->windowTitle(), "Direct data entry");
    QWidget *inputs = window->PartWindow(QStringLiteral("frmDirectEntryInputs"));
    ASSERT_NE(inputs, nullptr);
    EXPECT_TRUE(inputs->isVisibleTo(window.get())) << "the inputs stand inside the window";
    for (int index : {0, 1, 3, 4, 5})
        EXPECT_EQ(PartBox(*window, "frmDirectEntryInputs", "txtValue", index)->text(), "0.0") << index;
    EXPECT_EQ(window->findChild<QPushButton *>(QStringLiteral("cmdAddReducers")), nullptr);

    // Three different numbers go into boxes 1, 0 and 3, so a value landing in the wrong column
    // shows: 10 belongs in sngTqAddWO, 25 in sngTqTWO and 1.5 in sngJTrRot.
    Type(*window, "frmDirectEntryInputs", "txtValue", 1, "10");
    Units(*window, "frmDirectEntryInputs", "cmbOtherForceUnits", "N-m");
    Type(*window, "frmDirectEntryInputs", "txtValue", 0, "25");
    Units(*window, "frmDirectEntryInputs", "cmbThrustForceUnits", "N-m");
    Type(*window, "frmDirectEntryInputs", "txtValue", 3, "1.5");
    Units(*window, "frmDirectEntryInputs", "cmbJTrUnits", "kg-m^2");
    SaveNew(*window, QStringLiteral("Spindle")); // no "results won't be calculated": any answer would be unqueued
    const std::int32_t mechId = fixtures::NewestMechanism();
    {
        dao::Recordset &row = MechanismRow(mechId);
        EXPECT_EQ(row.Get("MechType").toString(), "Direct Entry");
        EXPECT_TRUE(row.Get("logResultsCalculated").toBool());
        EXPECT_FLOAT_EQ(row.Get("sngTqAddWO").toFloat(), 10.0f);
        EXPECT_FLOAT_EQ(row.Get("sngTqTWO").toFloat(), 25.0f);
        EXPECT_FLOAT_EQ(row.Get("sngJTrRot").toFloat(), 1.5f);
        for (const char *id : {"Coupling1ID", "Coupling2ID", "Reducer1ID", "Reducer2ID"})
            EXPECT_FALSE(row.Get(QLatin1String(id)).isNull()) << id;
        EXPECT_TRUE(row.Get("LoadCouplingID").isNull()) << "direct entry has no load coupling";
    }

    // The outputs: the continuous torque in the Continuous row, the intermittent one in the Intermittent row.
    dialogs.QueueModal(QStringLiteral("frmDirectOutputs"), [](QWidget *outputs) {
        // Runs while the modal window is open, when its labels can be read. They share one object
        // name, and findChildren returns them in child order, so positions 0 and 1 stand for the
        // two rows.
        QStringList values;
        for (QLabel *label : outputs->findChildren<QLabel *>(QStringLiteral("lblOutput")))
            values << label->text().trimmed();
        ASSERT_GE(values.size(), 2);
        EXPECT_TRUE(values[0].startsWith(QStringLiteral("10"))) << values[0].toStdString();
        EXPECT_TRUE(values[1].startsWith(QStringLiteral("25"))) << values[1].toStdString();
    });
    window->findChild<mechanisms::PictureButton *>(QStringLiteral("cmdResults"))->click();
}

// The inertia box shows six decimals, but what is stored is the number typed: 0.0000474, never 0.000047.
TEST_F(ShaftWindowTest, DirectEntryStoresTheInertiaAsTypedWhateverDigitsTheBoxShows)
{
    auto window = Create("frmDirectDataEntry");
    window->show();
    QLineEdit *inertia = PartBox(*window, "frmDirectEntryInputs", "txtValue", 3);
    ASSERT_NE(inertia, nullptr);
    // Replacing the selection with insert marks the box as modified, as typing does; setText would
    // clear that mark.
    inertia->selectAll();
    inertia->insert(QStringLiteral("0.0000474")); // typed
    // Leaving rewrites the text to 0.000047 before the save, so the stored number cannot be taken
    // from the box again.
    Leave(inertia);
    EXPECT_EQ(inertia->text().toStdString(), "0.000047") << "the box shows its six decimals";
    Units(*window, "frmDirectEntryInputs", "cmbJTrUnits", "kg-m^2");
    SaveNew(*window, QStringLiteral("Spindle"));
    // The two numbers differ by nearly one percent, far more than a float comparison forgives, so
    // storing the rounded one would fail.
    EXPECT_FLOAT_EQ(MechanismRow(fixtures::NewestMechanism()).Get("sngJTrRot").toFloat(), 0.0000474f);
}

TEST_F(ShaftWindowTest, DirectEntryIsCaptionedWithTheProjectItsSaveCreates)
{
    // With no project chosen the save has to make one first. It takes the answers in order: Yes to
    // the question, then the project's name, which becomes the title, then the second text.
    Current().CurrentProjectID = 0;
    auto window = Create("frmDirectDataEntry");
    dialogs.QueueAnswer(ui::Answer::Yes);
    dialogs.QueueInput(QStringLiteral("Spindle line"));
    dialogs.QueueInput(QStringLiteral("Spindle"));
    window->cmdSave_Click();
    EXPECT_EQ(window->windowTitle(), "Spindle line");
    EXPECT_NE(Current().CurrentProjectID, 0);
}

// The reducers chooser only looked at is no edit, whatever state the mechanism was stored in (a file's "D"); its
// state is stored by the next save. A unit picked on the page is an edit.
TEST_F(ShaftWindowTest, DirectEntryMarksAUnitPickAsAChangeButNotTheReducersChooserOnlyLookedAt)
{
    const std::int32_t mechId = fixtures::AddMechanism(projectId, QStringLiteral("Spindle"),
                                                       QStringLiteral("Direct Entry"),
                                                       {{QStringLiteral("strReducersState"), QStringLiteral("D")}});
    auto window = CreateSaved("frmDirectDataEntry", mechId);
    EXPECT_FALSE(window->Edited());
    window->PartButtonClick(QStringLiteral("cmdReducers"));
    auto *chooser = qobject_cast<mechanisms::frmLeadScrewReducers *>(
        window->PartWindow(QStringLiteral("frmLeadScrewReducers")));
    ASSERT_NE(chooser, nullptr);
    chooser->cmdExit_Click();
    EXPECT_EQ(window->State(QStringLiteral("ReducersState")), "Valid");
    // The window's state is now Valid while the row still holds "D", yet this does not count as an
    // edit; only the save carries it to the row, as "V".
    EXPECT_FALSE(window->Edited());
    window->cmdSave_Click();
    EXPECT_EQ(MechanismRow(mechId).Get("strReducersState").toString(), "V");
    EXPECT_FALSE(window->Edited());

    Units(*window, "frmDirectEntryInputs", "cmbNfTUnits", "rad");
    dialogs.QueueAnswer(ui::Answer::Cancel);
    window->cmdExit_Click();
    ASSERT_FALSE(dialogs.Shown().empty());
    EXPECT_EQ(dialogs.Shown().back().text, "Mechanism data has changed.  Calculate results and save data before exit?");
}

} // namespace
