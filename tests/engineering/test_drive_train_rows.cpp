// Reducers, part inertias and motor speeds read from a mechanism's stored rows.
#include "foundation/errors/AppError.h"
#include "foundation/state/AppState.h"
#include "platform/dao/Recordset.h"
#include "platform/windows/ui/TestDialogs.h"
#include "common/texts/LanguageStrings.h"
#include "common/windows/texts/ShowNotice.h"
#include "database/Databases.h"
#include "engineering/PartInertia.h"
#include "engineering/Reducers.h"
#include "SharedRows.h"
#include "fixtures/ProgramFolder.h"

#include <gtest/gtest.h>

using namespace engineering;

namespace {

// Compared letter for letter with the dialog text, so the two blanks after the first sentence
// belong to it.
const QString kZeroPulleyText = QStringLiteral(
    "Input pulley diameter is 0.  A default gear ratio of 1.0 will be used for reducer.");

// The reducer, screw and motor speed functions take no arguments: they work from the current row
// of tblLeadScrews and follow Reducer1ID or Reducer2ID to a reducer row. A test therefore adds the
// reducer first, keeps its id, and then adds the mechanism, which becomes the current row.
class DriveTrainRows : public ::testing::Test {
protected:
    // The window layer's part: the reducer rows' notices in a message box.
    void SetUp() override { previousTell = SetReducerTell(texts::ShowNotice); }
    // GoogleTest runs this after a failed assertion too. The notice handler and the language
    // offset outlive the fixture, so without this step they would reach later tests in the same
    // process.
    void TearDown() override
    {
        SetReducerTell(previousTell);
        Flags().LanguageOffset = 0;
    }

    dao::Recordset &Mechanism() { return *Databases().tblLeadScrews; }

    // A reducer row in table 1 or 2; returns its id.
    dao::Value AddReducer(int which, Columns columns)
    {
        dao::Recordset &table = which == 1 ? *Databases().tblReducer1 : *Databases().tblReducer2;
        AddRowAndStand(table, columns);
        // The id is not among the columns passed in; it is read back from the new row, which
        // AddRowAndStand has just made current.
        return table.Get(QStringLiteral("lngReducerID"));
    }

    void AddMechanism(Columns columns) { AddRowAndStand(Mechanism(), columns); }

    fixtures::ProgramFolder folder{fixtures::FolderOptions{.units = true}};
    texts::Tell previousTell;
};

TEST_F(DriveTrainRows, GearboxesAndPulleysInEitherLanguage)
{
    struct Case {
        const char *name;
        // Columns is an initializer_list and does not own its elements. They live as long as the
        // array because the cases are brace-initialised in place; a Columns assigned later from a
        // temporary list would dangle.
        Columns reducer;
        float ratio;
    } cases[] = {
        {"gearbox", {{"ReducerDefine", QStringLiteral("Gearbox")}, {"sngGr", 5.0f}, {"sngEffGr", 95.0f}}, 5.0f},
        {"German gearbox", {{"ReducerDefine", QStringLiteral("Getriebe")}, {"sngGr", 4.0f}, {"sngEffGr", 95.0f}}, 4.0f},
        {"empty kind counts as a gearbox",
         {{"ReducerDefine", QString(QLatin1String(""))}, {"sngGr", 2.0f}, {"sngEffGr", 95.0f}},
         2.0f},
        {"pulleys in mm",
         {{"ReducerDefine", QStringLiteral("Pulleys and belt")},
          {"sngDop", 150.0f},
          {"strDopUnits", QStringLiteral("mm")},
          {"sngDip", 50.0f},
          {"strDipUnits", QStringLiteral("mm")},
          {"sngEffGr", 95.0f}},
         3.0f},
        {"pulleys in inches",
         {{"ReducerDefine", QStringLiteral("Riemenscheiben und Riemen")},
          {"sngDop", 6.0f},
          {"strDopUnits", QStringLiteral("in")},
          {"sngDip", 2.0f},
          {"strDipUnits", QStringLiteral("in")},
          {"sngEffGr", 95.0f}},
         3.0f},
        {"shortened caption",
         {{"ReducerDefine", QStringLiteral("Pulleys")},
          {"sngDop", 100.0f},
          {"strDopUnits", QStringLiteral("mm")},
          {"sngDip", 50.0f},
          {"strDipUnits", QStringLiteral("mm")},
          {"sngEffGr", 95.0f}},
         2.0f},
    };
    for (const Case &c : cases) {
        const dao::Value id = AddReducer(1, c.reducer);
        AddMechanism({{"Reducer1ID", id}});
        // Output over input diameter: 150 / 50 = 3 in millimetres, 6 / 2 = 3 in inches, 100 / 50 =
        // 2 for the shortened caption.
        EXPECT_FLOAT_EQ(eqnReducer1Ratio(), c.ratio) << c.name;
        EXPECT_FLOAT_EQ(eqnReducer1Efficiency(), 0.95f) << c.name;
        // Reducer2ID is left unset in this mechanism, so the second reducer has to count as
        // absent.
        EXPECT_FLOAT_EQ(eqnReducer2Ratio(), 1.0f) << c.name;
    }
}

TEST_F(DriveTrainRows, NoReducerIsNeutralAndLeavesTheTableAlone)
{
    // A decoy that stays the current row of the second table: code that read it in spite of the
    // Null id would give ratio 7 and efficiency 0.5. The bookmark compared below shows that the
    // recordset was not moved either.
    AddReducer(2, {{"ReducerDefine", QStringLiteral("Gearbox")}, {"sngGr", 7.0f}, {"sngEffGr", 50.0f}});
    const qint64 before = Databases().tblReducer2->Bookmark();
    AddMechanism({{"Reducer2ID", dao::Null()}});
    EXPECT_FLOAT_EQ(eqnReducer2Ratio(), 1.0f);
    EXPECT_FLOAT_EQ(eqnReducer2Efficiency(), 1.0f);
    EXPECT_EQ(eqnReducer2Inertia(), 0.0f);
    EXPECT_EQ(Databases().tblReducer2->Bookmark(), before);

    // An id that matches no row: neutral too, and the inertia does not read whatever row is current.
    AddMechanism({{"Reducer2ID", 9999}});
    EXPECT_FLOAT_EQ(eqnReducer2Ratio(), 1.0f);
    EXPECT_FLOAT_EQ(eqnReducer2Efficiency(), 1.0f);
    EXPECT_EQ(eqnReducer2Inertia(), 0.0f);
}

TEST_F(DriveTrainRows, ZeroInputPulleyWarnsOnEveryCall)
{
    // A stored 0 and a Null diameter have to behave alike: ratio 1 and a notice.
    for (const dao::Value &diameter : {dao::Value(0.0f), dao::Null()}) {
        const dao::Value id = AddReducer(1, {{"ReducerDefine", QStringLiteral("Pulleys and belt")},
                                             {"sngDop", 150.0f},
                                             {"strDopUnits", QStringLiteral("mm")},
                                             {"sngDip", diameter},
                                             {"strDipUnits", QStringLiteral("mm")}});
        AddMechanism({{"Reducer1ID", id}});
        // Made inside the loop, so the list of shown dialogs starts empty for each diameter. One
        // answer is queued for each of the two ratio calls.
        ui::TestDialogs dialogs;
        dialogs.QueueAnswer(ui::Answer::OK);
        dialogs.QueueAnswer(ui::Answer::OK);
        EXPECT_FLOAT_EQ(eqnReducer1Ratio(), 1.0f);
        EXPECT_FLOAT_EQ(eqnReducer1Ratio(), 1.0f);
        // Two calls, two notices: nothing remembers that the warning was given, so asking for the
        // ratio repeatedly shows it repeatedly.
        ASSERT_EQ(dialogs.Shown().size(), 2u);
        EXPECT_EQ(dialogs.Shown()[0].text, kZeroPulleyText);
        EXPECT_EQ(dialogs.Shown()[0].title, QStringLiteral("Invalid data"));
        // The fallback affects the returned ratio alone; the stored diameter stays 0 or Null as it
        // was entered.
        EXPECT_TRUE(dao::IsNull(diameter) ? Databases().tblReducer1->Get(QStringLiteral("sngDip")).isNull()
                                          : Databases().tblReducer1->Get(QStringLiteral("sngDip")).toFloat() == 0.0f);
    }
}

TEST_F(DriveTrainRows, UnusableReducerRaisesInsteadOfRatioZero)
{
    // The row does hold a ratio of 5, but with a kind known in neither language it is not used,
    // for the ratio or for the inertia.
    const dao::Value chain = AddReducer(1, {{"ReducerDefine", QStringLiteral("Kette")}, {"sngGr", 5.0f}});
    AddMechanism({{"Reducer1ID", chain}});
    EXPECT_THROW(eqnReducer1Ratio(), errors::AppError);
    EXPECT_THROW(eqnReducer1Inertia(), errors::AppError);

    // 0 / 50 would be a ratio of 0. Unlike the zero input pulley, which falls back to 1 with a
    // notice, this raises.
    const dao::Value noOutput = AddReducer(1, {{"ReducerDefine", QStringLiteral("Pulleys and belt")},
                                               {"sngDop", 0.0f},
                                               {"strDopUnits", QStringLiteral("mm")},
                                               {"sngDip", 50.0f},
                                               {"strDipUnits", QStringLiteral("mm")}});
    AddMechanism({{"Reducer1ID", noOutput}});
    EXPECT_THROW(eqnReducer1Ratio(), errors::AppError);

    // sngGr is left out and stays Null. A reducer that exists without a ratio is refused, whereas
    // a mechanism without a reducer gets the neutral 1.
    const dao::Value nullRatio = AddReducer(1, {{"ReducerDefine", QStringLiteral("Gearbox")}, {"sngEffGr", 100.0f}});
    AddMechanism({{"Reducer1ID", nullRatio}});
    EXPECT_THROW(eqnReducer1Ratio(), errors::AppError);
}

TEST_F(DriveTrainRows, Efficiencies)
{
    const dao::Value zero = AddReducer(
        2, {{"ReducerDefine", QStringLiteral("Gearbox")}, {"sngGr", 1.0f}, {"sngEffGr", 0.0f}});
    struct Case {
        dao::Value effS;
        float expected;
    } cases[] = {{90.0f, 0.9f}, {0.0f, 1.0f}, {dao::Null(), 1.0f}};
    // A screw efficiency of 0 or Null counts as not given and becomes 1, while the reducer's
    // stored 0 stays 0. Code that divides by a reducer efficiency has to expect that.
    for (const Case &c : cases) {
        AddMechanism({{"sngEffS", c.effS}, {"Reducer2ID", zero}});
        EXPECT_FLOAT_EQ(eqnScrewEfficiency(), c.expected);
        EXPECT_EQ(eqnReducer2Efficiency(), 0.0f);
    }
}

TEST_F(DriveTrainRows, PulleyStageInertiaFromTheRow)
{
    const dao::Value id = AddReducer(1, {{"ReducerDefine", QStringLiteral("Pulleys and belt")},
                                         {"sngDop", 150.0f},
                                         {"strDopUnits", QStringLiteral("mm")},
                                         {"sngDip", 50.0f},
                                         {"strDipUnits", QStringLiteral("mm")},
                                         {"sngTip", 20.0f},
                                         {"strTipUnits", QStringLiteral("mm")},
                                         {"sngTop", 2.0f},
                                         {"strTopUnits", QStringLiteral("furlong")},
                                         {"sngPip", 7800.0f},
                                         {"strPipUnits", QStringLiteral("kg/m^3")},
                                         {"sngPop", 7800.0f},
                                         {"strPopUnits", QStringLiteral("kg/m^3")},
                                         {"InputPulleyBy", QStringLiteral("Inertia by dimensions")},
                                         {"OutputPulleyBy", QStringLiteral("Inertia by dimensions")},
                                         {"sngWb", 1.0f},
                                         {"strWbUnits", QStringLiteral("kg(m)")}});
    AddMechanism({{"Reducer1ID", id}});
    // "furlong" has no conversion: all seven quantities are converted before the choices are looked at.
    EXPECT_THROW(eqnReducer1Inertia(), errors::AppError);
    EditRow(*Databases().tblReducer1, {{"sngTop", 20.0f}, {"strTopUnits", QStringLiteral("mm")}});
    // Output pulley 7.7534e-3 / 3^2 = 8.615e-4, input pulley 9.572e-5, and belt 1 kg x 0.025^2 =
    // 6.25e-4 at the input pulley's radius; together 1.5822e-3.
    EXPECT_NEAR(eqnReducer1Inertia(), 1.5822e-3, 1e-7);

    // The edit goes to the reducer row that is still current, and the mechanism keeps pointing to
    // it. 1 gm-cm^2 is 1e-3 kg x 1e-4 m^2 = 1e-7 kg-m^2. The diameters remain in use even with
    // entered inertias: they give the ratio of 3 and the belt's radius.
    EditRow(*Databases().tblReducer1, {{"InputPulleyBy", QStringLiteral("Enter inertia directly")},
                                       {"sngJIP", 1.0f},
                                       {"strJIPUnits", QStringLiteral("gm-cm^2")},
                                       {"OutputPulleyBy", QStringLiteral("Enter")},
                                       {"sngJOP", 9e-3f},
                                       {"strJOPUnits", QStringLiteral("kg-m^2")}});
    EXPECT_NEAR(eqnReducer1Inertia(), 9e-3 / 9 + 1e-7 + 6.25e-4, 1e-8);
}

TEST_F(DriveTrainRows, PartInertiaByDefinitionMode)
{
    dao::Recordset &coupling = *Databases().tblCoupling1;
    struct Case {
        const char *name;
        Columns row;
        double expected;
    } cases[] = {
        {"entered",
         {{"strDefinedBy", QStringLiteral("Inertia direct entry")},
          {"sngJ", 2.0f},
          {"strJUnits", QStringLiteral("kg-m^2")},
          {"sngOD", 100.0f},
          {"strODUnits", QStringLiteral("mm")}},
         2.0},
        {"empty mode counts as entered",
         {{"strDefinedBy", QString(QLatin1String(""))}, {"sngJ", 2.0f}, {"strJUnits", QStringLiteral("kg-m^2")}},
         2.0},
        {"by weight",
         {{"strDefinedBy", QStringLiteral("Define by weight and dimensions")},
          {"sngW", 10.0f},
          {"strWUnits", QStringLiteral("kg(m)")},
          {"sngOD", 100.0f},
          {"strODUnits", QStringLiteral("mm")},
          {"sngID", 0.0f},
          {"strIDUnits", QStringLiteral("mm")}},
         0.0125},
        {"by material in inches",
         {{"strDefinedBy", QStringLiteral("Define by material")},
          {"sngP", 7800.0f},
          {"strPUnits", QStringLiteral("kg/m^3")},
          {"sngL", 200.0f / 25.4f},
          {"strLUnits", QStringLiteral("in")},
          {"sngOD", 100.0f},
          {"strODUnits", QStringLiteral("mm")},
          {"sngID", 50.0f / 25.4f},
          {"strIDUnits", QStringLiteral("in")}},
         0.014358},
        {"neither language",
         {{"strDefinedBy", QStringLiteral("Geschätzt")}, {"sngJ", 2.0f}, {"strJUnits", QStringLiteral("kg-m^2")}},
         0.0},
    };
    for (const Case &c : cases) {
        AddRowAndStand(coupling, c.row);
        // By weight: 10 kg x 0.05^2 / 2 = 0.0125. By material: 7800 x pi x (0.05^2 - 0.025^2) x
        // 0.2 = 9.189 kg, times (0.05^2 + 0.025^2) / 2 = 0.014358.
        EXPECT_NEAR(eqnPartInertia(coupling, false), c.expected, 2e-6) << c.name;
    }

    AddRowAndStand(coupling, {{"strDefinedBy", dao::Null()}});
    // Null is kept apart from the other odd modes: an empty text counts as entered, an unknown one
    // gives 0, and Null raises.
    EXPECT_THROW(eqnPartInertia(coupling, false), errors::AppError);

    // The caption as a German user stored it.
    Flags().LanguageOffset = 20000;
    // The caption is loaded after the offset has been set, so the row holds the German text.
    // 98.0665 N / 9.80665 = 10 kg, the mass of the earlier case; the inside diameter is left Null
    // and the part counts as solid, hence 0.0125 again.
    AddRowAndStand(*Databases().tblCoupling2, {{"strDefinedBy", texts::LoadLanguageString(1758)},
                                               {"sngW", 98.0665f},
                                               {"strWUnits", QStringLiteral("N(m)")},
                                               {"sngOD", 100.0f},
                                               {"strODUnits", QStringLiteral("mm")}});
    EXPECT_NEAR(eqnPartInertia(*Databases().tblCoupling2, false), 0.0125, 1e-6);
}

TEST_F(DriveTrainRows, NipRollCoreCountsOnlyByMaterial)
{
    dao::Recordset &rolls = *Databases().tblDriveRolls;
    AddRowAndStand(rolls, {{"strDefinedBy", QStringLiteral("Define by material and dimensions")},
                           {"sngP", 2700.0f},
                           {"strPUnits", QStringLiteral("kg/m^3")},
                           {"sngL", 500.0f},
                           {"strLUnits", QStringLiteral("mm")},
                           {"sngOD", 100.0f},
                           {"strODUnits", QStringLiteral("mm")},
                           {"sngID", 80.0f},
                           {"strIDUnits", QStringLiteral("mm")},
                           {"sngPCore", 7800.0f},
                           {"strPCoreUnits", QStringLiteral("kg/m^3")},
                           {"sngIDCore", 20.0f},
                           {"strIDCoreUnits", QStringLiteral("mm")}});
    // Shell from 80 to 100 mm: 0.007825. Core from 20 to 80 mm: 0.015621. The shell's inside
    // diameter is thus the core's outside one, and the sum is 0.023446.
    EXPECT_NEAR(eqnPartInertia(rolls, true), 0.023446, 2e-6);
    // The same table read as a part without a core gives the shell alone.
    EXPECT_NEAR(eqnPartInertia(rolls, false), 0.007825, 1e-6);

    // By weight the core fields are not read at all, not even their units.
    EditRow(rolls, {{"strDefinedBy", QStringLiteral("Define by weight and dimensions")},
                    {"sngW", 98.0665f},
                    {"strWUnits", QStringLiteral("N(m)")},
                    {"sngID", 0.0f},
                    {"strIDCoreUnits", QStringLiteral("furlong")}});
    // Had the core's unit been converted, "furlong" would have raised, as it does for a pulley
    // thickness.
    EXPECT_NEAR(eqnPartInertia(rolls, true), 0.0125, 1e-6);
}

TEST_F(DriveTrainRows, MotorSpeedsThroughBothReducers)
{
    const dao::Value r1 = AddReducer(1, {{"ReducerDefine", QStringLiteral("Gearbox")}, {"sngGr", 3.0f}});
    const dao::Value r2 = AddReducer(2, {{"ReducerDefine", QStringLiteral("Gearbox")}, {"sngGr", 2.0f}});
    struct Case {
        const char *name;
        Columns row;
        float maxSpeed, speedAtForce;
    } cases[] = {
        {"RPM",
         {{"Reducer1ID", r1},
          {"Reducer2ID", r2},
          {"sngNMaxL", 100.0f},
          {"strNMaxLUnits", QStringLiteral("RPM")},
          {"sngNft", 50.0f},
          {"strNFtUnits", QStringLiteral("rev/s")}},
         600.0f,
         18000.0f},
        {"no reducers", {{"sngNMaxL", 100.0f}, {"strNMaxLUnits", QStringLiteral("RPM")}}, 100.0f, 0.0f},
    };
    for (const Case &c : cases) {
        AddMechanism(c.row);
        // 100 x 3 x 2 = 600 RPM. For the speed at force, 50 rev/s is 3000 RPM, and 3000 x 6 =
        // 18000. In the second case that speed is left out together with its unit, which gives 0
        // and no error.
        EXPECT_FLOAT_EQ(eqnMaxMotorSpeed(), c.maxSpeed) << c.name;
        EXPECT_FLOAT_EQ(eqnMotorSpeedAtForce(), c.speedAtForce) << c.name;
    }
    // A speed stored without its unit is read in none: told plainly, never taken as RPM.
    for (const dao::Value &none : {dao::Value(QStringLiteral("  ")), dao::Null()}) {
        AddMechanism({{"Reducer1ID", r1}, {"Reducer2ID", r2}, {"sngNMaxL", 100.0f}, {"strNMaxLUnits", none}});
        try {
            eqnMaxMotorSpeed();
            // ADD_FAILURE records the failure without leaving the test, so the Null unit is still
            // tried when the blank one was accepted.
            ADD_FAILURE() << "read without its unit";
        } catch (const errors::AppError &error) {
            EXPECT_TRUE(ErrorNumbers::IsToldPlainly(error.Number())) << error.Description().toStdString();
        }
    }
}

} // namespace
