// The nip rolls window, its web window, outputs and input summary, driven through their controls.
#include "foundation/state/AppState.h"
#include "platform/dao/Recordset.h"
#include "platform/windows/ui/WindowRegistry.h"
#include "database/Databases.h"
#include "mechanisms/windows/frame/PictureButton.h"
#include "mechanisms/windows/shaftkinds/RegisterShaftMechanismWindows.h"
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

// Each test gets a fresh fixture, opens the window by its registered name and works it as a user
// would, by clicking buttons and filling boxes. It then compares what the window reports with the
// mechanism's stored row. Replies to dialogs are queued before the action that raises them, in the
// order in which the dialogs appear.
class NipRollsWindowTest : public MechanismFixture {
protected:
    // Registration has to come before any window is requested by name, as OpenKind does for
    // frmNipRolls and the outputs test does for frmNipRollsOutput and frmNipRollsSummary. The
    // fixture is constructed again for each test, so these calls are repeated within one run.
    NipRollsWindowTest()
    {
        RegisterSummaryWindows();
        RegisterShaftMechanismWindows();
    }

    // With the default id of 0 the window opens on a new mechanism, which has no row to look up
    // until its first save.
    static std::unique_ptr<mechanisms::MechanismWindow> Create(std::int32_t mechId = 0)
    {
        return OpenKind("frmNipRolls", mechId);
    }
    // The row must already exist, so tests add it with fixtures::AddMechanism first. MechanismRow
    // is called here only for its effect, since its result is dropped, and it runs before the
    // window opens.
    std::unique_ptr<mechanisms::MechanismWindow> CreateSaved(std::int32_t mechId)
    {
        MechanismRow(mechId);
        return Create(mechId);
    }
    // findChild returns null when no button has the given name, and callers click the result
    // directly, so both names must match the form exactly.
    static QPushButton *PartWindowButton(mechanisms::MechanismWindow &window, const char *member, const char *button)
    {
        return window.PartWindow(QLatin1String(member))->findChild<QPushButton *>(QLatin1String(button));
    }
    // A missing label gives "(none)" instead of an empty text, so a comparison with "" passes only
    // when the label exists and is blank.
    static QString Label(QWidget *window, const QString &name)
    {
        auto *label = window->findChild<QLabel *>(name);
        return label ? label->text().trimmed() : QStringLiteral("(none)");
    }
};

TEST_F(NipRollsWindowTest, TheLoadWaitsForTheDriveRollsToBeConfirmedWithADiameter)
{
    auto window = Create();
    EXPECT_EQ(window->windowTitle(), "Nip rolls mechanism");
    // Saving a new mechanism first asks for its name and then reports that nothing will be
    // calculated. Both replies are queued beforehand because cmdSave_Click does not return until
    // its dialogs are answered.
    dialogs.QueueInput(QStringLiteral("Laminator"));
    dialogs.QueueAnswer(ui::Answer::OK);
    window->cmdSave_Click();
    EXPECT_EQ(dialogs.Shown().back().text, "Data has been saved, but results won't be calculated.");
    EXPECT_EQ(window->State(QStringLiteral("DriveRollsState")), "Invalid");
    EXPECT_EQ(ButtonState(*window, "cmdDriveRolls"), "Invalid");
    // The id is known only now, because the save above created the row.
    const std::int32_t mechId = fixtures::NewestMechanism();
    {
        dao::Recordset &row = MechanismRow(mechId);
        EXPECT_EQ(row.Get("MechType").toString(), "Nip Rolls");
        EXPECT_FALSE(row.Get("logResultsCalculated").toBool());
        // Even a save without results fills in the link to each of these parts, so every part has
        // an id before anyone has opened its window.
        for (const char *id : {"DriveRollsID", "DrivenRollsID", "Type1RollsID", "Type2RollsID", "LoadCouplingID"})
            EXPECT_FALSE(row.Get(QLatin1String(id)).isNull()) << id;
    }

    // Confirmed with no diameter: still invalid.
    PartWindowButton(*window, "frmDriveRolls", "cmdExit")->click();
    EXPECT_EQ(window->State(QStringLiteral("DriveRollsState")), "Invalid");

    // A diameter and three rolls, every other part left at its defaults: computed, the counts stored.
    PartBox(*window, "frmDriveRolls", "txtOD")->setText(QStringLiteral("100"));
    // The count is set to 3 so that it differs from the 1 found below for the driven rolls, whose
    // window this test never opens. A mix-up of the two counts would show.
    PartBox(*window, "frmDriveRolls", "txtCount")->setText(QStringLiteral("3"));
    PartWindowButton(*window, "frmDriveRolls", "cmdExit")->click();
    EXPECT_EQ(window->State(QStringLiteral("DriveRollsState")), "Valid");
    window->cmdSave_Click();
    // The row is fetched again after the save, so the checks read what this second save stored.
    dao::Recordset &row = MechanismRow(mechId);
    EXPECT_TRUE(row.Get("logResultsCalculated").toBool());
    EXPECT_EQ(row.Get("intDriveRollCount").toInt(), 3);
    EXPECT_EQ(row.Get("intDrivenRollCount").toInt(), 1);
    // The row holds the state as the single letter "V", while State() gives the full word "Valid".
    EXPECT_EQ(row.Get("strDriveRollsState").toString(), "V");
}

TEST_F(NipRollsWindowTest, RemovingTheReducersAsksAndKeepsTheirRows)
{
    const std::int32_t mechId = fixtures::AddMechanism(projectId, QStringLiteral("Laminator"),
                                                       QStringLiteral("Nip Rolls"), {{"reducersflag", true}});
    auto window = CreateSaved(mechId);
    ASSERT_TRUE(window->ReducersPresent());
    auto *remove = window->findChild<QPushButton *>(QStringLiteral("cmdAddReducers"));
    EXPECT_EQ(remove->text(), "Remove Reducers");

    // Answering No must leave everything as it was. The same button is clicked again further down
    // with Yes, so the only difference between the two outcomes is the answer.
    dialogs.QueueAnswer(ui::Answer::No);
    remove->click();
    EXPECT_EQ(dialogs.Shown().back().text, "Removing reducers resets reducer data to defaults.  Are you sure?");
    EXPECT_EQ(dialogs.Shown().back().title, "Confirm Reducer Removal");
    EXPECT_TRUE(window->ReducersPresent());

    // The drive rolls were never confirmed: each save stores without computing.
    dialogs.QueueAnswer(ui::Answer::OK);
    window->cmdSave_Click();
    // The ids are noted after a save and before the removal, so they can be compared with the row
    // once the reducers are gone.
    QVariantMap ids;
    for (const char *id : {"Reducer1ID", "Reducer2ID", "Coupling1ID", "Coupling2ID"})
        ids.insert(QLatin1String(id), MechanismRow(mechId).Get(QLatin1String(id)));
    dialogs.QueueAnswer(ui::Answer::Yes);
    remove->click();
    EXPECT_FALSE(window->ReducersPresent());
    EXPECT_TRUE(PartButton(*window, "cmdReducersCouplings")->isHidden());
    dialogs.QueueAnswer(ui::Answer::OK);
    window->cmdSave_Click();
    dao::Recordset &row = MechanismRow(mechId);
    EXPECT_FALSE(row.Get("reducersflag").toBool());
    // Removal clears reducersflag but leaves the four links pointing to the same rows. The null
    // check matters because two null ids would also compare equal and prove nothing.
    for (auto it = ids.cbegin(); it != ids.cend(); ++it) {
        EXPECT_FALSE(it.value().isNull()) << it.key().toStdString();
        EXPECT_EQ(row.Get(it.key()), it.value()) << it.key().toStdString();
    }
}

TEST_F(NipRollsWindowTest, NextGoesRoundTheRollsTheWebAndTheLoadCoupling)
{
    auto window = Create();
    // The first name is repeated at the end to close the ring. Seven entries give six clicks on
    // Next, and the window opened by the sixth is checked after the loop.
    const char *ring[] = {"frmType1Rolls", "frmDrivenRolls",  "frmWeb",       "frmType2Rolls",
                          "frmDriveRolls", "frmLoadCoupling", "frmType1Rolls"};
    window->PartButtonClick(QStringLiteral("cmdType1Rolls"));
    for (std::size_t i = 0; i + 1 < std::size(ring); ++i) {
        ASSERT_TRUE(window->PartWindow(QLatin1String(ring[i]))->isVisible()) << ring[i];
        PartWindowButton(*window, ring[i], "cmdNext")->click();
    }
    EXPECT_TRUE(window->PartWindow(QStringLiteral("frmType1Rolls"))->isVisible());
    EXPECT_EQ(window->State(QStringLiteral("WebState")), "Valid") << "the web reports Valid even with every value 0";
}

TEST_F(NipRollsWindowTest, TheWebStoresItsTensionPerLengthAndAUnitPickIsAChange)
{
    const std::int32_t mechId = fixtures::AddMechanism(
        projectId, QStringLiteral("Laminator"), QStringLiteral("Nip Rolls"),
        {{"sngTensionWeb", 2.0}, {"strTensionForceUnits", UnitCode("N")}, {"strTensionDistanceUnits", UnitCode("mm")}});
    auto window = CreateSaved(mechId);
    // Loading the stored tension and units must not count as a change; otherwise the check after
    // the unit pick would prove nothing.
    EXPECT_FALSE(window->Edited());
    EXPECT_EQ(PartBox(*window, "frmWeb", "txtValue", 1)->text(), "2.0");
    QComboBox *length = nullptr;
    // Several unit lists in the web window share one name and are told apart by their "index"
    // property. The list with index 4 holds the length part of the tension unit, here the mm in N
    // per mm.
    for (auto *list : window->PartWindow(QStringLiteral("frmWeb"))
                          ->findChildren<QComboBox *>(QStringLiteral("cmbPartWeightUnits"))) {
        if (list->property("index").toInt() == 4)
            length = list;
    }
    ASSERT_NE(length, nullptr);
    EXPECT_TRUE(length->currentText().startsWith(QStringLiteral("mm")));
    length->setCurrentIndex(length->findText(QStringLiteral("in"), Qt::MatchStartsWith));
    EXPECT_TRUE(window->Edited());
    // Yes accepts saving the changes on exit, and OK closes the message that follows because the
    // drive rolls were never confirmed. The order of the two answers matters.
    dialogs.QueueAnswer(ui::Answer::Yes);
    dialogs.QueueAnswer(ui::Answer::OK);
    window->cmdExit_Click();
    EXPECT_EQ(MechanismRow(mechId).Get("strTensionDistanceUnits").toString(), UnitCode("in"));
}

TEST_F(NipRollsWindowTest, OutputsAndSummaryShowTheRollsAndLeadBackToThePartWindows)
{
    const std::int32_t drive = static_cast<std::int32_t>(
        fixtures::AddRow(*Databases().dbMech, QStringLiteral("DriveRolls"),
                         {{"sngOD", 100.0}, {"strODUnits", UnitCode("mm")}, {"intCount", 2}}));
    // The roll count and inertia are stored as finished values, so the outputs window can be
    // checked without a calculation: 0.0125 kg-m^2 appears as "0.01250".
    const std::int32_t mechId = fixtures::AddMechanism(projectId, QStringLiteral("Laminator"),
                                                       QStringLiteral("Nip Rolls"),
                                                       {{"DriveRollsID", drive},
                                                        {"intDriveRollCount", 2},
                                                        {"sngJDriveRoll", 0.0125},
                                                        {"sngJDriveRollUnits", UnitCode("kg-m^2")},
                                                        {"sngWidthWeb", 500.0},
                                                        {"strWidthWebUnits", UnitCode("mm")}});
    auto window = CreateSaved(mechId);

    auto *outputs = ui::Windows().Create(QStringLiteral("frmNipRollsOutput"), window.get());
    ASSERT_NE(outputs, nullptr);
    // Declared after window, this pointer is destroyed first, so the outputs go away while the
    // mechanism window they were created with still exists.
    std::unique_ptr<QWidget> ownsOutputs(outputs);
    EXPECT_EQ(Label(outputs, QStringLiteral("lblMechanismName")), "Laminator");
    EXPECT_EQ(Label(outputs, QStringLiteral("lblRollCount")), "2");
    EXPECT_EQ(Label(outputs, QStringLiteral("lblOutput")), "0.01250");

    auto *summary = qobject_cast<mechanisms::InputSummaryWindow *>(
        ui::Windows().Create(QStringLiteral("frmNipRollsSummary"), outputs));
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(Label(summary, QStringLiteral("lblFieldsngWidthWeb")), "500.0");
    EXPECT_EQ(Label(summary, QStringLiteral("lblDriveFieldsngOD")), "100.0");
    EXPECT_EQ(Label(summary, QStringLiteral("lblDriveFieldintCount")), "2");
    EXPECT_EQ(Label(summary, QStringLiteral("lblLCFieldsngOD")), "") << "no load-coupling row: its group stays empty";
    outputs->show();
    summary->show();
    // One click in the summary has to close both the summary and the outputs and open the drive
    // rolls in the original mechanism window. Both are shown first so that the checks for hidden
    // windows mean something.
    summary->findChild<QPushButton *>(QStringLiteral("cmdDriveRolls"))->click();
    EXPECT_FALSE(summary->isVisible());
    EXPECT_FALSE(outputs->isVisible());
    EXPECT_TRUE(window->PartWindow(QStringLiteral("frmDriveRolls"))->isVisible());
}

} // namespace
