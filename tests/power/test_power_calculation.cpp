// Power supply sizing over a project's axes, on real rows.
#include "common/texts/LanguageStrings.h"
#include "common/windows/texts/ShowNotice.h"
#include "power/PowerSupplyCalculation.h"
#include "PowerFixture.h"

#include <cmath>
#include <functional>
#include <optional>

namespace {

using power_fixture::PowerProject;
using power::BusPowerBy;
using power::Choices;
using power::RegenerationBy;

Choices With(BusPowerBy bus, RegenerationBy regen = RegenerationBy::SimultaneousPeak, const QString &duty = "10.0")
{
    Choices c;
    c.busPowerBy = bus;
    c.regenerationBy = regen;
    c.dutyCycleText = duty;
    return c;
}

TEST_F(PowerProject, OnlyServoAxesOfTheChosenDriveFamilyAreListed)
{
    AddServoMotor(2, {{QStringLiteral("strMType"), QStringLiteral("DC Servo")}});
    AddServoMotor(3, {{QStringLiteral("sngRatedPower"), QVariant()}});
    AddAmp(2, {{QStringLiteral("strDriveType"), QStringLiteral("  ")}});
    AddAmp(3, {{QStringLiteral("strDriveType"), QStringLiteral("K")}});
    AddServoSystem(2, 1, 1, false, {{QStringLiteral("SystemType"), QStringLiteral("Custom Brushless")}});
    AddServoSystem(3, 1, 1, false, {{QStringLiteral("SystemType"), QStringLiteral("Custom DC Servo")}});
    AddServoSystem(4, 2, 1, false);  // DC servo motor
    AddServoSystem(5, 1, 2, false);  // drive without a type
    AddServoSystem(6, 1, 3, false);  // drive of another family
    AddServoSystem(7, 3, 1, false);  // motor without rated power
    AddServoSystem(8, 99, 1, false); // motor missing
    AddServoSystem(9, 1, 99, false); // drive missing

    AddAxis(QStringLiteral("good"));
    AddAxis(QStringLiteral("stepper"), 1, {{QStringLiteral("SavedSystemIsStepper"), true}});
    AddAxis(QStringLiteral("none"), 1, {{QStringLiteral("SelectedSystem"), QVariant()}});
    AddAxis(QStringLiteral("none either"), -1);
    AddAxis(QStringLiteral("spindle"), 1, {}, QStringLiteral("Spindle"));
    AddAxis(QStringLiteral("cylinder"), 1, {}, QStringLiteral("ACTUATOR"));
    AddAxis(QStringLiteral("system gone"), 77);
    for (std::int32_t id = 2; id <= 9; ++id)
        AddAxis(QStringLiteral("system %1").arg(id), id);
    AddAxis(QStringLiteral("linear without rated power"), 7, {}, QStringLiteral("Linear"));
    fixtures::AddMechanism(fixtures::AddProject(QStringLiteral("Other")), QStringLiteral("other project"), "Rotary",
                           {{QStringLiteral("SelectedSystem"), 1}});

    // A system that left the catalog has no family any more: its axis stands in every family's list.
    EXPECT_EQ(Names(Recalculate({})), QStringList({QStringLiteral("good"), QStringLiteral("system gone"),
                                                   QStringLiteral("linear without rated power")}));

    Choices k;
    k.ampType = QStringLiteral("K");
    EXPECT_EQ(Names(Recalculate({}, k)), QStringList({QStringLiteral("system gone"), QStringLiteral("system 6")}));
}

// An axis whose saved system was deleted from the catalog is listed, plainly not sized: never selected, no
// figures, nothing written to its row, and the axes beside it are sized as before.
TEST_F(PowerProject, AnAxisWhoseSystemLeftTheCatalogIsListedNotSized)
{
    const std::int32_t gone = AddAxis(QStringLiteral("gone"), 77);
    const std::int32_t kept = AddAxis(QStringLiteral("kept"));
    for (const BusPowerBy method : {BusPowerBy::MaxRated, BusPowerBy::Custom}) {
        const power::Pass pass = Recalculate({false, true}, With(method));
        ASSERT_EQ(pass.items.size(), 2u);
        const power::MechanismItem &item = pass.items[0];
        EXPECT_EQ(item.mechId, gone);
        EXPECT_TRUE(item.systemGone);
        EXPECT_FALSE(item.selected);
        EXPECT_TRUE(item.systemName.isEmpty());
        EXPECT_FALSE(item.percentPower.has_value());
        EXPECT_FALSE(item.busWatts.has_value());
        EXPECT_FALSE(pass.items[1].systemGone);
        EXPECT_TRUE(pass.items[1].selected);
        EXPECT_EQ(pass.totals.axes, 1);
        EXPECT_NEAR(pass.totals.wattsPeak.value(), power_fixture::kRotaryPeakWatts, 1e-2f);
    }
    EXPECT_NEAR(Recalculate({false, true}, With(BusPowerBy::MaxRated)).totals.busWatts.value(), 400.0f, 1e-3f);
    for (const char *column : {"sngPercentPower", "sngJoulesMaxSys", "sngTimeDecel", "sngWattsRegenMaxSys"})
        EXPECT_TRUE(Stored(gone, column).isNull()) << column;
    EXPECT_FALSE(Stored(kept, "sngPercentPower").isNull());
}

TEST_F(PowerProject, AnEmptyListComputesNothing)
{
    const std::int32_t mech = AddAxis(QStringLiteral("A"));
    const power::Pass pass = Recalculate({}, With(BusPowerBy::MaxRated));
    ASSERT_EQ(pass.items.size(), 1u);
    EXPECT_FALSE(pass.items[0].selected);
    EXPECT_EQ(pass.items[0].Key(), QStringLiteral("LV%1").arg(mech));
    EXPECT_FLOAT_EQ(pass.items[0].percentPower.value(), 1.0f); // shown for unselected rows too
    EXPECT_FLOAT_EQ(pass.items[0].busWatts.value(), 400.0f);
    EXPECT_EQ(pass.totals.axes, 0);
    EXPECT_EQ(pass.totals.busWatts.value(), 0.0f);
    EXPECT_EQ(pass.totals.va.value(), 0.0f);
    EXPECT_EQ(pass.totals.regenWatts.value(), 0.0f);
    EXPECT_EQ(pass.totals.wattsPeak.value(), 0.0f);
    EXPECT_EQ(pass.totals.maxResistance.value(), 0.0f);
    EXPECT_TRUE(Stored(mech, "sngPercentPower").isNull());
}

TEST_F(PowerProject, SelectionIsKeptByPosition)
{
    for (const char *name : {"A", "B", "C"})
        AddAxis(QLatin1String(name));
    const power::Pass pass = Recalculate({false, true}, With(BusPowerBy::MaxRated));
    ASSERT_EQ(pass.items.size(), 3u);
    EXPECT_FALSE(pass.items[0].selected);
    EXPECT_TRUE(pass.items[1].selected);
    EXPECT_FALSE(pass.items[2].selected); // beyond the remembered rows
    EXPECT_EQ(pass.totals.axes, 1);
    EXPECT_FLOAT_EQ(pass.totals.busWatts.value(), 400.0f);
}

TEST_F(PowerProject, MachineToolDutyFractionComesFromTheAxisCount)
{
    for (int i = 1; i <= 9; ++i)
        AddAxis(QStringLiteral("Axis %1").arg(i));
    for (const auto &[axes, fraction] :
         std::vector<std::pair<int, float>>{{1, 0.6f}, {5, 0.3f}, {6, 0.28f}, {9, 0.0f}}) {
        std::vector<bool> remembered(9, false);
        for (int i = 0; i < axes; ++i)
            remembered[i] = true;
        const power::Pass pass = Recalculate(remembered, With(BusPowerBy::MachineToolDuty));
        for (const auto &item : pass.items)
            EXPECT_FLOAT_EQ(item.percentPower.value(), fraction) << axes;
        EXPECT_NEAR(pass.totals.busWatts.value(), axes * fraction * 400.0f, 1e-3f) << axes;
        EXPECT_NEAR(pass.totals.va.value(), axes * fraction * 400.0f / 0.75f, 1e-3f) << axes;
        EXPECT_EQ(pass.totals.axes, axes);
    }
}

TEST_F(PowerProject, SimultaneousPeakDecelerationOfARotaryAxis)
{
    const std::int32_t mech = AddAxis(QStringLiteral("A"));
    const power::Pass pass = Recalculate({true}, With(BusPowerBy::MaxRated));

    EXPECT_NEAR(Stored(mech, "sngTimeDecel").toFloat(), power_fixture::kRotaryDecelTime, 1e-6f);
    EXPECT_NEAR(Stored(mech, "sngJoulesMaxSys").toFloat(), power_fixture::kRotaryJoules, 1e-3f);
    EXPECT_NEAR(Stored(mech, "sngWattsRegenMaxSys").toFloat(), power_fixture::kRotaryPeakWatts, 1e-2f);
    EXPECT_FLOAT_EQ(Stored(mech, "sngPercentPower").toFloat(), 1.0f);
    EXPECT_FLOAT_EQ(pass.totals.busWatts.value(), 400.0f);
    EXPECT_NEAR(pass.totals.va.value(), 533.3333f, 1e-3f);
    EXPECT_EQ(pass.totals.axes, 1);
    EXPECT_NEAR(pass.totals.regenWatts.value(), power_fixture::kRotaryAverageWatts, 1e-2f);
    EXPECT_NEAR(pass.totals.wattsPeak.value(), power_fixture::kRotaryPeakWatts, 1e-2f);
    EXPECT_NEAR(pass.totals.maxResistance.value(), 320.0f * 320.0f / power_fixture::kRotaryPeakWatts, 1e-3f);
}

// A peak curve flat at 8 N-m to a corner at 2000 rpm and falling to 4 N-m at the motor's 3000 rpm: braking from
// 3000 rpm at the 4 N-m there would return at most 4 x 3000 / 9.55 - 192 = 1064.545 W, but a stop at full
// braking takes the torque the curve gives at each speed and returns 1148.788 W at 2628.63 rpm, so a resistor
// of 320^2 / 1148.788 = 89.137 ohm at most, not 96.19. The time and energy are of the same stop (worked by
// hand in the figures' tests): 0.0443232 s, -17.89673 J; at 10 % duty -17.89673 / 0.443232 = -40.3778 W.
TEST_F(PowerProject, ARotaryStopBrakesAtTheTorqueTheCurveGivesAtEachSpeed)
{
    AddServoSystem(2, 1, 1, false, {{QStringLiteral("SysVoltage"), 230.0}});
    AddCurve(QStringLiteral("PeakCurves"), 2, {{0.0, 8.0}, {2000.0, 8.0}, {3000.0, 4.0}});
    const std::int32_t mech = AddAxis(QStringLiteral("A"), 2);
    const power::Pass pass = Recalculate({true}, With(BusPowerBy::MaxRated));
    EXPECT_NEAR(Stored(mech, "sngTimeDecel").toFloat(), 0.0443232f, 1e-6f);
    EXPECT_NEAR(Stored(mech, "sngJoulesMaxSys").toFloat(), -17.89673f, 1e-3f);
    EXPECT_NEAR(Stored(mech, "sngWattsRegenMaxSys").toFloat(), 1148.788f, 1e-2f);
    EXPECT_NEAR(pass.totals.wattsPeak.value(), 1148.788f, 1e-2f);
    EXPECT_NEAR(pass.totals.maxResistance.value(), 89.1374f, 1e-3f);
    EXPECT_NEAR(pass.totals.regenWatts.value(), 40.3778f, 1e-2f);
}

TEST_F(PowerProject, DutyCycleThatIsNoNumberGivesNoAverage)
{
    AddAxis(QStringLiteral("A"));
    for (const QString &duty : {QString(), QStringLiteral("."), QStringLiteral("-,")}) {
        const power::Pass pass = Recalculate({true},
                                             With(BusPowerBy::MaxRated, RegenerationBy::SimultaneousPeak, duty));
        EXPECT_EQ(pass.totals.regenWatts.value(), 0.0f) << duty.toStdString();
        EXPECT_NEAR(pass.totals.wattsPeak.value(), power_fixture::kRotaryPeakWatts, 1e-2f);
    }
}

TEST_F(PowerProject, ProfileRegenerationTakesWhereTheProfileReturnsItsHighestPower)
{
    const QVariantMap profileFigures{{QStringLiteral("sngTpAtMaxNegSeg"), -1.5},
                                     {QStringLiteral("sngNMaxAtMaxNegSeg"), 1910.0},
                                     {QStringLiteral("sngJoulesSegNegSys"), -12.3},
                                     {QStringLiteral("sngTotalProfileTime"), 1.0}};
    const std::int32_t mech = AddAxis(QStringLiteral("A"), 1, profileFigures);
    AddProfileRow(mech);

    power::Pass pass = Recalculate({true}, With(BusPowerBy::MaxRated, RegenerationBy::Profile));
    EXPECT_NEAR(Stored(mech, "sngWattsRegenMaxSys").toFloat(), 273.0f, 1e-3f);
    EXPECT_NEAR(pass.totals.wattsPeak.value(), 273.0f, 1e-3f);
    EXPECT_NEAR(pass.totals.regenWatts.value(), 12.3f, 1e-4f);
    EXPECT_TRUE(pass.totals.regenWattsByProfile);

    // The simultaneous method on the same axis: the peak of a stop from its maximum speed, the average by the
    // duty cycle.
    pass = Recalculate({true}, With(BusPowerBy::MaxRated, RegenerationBy::SimultaneousPeak));
    EXPECT_NEAR(pass.totals.wattsPeak.value(), power_fixture::kRotaryPeakWatts, 1e-2f);
    EXPECT_NEAR(pass.totals.regenWatts.value(), power_fixture::kRotaryAverageWatts, 1e-2f);

    // An invalid profile counts as none for the peak and gives no average of its own.
    Projects().Execute(QStringLiteral("UPDATE Profiles SET ValidProfile = 0"));
    pass = Recalculate({true}, With(BusPowerBy::MaxRated, RegenerationBy::Profile));
    EXPECT_NEAR(pass.totals.wattsPeak.value(), power_fixture::kRotaryPeakWatts, 1e-2f);
    EXPECT_NEAR(pass.totals.regenWatts.value(), power_fixture::kRotaryAverageWatts, 1e-2f);
}

TEST_F(PowerProject, ProfileMethodShowsTheSimultaneousAverageWhenTheLastAxisHasNoProfile)
{
    const std::int32_t first = AddAxis(
        QStringLiteral("A"), 1,
        {{QStringLiteral("sngJoulesSegNegSys"), -12.3}, {QStringLiteral("sngTotalProfileTime"), 1.0}});
    AddProfileRow(first);
    AddAxis(QStringLiteral("B"));
    const power::Pass pass = Recalculate({true, true}, With(BusPowerBy::MaxRated, RegenerationBy::Profile));
    // B, the last axis, has no profile: the window shows the duty-cycle average of both decelerations, not
    // A's profile average of 12.3 W.
    EXPECT_NEAR(pass.totals.regenWatts.value(), 2 * power_fixture::kRotaryAverageWatts, 2e-2f);
    EXPECT_FALSE(pass.totals.regenWattsByProfile);
}

// By the profile: a profile that returns 8 J in 1 s, at most 273 W, into 10 J of capacitor energy.
TEST_F(PowerProject, EnergyTheCapacitorsTakeRegeneratesNothing)
{
    const std::int32_t mech = AddAxis(QStringLiteral("A"), 1,
                                      {{QStringLiteral("sngJoulesSegNegSys"), -8.0},
                                       {QStringLiteral("sngTotalProfileTime"), 1.0},
                                       {QStringLiteral("sngTpAtMaxNegSeg"), -1.5},
                                       {QStringLiteral("sngNMaxAtMaxNegSeg"), 1910.0}});
    AddProfileRow(mech);
    const power::Pass pass = Recalculate({true}, With(BusPowerBy::MaxRated, RegenerationBy::Profile));
    EXPECT_EQ(Stored(mech, "sngJoulesMaxSys").toFloat(), 0.0f);
    EXPECT_EQ(Stored(mech, "sngWattsRegenMaxSys").toFloat(), 0.0f);
    EXPECT_NEAR(Stored(mech, "sngTimeDecel").toFloat(), power_fixture::kRotaryDecelTime, 1e-6f);
    EXPECT_FLOAT_EQ(Stored(mech, "sngPercentPower").toFloat(), 1.0f);
    EXPECT_FLOAT_EQ(pass.totals.busWatts.value(), 400.0f);
    EXPECT_EQ(pass.totals.regenWatts.value(), 0.0f);
    EXPECT_EQ(pass.totals.wattsPeak.value(), 0.0f);
    EXPECT_EQ(pass.totals.maxResistance.value(), 0.0f);
    EXPECT_TRUE(pass.totals.noResistorNeeded);
}

// An axis whose profile energy was never stored is judged by its own deceleration (33.3 J > 10 J): it
// regenerates, so the resistor is sized for it, instead of counting as 0 J that the capacitors always take.
TEST_F(PowerProject, AnAxisWithoutStoredProfileEnergyIsJudgedByItsDeceleration)
{
    const std::int32_t mech = AddAxis(QStringLiteral("A"), 1, {{QStringLiteral("sngJoulesSegNegSys"), QVariant()}});
    power::Pass pass = Recalculate({true}, With(BusPowerBy::MaxRated));
    EXPECT_NEAR(Stored(mech, "sngJoulesMaxSys").toFloat(), power_fixture::kRotaryJoules, 1e-3f);
    EXPECT_NEAR(Stored(mech, "sngWattsRegenMaxSys").toFloat(), power_fixture::kRotaryPeakWatts, 1e-2f);
    EXPECT_NEAR(pass.totals.regenWatts.value(), power_fixture::kRotaryAverageWatts, 1e-2f);
    EXPECT_NEAR(pass.totals.wattsPeak.value(), power_fixture::kRotaryPeakWatts, 1e-2f);
    EXPECT_NEAR(pass.totals.maxResistance.value(), 320.0f * 320.0f / power_fixture::kRotaryPeakWatts, 1e-3f);
    EXPECT_FALSE(pass.totals.noResistorNeeded);
    // The report prints the energy left to dissipate as an amount; stored, it is negative as it flows back.
    const auto printedLeft = [&pass] {
        for (const auto &[field, value] : power::ReportedFields(pass.stored.at(0)))
            if (field == QLatin1String("sngJoulesLeft"))
                return value;
        return QVariant();
    };
    EXPECT_NEAR(printedLeft().toFloat(), -power_fixture::kRotaryJoules, 1e-3f);

    // A drive whose capacitors take the whole deceleration still regenerates nothing.
    Catalog().Execute(QStringLiteral("UPDATE Amps SET sngCapEn230 = 50"));
    pass = Recalculate({true}, With(BusPowerBy::MaxRated));
    EXPECT_EQ(Stored(mech, "sngJoulesMaxSys").toFloat(), 0.0f);
    EXPECT_EQ(pass.totals.regenWatts.value(), 0.0f);
    EXPECT_EQ(pass.totals.wattsPeak.value(), 0.0f);
    EXPECT_TRUE(pass.totals.noResistorNeeded);
    EXPECT_FALSE(std::signbit(printedLeft().toFloat())) << "no -0 printed";
}

// A profile energy of 0 J left in the row of an axis that has no profile to judge it by (none, or one not
// valid), as a selection saved without a profile once stored it, is no profile energy: the axis is judged by
// its own stop (19.235 J > 10 J), not cleared by the capacitors as a profile that returns nothing.
TEST_F(PowerProject, AnAxisWithoutAValidProfileIsJudgedByItsStopWhateverEnergyItsRowHolds)
{
    struct Case {
        const char *what;
        std::optional<bool> profileRow; // none: no Profiles row; else its ValidProfile
    };
    const Case cases[] = {{"no profile", std::nullopt}, {"a profile not valid", false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        projectId_ = fixtures::AddProject(QString::fromLatin1(c.what));
        Current().CurrentProjectID = projectId_;
        const std::int32_t mech = AddAxis(QStringLiteral("A"), 1, {{QStringLiteral("sngJoulesSegNegSys"), 0.0}});
        if (c.profileRow)
            AddProfileRow(mech, *c.profileRow);
        for (const RegenerationBy method : {RegenerationBy::SimultaneousPeak, RegenerationBy::Profile}) {
            const power::Pass pass = Recalculate({true}, With(BusPowerBy::MaxRated, method));
            EXPECT_NEAR(Stored(mech, "sngJoulesMaxSys").toFloat(), power_fixture::kRotaryJoules, 1e-3f);
            EXPECT_NEAR(pass.totals.regenWatts.value(), power_fixture::kRotaryAverageWatts, 1e-2f);
            EXPECT_NEAR(pass.totals.wattsPeak.value(), power_fixture::kRotaryPeakWatts, 1e-2f);
            EXPECT_NEAR(pass.totals.maxResistance.value(), 70.4838f, 1e-3f);
        }
    }
}

// By the profile, on a supply voltage the drive gives no capacitor energy for: only a profile that returns
// nothing is cleared. Each profile, if it counts, gives 273 W at most.
TEST_F(PowerProject, AnUnknownSupplyVoltageHasNoCapacitorEnergy)
{
    AddServoSystem(2, 1, 1, true, {{QStringLiteral("SysVoltage"), 200.0}});
    const QVariantMap segment{{QStringLiteral("sngTpAtMaxNegSeg"), -1.5},
                              {QStringLiteral("sngNMaxAtMaxNegSeg"), 1910.0},
                              {QStringLiteral("sngTotalProfileTime"), 1.0}};
    QVariantMap returns5 = segment;
    returns5.insert(QStringLiteral("sngJoulesSegNegSys"), -5.0);
    QVariantMap returns0 = segment;
    returns0.insert(QStringLiteral("sngJoulesSegNegSys"), 0.0);
    AddProfileRow(AddAxis(QStringLiteral("stored energy 5 J"), 2, returns5));
    AddProfileRow(AddAxis(QStringLiteral("stored energy 0 J"), 2, returns0));
    const power::Pass both = Recalculate({true, true}, With(BusPowerBy::MaxRated, RegenerationBy::Profile));
    EXPECT_NEAR(both.totals.wattsPeak.value(), 273.0f, 1e-3f); // only the first counts
    EXPECT_NEAR(both.totals.regenWatts.value(), 5.0f, 1e-4f);
}

// An axis without a stored percentage (one whose fraction could not be worked) is not known under Custom,
// never 0 %, and keeps its Null; the bus total that would sum it says so too.
TEST_F(PowerProject, CustomKeepsTheStoredPercentages)
{
    const std::int32_t set = AddAxis(QStringLiteral("A"), 1, {{QStringLiteral("sngPercentPower"), 0.45}});
    const std::int32_t unset = AddAxis(QStringLiteral("B"));
    power::Pass pass = Recalculate({true, true}, With(BusPowerBy::Custom));
    EXPECT_FLOAT_EQ(pass.items[0].percentPower.value(), 0.45f);
    EXPECT_FLOAT_EQ(pass.items[0].busWatts.value(), 180.0f);
    EXPECT_FALSE(pass.items[1].percentPower.has_value());
    EXPECT_FALSE(pass.items[1].busWatts.has_value());
    EXPECT_FLOAT_EQ(Stored(set, "sngPercentPower").toFloat(), 0.45f);
    EXPECT_TRUE(Stored(unset, "sngPercentPower").isNull());
    EXPECT_FALSE(pass.totals.busWatts.has_value());
    EXPECT_FALSE(pass.totals.va.has_value());

    pass = Recalculate({true, false}, With(BusPowerBy::Custom));
    EXPECT_NEAR(pass.totals.busWatts.value(), 180.0f, 1e-3f);
}

TEST_F(PowerProject, PercentOfRatedPowerByMethod)
{
    // Continuous 0.948683 N-m at 1432.5 rpm = 142.30 W of 400 W.
    const std::int32_t profiled = AddAxis(QStringLiteral("profiled"), 1,
                                          {{QStringLiteral("sngContinuousTorqueRequired"), 0.948683},
                                           {QStringLiteral("sngContinuousSpeedRequired"), 1432.5}});
    AddProfileRow(profiled);
    const std::int32_t unsized = AddAxis(QStringLiteral("profile without figures"));
    AddProfileRow(unsized);
    // Entered load: (1 + 2) N-m at 1000 rpm = 314.14 W of 400 W.
    AddAxis(QStringLiteral("entered load"), 1,
            {{QStringLiteral("sngTqO"), 1.0}, {QStringLiteral("sngTqT"), 2.0}, {QStringLiteral("sngNmT"), 1000.0}});

    const power::Pass byProfile = Recalculate({}, With(BusPowerBy::Profile));
    ASSERT_EQ(byProfile.items.size(), 3u);
    EXPECT_NEAR(byProfile.items[0].percentPower.value(), 0.355756f, 1e-5f);
    EXPECT_FLOAT_EQ(byProfile.items[1].percentPower.value(), 1.0f);
    EXPECT_NEAR(byProfile.items[2].percentPower.value(), 0.785340f, 1e-5f); // no Profiles row: from the load

    const power::Pass byLoad = Recalculate({}, With(BusPowerBy::ContinuousLoad));
    EXPECT_NEAR(byLoad.items[2].percentPower.value(), 0.785340f, 1e-5f);
    EXPECT_NEAR(byLoad.items[2].busWatts.value(), 314.136f, 1e-2f);

    EXPECT_EQ(Recalculate({}, With(BusPowerBy::None)).items[0].percentPower.value(), 0.0f);
}

// An axis whose system was selected against a duviri profile that has gone since (no Profiles row left) is told and
// sized as one whose profile is stored not valid: by the figures its selection stored, never at 0 % from a load it
// was not sized by. One selected without a profile is sized by its load (none given here), and nothing is told of it.
TEST_F(PowerProject, AnAxisSelectedAgainstAProfileThatHasGoneIsToldAndSizedByItsSelection)
{
    const QVariantMap selected{{QStringLiteral("sngContinuousTorqueRequired"), 0.948683},
                               {QStringLiteral("sngContinuousSpeedRequired"), 1432.5},
                               {QStringLiteral("sngTotalProfileTime"), 1.0}};
    QVariantMap withProfile = selected;
    withProfile.insert(QStringLiteral("logSelectionUsesProfile"), true);
    const struct {
        const char *name;
        QVariantMap columns;
        bool profileRow;
        bool told;
        float percent; // of the 400 W rated, by the profile method
    } cases[] = {
        {"selected against the profile, the profile gone", withProfile, false, true, 0.355756f},
        {"selected against the profile, the profile not valid", withProfile, true, true, 0.355756f},
        {"selected without a profile, none stored", selected, false, false, 0.0f},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Projects().Execute(QStringLiteral("DELETE FROM Profiles"));
        Projects().Execute(QStringLiteral("DELETE FROM LeadScrews"));
        const std::int32_t axis = AddAxis(QStringLiteral("Infeed"), 1, c.columns);
        if (c.profileRow)
            AddProfileRow(axis, false);
        MakeCurrent(axis);
        if (c.told)
            dialogs_.QueueAnswer(ui::Answer::OK);
        const std::size_t before = dialogs_.Shown().size();
        power::SavedSystemsRefresh(projectId_, texts::ShowNotice);
        ASSERT_EQ(dialogs_.Shown().size(), before + (c.told ? 1 : 0));
        if (c.told) {
            EXPECT_EQ(dialogs_.Shown().back().text, texts::LoadLanguageString(3939).arg(QStringLiteral("Infeed")));
        }
        const power::Pass pass = Recalculate({true}, With(BusPowerBy::Profile));
        ASSERT_EQ(pass.items.size(), 1u);
        EXPECT_NEAR(pass.items[0].percentPower.value(), c.percent, 1e-5f);
    }
}

TEST_F(PowerProject, LinearAxis)
{
    // 2 kg slide, 3 kg payload, half of the slide counterweighted, 2 coils of 1 kg on a 30 degree incline,
    // friction 0.1, 10 N added force; 100 N at 2 m/s rated, 3 m/s maximum, Kt 50 N/A, 4 ohm.
    AddMotor(5, {{QStringLiteral("sngPeakForceAtRatedSpeed"), 100.0},
                 {QStringLiteral("sngNRatedServo"), 2.0},
                 {QStringLiteral("sngNMax"), 3.0},
                 {QStringLiteral("sngKt"), 50.0},
                 {QStringLiteral("sngRm"), 4.0},
                 {QStringLiteral("sngCoilMass"), 1.0}});
    AddServoSystem(5, 5, 1, false, {{QStringLiteral("SysVoltage"), 230.0}});
    const std::int32_t mech = fixtures::AddMechanism(
        projectId_, QStringLiteral("stage"), QStringLiteral("Linear"),
        {{QStringLiteral("SelectedSystem"), 5},
         {QStringLiteral("sngWs"), 2.0},
         {QStringLiteral("sngWp"), 3.0},
         {QStringLiteral("strWsUnits"), fixtures::UnitCode(QStringLiteral("kg(m)"))},
         {QStringLiteral("strWpUnits"), fixtures::UnitCode(QStringLiteral("kg(m)"))},
         {QStringLiteral("logWeightCounter"), true},
         {QStringLiteral("sngPcb"), 50.0},
         {QStringLiteral("intCoilsCount"), 2},
         {QStringLiteral("sngEdg"), 30.0},
         {QStringLiteral("sngCof"), 0.1},
         {QStringLiteral("sngFadd"), 10.0},
         {QStringLiteral("strFAddUnits"), fixtures::UnitCode(QStringLiteral("N"))},
         {QStringLiteral("sngJoulesSegNegSys"), -50.0}});

    const power::Pass pass = Recalculate({true}, With(BusPowerBy::MaxRated));
    ASSERT_EQ(pass.items.size(), 1u);
    // One stop at 100 N from 3 m/s: 4 kg per coil, t_d = 4 x 3 / 100 = 0.12 s; winding loss 3 (100/50)^2 x 4/2
    // = 24 W; E = -(100 x 3/2 x 0.12 - 0.12 x 24 - (-0.608336) x 3/2 x 0.12) = -15.2295 J; P_pk = 300 - 24 W.
    EXPECT_NEAR(Stored(mech, "sngTimeDecel").toFloat(), 0.12f, 1e-6f);
    EXPECT_NEAR(Stored(mech, "sngJoulesMaxSys").toFloat(), -15.2295f, 1e-3f);
    EXPECT_NEAR(Stored(mech, "sngWattsRegenMaxSys").toFloat(), 276.0f, 1e-3f);
    EXPECT_NEAR(pass.totals.busWatts.value(), 200.0f, 1e-3f); // 100 N x 2 m/s rated

    // Without a profile, both load-based methods take the whole rated power.
    EXPECT_FLOAT_EQ(Recalculate({}, With(BusPowerBy::ContinuousLoad)).items[0].percentPower.value(), 1.0f);
}

// A 20 kg payload on one coil of a linear motor like the demo catalog's LC-050-2: Kt 54.63 N/A, Rm 2.717 ohm,
// 577 N peak force at its rated speed of 5 m/s (2885 W), 5 m/s maximum, 2.12 kg coil. Its profile needs
// 20.2 W on average. Worked by hand:
//   p     = 20.2 / (577 x 5)                                       = 0.70017 %
//   bus   = p x 2885                                               = 20.2 W;   VA = 20.2 / 0.75 = 26.933 W
//   m     = 20 kg / 1 coil + 2.12 kg = 22.12 kg;  t_d = 22.12 x 5 / 577 = 0.191681 s
//   I     = 577 / 54.63 = 10.562 A;  winding loss = 3 x 10.562^2 x 2.717 / 2 = 454.643 W
//   E     = -(577 x 5/2 x t_d - t_d x 454.643) = -(276.5 - 87.146)   = -189.354 J (no friction, level)
//   P_pk  = 577 x 5 - 454.643                                       = 2430.357 W
//   avg   = 10 % x E / t_d                                          = 98.786 W
//   R_max = 320^2 / 2430.357                                        = 42.134 ohm
// A motor that gives no rated speed is rated at the speed its rated power is given at, 2885 / 577 = 5 m/s:
// the same figures. One that gives neither has a bus power that cannot be worked, shown as such, never as
// 0; its stop, braked from its maximum speed, needs no rating and is the same.
TEST_F(PowerProject, LinearAxisIsRatedAtItsRatedSpeedOrWhereItsRatedPowerIsGiven)
{
    struct Case {
        const char *what;
        QVariant ratedSpeed, ratedPower;
        bool rated;
    };
    const Case cases[] = {
        {"rated speed", 5.0, 2885.0, true},
        {"no rated speed", QVariant(), 2885.0, true},
        {"neither", QVariant(), QVariant(), false},
    };
    std::int32_t id = 10;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ++id;
        const std::int32_t mech = AddLinearStage(id,
                                                 {{QStringLiteral("sngPeakForceAtRatedSpeed"), 577.0},
                                                  {QStringLiteral("sngNRatedServo"), c.ratedSpeed},
                                                  {QStringLiteral("sngRatedPower"), c.ratedPower},
                                                  {QStringLiteral("sngNMax"), 5.0},
                                                  {QStringLiteral("sngKt"), 54.63},
                                                  {QStringLiteral("sngRm"), 2.717},
                                                  {QStringLiteral("sngCoilMass"), 2.12}},
                                                 20.0,
                                                 {{QStringLiteral("sngWattsProfile"), 20.2},
                                                  {QStringLiteral("sngJoulesSegNegSys"), -50.0},
                                                  {QStringLiteral("sngTotalProfileTime"), 2.0}});
        AddProfileRow(mech);
        std::vector<bool> only(std::size_t(id - 10), false);
        only.back() = true;

        const power::Pass pass = Recalculate(only, With(BusPowerBy::ContinuousLoad));
        const power::MechanismItem &item = pass.items.back();
        // The stop is braked from the maximum speed, which needs no rating.
        EXPECT_NEAR(Stored(mech, "sngTimeDecel").toFloat(), 0.191681f, 1e-5f);
        EXPECT_NEAR(Stored(mech, "sngJoulesMaxSys").toFloat(), -189.354f, 2e-2f);
        EXPECT_NEAR(pass.totals.wattsPeak.value(), 2430.357f, 2e-2f);
        if (!c.rated) {
            EXPECT_FALSE(item.percentPower);
            EXPECT_FALSE(item.busWatts);
            EXPECT_FALSE(pass.totals.busWatts);
            EXPECT_FALSE(pass.totals.va);
            EXPECT_TRUE(Stored(mech, "sngPercentPower").isNull());
            continue;
        }
        EXPECT_NEAR(item.percentPower.value(), 0.0070017f, 1e-6f);
        EXPECT_NEAR(item.busWatts.value(), 20.2f, 1e-3f);
        EXPECT_NEAR(pass.totals.busWatts.value(), 20.2f, 1e-3f);
        EXPECT_NEAR(pass.totals.va.value(), 26.9333f, 1e-3f);
        EXPECT_NEAR(Stored(mech, "sngTimeDecel").toFloat(), 0.191681f, 1e-5f);
        EXPECT_NEAR(Stored(mech, "sngJoulesMaxSys").toFloat(), -189.354f, 2e-2f);
        EXPECT_NEAR(Stored(mech, "sngWattsRegenMaxSys").toFloat(), 2430.357f, 2e-2f);
        EXPECT_NEAR(pass.totals.regenWatts.value(), 98.786f, 1e-2f);
        EXPECT_NEAR(pass.totals.wattsPeak.value(), 2430.357f, 2e-2f);
        EXPECT_NEAR(pass.totals.maxResistance.value(), 42.134f, 1e-3f);
    }
}

// A 60 kg payload on one coil of a linear motor like the demo catalog's LC-050-2 (577.034 N, Kt 54.6332 N/A,
// 2.71682 ohm, 2.12 kg coil, 5 m/s maximum), level and without friction. The time, energy and peak of one
// stop are worked from one speed, the maximum speed, where the axis may run, at the peak force:
//   m = 62.12 kg;  t_d = 62.12 x 5 / 577.034                                   = 0.538270 s
//   I = 577.034 / 54.6332 = 10.56197 A;  winding loss = 3 x I^2 x 2.71682 / 2   = 454.613 W
//   E = -(577.034 x 5/2 x t_d - t_d x 454.613) = -(776.500 - 244.704)          = -531.796 J
//   P_pk = 577.034 x 5 - 454.613                                                = 2430.557 W
//   avg = 10 % x 531.796 / t_d                                                  = 98.797 W
//   R_max = 320^2 / 2430.557                                                    = 42.130 ohm
// A rated speed below the maximum changes the rating (bus power 577.034 x 0.5 = 288.5 W), not the stop; a
// motor without a maximum speed has a stop that cannot be worked, said so with the axis's name.
TEST_F(PowerProject, OneStopIsWorkedFromTheMaximumSpeed)
{
    struct Case {
        const char *what;
        QVariant ratedSpeed, maxSpeed;
        float busWatts;
    };
    const Case cases[] = {
        {"rated speed below the maximum", 0.5, 5.0, 288.517f},
        {"rated speed at the maximum", 5.0, 5.0, 2885.17f},
        {"no maximum speed", 0.5, QVariant(), 288.517f},
    };
    std::int32_t id = 30;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ++id;
        const std::int32_t mech = AddLinearStage(id,
                                                 {{QStringLiteral("sngPeakForceAtRatedSpeed"), 577.034},
                                                  {QStringLiteral("sngNRatedServo"), c.ratedSpeed},
                                                  {QStringLiteral("sngNMax"), c.maxSpeed},
                                                  {QStringLiteral("sngKt"), 54.6332},
                                                  {QStringLiteral("sngRm"), 2.71682},
                                                  {QStringLiteral("sngCoilMass"), 2.12}},
                                                 60.0);
        std::vector<bool> only(std::size_t(id - 30), false);
        only.back() = true;

        const power::Pass pass = Recalculate(only, With(BusPowerBy::MaxRated));
        EXPECT_NEAR(pass.totals.busWatts.value(), c.busWatts, 1e-2f);
        if (c.maxSpeed.isNull()) {
            EXPECT_FALSE(pass.totals.regenWatts);
            EXPECT_FALSE(pass.totals.wattsPeak);
            EXPECT_FALSE(pass.totals.maxResistance);
            ASSERT_TRUE(pass.totals.regenUnknown);
            EXPECT_EQ(pass.totals.regenUnknown->mechName, QStringLiteral("stage %1").arg(id));
            EXPECT_EQ(pass.totals.regenUnknown->why, power::DecelerationUnknown::NoMaxSpeed);
            for (const char *column : {"sngTimeDecel", "sngJoulesMaxSys", "sngWattsRegenMaxSys"})
                EXPECT_TRUE(Stored(mech, column).isNull()) << column;
            continue;
        }
        EXPECT_FALSE(pass.totals.regenUnknown);
        EXPECT_NEAR(Stored(mech, "sngTimeDecel").toFloat(), 0.538270f, 1e-5f);
        EXPECT_NEAR(Stored(mech, "sngJoulesMaxSys").toFloat(), -531.796f, 2e-2f);
        EXPECT_NEAR(Stored(mech, "sngWattsRegenMaxSys").toFloat(), 2430.557f, 2e-2f);
        EXPECT_NEAR(pass.totals.regenWatts.value(), 98.797f, 1e-2f);
        EXPECT_NEAR(pass.totals.wattsPeak.value(), 2430.557f, 2e-2f);
        EXPECT_NEAR(pass.totals.maxResistance.value(), 42.130f, 1e-3f);
    }
}

// The bus capacitors are judged on the stop the regeneration method sizes. Two stages on a drive like the demo
// catalog's FD-1: an 800 V bus whose 263.54 uF charge from the rectified 230 V mains (325 V) to the 780 V where
// its regeneration starts, 1/2 x 263.54E-6 F x (780^2 - 325^2) V^2 = 66.25 J. Their motor is like LC-050-2
// (577.034 N at 5 m/s, its maximum speed; Kt 54.6332 N/A, 2.71682 ohm, 2.12 kg coil, 1.728 kN of magnetic
// attraction), level, friction 0.01; winding loss at 577.034 N: 3 x (577.034 / 54.6332)^2 x 2.71682 / 2 =
// 454.613 W.
//   big, 60 kg: m = 62.12 kg, t_d = 62.12 x 5 / 577.034 = 0.538270 s;
//     friction 62.12 x 9.80665 x 0.01 + 1728 x 0.01 = 23.37189 N;
//     E = -(577.034 x 5/2 x t_d - 454.613 x t_d - 23.37189 x 5/2 x t_d) = -(776.500 - 244.704 - 31.451)
//       = -500.345 J, far more than 66.25 J; 10 % x 500.345 / 0.538270 = 92.954 W.
//     Its profile, a move at 1.5 m/s, returns 34.18 J: the capacitors take that.
//   small, 20 kg: m = 22.12 kg, t_d = 0.191670 s; friction 22.12 x 9.80665 x 0.01 + 17.28 = 19.44923 N;
//     E = -(276.500 - 87.136 - 9.320) = -180.045 J; 10 % x 180.045 / 0.191670 = 93.935 W.
//     Its profile returns 80 J in 2 s (40 W), at most braking 400 N at 1.5 m/s:
//     600 - 3 x (400 / 54.6332)^2 x 2.71682 / 2 = 600 - 218.453 = 381.547 W.
//   The peak of either stop: 577.034 x 5 - 454.613 = 2430.557 W.
// By simultaneous peak deceleration each axis counts with its stop, whatever its profile returns: big alone
// 92.954 W, 2430.557 W, 800^2 / 2430.557 = 263.314 ohm; both 186.889 W, 4861.114 W, 131.657 ohm. By the
// profile, big's 34.18 J stay in the capacitors: alone nothing; both the small one's 40 W, 381.547 W,
// 800^2 / 381.547 = 1677.38 ohm.
TEST_F(PowerProject, TheCapacitorsJudgeTheStopTheMethodSizes)
{
    AddAmp(51, {{QStringLiteral("strDriveType"), QStringLiteral("F")},
                {QStringLiteral("sngVBusMax"), 800.0},
                {QStringLiteral("sngCapEn230"), 66.25}});
    const QVariantMap motor{{QStringLiteral("sngPeakForceAtRatedSpeed"), 577.034},
                            {QStringLiteral("sngNRatedServo"), 5.0},
                            {QStringLiteral("sngNMax"), 5.0},
                            {QStringLiteral("sngKt"), 54.6332},
                            {QStringLiteral("sngRm"), 2.71682},
                            {QStringLiteral("sngCoilMass"), 2.12},
                            {QStringLiteral("sngFAttract"), 1.728}};
    const std::int32_t big = AddLinearStage(41, motor, 60.0,
                                            {{QStringLiteral("sngCof"), 0.01},
                                             {QStringLiteral("sngJoulesSegNegSys"), -34.18},
                                             {QStringLiteral("sngTotalProfileTime"), 2.0},
                                             {QStringLiteral("sngTpAtMaxNegSeg"), -577.034},
                                             {QStringLiteral("sngNMaxAtMaxNegSeg"), 1.5}},
                                            51);
    AddProfileRow(big);
    AddProfileRow(AddLinearStage(42, motor, 20.0,
                                 {{QStringLiteral("sngCof"), 0.01},
                                  {QStringLiteral("sngJoulesSegNegSys"), -80.0},
                                  {QStringLiteral("sngTotalProfileTime"), 2.0},
                                  {QStringLiteral("sngTpAtMaxNegSeg"), -400.0},
                                  {QStringLiteral("sngNMaxAtMaxNegSeg"), 1.5}},
                                 51));
    struct Case {
        const char *what;
        RegenerationBy method;
        std::vector<bool> selected;
        float average, peak, resistance;
        float bigJoules, bigPeak; // what big stores
    };
    const Case cases[] = {
        {"stops, big alone",
         RegenerationBy::SimultaneousPeak,
         {true, false},
         92.954f,
         2430.557f,
         263.314f,
         -500.345f,
         2430.557f},
        {"stops, both",
         RegenerationBy::SimultaneousPeak,
         {true, true},
         186.889f,
         4861.114f,
         131.657f,
         -500.345f,
         2430.557f},
        {"profiles, big alone", RegenerationBy::Profile, {true, false}, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f},
        {"profiles, both", RegenerationBy::Profile, {true, true}, 40.0f, 381.547f, 1677.38f, 0.0f, 0.0f},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Choices choices = With(BusPowerBy::MaxRated, c.method);
        choices.ampType = QStringLiteral("F");
        const power::Pass pass = Recalculate(c.selected, choices);
        ASSERT_EQ(pass.items.size(), 2u);
        EXPECT_NEAR(pass.totals.regenWatts.value(), c.average, 1e-2f);
        EXPECT_NEAR(pass.totals.wattsPeak.value(), c.peak, 2e-2f);
        EXPECT_NEAR(pass.totals.maxResistance.value(), c.resistance, 1e-2f);
        EXPECT_NEAR(Stored(big, "sngJoulesMaxSys").toFloat(), c.bigJoules, 2e-2f);
        EXPECT_NEAR(Stored(big, "sngWattsRegenMaxSys").toFloat(), c.bigPeak, 2e-2f);
        EXPECT_NEAR(Stored(big, "sngTimeDecel").toFloat(), 0.538270f, 1e-5f);
    }
}

// A stop that cannot be worked leaves the regeneration figures not known, never 0, with the axis named and why:
// its motor gives no maximum speed, or its system no braking torque (force) somewhere from standstill up to
// it. A linear motor without a peak force brakes at its continuous force at standstill where the system gives
// one: 20 kg at 200 N from 3 m/s (Kt 50 N/A, 4 ohm, no coil mass), t_d = 20 x 3 / 200 = 0.3 s, winding loss
// 3 x (200 / 50)^2 x 4 / 2 = 96 W, E = -(200 x 3/2 x 0.3 - 0.3 x 96) = -61.2 J, peak 200 x 3 - 96 = 504 W.
TEST_F(PowerProject, AStopThatCannotBeWorkedNamesTheAxisAndWhy)
{
    using power::DecelerationUnknown;
    const QVariantMap linearMotor{{QStringLiteral("sngNRatedServo"), 2.0},
                                  {QStringLiteral("sngRatedPower"), 400.0},
                                  {QStringLiteral("sngNMax"), 3.0},
                                  {QStringLiteral("sngKt"), 50.0},
                                  {QStringLiteral("sngRm"), 4.0}};
    const auto linear = [&](std::int32_t id, const QVariantMap &motor, bool continuousCurve) {
        QVariantMap fields = linearMotor;
        for (auto it = motor.constBegin(); it != motor.constEnd(); ++it)
            fields.insert(it.key(), it.value());
        const std::int32_t mech = AddLinearStage(id, fields, 20.0);
        if (continuousCurve)
            AddCurve(QStringLiteral("ContinuousCurves"), id, {{0.0, 200.0}, {3.0, 150.0}}, QStringLiteral("m/s"),
                     QStringLiteral("N"));
        return mech;
    };
    const auto rotary = [&](std::int32_t id, const QVariantMap &motor, const search_fixture::SpeedTorque &peak) {
        AddServoMotor(id, motor);
        AddServoSystem(id, id, 1, false, {{QStringLiteral("SysVoltage"), 230.0}});
        AddCurve(QStringLiteral("PeakCurves"), id, peak);
        return AddAxis(QStringLiteral("stage %1").arg(id), id);
    };
    struct Case {
        const char *what;
        std::function<std::int32_t()> add; // adds the axis "stage <id>" of system <id>
        std::int32_t id;
        std::optional<DecelerationUnknown> why; // none: the stop is worked
    };
    const Case cases[] = {
        {"linear, no peak force, no continuous curve",
         [&] {
             return linear(51, {{QStringLiteral("sngPeakForceAtRatedSpeed"), QVariant()}}, false);
         },
         51, DecelerationUnknown::NoBraking},
        {"linear, no peak force, a continuous curve",
         [&] {
             return linear(52, {{QStringLiteral("sngPeakForceAtRatedSpeed"), QVariant()}}, true);
         },
         52, std::nullopt},
        {"linear, no maximum speed",
         [&] {
             return linear(53, {{QStringLiteral("sngPeakForceAtRatedSpeed"), 200.0}, {QStringLiteral("sngNMax"), 0.0}},
                           false);
         },
         53, DecelerationUnknown::NoMaxSpeed},
        {"rotary, a peak curve that ends below the maximum speed",
         [&] {
             return rotary(54, {}, {{0.0, 8.0}, {2000.0, 6.0}});
         },
         54, DecelerationUnknown::NoBraking},
        {"rotary, a peak curve without torque at standstill",
         [&] {
             return rotary(55, {}, {{0.0, 0.0}, {3000.0, 6.0}});
         },
         55, DecelerationUnknown::NoBraking},
        {"rotary, no maximum speed",
         [&] {
             return rotary(56, {{QStringLiteral("sngNMax"), QVariant()}}, {{0.0, 8.0}, {3000.0, 6.0}});
         },
         56, DecelerationUnknown::NoMaxSpeed},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        projectId_ = fixtures::AddProject(QString::fromLatin1(c.what));
        Current().CurrentProjectID = projectId_;
        const std::int32_t mech = c.add();
        for (const RegenerationBy method : {RegenerationBy::SimultaneousPeak, RegenerationBy::Profile}) {
            const power::Pass pass = Recalculate({true}, With(BusPowerBy::MaxRated, method));
            ASSERT_EQ(pass.items.size(), 1u);
            EXPECT_NEAR(pass.totals.busWatts.value(), 400.0f, 1e-3f); // the rating is known either way
            if (!c.why) {
                EXPECT_FALSE(pass.totals.regenUnknown);
                EXPECT_NEAR(Stored(mech, "sngTimeDecel").toFloat(), 0.3f, 1e-6f);
                EXPECT_NEAR(Stored(mech, "sngJoulesMaxSys").toFloat(), -61.2f, 1e-3f);
                EXPECT_NEAR(pass.totals.wattsPeak.value(), 504.0f, 1e-3f);
                continue;
            }
            EXPECT_FALSE(pass.totals.regenWatts);
            EXPECT_FALSE(pass.totals.wattsPeak);
            EXPECT_FALSE(pass.totals.maxResistance);
            ASSERT_TRUE(pass.totals.regenUnknown);
            EXPECT_EQ(pass.totals.regenUnknown->mechName, QStringLiteral("stage %1").arg(c.id));
            EXPECT_EQ(pass.totals.regenUnknown->why, *c.why);
            for (const char *column : {"sngTimeDecel", "sngJoulesMaxSys", "sngWattsRegenMaxSys"})
                EXPECT_TRUE(Stored(mech, column).isNull()) << column;
        }
    }
}

// Adding an axis never lowers the project's regeneration: not the peak sum, not the average shown, and the
// maximum resistance never rises. Each case adds one axis (listed first) to an axis A.
TEST_F(PowerProject, AnAddedAxisNeverLowersTheRegenerationSums)
{
    // A linear motor without a rated speed, rated 2885 W at 577 N: its braking at rated speed once counted
    // 577 N x 0 m/s - 454.6 W of winding loss.
    AddMotor(20, {{QStringLiteral("strMType"), QStringLiteral("Linear")},
                  {QStringLiteral("sngPeakForceAtRatedSpeed"), 577.0},
                  {QStringLiteral("sngRatedPower"), 2885.0},
                  {QStringLiteral("sngNMax"), 5.0},
                  {QStringLiteral("sngKt"), 54.63},
                  {QStringLiteral("sngRm"), 2.717},
                  {QStringLiteral("sngCoilMass"), 2.12}});
    AddServoSystem(20, 20, 1, false, {{QStringLiteral("SysVoltage"), 230.0}});
    const QVariantMap profileA{{QStringLiteral("sngTpAtMaxNegSeg"), -1.5},
                               {QStringLiteral("sngNMaxAtMaxNegSeg"), 1910.0},
                               {QStringLiteral("sngJoulesSegNegSys"), -12.3},
                               {QStringLiteral("sngTotalProfileTime"), 1.0}};
    struct Case {
        const char *what;
        RegenerationBy method;
        bool profileA;
        std::function<void()> addB;
    };
    const Case cases[] = {
        {"linear axis without a rated speed", RegenerationBy::SimultaneousPeak, false,
         [&] {
             fixtures::AddMechanism(projectId_, QStringLiteral("B"), QStringLiteral("Linear"),
                                    {{QStringLiteral("SelectedSystem"), 20},
                                     {QStringLiteral("sngWp"), 20.0},
                                     {QStringLiteral("strWpUnits"), fixtures::UnitCode(QStringLiteral("kg(m)"))},
                                     {QStringLiteral("intCoilsCount"), 1},
                                     {QStringLiteral("sngJoulesSegNegSys"), -50.0}});
         }},
        // 6 N-m at 10 rpm brakes with 6.3 W while the winding loses 432 W.
        {"profile segment that brakes less than the winding loses", RegenerationBy::Profile, true,
         [&] {
             AddProfileRow(AddAxis(QStringLiteral("B"), 1,
                                   {{QStringLiteral("sngTpAtMaxNegSeg"), -6.0},
                                    {QStringLiteral("sngNMaxAtMaxNegSeg"), 10.0},
                                    {QStringLiteral("sngTotalProfileTime"), 1.0}}));
         }},
        // 7.6 N-m of friction over the deceleration take in more than its 49.3 J: E = +33.6 J, no regeneration.
        {"axis whose friction takes all its energy", RegenerationBy::Profile, true,
         [&] {
             AddAxis(QStringLiteral("B"), 1, {{QStringLiteral("sngTqFrict"), 7.6}});
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        projectId_ = fixtures::AddProject(QString::fromLatin1(c.what));
        Current().CurrentProjectID = projectId_;
        c.addB();
        const std::int32_t a = AddAxis(QStringLiteral("A"), 1, c.profileA ? profileA : QVariantMap{});
        if (c.profileA)
            AddProfileRow(a);
        const power::Pass alone = Recalculate({false, true}, With(BusPowerBy::MaxRated, c.method));
        const power::Pass both = Recalculate({true, true}, With(BusPowerBy::MaxRated, c.method));
        ASSERT_GT(alone.totals.wattsPeak.value(), 0.0f);
        EXPECT_GE(both.totals.wattsPeak.value(), alone.totals.wattsPeak.value());
        EXPECT_GE(both.totals.regenWatts.value(), alone.totals.regenWatts.value());
        EXPECT_LE(both.totals.maxResistance.value(), alone.totals.maxResistance.value());
    }
}

// An axis whose load takes in more than its stop returns leaves nothing to dissipate: its energy is stored as
// 0, never as energy the resistor could count against the other axes. The fixture's stop with 7.6 N-m of
// friction (15.2 times the fixture's 0.5 N-m): E = -(49.341 J - 26.387 J - 15.2 x 3.71852 J) =
// -(49.341 - 26.387 - 56.522) = +33.568 J, more than the capacitors' 10 J, so it is not they that clear it.
TEST_F(PowerProject, AnAxisWhoseLoadTakesAllItsStopReturnsLeavesNothingToDissipate)
{
    const std::int32_t mech = AddAxis(QStringLiteral("A"), 1, {{QStringLiteral("sngTqFrict"), 7.6}});
    const power::Pass pass = Recalculate({true}, With(BusPowerBy::MaxRated));
    EXPECT_EQ(Stored(mech, "sngJoulesMaxSys").toFloat(), 0.0f);
    EXPECT_NEAR(Stored(mech, "sngTimeDecel").toFloat(), power_fixture::kRotaryDecelTime, 1e-6f);
    EXPECT_EQ(pass.totals.regenWatts.value(), 0.0f);
}

// An axis whose load returns power (a direct entry whose load drives the motor, a profile whose continuous power
// is negative, a Custom fraction below 0 left by an earlier pass) adds no power the supply must give: it draws
// 0 % and 0 W, is marked so, and lowers nothing the other axes draw. No figure of a pass is then below 0 but the
// stored energies, which are negative where energy flows back, and a rated power below 0 leaves the figures
// resting on it not known. Of 400 W rated: 0.9 N-m at 1000 rpm is 0.9 x 1000 / 9.55 = 94.241 W, 23.560 %. A Custom fraction
// below 0 is stored as the 0 it counts.
TEST_F(PowerProject, AnAxisWhoseLoadReturnsPowerAddsNothingTheSupplyMustGive)
{
    AddServoMotor(2, {{QStringLiteral("sngRatedPower"), -400.0}});
    AddServoSystem(2, 2, 1, true, {{QStringLiteral("SysVoltage"), 230.0}});
    const QString direct = QStringLiteral("Direct Entry");
    const auto entered = [](double torque) {
        return QVariantMap{{QStringLiteral("sngTqO"), torque}, {QStringLiteral("sngNmT"), 1000.0}};
    };
    const auto continuous = [](double torque) {
        return QVariantMap{{QStringLiteral("sngContinuousTorqueRequired"), torque},
                           {QStringLiteral("sngContinuousSpeedRequired"), 1000.0}};
    };
    struct Axis {
        const char *name;
        QVariantMap fields;
        bool profileRow = false;
        std::int32_t system = 1;
    };
    struct Shown {
        std::optional<float> percent, watts;
        bool returnsPower = false;
    };
    const Shown motoring{0.235602f, 94.2408f, false};
    const Shown returning{0.0f, 0.0f, true};
    struct Case {
        const char *what;
        BusPowerBy method;
        std::vector<Axis> axes;
        std::vector<bool> selected;
        std::vector<Shown> shown;
        std::optional<float> busWatts;
    };
    const Case cases[] = {
        {"motoring direct entry", BusPowerBy::ContinuousLoad, {{"A", entered(0.9)}}, {true}, {motoring}, 94.2408f},
        {"regenerating direct entry", BusPowerBy::ContinuousLoad, {{"A", entered(-0.9)}}, {true}, {returning}, 0.0f},
        {"regenerating, not selected", BusPowerBy::ContinuousLoad, {{"A", entered(-0.9)}}, {false}, {returning}, 0.0f},
        {"mixed",
         BusPowerBy::ContinuousLoad,
         {{"A", entered(0.9)}, {"B", entered(-0.9)}},
         {true, true},
         {motoring, returning},
         94.2408f},
        {"several by profile",
         BusPowerBy::Profile,
         {{"A", continuous(-0.9), true},
          {"B", continuous(0.9), true},
          {"C", continuous(-2.0), true},
          {"D", entered(0.9)}},
         {true, true, true, true},
         {returning, motoring, returning, motoring},
         188.4817f},
        {"custom fraction below 0",
         BusPowerBy::Custom,
         {{"A", {{QStringLiteral("sngPercentPower"), -0.235}}}, {"B", {{QStringLiteral("sngPercentPower"), 0.5}}}},
         {true, true},
         {returning, {0.5f, 200.0f, false}},
         200.0f},
        {"rated power below 0",
         BusPowerBy::ContinuousLoad,
         {{"A", entered(0.9), false, 2}, {"B", entered(-0.9), false, 2}},
         {true, true},
         {{std::nullopt, std::nullopt, false}, {std::nullopt, std::nullopt, false}},
         std::nullopt},
    };
    for (const Case &c : cases) {
        for (const RegenerationBy regeneration : {RegenerationBy::SimultaneousPeak, RegenerationBy::Profile}) {
            SCOPED_TRACE(testing::Message() << c.what << ", regeneration by " << int(regeneration));
            projectId_ = fixtures::AddProject(QString::fromLatin1(c.what));
            Current().CurrentProjectID = projectId_;
            std::vector<std::int32_t> ids;
            for (const Axis &axis : c.axes) {
                ids.push_back(AddAxis(QLatin1String(axis.name), axis.system, axis.fields,
                                      axis.profileRow ? QStringLiteral("Rotary") : direct));
                if (axis.profileRow)
                    AddProfileRow(ids.back());
            }
            const power::Pass pass = Recalculate(c.selected, With(c.method, regeneration));
            ASSERT_EQ(pass.items.size(), c.shown.size());
            for (std::size_t i = 0; i < c.shown.size(); ++i) {
                SCOPED_TRACE(c.axes[i].name);
                const power::MechanismItem &item = pass.items[i];
                EXPECT_EQ(item.returnsPower, c.shown[i].returnsPower);
                ASSERT_EQ(item.percentPower.has_value(), c.shown[i].percent.has_value());
                ASSERT_EQ(item.busWatts.has_value(), c.shown[i].watts.has_value());
                if (item.percentPower) {
                    EXPECT_NEAR(*item.percentPower, *c.shown[i].percent, 1e-5f);
                    EXPECT_NEAR(*item.busWatts, *c.shown[i].watts, 1e-3f);
                }
            }
            const power::Totals &t = pass.totals;
            ASSERT_EQ(t.busWatts.has_value(), c.busWatts.has_value());
            ASSERT_EQ(t.va.has_value(), c.busWatts.has_value());
            if (c.busWatts) {
                EXPECT_NEAR(*t.busWatts, *c.busWatts, 1e-3f);
                EXPECT_NEAR(*t.va, *c.busWatts / 0.75f, 1e-3f);
            }
            for (const std::optional<float> &figure : {t.regenWatts, t.wattsPeak, t.maxResistance})
                EXPECT_GE(figure.value(), 0.0f);
            for (const power::AxisFigures &axis : pass.stored) {
                for (const auto &[field, value] : power::ReportedFields(axis)) {
                    if (value.isNull())
                        continue;
                    if (field == QLatin1String("sngJoulesMaxSys"))
                        EXPECT_LE(value.toFloat(), 0.0f) << field.toStdString();
                    else
                        EXPECT_GE(value.toFloat(), 0.0f) << field.toStdString();
                }
            }
            for (std::size_t i = 0; i < ids.size(); ++i)
                if (c.selected[i] && c.shown[i].percent) {
                    EXPECT_NEAR(Stored(ids[i], "sngPercentPower").toFloat(), *c.shown[i].percent, 1e-5f);
                }
        }
    }
}

TEST_F(PowerProject, TheMechanismRecordsetIsPutBack)
{
    AddAxis(QStringLiteral("A"));
    const std::int32_t other = AddAxis(QStringLiteral("B"));
    MakeCurrent(other);
    Recalculate({true, true}, With(BusPowerBy::MaxRated));
    EXPECT_EQ(Databases().tblLeadScrews->Index(), QStringLiteral("Primary"));
    EXPECT_EQ(Databases().tblLeadScrews->Get(QStringLiteral("MechID")).toInt(), other);
}

// A system deleted from the catalog while an axis keeps it: the user hears of it once, the axis keeps its
// selection and is listed as not sized; the others are evaluated again. No selection (-1) is not a gone one.
TEST_F(PowerProject, RefreshNamesAVanishedSelectionAndReevaluatesTheOthers)
{
    const std::int32_t gone = AddAxis(QStringLiteral("gone"), 77);
    const std::int32_t rotary = AddRotaryMechanism(
        {{QStringLiteral("SelectedSystem"), 1}, {QStringLiteral("logSelectionUsesProfile"), true}});
    const std::int32_t start = AddAxis(QStringLiteral("where we stand"), 1,
                                       {{QStringLiteral("SelectedSystem"), QVariant()}});
    AddAxis(QStringLiteral("nothing selected"), -1);
    MakeCurrent(start);

    dialogs_.QueueAnswer(ui::Answer::OK);
    const std::size_t before = dialogs_.Shown().size();
    power::SavedSystemsRefresh(projectId_, texts::ShowNotice);

    ASSERT_EQ(dialogs_.Shown().size(), before + 1);
    EXPECT_EQ(dialogs_.Shown().back().text,
              QStringLiteral("The system selected for mechanism \"gone\" is no longer in the catalog."));
    EXPECT_EQ(Stored(gone, "SelectedSystem").toInt(), 77);
    EXPECT_NEAR(Stored(rotary, "sngWattsProfile").toFloat(), 45.0f, 1e-2f);
    EXPECT_NEAR(Stored(rotary, "sngJoulesSegNegSys").toFloat(), -12.3f, 1e-2f);
    EXPECT_NEAR(SystemValue(1, "sngRatioTp").toFloat(), 2.690667f, 1e-2f);
    EXPECT_EQ(Databases().tblLeadScrews->Get(QStringLiteral("MechID")).toInt(), start);
    EXPECT_EQ(Databases().tblLeadScrews->Index(), QStringLiteral("Primary"));
    EXPECT_TRUE(Recalculate({}).items.at(0).systemGone);
}

} // namespace
