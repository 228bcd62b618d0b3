// The load models of the nip rolls, the rotary table and the direct entry, on stored rows: the figures
// worked by hand, the messages of a missing drive roll, and the drive trains that are refused.
#include "foundation/errors/AppError.h"
#include "platform/dao/Recordset.h"
#include "common/windows/texts/ShowNotice.h"
#include "database/Databases.h"
#include "mechanisms/model/MechanismRows.h"
#include "mechanisms/shaftloads/DirectEntryLoad.h"
#include "mechanisms/shaftloads/NipRollsLoad.h"
#include "mechanisms/shaftloads/RotaryLoad.h"
#include "ShaftRowsFixture.h"
#include "fixtures/Rows.h"

#include <map>

namespace {

using fixtures::UnitCode;

using Expected = std::map<const char *, double>;

// The tolerance has a fixed part and a relative part: an expected 0 must be met within 0.00001, an
// expected 314.1593 within about 0.0032. That leaves room for hand figures rounded to seven
// digits, such as 11.11111 for 100 / 9. A field that holds null reads as 0.0 here, so an expected
// 0 does not tell null from a stored zero.
void ExpectFields(dao::Recordset &row, const Expected &expected, const char *name)
{
    // The keys are compared as pointers, so the fields come in no set order. That does no harm
    // while the map is just walked through; a lookup by the text of a field name could miss.
    for (const auto &[field, value] : expected)
        EXPECT_NEAR(row.Get(QLatin1String(field)).toDouble(), value, 1e-5 + std::abs(value) * 1e-5)
            << name << ": " << field;
}

class ShaftLoadTest : public ShaftRowsFixture {
protected:
    // A nip rolls mechanism: a web 500 mm wide with 2 N of tension per mm, 10 kg (98.0665 N), 1000 mm/s,
    // pulled by one drive roll of 100 mm with 0.2 N-m friction and 0.002 kg-m^2, and `more`.
    std::int32_t NipRolls(const QVariantMap &more = {})
    {
        // The default drive roll is made while this map is built, before `more` is looked at, so a
        // case with its own DriveRollsID makes both rolls and the mechanism refers to the one from
        // `more`.
        QVariantMap values{{"sngWidthWeb", 500.0},
                           {"strWidthWebUnits", UnitCode("mm")},
                           {"sngTensionWeb", 2.0},
                           {"strTensionForceUnits", UnitCode("N")},
                           {"strTensionDistanceUnits", UnitCode("mm")},
                           {"sngWWeb", 10.0},
                           {"strWWebUnits", UnitCode("kg(m)")},
                           {"sngNMaxL", 1000.0},
                           {"strNMaxLUnits", UnitCode("mm/s")},
                           {"DriveRollsID", Roll("DriveRolls", 100.0, 1, 0.2, 0.002)}};
        // An insert under a key already there replaces its value, so `more` wins over the
        // defaults: a DriveRollsID of 9999 takes the place of the 100 mm roll, while a new key
        // such as Reducer1ID is simply added.
        for (auto it = more.cbegin(); it != more.cend(); ++it)
            values.insert(it.key(), it.value());
        return Mechanism("Nip Rolls", values);
    }
    // Friction and inertia are given for one roll, and the load model multiplies them by the
    // count: 2 rolls of 0.1 N-m count as 0.2 N-m at their own shaft. It is static so that the case
    // lambdas, which capture nothing, can call it.
    static std::int32_t Roll(const char *table, double diameterMm, int count, double frictionNm, double inertia)
    {
        return Part(table, inertia,
                    {{"sngOD", diameterMm},
                     {"strODUnits", UnitCode("mm")},
                     {"intCount", count},
                     {"sngTqFrict", frictionNm},
                     {"strTqFrictUnits", UnitCode("N-m")}});
    }
};

// The web alone: F = 0.5 m x 2 N / 0.001 m = 1000 N; at the 100 mm drive roll 1000 x 0.05 = 50 N-m;
// L = pi x 0.1 = 0.3141593 m/rev; N = 1000 x 60 / 314.1593 = 190.986 RPM; J_web = 0.1^2 x 10 / 4 = 0.025.
// Through 5:1 at 90 %: 50 / 4.5 = 11.111 N-m (10 without), N x 5 = 954.93 RPM, inertias / 25.
// Two driven rolls of 50 mm: 2 x 0.1 / 0.5 = 0.4 N-m, 2 x 0.001 / 0.25 = 0.008 kg-m^2; a type 1 group
// of diameter 0 adds nothing but keeps its one-roll inertia.
TEST_F(ShaftLoadTest, NipRollsFiguresWorkedByHand)
{
    // A field missing from `expected` is not checked, so each case after the first lists mainly
    // what its extra parts change.
    const struct {
        const char *name;
        // A callable rather than a ready map: the reducer and roll rows of a case are made when
        // the loop reaches it, not while the table is built.
        std::function<QVariantMap()> more;
        Expected expected;
    } cases[] = {
        {"web and drive roll",
         [] { return QVariantMap{}; },
         {{"sngTqWeb", 50.0},
          {"sngTqDriveRolls", 0.2},
          {"sngTqDriveRollTot", 0.2},
          {"sngTqAdd", 50.2},
          {"sngTqO", 50.2},
          {"sngTqAddWO", 50.2},
          {"sngTqRollsTotRef", 0.2},
          {"sngTqT", 0.0},
          {"sngTqGrav", 0.0},
          {"sngLead", 314.1593},
          {"sngNmT", 190.9859},
          {"sngNmm", 190.9859},
          {"sngJWeb", 0.025},
          {"sngJDriveRoll", 0.002},
          {"sngJLTr", 0.027},
          {"sngJTr", 0.027},
          {"sngGr1", 1.0},
          {"sngGr2", 1.0}}},
        {"through 5:1 at 90 %",
         [] {
             // Torque is divided by ratio and efficiency, 5 x 0.9 = 4.5, but the figure without
             // efficiencies by the ratio alone: 50.2 / 5 = 10.04. The lead stays that of the drive
             // roll, 314.1593 mm/rev, because the reducer changes the motor speed and not the
             // roll.
             return QVariantMap{{"Reducer1ID", Gearbox("Reducer1", 5.0, 90.0)}};
         },
         {{"sngTqWeb", 11.11111},
          {"sngTqDriveRolls", 0.2 / 4.5},
          {"sngTqAdd", 11.11111 + 0.2 / 4.5},
          {"sngTqAddWO", 10.04},
          {"sngNmT", 954.9297},
          {"sngLead", 314.1593},
          {"sngJLTr", 0.027 / 25},
          {"sngJTr", 0.027 / 25},
          {"sngGr1", 5.0}}},
        {"driven rolls and a type 1 group without diameter",
         [] {
             // The driven rolls turn twice as fast as the 100 mm drive roll, so their friction
             // counts double and their inertia fourfold. The totals become 0.2 + 0.4 = 0.6 N-m of
             // roll friction, 50 + 0.6 = 50.6 N-m in all, and 0.027 + 0.008 = 0.035 kg-m^2.
             return QVariantMap{{"DrivenRollsID", Roll("DrivenRolls", 50.0, 2, 0.1, 0.001)},
                                {"Type1RollsID", Roll("Type1Rolls", 0.0, 3, 1.0, 0.5)}};
         },
         {{"sngTqDrivenRolls", 0.4},
          {"sngTqDrivenRollTot", 0.4},
          {"sngTqType1Rolls", 0.0},
          {"sngTqRollsTotRef", 0.6},
          {"sngTqAdd", 50.6},
          {"sngJDrivenRoll", 0.001},
          {"sngJType1Roll", 0.5},
          {"sngJLTr", 0.035},
          {"sngJTr", 0.035}}},
    };
    for (const auto &c : cases) {
        dao::Recordset &row = Calculate(NipRolls(c.more()), &mechanisms::nip_rolls_load::Results);
        ExpectFields(row, c.expected, c.name);
        EXPECT_TRUE(row.Get("logResultsCalculated").toBool()) << c.name;
        EXPECT_EQ(Units(row, "sngTqOUnits"), "N-m") << c.name;
        EXPECT_EQ(Units(row, "strLeadUnits"), "mm/rev") << c.name;
    }
    // No message may come up in these cases: a type 1 group of diameter 0 is passed over silently,
    // whereas a drive roll of diameter 0 is told to the user.
    EXPECT_TRUE(dialogs.Shown().empty());
}

// Torques are stored in the default unit of the user, so 50.2 N-m becomes 5020 N-cm, but
// sngTqAddWO stays in newton metres. Code that reads it must not apply the display unit to it.
TEST_F(ShaftLoadTest, NipRollsTorquesInAnotherDisplayUnitKeepTheLoadWithoutEfficienciesInNewtonMetres)
{
    // The unit has to be set before the calculation, which writes both the figures and their unit
    // codes.
    SetDefaultUnit("Torque", "N-cm");
    dao::Recordset &row = Calculate(NipRolls(), &mechanisms::nip_rolls_load::Results);
    EXPECT_NEAR(Value(row, "sngTqAdd"), 5020.0, 0.01);
    EXPECT_NEAR(Value(row, "sngTqO"), 5020.0, 0.01);
    EXPECT_NEAR(Value(row, "sngTqAddWO"), 50.2, 1e-4);
    EXPECT_EQ(Units(row, "sngTqAddUnits"), "N-cm");
}

// Without a lead there is no speed, web torque or web inertia. The model tells the user, stores
// zeros for them and carries on; a missing drive roll row gives five messages, a roll of diameter
// 0 gives two.
TEST_F(ShaftLoadTest, ALeadOfZeroIsToldEachTimeALeadIsNeeded)
{
    const QString once = QStringLiteral("Lead was zero.");
    const QString cancelled = once + QStringLiteral("\r\nSpeed calculation cancelled.");
    // Here `more` is a ready map, so the roll of diameter 0 is made while the table is built,
    // before the first case runs.
    const struct {
        const char *name;
        QVariantMap more;
        QStringList told;
    } cases[] = {
        {"no drive-roll row", {{"DriveRollsID", 9999}}, {once, cancelled, once, cancelled, once}},
        {"a drive roll of diameter 0",
         {{"DriveRollsID", Roll("DriveRolls", 0.0, 1, 0.0, 0.0)}},
         {cancelled, cancelled}},
    };
    for (const auto &c : cases) {
        const std::int32_t mechId = NipRolls(c.more);
        // Messages pile up over the cases, so the count from before the calculation marks where
        // those of this case begin.
        const std::size_t before = dialogs.Shown().size();
        // Each expected box needs its answer queued beforehand, because the boxes come up while
        // Calculate is running.
        for (qsizetype i = 0; i < c.told.size(); ++i)
            dialogs.QueueAnswer(ui::Answer::OK);
        dao::Recordset &row = Calculate(mechId, &mechanisms::nip_rolls_load::Results);
        QStringList told;
        for (std::size_t i = before; i < dialogs.Shown().size(); ++i) {
            told << dialogs.Shown()[i].text;
            EXPECT_EQ(dialogs.Shown()[i].title, "Error") << c.name;
        }
        // Comparing whole lists checks the text, the order and the number of messages together, so
        // one message more or less fails the case.
        EXPECT_EQ(told, c.told) << c.name;
        ExpectFields(row, {{"sngLead", 0.0}, {"sngNmT", 0.0}, {"sngNmm", 0.0}, {"sngTqWeb", 0.0}, {"sngJWeb", 0.0}},
                     c.name);
        // A lead of zero is no refusal: the row still counts as calculated, unlike one whose
        // reducer has a ratio of 0.
        EXPECT_TRUE(row.Get("logResultsCalculated").toBool()) << c.name;
    }
}

// Parts: 10 kg (98.0665 N) with R1 = 0 and R2 = 100 mm: 10 x 0.5 x 0.01 = 0.05 kg-m^2 each.
// Thrust 100 N at 0.2 m through 5:1 at 80 %: 20 / 4 = 5 N-m, 4 N-m without the efficiency.
// Reducers 4:1 and 2:1: the disc behind both (/ 64), coupling 2 behind reducer 1 (/ 16), coupling 1 at
// the motor; a thrust speed of 30 RPM is 240 RPM at the motor.
TEST_F(ShaftLoadTest, RotaryFiguresWorkedByHand)
{
    const struct {
        const char *name;
        std::function<QVariantMap()> values;
        Expected expected;
    } cases[] = {
        {"nothing entered",
         [] { return QVariantMap{}; },
         {{"sngTqT", 0.0},
          {"sngTqAdd", 0.0},
          {"sngTqO", 0.0},
          {"sngTqDriveRollTot", 0.0},
          {"sngJTr", 0.0},
          {"sngJLTr", 0.0},
          {"sngGr1", 1.0},
          {"sngGr2", 1.0},
          {"sngEffS", 100.0},
          {"sngNmT", 0.0},
          {"sngNmm", 0.0}}},
        {"one part",
         [] {
             // The rotary model reads the two radii of the part from sngJDrivenRoll and
             // sngJType1Roll, which is why they carry length units here, and the number of parts
             // from intDriveRollCount.
             return QVariantMap{{"sngWs", 10.0},          {"strWsUnits", UnitCode("kg(m)")},
                                {"sngJDrivenRoll", 0.0},  {"sngJDrivenRollUnits", UnitCode("mm")},
                                {"sngJType1Roll", 100.0}, {"sngJType1RollUnits", UnitCode("mm")},
                                {"intDriveRollCount", 1}};
         },
         {{"sngTqDriveRollTot", 0.05}, {"sngJLTr", 0.05}, {"sngJTr", 0.05}}},
        {"three parts",
         [] {
             // The same part given by weight, 98.0665 N for 10 kg, with R1 left out and so counted
             // as 0: 3 x 0.05 = 0.15 kg-m^2.
             return QVariantMap{{"sngWs", 98.0665},
                                {"strWsUnits", UnitCode("N(m)")},
                                {"sngJType1Roll", 100.0},
                                {"sngJType1RollUnits", UnitCode("mm")},
                                {"intDriveRollCount", 3}};
         },
         {{"sngTqDriveRollTot", 0.15}}},
        {"thrust through 5:1 at 80 %",
         [] {
             return QVariantMap{{"sngFt", 100.0},
                                {"strFtUnits", UnitCode("N")},
                                {"sngRadFor", 200.0},
                                {"sngRadForUnits", UnitCode("mm")},
                                {"Reducer1ID", Gearbox("Reducer1", 5.0, 80.0)}};
         },
         {{"sngTqT", 5.0}, {"sngTqTWO", 4.0}, {"sngGr1", 5.0}}},
        {"continuous force and friction",
         [] {
             // 50 N at 0.1 m give 5 N-m, and the 2 N-m of friction make 7 in sngTqO. With no
             // reducer there is no efficiency to leave out, so the WO figures equal the others.
             return QVariantMap{{"sngFadd", 50.0},          {"strFaddUnits", UnitCode("N")},
                                {"sngRadFor", 0.1},         {"sngRadForUnits", UnitCode("m")},
                                {"sngTqFrictEntered", 2.0}, {"strTqFrictEnteredUnits", UnitCode("N-m")}};
         },
         {{"sngTqAdd", 5.0}, {"sngTqFrict", 2.0}, {"sngTqO", 7.0}, {"sngTqAddWO", 5.0}, {"sngTqFrictWO", 2.0}}},
        {"two reducers",
         [] {
             // At the motor each of the three inertias comes to 0.01: 0.64 / 64, 0.16 / 16 and
             // coupling 1 as it is, 0.03 in all. sngJLTr holds the disc's share alone, and sngJC2
             // keeps the 0.16 of the coupling itself, not the reduced figure.
             return QVariantMap{{"Reducer1ID", Gearbox("Reducer1", 4.0, 100.0)},
                                {"Reducer2ID", Gearbox("Reducer2", 2.0, 100.0)},
                                {"DiscID", Part("Discs", 0.64)},
                                {"Coupling2ID", Part("Coupling2", 0.16)},
                                {"Coupling1ID", Part("Coupling1", 0.01)},
                                {"sngNft", 30.0},
                                {"strNftUnits", UnitCode("RPM")}};
         },
         {{"sngJDisc", 0.64}, {"sngJLTr", 0.01}, {"sngJTr", 0.03}, {"sngJC2", 0.16}, {"sngNmT", 240.0}}},
    };
    for (const auto &c : cases) {
        dao::Recordset &row = Calculate(Mechanism("Rotary", c.values()), &mechanisms::rotary_load::Results);
        ExpectFields(row, c.expected, c.name);
        // For this kind sngTqDriveRollTot holds an inertia, so its unit must be one of inertia,
        // even in the case where nothing was entered and the figure is 0.
        EXPECT_EQ(Units(row, "strTqDriveRollTotUnits"), "kg-m^2") << c.name << ": the parts' inertia";
        EXPECT_EQ(Units(row, "sngTqGravUnits"), "N-m") << c.name;
    }
}

// 5:1 at 90 % with reducer 2 neutral: 10 N-m / 4.5 = 2.222 N-m (2 without); 1 kg-m^2 = 10000 kg-cm^2 at
// the load is 0.04 kg-m^2 at the motor; 100 RPM is 500 RPM at the motor.
TEST_F(ShaftLoadTest, DirectEntryFiguresWorkedByHand)
{
    // The load is entered as a torque in sngFAdd, hence the N-m unit. Coupling 2 sits behind
    // reducer 1, so its 0.25 kg-m^2 adds 0.25 / 25 = 0.01 at the motor, and the top speed of 200
    // RPM becomes 1000.
    const std::int32_t mechId = Mechanism("Direct Entry", {{"sngFAdd", 10.0},
                                                           {"strFAddUnits", UnitCode("N-m")},
                                                           {"sngJTrRot", 10000.0},
                                                           {"sngJTrRotUnits", UnitCode("kg-cm^2")},
                                                           {"sngNfT", 100.0},
                                                           {"strNfTUnits", UnitCode("RPM")},
                                                           {"sngNMaxL", 200.0},
                                                           {"strNMaxLUnits", UnitCode("RPM")},
                                                           {"Reducer1ID", Gearbox("Reducer1", 5.0, 90.0)},
                                                           {"Coupling2ID", Part("Coupling2", 0.25)}});
    dao::Recordset &row = Calculate(mechId, &mechanisms::direct_entry_load::Results);
    ExpectFields(row,
                 {{"sngTqAdd", 2.222222},
                  {"sngTqO", 2.222222},
                  {"sngTqAddWO", 2.0},
                  {"sngTqT", 0.0},
                  {"sngTqTWO", 0.0},
                  {"sngJLTr", 0.04},
                  {"sngJTr", 0.04 + 0.01},
                  {"sngJC2", 0.25},
                  {"sngNmT", 500.0},
                  {"sngNmm", 1000.0},
                  {"sngEffS", 100.0},
                  {"sngJsl", 10000.0},
                  {"sngJLc", 0.0}},
                 "direct entry");
    EXPECT_EQ(Units(row, "sngJTrRotUnits"), "kg-cm^2") << "the entered unit stays";
    EXPECT_EQ(Units(row, "strJLcUnits"), "kg-m^2");
}

// With neither torque nor unit entered the calculation must run through and give 0, not fail on
// the missing unit. The rotary half does the same for a radius without a force.
TEST_F(ShaftLoadTest, ANullTorqueAndUnitCountAsZero)
{
    dao::Recordset &row = Calculate(
        Mechanism("Direct Entry", {{"sngJTrRot", 1.0}, {"sngJTrRotUnits", UnitCode("kg-m^2")}}),
        &mechanisms::direct_entry_load::Results);
    ExpectFields(row, {{"sngTqT", 0.0}, {"sngTqAdd", 0.0}, {"sngJTr", 1.0}}, "direct entry");
    // Calculate returns a reference, not a copy, so the first row is checked before this second
    // calculation, which may move it.
    dao::Recordset &rotary = Calculate(Mechanism("Rotary", {{"sngRadFor", 1.0}, {"sngRadForUnits", UnitCode("m")}}),
                                       &mechanisms::rotary_load::Results);
    ExpectFields(rotary, {{"sngTqT", 0.0}}, "rotary");
}

// A drive train that cannot carry a load: each kind says so once and stores nothing.
TEST_F(ShaftLoadTest, AReducerWithoutRatioOrEfficiencyIsRefusedAndTheRowKeepsWhatItHeld)
{
    // Each train is a callable, so every one of the nine pairs of kind and train gets a reducer
    // row of its own.
    const struct {
        const char *name;
        std::function<QVariantMap()> reducer;
    } trains[] = {
        {"gear ratio 0",
         [] {
             return QVariantMap{{"Reducer1ID", Gearbox("Reducer1", 0.0, 90.0)}};
         }},
        {"efficiency 0",
         [] {
             // The ratio of 3 is good and the fault sits in reducer 2, so this case shows that the
             // second reducer is checked as well as the first, and the efficiency as well as the
             // ratio.
             return QVariantMap{{"Reducer2ID", Gearbox("Reducer2", 3.0, 0.0)}};
         }},
        {"neither gearbox nor pulleys",
         [] {
             // The row is added directly because ReducerDefine has to name something other than a
             // gearbox or pulleys; the efficiency of 95 % is not the reason for the refusal.
             const qint64 chain = fixtures::AddRow(*Databases().dbMech, QStringLiteral("Reducer1"),
                                                   QVariantMap{{"ReducerDefine", "Chain"}, {"sngEffGr", 95.0}});
             return QVariantMap{{"Reducer1ID", chain}};
         }},
    };
    const struct {
        const char *mechType;
        std::function<void(mechanisms::results::Writer &)> model;
    } kinds[] = {{"Nip Rolls", &mechanisms::nip_rolls_load::Results},
                 {"Rotary", &mechanisms::rotary_load::Results},
                 {"Direct Entry", &mechanisms::direct_entry_load::Results}};
    for (const auto &kind : kinds) {
        for (const auto &train : trains) {
            QVariantMap values = train.reducer();
            // Marks to recognise an untouched row by: a model that stored anything before refusing
            // would overwrite the 1.5 or set the flag. 1.5 is exact in single precision, so
            // storing it does not change it.
            values.insert("sngTqAdd", 1.5);
            values.insert("logResultsCalculated", false);
            const std::int32_t mechId = Mechanism(kind.mechType, values);
            // Store is given no mechanism id, so the right row has to be the current one before it
            // is called.
            ASSERT_TRUE(mechanisms::MechanismSeek(mechId));
            dialogs.QueueAnswer(ui::Answer::OK);
            EXPECT_THROW(mechanisms::results::Store(kind.model, texts::ShowNotice), mechanisms::results::Refused)
                << kind.mechType << ", " << train.name;
            EXPECT_EQ(dialogs.Shown().back().title, "Invalid data");
            // The row is sought again so that the checks do not depend on where the failed Store
            // left the recordset.
            ASSERT_TRUE(mechanisms::MechanismSeek(mechId));
            dao::Recordset &row = mechanisms::Mechanisms();
            EXPECT_FLOAT_EQ(row.Get("sngTqAdd").toFloat(), 1.5f) << kind.mechType << ", " << train.name;
            EXPECT_FALSE(row.Get("logResultsCalculated").toBool()) << kind.mechType << ", " << train.name;
        }
    }
}

// Bad input of the user is told in a box and thrown as Refused, but a unit that cannot be
// converted ends in an AppError. No answer is queued because no box is expected.
TEST_F(ShaftLoadTest, AUnitWithoutConversionIsAnErrorNotARefusal)
{
    const std::int32_t mechId = Mechanism("Rotary", {{"sngFt", 5.0}, {"strFtUnits", UnitCode("furlong")}});
    ASSERT_TRUE(mechanisms::MechanismSeek(mechId));
    EXPECT_THROW(mechanisms::results::Store(&mechanisms::rotary_load::Results, texts::ShowNotice), errors::AppError);
    ASSERT_TRUE(mechanisms::MechanismSeek(mechId));
    // The test never set the flag, so null and false both mean not calculated; what must not be
    // found is true.
    EXPECT_TRUE(mechanisms::Mechanisms().Get("logResultsCalculated").isNull() ||
                !mechanisms::Mechanisms().Get("logResultsCalculated").toBool());
}

} // namespace
