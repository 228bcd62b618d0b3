// The move solvers on numbers: working units in, working units out, nothing rounded to what a box
// would show; and the one named step that rounds a value to what a box shows.
#include "foundation/errors/AppError.h"
#include "profile/SegmentSolver.h"
#include "profile/TrapezoidSolver.h"
#include "profile/TriangleSolver.h"
#include "profile/TypePoints.h"
#include "profile/VarTrapSolver.h"
#include "ProfileTestSupport.h"

#include <functional>

using profile::MoveInputs;
using profile::MoveQuantity;
using profile::MoveQuantityKind;
using profile::MoveSolution;
using profile::ProfileForm;
using profile::SegmentMove;
using profile::ShownQuantities;
using profile::TrapezoidMove;
using profile::TriangleMove;
using profile::VarTrapLimit;
using profile::VarTrapMove;
using profile::VarTrapPoints;
using profile::VarTrapSolution;

namespace {

using K = MoveQuantityKind;

// Builds solver input from just the quantities named. Each listed one gets its value and a true
// flag; the rest keep whatever a default MoveInputs holds. A kind listed twice keeps its last
// value.
MoveInputs Given(std::initializer_list<std::pair<K, float>> given)
{
    MoveInputs in;
    for (auto [kind, value] : given) {
        // The last branch catches every kind not tested above it, so a kind added to the enum
        // would silently land in accelTime unless it gets its own branch here.
        MoveQuantity &q = kind == K::Speed          ? in.speed
                          : kind == K::Displacement ? in.displacement
                          : kind == K::MoveTime     ? in.moveTime
                          : kind == K::Acceleration ? in.acceleration
                                                    : in.accelTime;
        q = {value, true};
    }
    return in;
}

class MoveSolverTest : public ProfileUnitsFixture {};

} // namespace

TEST_F(MoveSolverTest, SolversComputeUnroundedNumbersInWorkingUnits)
{
    struct Case {
        const char *name;
        // Held as a callable so that the solve runs inside the loop, under the trace that names
        // its case.
        std::function<MoveSolution()> solve;
        std::vector<MoveSolution::Computed> expected; // in the order computed
        // Tells which unit the expected acceleration is in. The first rotary case peaks at 2 rev/s
        // after 0.5 s, which is 4 rev/s^2, expected here as 8 pi = 25.132741 rad/s^2 with the flag
        // false.
        bool inRevs;
    } cases[] = {
        {"rotary triangle 1 rev in 1 s",
         [] {
             return TriangleMove(Given({{K::Displacement, 1}, {K::MoveTime, 1}}), true);
         },
         {{K::Speed, 120.0f}, {K::Acceleration, 25.132741f}},
         false},
        {"linear triangle from speed and time",
         [] {
             // Half of 200 mm/s times 1 s gives 100 mm. Reaching 200 mm/s in 0.5 s is 400 mm/s^2,
             // expected as 0.4 because linear acceleration is in m/s^2.
             return TriangleMove(Given({{K::MoveTime, 1}, {K::Speed, 200}}), false);
         },
         {{K::Acceleration, 0.4f}, {K::Displacement, 100.0f}},
         false},
        {"a negative speed gives the time as a magnitude",
         [] {
             return TriangleMove(Given({{K::Displacement, 100}, {K::Speed, -200}}), false);
         },
         {{K::MoveTime, 1.0f}, {K::Acceleration, 0.4f}},
         false},
        {"linear trapezoid 100 mm in 1 s",
         [] {
             // The trapezoid spends a third of its time in each phase, so the peak is 1.5 * 100 /
             // 1 = 150 mm/s, reached in 1/3 s: 450 mm/s^2, or 0.45 m/s^2.
             return TrapezoidMove(Given({{K::Displacement, 100}, {K::MoveTime, 1}}), false);
         },
         {{K::Speed, 150.0f}, {K::Acceleration, 0.45f}},
         false},
        {"rotary trapezoid acceleration in rev/s^2",
         [] {
             // 60 RPM is 1 rev/s. With ramps of 1 s each, the move covers 0.5 + 1 + 0.5 = 2 revs
             // at 1 rev/s^2.
             return TrapezoidMove(Given({{K::MoveTime, 3}, {K::Speed, 60}}), true);
         },
         {{K::Displacement, 2.0f}, {K::Acceleration, 1.0f}},
         true},
        {"rotary segment from rest",
         [] {
             // From rest, 10 revs in 2 s average 5 rev/s, so the end speed is 10 rev/s = 600 RPM
             // and the acceleration 5 rev/s^2.
             return SegmentMove(Given({{K::Displacement, 10}, {K::MoveTime, 2}}), true, 0);
         },
         {{K::Speed, 600.0f}, {K::Acceleration, 5.0f}},
         true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const MoveSolution s = c.solve();
        ASSERT_FALSE(s.outcome.rejected) << s.outcome.warning.toStdString();
        // Must stay fatal: the loop below indexes s.computed by the expected size.
        ASSERT_EQ(s.computed.size(), c.expected.size());
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            EXPECT_EQ(s.computed[i].kind, c.expected[i].kind);
            // The tolerance is relative, about 0.00012 at 120, so it admits float error but not
            // display rounding. An expected value of zero would demand an exact match.
            EXPECT_NEAR(s.computed[i].value, c.expected[i].value, std::fabs(c.expected[i].value) * 1e-6f);
        }
        EXPECT_EQ(s.accelerationInRevs, c.inRevs);
    }
}

TEST_F(MoveSolverTest, VariableTrapezoidGivesItsRampsAndItsLimitAsNumbers)
{
    // The sign of the speed carries the direction while the displacement is given positive. The
    // ramp time is 2 - 150 / 100 = 0.5 s, and the parts are signed: -25 - 100 - 25 = -150 mm.
    const VarTrapSolution s = VarTrapMove(Given({{K::Speed, -100}, {K::Displacement, 150}, {K::MoveTime, 2}}), false);
    ASSERT_FALSE(s.move.outcome.rejected);
    EXPECT_FLOAT_EQ(*s.move.Of(K::AccelTime), 0.5f);
    EXPECT_FLOAT_EQ(*s.move.Of(K::Acceleration), -0.2f);
    EXPECT_FLOAT_EQ(s.displacements.ramp, -25.0f);
    EXPECT_FLOAT_EQ(s.displacements.traverse, -100.0f);

    // Even without ramps, 100 mm/s for 4 s covers only 400 mm, so 500 mm is refused and the limit
    // reported is that 400.
    const VarTrapSolution beyond = VarTrapMove(Given({{K::Speed, 100}, {K::Displacement, 500}, {K::MoveTime, 4}}),
                                               false);
    EXPECT_TRUE(beyond.move.outcome.rejected);
    EXPECT_EQ(beyond.limit, VarTrapLimit::Maximum);
    EXPECT_FLOAT_EQ(beyond.limitValue, 400.0f);
    EXPECT_TRUE(beyond.move.computed.empty());
}

TEST_F(MoveSolverTest, RefusedSolveComputesNothing)
{
    const MoveSolution s = TriangleMove(Given({{K::Displacement, 10}, {K::Speed, 0}}), false);
    EXPECT_TRUE(s.outcome.rejected);
    EXPECT_EQ(s.outcome.warning, QStringLiteral("Invalid speed value.\r\nYou must enter a non-zero speed value."));
    EXPECT_TRUE(s.computed.empty());
    // Speed was given as an input, yet Of has no value for it after the refusal.
    EXPECT_FALSE(s.Of(K::Speed).has_value());
}

TEST_F(MoveSolverTest, AsShownIsTheNumberTheBoxShows)
{
    struct Case {
        float value;
        int digits;
        float shown;
    } cases[] = {{25.132741f, 4, 25.13f},       {0.4f, 4, 0.4f},          {123456.0f, 4, 123500.0f},
                 {-0.00123456f, 4, -0.001235f}, {2.0f / 3.0f, 3, 0.667f}, {0.0f, 4, 0.0f}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value);
        // Compared exactly, so the result has to be the very float that the shown text would give.
        EXPECT_EQ(profile::AsShown(c.value, c.digits), c.shown);
    }
}

TEST_F(MoveSolverTest, ATypeProfileGoesOnWithItsComputedQuantitiesUnrounded)
{
    ProfileForm form;
    form.speed = Box("0.0", "RPM");
    form.displacement = Box("1", "revs", true);
    form.moveTime = Box("1", "sec", true);
    form.acceleration = Box("abc", "rad/s^2"); // computed: its text is never read
    form.accelTime = Box("xyz", "sec");
    const MoveSolution solution = TriangleMove(Given({{K::Displacement, 1}, {K::MoveTime, 1}}), true);
    const ShownQuantities shown(form, solution, true, profile::DefaultDisplayUnits(true));
    // The tolerance is far smaller than the 0.0027 between the solved value and the rounded one,
    // so a value taken from the box's display would fail.
    EXPECT_NEAR(shown.Of(K::Acceleration), 25.132741f, 1e-5f); // the box shows 25.13
    EXPECT_EQ(shown.Of(K::Speed), 120.0f);
    EXPECT_EQ(shown.Of(K::Displacement), 1.0f); // entered: the box's number
    // A triangle does not compute the acceleration time, so asking for it falls back to the text
    // "xyz", which is no number. ShownQuantities is constructed outside the try, so the error has
    // to come from this request and not from building the object.
    try {
        shown.Of(K::AccelTime);
        FAIL() << "no error";
    } catch (const errors::AppError &e) {
        EXPECT_EQ(e.Number(), ErrorNumbers::TypeMismatch);
    }
}

TEST_F(MoveSolverTest, CaptionAndTheNumberItShowsComeFromOneStep)
{
    QString caption;
    // One call both writes the caption and returns the number it shows, so later calculations can
    // use the 2400 the user sees instead of 2400.4.
    EXPECT_EQ(profile::ShowCaption(caption, 2400.4f, 3), 2400.0f);
    EXPECT_EQ(caption, QStringLiteral("2400"));
    EXPECT_EQ(profile::ShowCaption(caption, 12.3456f, 3), 12.3f);
    EXPECT_EQ(caption, QStringLiteral("12.3"));
}

TEST_F(MoveSolverTest, VariableTrapezoidPointsTakeTheRampsAsNumbers)
{
    ProfileForm form;
    form.speed = Box("100", "mm/s", true);
    form.displacement = Box("50", "mm", true);
    form.moveTime = Box("0.0", "sec");
    form.acceleration = Box("0.0", "m/s^2");
    form.accelTime = Box("0.1", "sec", true);
    form.dwell = Box("0", "sec");
    form.rampDisplacement = QStringLiteral("not read"); // the captions are for the user only
    form.traverseDisplacement = QString();
    form.rampDisplacementUnits = form.traverseDisplacementUnits = units::DisplayUnits(QStringLiteral("mm"));
    // Speed and ramp time fix the rest: each ramp covers 100 * 0.1 / 2 = 5 mm, leaving 40 mm of
    // traverse, the two numbers handed to VarTrapPoints below.
    const VarTrapSolution solution = VarTrapMove(Given({{K::Speed, 100}, {K::Displacement, 50}, {K::AccelTime, 0.1f}}),
                                                 false);
    ASSERT_FALSE(solution.move.outcome.rejected);
    const ShownQuantities shown(form, solution.move, false, profile::DefaultDisplayUnits(false));
    const engineering::ProfilePoints points = VarTrapPoints(form, shown, {5.0f, 40.0f}, 0.0f, QStringLiteral("N"),
                                                            QStringLiteral("N"));
    // Items count from 1, and each displacement belongs to its own phase instead of running on
    // from the start: 5 + 40 + 5 makes up the 50 mm.
    ASSERT_EQ(points.Count(), 4);
    EXPECT_EQ(points.Item(2)->Displacement(), 5.0f);
    EXPECT_EQ(points.Item(3)->Displacement(), 40.0f);
    EXPECT_EQ(points.Item(4)->Displacement(), 5.0f);
}
