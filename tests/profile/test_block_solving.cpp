// Blocks of segments for a custom profile: the three block solvers, their refusals and the points built.
#include "foundation/errors/AppError.h"
#include "common/units/UnitCodes.h"
#include "profile/BlockSolving.h"
#include "ProfileTestSupport.h"

using profile::Block;
using profile::BlockInputs;
using profile::BlockKind;
using profile::BlockPointsBuild;
using profile::BlockSolution;
using profile::MoveQuantityKind;
using profile::SolveBlock;
using profile::SolveOutcome;
using profile::TrapezoidSegmentCalculate;

namespace {

// Gives a block with no box marked, all figures zero and linear units. Each test replaces the
// boxes it needs with marked ones. A rotary test must set the rotary flag and also replace the
// speed, displacement and acceleration boxes, whose units are linear here.
Block LinearBlock()
{
    Block b;
    b.speed = Box("0.0", "mm/s");
    b.displacement = Box("0.0", "mm");
    b.moveTime = Box("0.0", "sec");
    b.acceleration = Box("0.0", "m/s^2");
    b.accelTime = Box("0.0", "sec");
    b.dwell = Box("0.0", "sec");
    return b;
}

// One expected point: the speed and time reached at the end of a segment, with the acceleration
// and displacement of that segment alone. The displacements are not running totals; a 90 mm
// trapezoid is listed as 22.5, 45 and 22.5.
struct Expected {
    float speed, time, al, dispL;
};

void ExpectPoints(const engineering::ProfilePoints &points, const std::vector<Expected> &expected)
{
    // A wrong count leaves this helper at once, so the loop never asks for a point or an expected
    // row that is not there. The calling test itself still goes on.
    ASSERT_EQ(points.Count(), static_cast<int>(expected.size()));
    for (int i = 0; i < points.Count(); ++i) {
        // Item counts from 1 and the expected list from 0, hence the shifted index.
        const auto p = points.Item(i + 1);
        SCOPED_TRACE(i + 1);
        EXPECT_NEAR(p->Speed(), expected[i].speed, 1e-4);
        EXPECT_NEAR(p->Time(), expected[i].time, 1e-5);
        EXPECT_NEAR(p->Acceleration(), expected[i].al, 1e-6);
        EXPECT_NEAR(p->Displacement(), expected[i].dispL, 1e-4);
        // Built points are marked as defined by end speed and time; displacement and acceleration
        // are carried as results, so neither may be flagged as given.
        EXPECT_TRUE(p->EndSpeedGiven() && p->TimeGiven());
        EXPECT_FALSE(p->DisplacementGiven() || p->AccelerationGiven() || p->LoadTorqueRequired());
    }
}

class BlockSolvingTest : public ProfileUnitsFixture {};

} // namespace

TEST_F(BlockSolvingTest, TriangleFromDisplacementAndTimeAboveTheStartingSpeed)
{
    Block b = LinearBlock();
    b.displacement = Box("100", "mm", true);
    b.moveTime = Box("1", "sec", true);
    b.acceleration = Box("9", "m/s^2", true); // a third mark: the first pair wins and the box is overwritten
    b.startingSpeed = 0.1f;                   // m/s
    engineering::ProfilePoints points;
    const SolveOutcome outcome = BlockPointsBuild(BlockKind::Triangle, b, points);
    ASSERT_FALSE(outcome.rejected) << outcome.warning.toStdString();
    // The box shows the peak above the starting speed: 100 mm in 1 s averages 100 mm/s, and a
    // triangle peaks at twice its average, 200 mm/s. Reaching it in 0.5 s takes 400 mm/s^2, shown
    // as 0.4 m/s^2.
    EXPECT_EQ(b.speed.text, QStringLiteral("200.0"));
    EXPECT_EQ(b.acceleration.text, QStringLiteral("0.4000"));
    // The points add the starting speed of 0.1 m/s, converted to 100 mm/s, so the peak is 300 and
    // the move ends at 100 instead of 0. The displacements stay at 50 mm each, without the
    // distance the starting speed itself would cover.
    ExpectPoints(points, {{300, 0.5f, 0.4f, 50}, {100, 1, -0.4f, 50}});
    EXPECT_EQ(points.Item(1)->SpeedUnits(), units::DisplayUnits(QStringLiteral("mm/s")));
}

TEST_F(BlockSolvingTest, TriangleRotaryBoxesShowRoundedFiguresThePointsTakeThemWhole)
{
    Block b = LinearBlock();
    b.rotary = true;
    b.speed = Box("0", "RPM");
    b.displacement = Box("1", "revs", true);
    b.moveTime = Box("1", "sec", true);
    b.acceleration = Box("0", "rad/s^2");
    engineering::ProfilePoints points;
    ASSERT_FALSE(BlockPointsBuild(BlockKind::Triangle, b, points).rejected);
    // One revolution in 1 s peaks at 2 rev/s, which is 120 RPM. Reaching that in 0.5 s is 4
    // rev/s^2, and times 2 pi this gives 25.132741 rad/s^2; the box keeps four digits of it, while
    // the points below must carry the full figure.
    EXPECT_EQ(b.speed.text, QStringLiteral("120.0"));
    EXPECT_EQ(b.acceleration.text, QStringLiteral("25.13"));
    ExpectPoints(points, {{120, 0.5f, 25.132741f, 0.5f}, {0, 1, -25.132741f, 0.5f}});
}

TEST_F(BlockSolvingTest, RefusedBlocksChangeNothing)
{
    // The set-up lambdas capture nothing, so they convert to plain function pointers and each case
    // can be one row of the table.
    struct Case {
        const char *name;
        BlockKind kind;
        void (*setUp)(Block &);
        const char *warning;
    } cases[] = {
        {"triangle with one mark", BlockKind::Triangle, [](Block &b) { b.speed = Box("5", "mm/s", true); },
         "You must select two data items for calculation."},
        {"triangle with zero speed", BlockKind::Triangle,
         [](Block &b) {
             b.speed = Box("0", "mm/s", true);
             b.displacement = Box("10", "mm", true);
         },
         "Invalid speed value.\r\nYou must enter a non-zero speed value."},
        {"trapezoid never takes the acceleration", BlockKind::Trapezoid,
         [](Block &b) {
             // The acceleration mark does not count for this kind, which leaves the displacement
             // as the only mark and brings the same refusal as a single mark.
             b.displacement = Box("10", "mm", true);
             b.acceleration = Box("1", "m/s^2", true);
         },
         "You must select two data items for calculation."},
        {"trapezoid with zero time", BlockKind::Trapezoid,
         [](Block &b) {
             b.displacement = Box("10", "mm", true);
             b.moveTime = Box("0", "sec", true);
         },
         "Invalid time value.\r\nYou must enter a non-zero time value."},
        {"variable trapezoid beyond the maximum", BlockKind::VariableTrapezoid,
         [](Block &b) {
             // Even with no ramps at all, 100 mm/s for 4 s covers only 400 mm, so 500 mm cannot be
             // reached.
             b.speed = Box("100", "mm/s", true);
             b.displacement = Box("500", "mm", true);
             b.moveTime = Box("4", "sec", true);
         },
         "Required displacement (500 mm) must be less than maximum.  (400 mm) Lengthen time or increase max. speed."},
        {"variable trapezoid below the ramps", BlockKind::VariableTrapezoid,
         [](Block &b) {
             // At 0.1 m/s^2 each ramp to 100 mm/s takes 1 s and covers 50 mm. The two ramps use up
             // the whole 100 mm, and a displacement equal to the minimum is refused too because no
             // constant-speed part is left.
             b.speed = Box("100", "mm/s", true);
             b.displacement = Box("100", "mm", true);
             b.acceleration = Box("0.1", "m/s^2", true);
         },
         "Required displacement (100 mm) must be greater than the minimum to produce a trapezoid (100 mm). "
         "Increase acceleration rate, decrease maximum speed, or do a triangle move."},
        {"variable trapezoid below the triangle", BlockKind::VariableTrapezoid,
         [](Block &b) {
             // The shortest move that still reaches 100 mm/s within 2 s is a triangle of 100 mm,
             // so 50 mm is too little. The advice differs from the case above because here the
             // time was given and not the acceleration.
             b.speed = Box("100", "mm/s", true);
             b.displacement = Box("50", "mm", true);
             b.moveTime = Box("2", "sec", true);
         },
         "Required displacement (50 mm) must be greater than the minimum to produce a trapezoid (100 mm). "
         "Decrease move time, decrease maximum speed, or do a triangle move."},
        {"variable trapezoid without a third mark", BlockKind::VariableTrapezoid,
         [](Block &b) {
             // Speed and displacement are both marked, so the message asks for one more item, not
             // two.
             b.speed = Box("100", "mm/s", true);
             b.displacement = Box("150", "mm", true);
         },
         "You must select one data item for calculation."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Block b = LinearBlock();
        c.setUp(b);
        // The copy is taken after the set-up and before the call, so the comparison below shows
        // changes made by the solver only.
        const Block before = b;
        engineering::ProfilePoints points;
        // One point is put in beforehand: a count of 1 after the refusal shows that the list was
        // neither cleared nor added to.
        points.Add(std::make_shared<engineering::ProfilePoint>());
        const SolveOutcome outcome = BlockPointsBuild(c.kind, b, points);
        EXPECT_TRUE(outcome.rejected);
        EXPECT_EQ(outcome.warning, QString::fromLatin1(c.warning));
        EXPECT_EQ(points.Count(), 1);
        // Only the first entry spells out std::pair, which fixes the element type of the list for
        // the entries after it. Text and units are compared separately, since a refused solve may
        // not convert a box either.
        for (auto [after, was] : {std::pair{&b.speed, &before.speed},
                                  {&b.displacement, &before.displacement},
                                  {&b.moveTime, &before.moveTime},
                                  {&b.acceleration, &before.acceleration},
                                  {&b.accelTime, &before.accelTime}}) {
            EXPECT_EQ(after->text, was->text);
            EXPECT_EQ(after->units, was->units);
        }
    }
}

TEST_F(BlockSolvingTest, TrapezoidPointsAtThirds)
{
    Block b = LinearBlock();
    b.displacement = Box("90", "mm", true);
    b.moveTime = Box("3", "sec", true);
    engineering::ProfilePoints points;
    ASSERT_FALSE(BlockPointsBuild(BlockKind::Trapezoid, b, points).rejected);
    // Each phase lasts a third of the time, here 1 s. The ramps cover half of what the middle
    // does, so the distance equals two thirds of the time at full speed: 90 mm over 2 s gives 45
    // mm/s, and reaching it in 1 s gives 0.045 m/s^2.
    EXPECT_EQ(b.speed.text, QStringLiteral("45.00"));
    EXPECT_EQ(b.acceleration.text, QStringLiteral("0.04500"));
    ExpectPoints(points, {{45, 1, 0.045f, 22.5f}, {45, 2, 0, 45}, {0, 3, -0.045f, 22.5f}});
}

TEST_F(BlockSolvingTest, TrapezoidRotaryAccelerationIsInRevPerSecondSquared)
{
    Block b = LinearBlock();
    b.rotary = true;
    b.speed = Box("60", "RPM", true);
    b.moveTime = Box("3", "sec", true);
    b.displacement = Box("0", "revs");
    b.acceleration = Box("0", "rad/s^2");
    ASSERT_FALSE(TrapezoidSegmentCalculate(b).rejected);
    // 60 RPM is 1 rev/s, and with three phases of 1 s the move covers 0.5, 1 and 0.5 revolutions.
    EXPECT_EQ(b.displacement.text, QStringLiteral("2.000"));
    EXPECT_EQ(b.acceleration.text, QStringLiteral("6.283")); // 1 rev/s^2 shown in rad/s^2
}

TEST_F(BlockSolvingTest, VariableTrapezoidByEachThirdInput)
{
    struct Case {
        const char *name;
        void (*mark)(Block &);
        // A marked box keeps the text as it was typed, such as "2", while a computed one is
        // written with four digits, such as "2.000". The expected texts differ between the rows
        // for that reason alone.
        const char *accelTime, *accel, *moveTime;
    } cases[] = {
        {"move time", [](Block &b) { b.moveTime = Box("2", "sec", true); }, "0.5000", "0.2000", "2"},
        {"acceleration", [](Block &b) { b.acceleration = Box("0.2", "m/s^2", true); }, "0.5000", "0.2", "2.000"},
        {"accel time", [](Block &b) { b.accelTime = Box("0.5", "sec", true); }, "0.5", "0.2000", "2.000"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Block b = LinearBlock();
        b.speed = Box("100", "mm/s", true);
        b.displacement = Box("150", "mm", true);
        c.mark(b);
        engineering::ProfilePoints points;
        const SolveOutcome outcome = BlockPointsBuild(BlockKind::VariableTrapezoid, b, points);
        ASSERT_FALSE(outcome.rejected) << outcome.warning.toStdString();
        EXPECT_EQ(b.accelTime.text, QString::fromLatin1(c.accelTime));
        EXPECT_EQ(b.acceleration.text, QString::fromLatin1(c.accel));
        EXPECT_EQ(b.moveTime.text, QString::fromLatin1(c.moveTime));
        // Each ramp covers half of 100 mm/s times 0.5 s, which is 25 mm, and the 100 mm left over
        // take 1 s at full speed.
        EXPECT_FLOAT_EQ(b.ramps.accDispl, 25);
        EXPECT_FLOAT_EQ(b.ramps.travDispL, 100);
        ExpectPoints(points, {{100, 0.5f, 0.2f, 25}, {100, 1.5f, 0, 100}, {0, 2, -0.2f, 25}});
    }
}

TEST_F(BlockSolvingTest, AccelTimeInAnotherUnitIsConvertedIntoTheMoveTimeUnit)
{
    Block b = LinearBlock();
    b.speed = Box("100", "mm/s", true);
    b.displacement = Box("150", "mm", true);
    b.accelTime = Box("500", "msec", true);
    engineering::ProfilePoints points;
    ASSERT_FALSE(BlockPointsBuild(BlockKind::VariableTrapezoid, b, points).rejected);
    // The point times are in seconds, the unit of the move time box, although the ramp was typed
    // as 500 msec. Taken over without conversion, the first point would stand at 500.
    EXPECT_NEAR(points.Item(1)->Time(), 0.5f, 1e-6);
    EXPECT_NEAR(points.Item(2)->Time(), 1.5f, 1e-6);
}

// A positive dwell adds a third point whose time is the end of the move plus the dwell, expressed
// in the dwell's own unit: 2 s plus 500 msec is stored as 2500 msec, next to earlier points in
// seconds. A dwell of zero or below adds no point.
TEST_F(BlockSolvingTest, DwellPointFollowsInTheDwellUnit)
{
    struct Case {
        const char *dwell, *units;
        int count;
        float time;
    } cases[] = {{"0.5", "sec", 3, 2.5f}, {"500", "msec", 3, 2500.0f}, {"0", "sec", 2, 0}, {"-1", "sec", 2, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.dwell);
        Block b = LinearBlock();
        b.displacement = Box("100", "mm", true);
        b.moveTime = Box("2", "sec", true);
        b.dwell = Box(c.dwell, c.units);
        b.startingSpeed = 0.1f;
        engineering::ProfilePoints points;
        ASSERT_FALSE(BlockPointsBuild(BlockKind::Triangle, b, points).rejected);
        ASSERT_EQ(points.Count(), c.count);
        // The time of a case is compared only where a dwell point is expected, so the zeros in the
        // other rows have no meaning.
        if (c.count == 3) {
            const auto dwell = points.Item(3);
            EXPECT_NEAR(dwell->Time(), c.time, 1e-3);
            EXPECT_EQ(dwell->TimeUnits(), units::DisplayUnits(QString::fromLatin1(c.units)));
            // The dwell stands still even though the block has a starting speed, which the point
            // before it still carries.
            EXPECT_EQ(dwell->Speed(), 0.0f);
            EXPECT_EQ(dwell->DisplacementUnits(), points.Item(1)->DisplacementUnits());
        }
    }
}

TEST_F(BlockSolvingTest, BadInputIsRefusedNeverANumber)
{
    Block b = LinearBlock();
    b.displacement = Box("abc", "mm", true);
    b.moveTime = Box("1", "sec", true);
    engineering::ProfilePoints points;
    try {
        BlockPointsBuild(BlockKind::Triangle, b, points);
        // Reached only when nothing was thrown. Text that is no number has to raise an error with
        // its number, unlike the refusals further down, which come back as an outcome with a
        // warning.
        FAIL() << "no error";
    } catch (const errors::AppError &e) {
        EXPECT_EQ(e.Number(), ErrorNumbers::TypeMismatch);
    }

    // Displacement and acceleration of opposite signs: no triangle, refused as input, no box changed.
    b = LinearBlock();
    // A triangle's time follows from t^2 = 4d/a. With -0.1 m and 1 m/s^2 that is -0.4, which has
    // no real root, so the signs must be compared before any root is taken.
    b.displacement = Box("-100", "mm", true);
    b.acceleration = Box("1", "m/s^2", true);
    const SolveOutcome outcome = BlockPointsBuild(BlockKind::Triangle, b, points);
    EXPECT_TRUE(outcome.rejected);
    EXPECT_EQ(outcome.warning,
              QStringLiteral("Invalid acceleration value.\r\nDisplacement and acceleration must have the same sign."));
    EXPECT_EQ(b.moveTime.text, QStringLiteral("0.0"));
    EXPECT_EQ(b.speed.text, QStringLiteral("0.0"));
}

TEST_F(BlockSolvingTest, SolvedOnNumbersThePointsTakeTheComputedValues)
{
    // The inputs are numbers with a unit and a mark instead of box texts, so no rounding for
    // display comes between the solver and the points. The move is the same single revolution in 1
    // s as in the rotary triangle test.
    BlockInputs in;
    in.rotary = true;
    in.speed = {0.0f, units::DisplayUnits(QStringLiteral("RPM")), false};
    in.displacement = {1.0f, units::DisplayUnits(QStringLiteral("revs")), true};
    in.moveTime = {1.0f, units::DisplayUnits(QStringLiteral("sec")), true};
    in.acceleration = {0.0f, units::DisplayUnits(QStringLiteral("rad/s^2")), false};
    in.dwell = {0.0f, units::DisplayUnits(QStringLiteral("sec")), false};
    engineering::ProfilePoints points;
    const BlockSolution s = SolveBlock(BlockKind::Triangle, in, points);
    ASSERT_FALSE(s.outcome.rejected);
    // Only the two unmarked quantities of the triangle are reported as computed. The check is
    // fatal because the next lines read the second entry.
    ASSERT_EQ(s.computed.size(), 2u);
    EXPECT_EQ(s.computed[1].kind, MoveQuantityKind::Acceleration);
    // The tolerance is tight enough to tell the two apart: the rounded 25.13 is about 0.0027 away
    // and would fail.
    EXPECT_NEAR(s.computed[1].value, 25.132741f, 1e-4); // computed, unrounded
    ExpectPoints(points, {{120, 0.5f, 25.132741f, 0.5f}, {0, 1, -25.132741f, 0.5f}});
}
