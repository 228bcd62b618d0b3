// The part editor's rules apart from its window: the kinds, the layout of the definition modes, the
// inertia of the parts and the number of rolls.
#include "foundation/errors/AppError.h"
#include "platform/settings/Settings.h"
#include "mechanisms/parts/PartInertiaInputs.h"
#include "mechanisms/parts/PartKinds.h"
#include "mechanisms/parts/PartLayout.h"
#include "PartsFixture.h"

using namespace mechanisms::part_inertia;
using mechanisms::Mode;

namespace {

// Adds nothing to PartsFixture beyond a suite name. Tests that calculate an inertia or read the
// default unit use it, while the tables of kinds, layouts and counts run as plain tests without a
// fixture.
class PartLogicTest : public PartsFixture {};

// Throws with the name as its message when the kind is unknown, so a misspelt name in a case table
// fails that test readably instead of dereferencing null.
const mechanisms::PartKind &Kind(const char *name)
{
    const mechanisms::PartKind *kind = mechanisms::Find(QLatin1String(name));
    if (!kind)
        throw std::runtime_error(name);
    return *kind;
}

// Builds one part defined by its weight. The inside diameter is always in mm, whatever unit the
// outside diameter has; length and density stay unset because this mode does not need them.
Inputs Weighed(float weight, const char *weightUnits, float od, const char *odUnits, float id)
{
    Inputs in;
    in.mode = Mode::ByWeight;
    in.count = 1;
    in.weight = {weight, QLatin1String(weightUnits)};
    in.outsideDiameter = {od, QLatin1String(odUnits)};
    in.insideDiameter = {id, QStringLiteral("mm")};
    return in;
}

} // namespace

TEST(PartKinds, KindNamesAreExactAndUnknownNamesSelectNothing)
{
    EXPECT_EQ(Kind("Pinion").titleTextId, 2725); // "Pinion": its coupling is the load coupling editor
    EXPECT_STREQ(Kind("Conveyor Rolls").mechanismField, "ConveyorRollsID");
    // Lookup is case-sensitive, and an unknown or empty name gives null, which callers have to
    // check before using the result.
    EXPECT_EQ(mechanisms::Find(QStringLiteral("pinion")), nullptr);
    EXPECT_EQ(mechanisms::Find(QStringLiteral("Roller")), nullptr);
    EXPECT_EQ(mechanisms::Find(QString()), nullptr);
}

TEST(PartKinds, ExitStateFollowsTheRuleOfEachKind)
{
    struct Case {
        const char *kind;
        float j, d, eff;
        const char *state;
    };
    // The columns are inertia, diameter and efficiency. In these cases the driven, type 1 and type
    // 2 rolls fail only when they have inertia but no diameter, drive and conveyor rolls need a
    // nonzero diameter, and a pinion needs both a positive diameter and an efficiency above zero.
    // Coupling 1 and 2 give an empty state rather than "Invalid".
    const Case cases[] = {
        {"Load Coupling", 0.0f, 0.0f, 0.0f, "Valid"},
        {"Disc/Table", 0.0f, 0.0f, 0.0f, "Valid"},
        {"Coupling 1", 0.0f, 0.0f, 0.0f, ""},
        {"Coupling 2", 5.0f, 0.0f, 0.0f, ""},
        {"Driven Rolls", 0.0f, 0.0f, 90.0f, "Valid"}, // no inertia: any diameter
        {"Type 1 Rolls", 0.0f, 0.0f, 90.0f, "Valid"},
        {"Type 2 Rolls", 2.5f, 0.0f, 90.0f, "Invalid"}, // inertia without a diameter
        {"Driven Rolls", 2.5f, 50.0f, 90.0f, "Valid"},
        {"Drive Rolls", 0.0f, 0.0f, 90.0f, "Invalid"},
        {"Drive Rolls", 0.0f, -3.0f, 90.0f, "Valid"}, // a negative diameter passes for rolls
        {"Conveyor Rolls", 1.0f, 0.0f, 90.0f, "Invalid"},
        {"Conveyor Rolls", 1.0f, 40.0f, 90.0f, "Valid"},
        {"Pinion", 0.0f, -3.0f, 90.0f, "Invalid"}, // ... but not for the pinion
        {"Pinion", 0.0f, 30.0f, 0.0f, "Invalid"},
        {"Pinion", 0.0f, 30.0f, 150.0f, "Valid"}, // no upper limit on the efficiency
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " J=" + std::to_string(c.j) + " D=" + std::to_string(c.d));
        EXPECT_EQ(mechanisms::ExitState(Kind(c.kind), c.j, c.d, c.eff), QLatin1String(c.state));
    }
}

TEST(PartLayout, RowsAndDiagramFollowTheModeAndTheKind)
{
    using namespace mechanisms;
    struct Case {
        Mode mode;
        const char *kind;
        bool inertia, weight, density, inside, outside, length, core, efficiency;
        int outsideSlot, efficiencySlot;
        const char *diagram;
    };
    // Rows close up when one above them is absent. Direct entry has no inside diameter, so the
    // outside diameter moves into that slot and the efficiency follows it. By weight, both
    // diameters are present and the efficiency comes after the outside one. By material, the
    // length comes in between, so the efficiency takes LengthSlot + 1.
    const Case cases[] = {
        {Mode::DirectEntry, "Load Coupling", true, false, false, false, false, false, false, false, InsideDiameterSlot,
         InsideDiameterSlot + 1, ""},
        {Mode::DirectEntry, "Pinion", true, false, false, false, true, false, false, true, InsideDiameterSlot,
         InsideDiameterSlot + 1, "imgPinionDirect"},
        {Mode::DirectEntry, "Drive Rolls", true, false, false, false, true, false, false, false, InsideDiameterSlot,
         InsideDiameterSlot + 1, "imgRollerDirect"},
        {Mode::DirectEntry, "Conveyor Rolls", true, false, false, false, true, false, false, false, InsideDiameterSlot,
         InsideDiameterSlot + 1, ""},
        {Mode::ByWeight, "Coupling 1", false, true, false, true, true, false, false, false, OutsideDiameterSlot,
         OutsideDiameterSlot + 1, "imgLoadCPL"},
        {Mode::ByWeight, "Pinion", false, true, false, true, true, false, false, true, OutsideDiameterSlot,
         OutsideDiameterSlot + 1, "imgPinion"},
        {Mode::ByMaterial, "Disc/Table", false, false, true, true, true, true, false, false, OutsideDiameterSlot,
         LengthSlot + 1, "imgCplRHO"},
        {Mode::ByMaterial, "Type 1 Rolls", false, false, true, true, true, true, true, false, OutsideDiameterSlot,
         LengthSlot + 1, "imgRoller"},
        {Mode::ByMaterial, "Pinion", false, false, true, true, true, true, false, true, OutsideDiameterSlot,
         LengthSlot + 1, "imgPinionRho"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " mode " + std::to_string(static_cast<int>(c.mode)));
        const Layout l = For(c.mode, &Kind(c.kind));
        EXPECT_EQ(l.inertia, c.inertia);
        EXPECT_EQ(l.weight, c.weight);
        EXPECT_EQ(l.density, c.density);
        EXPECT_EQ(l.insideDiameter, c.inside);
        EXPECT_EQ(l.outsideDiameter, c.outside);
        EXPECT_EQ(l.length, c.length);
        EXPECT_EQ(l.core, c.core);
        EXPECT_EQ(l.efficiency, c.efficiency);
        // This slot is compared even when the outside diameter is hidden, as it is for the load
        // coupling in direct entry.
        EXPECT_EQ(l.outsideDiameterSlot, c.outsideSlot);
        // The efficiency slot matters only for kinds that show an efficiency, here the pinion, so
        // for the others the value in the table is not checked.
        if (c.efficiency) {
            EXPECT_EQ(l.efficiencySlot, c.efficiencySlot);
        }
        EXPECT_EQ(l.diagram, QLatin1String(c.diagram));
    }
}

// A count beyond 1000 is refused (the box says so), never made 1000; one written "2.0" is 2.
TEST(PartInertiaInputs, RollCountIsAWholeNumberUpToOneThousand)
{
    // An empty optional means the text was refused, which differs from a valid count of 0. The
    // text is read as a number first, so "1e1" gives 10, and fractions such as "2.5" and negative
    // values are refused.
    const std::pair<const char *, std::optional<int>> cases[] = {
        {"", {}},       {"abc", {}},  {" 12 ", 12},     {"2.0", 2},  {"1e1", 10}, {"0", 0},
        {"1000", 1000}, {"1001", {}}, {"99999999", {}}, {"2.5", {}}, {"-2", {}},
    };
    for (const auto &[typed, count] : cases)
        EXPECT_EQ(RollCount(QLatin1String(typed)), count) << typed;
}

TEST_F(PartLogicTest, HollowCylinderByWeightOfTenKilograms)
{
    // 98.0665 N corresponds to 10 kg. With radii of 0.04 m and 0.01 m, half the mass times the sum
    // of the squared radii is 5 * (0.0016 + 0.0001) = 0.0085 kg-m^2.
    EXPECT_NEAR(PartInertiaCalculate(Weighed(98.0665f, "N(m)", 80, "mm", 20)), 0.0085, 1e-7);
    // The weight and the diameters are converted first: 10 kg(m) on a solid 4 in cylinder.
    EXPECT_NEAR(PartInertiaCalculate(Weighed(10, "kg(m)", 4, "in", 0)), 10.0 * 0.5 * 0.0508 * 0.0508, 1e-7);
}

TEST_F(PartLogicTest, RollsWithCoreAddShellAndCoreForEveryRoll)
{
    Inputs in;
    in.mode = Mode::ByMaterial;
    in.coreRoll = true;
    in.count = 2;
    in.outsideDiameter = {100.0f, QStringLiteral("mm")};
    in.insideDiameter = {50.0f, QStringLiteral("mm")};
    in.coreInsideDiameter = {20.0f, QStringLiteral("mm")};
    in.length = {1000.0f, QStringLiteral("mm")};
    in.density = {7850.0f, QStringLiteral("kg/m^3")};
    in.coreDensity = {2700.0f, QStringLiteral("kg/m^3")};
    // The core fills the shell's bore, so its outside diameter is the shell's inside diameter of
    // 50 mm. The shell weighs about 46.24 kg and gives 0.07225, the core weighs about 4.453 kg and
    // gives 0.001614, and two rolls of 0.073865 make 0.14773 kg-m^2.
    EXPECT_NEAR(PartInertiaCalculate(in), 0.14773, 1e-5);

    // Without the core flag the same inputs are one hollow shell per roll.
    in.coreRoll = false;
    EXPECT_NEAR(PartInertiaCalculate(in), 2 * 0.072250, 1e-5);
}

TEST_F(PartLogicTest, DirectEntryMultipliesByTheCountAndNoModeGivesZero)
{
    Inputs in;
    in.mode = Mode::DirectEntry;
    in.inertia = {2.5f, QStringLiteral("oz-in^2")};
    in.count = 3;
    // The entered value is multiplied but not converted: 2.5 * 3 = 7.5, still in oz-in^2. Callers
    // need InertiaSourceUnit to know which unit the result is in.
    EXPECT_FLOAT_EQ(PartInertiaCalculate(in), 7.5f);
    EXPECT_EQ(InertiaSourceUnit(in), QLatin1String("oz-in^2"));
    in.count = 0;
    EXPECT_EQ(PartInertiaCalculate(in), 0.0f);
    // The count goes back to 3 so that the zero below can come only from the missing mode.
    in.count = 3;
    in.mode.reset();
    EXPECT_EQ(PartInertiaCalculate(in), 0.0f);
}

TEST(PartInertiaInputs, PartCountIsAWholeNumberHoweverWrittenElseZero)
{
    // Unlike RollCount, this returns a plain int: unreadable text and fractions become 0, and a
    // negative whole number such as -1 is passed through.
    const std::pair<const char *, int> cases[] = {{"3", 3},   {" 12 ", 12}, {"", 0},    {"abc", 0},
                                                  {"2.5", 0}, {"-1", -1},   {"2.0", 2}, {"2e0", 2}};
    for (const auto &[typed, count] : cases)
        EXPECT_EQ(PartCount(QLatin1String(typed)), count) << typed;
}

TEST_F(PartLogicTest, UnitMissingFromTheUnitTableRaises)
{
    // An unknown unit must stop the calculation with an error, since a result based on an
    // unconverted weight would look plausible.
    EXPECT_THROW(PartInertiaCalculate(Weighed(10, "stone", 80, "mm", 20)), errors::AppError);
}

TEST_F(PartLogicTest, InertiaIsShownInTheDefaultUnitOrInKilogramSquareMetres)
{
    SetDefaultUnit(QStringLiteral("Inertia"), QStringLiteral("g-cm^2"));
    EXPECT_EQ(InertiaViewUnit(), QLatin1String("g-cm^2"));
    // Removing the stored setting, rather than choosing another unit, is what exercises the
    // fallback to kg-m^2.
    settings::DeleteSetting(QStringLiteral("Default Units 440"), QStringLiteral("Inertia"));
    EXPECT_EQ(InertiaViewUnit(), QLatin1String("kg-m^2"));
}
