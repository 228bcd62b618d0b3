// One custom segment solved from its start speed and two marked quantities.
#include "common/units/UnitCodes.h"
#include "profile/SegmentSolver.h"
#include "ProfileTestSupport.h"

using profile::SegmentSolve;
using profile::SolveOutcome;
using profile::ValueBox;

namespace {

// One segment as its four value boxes. Solve hands these same boxes to the solver, and the tests
// read the computed texts from the members afterwards, so a Segment shows its results in place and
// a copy must be taken first if the typed texts are still needed.
struct Segment {
    ValueBox speed, displacement, time, accel;
    SolveOutcome Solve(bool rotary, float startSpeed)
    {
        return SegmentSolve({speed, displacement, time, accel}, rotary, profile::DefaultDisplayUnits(rotary),
                            startSpeed)
            .outcome;
    }
};

Segment Linear(const char *v, const char *d, const char *t, const char *a)
{
    // An empty string stands for a quantity that is not given: the box reads "0.0" and has no
    // mark. Text of any kind marks the box, so "0" is a given zero and differs from "".
    auto box = [](const char *text, const char *units) { return Box(*text ? text : "0.0", units, *text != 0); };
    return {box(v, "mm/s"), box(d, "mm"), box(t, "sec"), box(a, "m/s^2")};
}

class SegmentSolvingTest : public ProfileUnitsFixture {};

} // namespace

TEST_F(SegmentSolvingTest, TwoMarkedQuantitiesGiveTheOtherTwo)
{
    // Rotary from rest, 10 revs in 2 s: 600 RPM at 5 rev/s^2 (shown in rad/s^2).
    Segment rotary{Box("0.0", "RPM", false), Box("10", "revs", true), Box("2", "sec", true),
                   Box("0.0", "rad/s^2", false)};
    ASSERT_FALSE(rotary.Solve(true, 0).rejected);
    EXPECT_EQ(rotary.speed.text, QStringLiteral("600.0"));
    // 5 rev/s^2 times 2π is 31.416 rad/s^2, shown with four significant digits.
    EXPECT_EQ(rotary.accel.text, QStringLiteral("31.42"));

    struct Case {
        const char *name;
        Segment segment;
        float start;
        // The texts expected after solving. A given box keeps its text as typed ("1", "200"),
        // while a computed one is written with four significant digits ("1.000", "200.0"). In the
        // first row 0.5 m/s^2 adds 500 mm/s in 1 s, so the speed goes from 100 to 600 and the mean
        // of 350 mm/s covers 350 mm. In the second row the marked 999 is overwritten by 2 * 100 /
        // 1 = 200.
        const char *speed, *disp, *time, *accel;
    } cases[] = {
        {"time and acceleration from 100 mm/s", Linear("", "", "1", "0.5"), 100, "600.0", "350.0", "1", "0.5"},
        {"D, T and V marked: D-T wins", Linear("999", "100", "1", ""), 0, "200.0", "100", "1", "0.2000"},
        {"displacement and speed", Linear("200", "100", "", ""), 0, "200", "100", "1.000", "0.2000"},
        {"speed and acceleration, slowing down", Linear("0", "", "", "-0.1"), 100, "0", "50.00", "1.000", "-0.1"},
        {"a dwell: time and zero acceleration", Linear("", "", "2", "0"), 0, "0.000", "0.000", "2", "0"},
    };
    for (Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Solve writes into the case's own boxes, which is why the table is not const and the loop
        // takes its rows by reference.
        const SolveOutcome outcome = c.segment.Solve(false, c.start);
        ASSERT_FALSE(outcome.rejected) << outcome.warning.toStdString();
        EXPECT_EQ(c.segment.speed.text, QString::fromLatin1(c.speed));
        EXPECT_EQ(c.segment.displacement.text, QString::fromLatin1(c.disp));
        EXPECT_EQ(c.segment.time.text, QString::fromLatin1(c.time));
        EXPECT_EQ(c.segment.accel.text, QString::fromLatin1(c.accel));
    }
}

TEST_F(SegmentSolvingTest, RefusedSegmentsChangeNoBox)
{
    // Each row breaks one rule, or two at once to fix which warning comes first. In the last row
    // 100 mm/s at -1 m/s^2 is used up after 100² / (2 * 1000) = 5 mm, far short of the 100 mm
    // asked for.
    struct Case {
        const char *name;
        Segment segment;
        float start;
        QString warning;
    } cases[] = {
        {"one mark", Linear("100", "", "", ""), 0, QStringLiteral("You must select two data items for calculation.")},
        {"D and T both 0: the time first", Linear("", "0", "0", ""), 0,
         QStringLiteral("Invalid time value.\r\nYou must enter a non-zero time value.")},
        {"D and A both 0: the acceleration first", Linear("", "0", "", "0"), 0,
         QStringLiteral("Invalid acceleration value.\r\nYou must enter a non-zero acceleration value.")},
        {"T and D = 0", Linear("", "0", "1", ""), 0,
         QStringLiteral("Invalid displacement value.\r\nYou must enter a non-zero displacement value.")},
        {"stops before the displacement", Linear("", "100", "", "-1"), 100,
         QStringLiteral(
             "Invalid acceleration value.\r\nThe segment stops before it covers the displacement at this acceleration.")},
    };
    for (Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Copied before solving, because Solve could otherwise change the very texts the
        // comparison needs.
        const Segment before = c.segment;
        const SolveOutcome outcome = c.segment.Solve(false, c.start);
        EXPECT_TRUE(outcome.rejected);
        EXPECT_EQ(outcome.warning, c.warning);
        EXPECT_EQ(c.segment.speed.text, before.speed.text);
        EXPECT_EQ(c.segment.time.text, before.time.text);
        EXPECT_EQ(c.segment.displacement.text, before.displacement.text);
        EXPECT_EQ(c.segment.accel.text, before.accel.text);
    }
}

// A segment whose end speed is 0 by its figures gets exactly 0, whichever pair gives it and whatever rounding
// its single-precision inputs carry; an end speed just beside 0 keeps its sign.
TEST(SegmentEndSpeed, ZeroWithinTheRoundingOfItsInputsIsZero)
{
    using profile::MoveInputs;
    using profile::MoveQuantityKind;
    // The figures are chosen so that the end speed cancels out. Linear D-T: 2 * -10 / 0.1 + 200 =
    // 0. Linear D-A: 10² - 2 * 500 * 0.1 = 0. Rotary T-A: 30 RPM is 3.1416 rad/s, and -10.471976 *
    // 0.3 takes it away. Since 0.1f and 0.3f are not exact, plain arithmetic may leave a tiny
    // remainder. The rows beside 0 miss by 0.02 and 0.1 mm/s, which must survive.
    const struct {
        const char *name;
        bool rotary;
        float start;
        MoveInputs in;
        bool zero;
    } cases[] = {
        {"linear D-T", false, -200.0f, {.displacement = {-10.0f, true}, .moveTime = {0.1f, true}}, true},
        {"linear T-A", false, -200.0f, {.moveTime = {0.1f, true}, .acceleration = {2.0f, true}}, true},
        {"linear D-A", false, -10.0f, {.displacement = {-0.1f, true}, .acceleration = {0.5f, true}}, true},
        {"rotary D-T", true, -300.0f, {.displacement = {-0.25f, true}, .moveTime = {0.1f, true}}, true},
        {"rotary T-A", true, 30.0f, {.moveTime = {0.3f, true}, .acceleration = {-10.471976f, true}}, true},
        {"linear D-T beside 0", false, -200.0f, {.displacement = {-10.001f, true}, .moveTime = {0.1f, true}}, false},
        {"linear T-A beside 0", false, -200.0f, {.moveTime = {0.1f, true}, .acceleration = {1.999f, true}}, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const profile::MoveSolution s = profile::SegmentMove(c.in, c.rotary, c.start);
        ASSERT_FALSE(s.outcome.rejected) << s.outcome.warning.toStdString();
        // Checks that a speed is present before it is dereferenced below.
        ASSERT_TRUE(s.Of(MoveQuantityKind::Speed));
        if (c.zero)
            EXPECT_EQ(*s.Of(MoveQuantityKind::Speed), 0.0f);
        else
            EXPECT_NE(*s.Of(MoveQuantityKind::Speed), 0.0f);
    }
}
