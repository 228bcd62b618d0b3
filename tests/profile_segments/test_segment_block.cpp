// The block dialog's logic without its window: the inputs kept between uses, the mark limit, Plot and
// the shift of the block's times to the profile's clock.
#include "foundation/errors/AppError.h"
#include "common/units/UnitCodes.h"
#include "engineering/ProfilePoints.h"
#include "profile/segments/SegmentBlock.h"
#include "SegmentTestSupport.h"

using profile::BlockRow;
using profile::MarkedCountValid;
using profile::PlotBlock;
using profile::RowOf;
using profile::SolveOutcome;
using profile::StoreBlockInputs;
using profile::StoredBlockInputs;
using profile::TimeShift;
using profile::ValueBox;

namespace {

// Adds nothing to the fixture; the name of its own keeps these tests in a separate suite.
class SegmentBlockTest : public SegmentFixture {};

ValueBox Box(const char *text, const char *units, bool marked = false)
{
    return {QString::fromLatin1(text), units::DisplayUnits(QString::fromLatin1(units)), marked};
}

} // namespace

TEST_F(SegmentBlockTest, FirstUseOfEveryTypeHasNoMarksZeroValuesAndNoStoredUnit)
{
    // 0 is the triangle, 1 the trapezoid and 2 the variable trapezoid.
    for (int type = 0; type <= 2; ++type) {
        SCOPED_TRACE(type);
        const profile::Block stored = StoredBlockInputs(type, false);
        for (int row = 0; row < BlockRow::RowCount; ++row) {
            const ValueBox &box = RowOf(stored, static_cast<BlockRow>(row));
            EXPECT_FALSE(box.marked);
            EXPECT_EQ(box.text, "0.0");
            // The fixture has stored default units, yet they are not filled in here: an empty unit
            // tells the caller that no choice has been kept for this box.
            EXPECT_TRUE(box.units.isEmpty());
        }
    }
}

TEST_F(SegmentBlockTest, InputsComeBackFromTheSectionOfTheirTypeAndKind)
{
    profile::Block linear = EmptyInputs(false);
    // The boxes differ in value, unit and mark, so a key written or read for the wrong row shows
    // up in the comparison below.
    linear.speed = Box("120", "m/min", true);
    linear.displacement = Box("-3.5", "cm", true);
    linear.moveTime = Box("400", "msec");
    linear.dwell = Box("0.25", "min");
    StoreBlockInputs(0, false, linear);

    EXPECT_EQ(Stored("TriangleSegment", "SpeedChecked"), "Yes");
    EXPECT_EQ(Stored("TriangleSegment", "TimeChecked"), "No");
    EXPECT_EQ(Stored("TriangleSegment", "DisplacementValue"), "-3.5");
    // An absent key reads as "", whereas an unmarked box that was stored reads as "No".
    EXPECT_EQ(Stored("TrapezoidSegment", "SpeedChecked"), "") << "another type's section is left alone";

    const profile::Block back = StoredBlockInputs(0, false);
    for (int row = 0; row < BlockRow::RowCount; ++row) {
        SCOPED_TRACE(row);
        const ValueBox &want = RowOf(linear, static_cast<BlockRow>(row));
        const ValueBox &got = RowOf(back, static_cast<BlockRow>(row));
        EXPECT_EQ(got.marked, want.marked);
        EXPECT_EQ(got.text, want.text);
        EXPECT_EQ(got.units, want.units);
    }

    // A rotary mechanism writes only the rotary unit keys: the linear choices stay for linear mechanisms.
    profile::Block rotary = EmptyInputs(true);
    rotary.speed = Box("60", "rev/s", true);
    StoreBlockInputs(0, true, rotary);
    // The stored text is in display form, so it is brought to the standard name and trimmed before
    // it is compared.
    EXPECT_EQ(units::StandardizedUnits(Stored("TriangleSegment", "RotarySpeedUnits")).trimmed(), "rev/s");
    EXPECT_EQ(units::StandardizedUnits(Stored("TriangleSegment", "LinearSpeedUnits")).trimmed(), "m/min");
    EXPECT_EQ(units::StandardizedUnits(Stored("TriangleSegment", "LinearDisplacementUnits")).trimmed(), "cm");
    // The linear block had stored "msec" under this key; storing the rotary block replaced it with
    // "sec".
    EXPECT_EQ(units::StandardizedUnits(Stored("TriangleSegment", "TimeUnits")).trimmed(), "sec")
        << "time keys serve both kinds";
    EXPECT_EQ(StoredBlockInputs(0, false).speed.units, linear.speed.units);
    EXPECT_EQ(StoredBlockInputs(0, true).speed.units, rotary.speed.units);
}

TEST_F(SegmentBlockTest, MarkLimitIsTwoForTriangleAndTrapezoidThreeForVariableTrapezoid)
{
    // The limit is an upper one: a single mark passes for a triangle. The last two rows carry no
    // mark and still fail, because the type itself has no limit to compare with.
    struct Case {
        int type;
        std::array<bool, 5> marks; // speed, displacement, move time, acceleration rate, accel time
        bool valid;
    };
    const Case cases[] = {
        {0, {true, true, false, false, false}, true},     {0, {true, true, true, false, false}, false},
        {0, {false, false, false, false, true}, true}, // hidden boxes count too
        {1, {false, true, true, false, false}, true},     {1, {false, true, true, true, false}, false},
        {2, {true, true, true, false, false}, true},      {2, {true, true, true, false, true}, false},
        {3, {false, false, false, false, false}, false}, // no block type
        {-1, {false, false, false, false, false}, false},
    };
    for (const Case &c : cases) {
        profile::Block b = EmptyInputs(false);
        // The marks are indexed by row number, so their order in the table must stay that of
        // BlockRow.
        for (int row = 0; row < 5; ++row)
            RowOf(b, static_cast<BlockRow>(row)).marked = c.marks[row];
        EXPECT_EQ(MarkedCountValid(c.type, b), c.valid) << "type " << c.type;
    }
}

TEST_F(SegmentBlockTest, PlotBuildsTheBlockAndTimeShiftPutsItOnTheProfileClock)
{
    profile::Block b = EmptyInputs(false);
    b.displacement = Box("100", "mm", true);
    b.moveTime = Box("0.5", "sec", true);
    b.dwell = Box("250", "msec");
    engineering::ProfilePoints points;
    // From rest, 100 mm in 0.5 s is a mean of 200 mm/s and so a peak of 400 mm/s. The points are
    // the peak at 0.25 s, the end at 0.5 s and the end of the dwell at 0.75 s.
    const SolveOutcome outcome = PlotBlock(0, b, points);
    ASSERT_FALSE(outcome.rejected) << outcome.warning.toStdString();
    EXPECT_EQ(b.speed.text, "400.0") << "the computed speed is shown";
    // Asserted, since the lines below read points by position. Item counts from 1.
    ASSERT_EQ(points.Count(), 3);
    EXPECT_FLOAT_EQ(points.Item(3)->Time(), 750.0f) << "the dwell point is in the dwell's unit";

    // The shift is in seconds and the points may be in other units, so each time is brought to
    // seconds before the shift is added: 750 msec becomes 0.75 + 2 = 2.75 sec.
    TimeShift(points, 2.0f);
    const float expected[] = {2.25f, 2.5f, 2.75f};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_NEAR(points.Item(i + 1)->Time(), expected[i], 1e-5);
        EXPECT_EQ(points.Item(i + 1)->TimeUnits(), "sec");
    }
}

TEST_F(SegmentBlockTest, RefusedOrUnknownBlockLeavesNoPointsAndTheInputsAsTyped)
{
    engineering::ProfilePoints points;
    profile::Block good = EmptyInputs(false);
    good.displacement = Box("100", "mm", true);
    good.moveTime = Box("1", "sec", true);
    // A good plot fills the collection first; only then does an empty one after the refusal prove
    // that the old points were removed.
    ASSERT_FALSE(PlotBlock(0, good, points).rejected);
    // The dwell is left at 0.0 and adds no point, so there are just the peak and the end.
    ASSERT_EQ(points.Count(), 2);

    profile::Block refused = EmptyInputs(false);
    refused.speed = Box("50", "mm/s", true); // one mark only
    const SolveOutcome outcome = PlotBlock(0, refused, points);
    EXPECT_TRUE(outcome.rejected);
    EXPECT_EQ(outcome.warning, "You must select two data items for calculation.");
    EXPECT_EQ(points.Count(), 0);
    EXPECT_EQ(refused.speed.text, "50");
    EXPECT_EQ(refused.displacement.text, "0.0");

    // Filled again, because the refusal has emptied the collection and the next check needs points
    // to lose.
    ASSERT_FALSE(PlotBlock(0, good, points).rejected);
    // An unknown type is raised as an error, unlike bad inputs, which come back as a rejected
    // outcome with a warning. The points are gone in both cases.
    EXPECT_THROW(PlotBlock(5, good, points), errors::AppError);
    EXPECT_EQ(points.Count(), 0);
}

TEST_F(SegmentBlockTest, TimeShiftWithAUnitThatDoesNotConvertChangesNoPoint)
{
    engineering::ProfilePoints points;
    profile::Block b = EmptyInputs(false);
    b.displacement = Box("100", "mm", true);
    b.moveTime = Box("1", "sec", true);
    // The dwell is there to provide a third point, which is spoiled below.
    b.dwell = Box("1", "sec");
    ASSERT_FALSE(PlotBlock(0, b, points).rejected);
    // The bad unit sits on the last point. A shift that converted and wrote point by point would
    // already have moved the first two when it failed.
    points.Item(3)->setTimeUnits(QStringLiteral("furlong"));
    EXPECT_THROW(TimeShift(points, 5.0f), errors::AppError);
    // The peak of a 1 s triangle lies at 0.5 s. Had the shift been applied it would read 5.5.
    EXPECT_FLOAT_EQ(points.Item(1)->Time(), 0.5f);
    EXPECT_EQ(units::StandardizedUnits(points.Item(1)->TimeUnits()).trimmed(), "sec");
}
