// The curves of the actuator speed-force chart: the available curves brought to one count, the limit lines
// and required points of a search result, which of them are drawn and under which data-set numbers.
#include "database/Databases.h"
#include "curves/logic/ActuatorCurves.h"
#include "fixtures/ProgramFolder.h"
#include "fixtures/Rows.h"

#include <gtest/gtest.h>

namespace {

// Tests seed rows with AddCurves, build the curves with BuildActuatorCurves and, where the drawing
// matters, pass them to ActuatorPlotSets and compare the result through Numbered.
class ActuatorCurvesTest : public ::testing::Test {
protected:
    // Continuous: `count` points to 500 mm/s at 1000 N falling; peak likewise at 2000 N.
    static void AddCurves(std::int32_t systemId, int continuous, int peak)
    {
        // Spreads the points evenly from 0 to 500 mm/s, each 10 N below the one before: three
        // continuous points are (0, 1000), (250, 990) and (500, 980). The max keeps a single point
        // from dividing by zero and puts it at speed 0; a count of 0 adds no rows.
        const auto add = [&](const char *table, int count, double force) {
            for (int i = 0; i < count; ++i)
                fixtures::AddRow(*Databases().dbSystems, QString::fromLatin1(table),
                                 {{"SystemID", systemId},
                                  {"sngSpeed", 500.0 * i / std::max(1, count - 1)},
                                  {"sngSpeedUnits", "mm/s"},
                                  {"sngTorque", force - 10 * i},
                                  {"sngTorqueUnits", "N"}});
        };
        add("ContinuousCurves", continuous, 1000);
        add("PeakCurves", peak, 2000);
    }

    // Keeps the order of the sets, so a comparison checks the sequence as well as the numbers and
    // legends.
    static std::vector<std::pair<std::int16_t, QString>> Numbered(const std::vector<curves::ActuatorSet> &sets)
    {
        std::vector<std::pair<std::int16_t, QString>> out;
        for (const curves::ActuatorSet &set : sets)
            out.emplace_back(set.set, set.legend);
        return out;
    }

    fixtures::ProgramFolder folder{{.units = true}};
};

TEST_F(ActuatorCurvesTest, EveryCurveHasTheLargerCountOfTheAvailableCurves)
{
    // The two counts differ on purpose: the ten continuous points have to be brought up to the
    // fourteen of the peak curve, and the lines and required points must have fourteen too.
    AddCurves(5, 10, 14);
    curves::ActuatorInputs inputs;
    inputs.systemId = 5;
    inputs.km25Load = 500;
    inputs.criticalSpeed = 400;
    inputs.columnLoad = 1500;
    const curves::ActuatorCurves c = curves::BuildActuatorCurves(inputs, true);
    for (const catalog::PerfCurve *curve : {&c.availContinuous, &c.availPeak, &c.criticalSpeedLine, &c.columnLoadLine,
                                            &c.km25LoadLine, &c.contRequiredPoint, &c.peakRequiredPoint})
        EXPECT_EQ(curve->Count(), 14);
    // Item counts from 1, so the seeded continuous rows are items 1 to 10 and item 14 lies in the
    // part that was filled up.
    EXPECT_EQ(c.availContinuous.Item(14)->sngSpeed(), 500.0f); // its last point repeated
    EXPECT_EQ(c.peakForce, 2000.0f);
    // The critical speed line rises to the peak force of 2000 N, while the 25 km load line below
    // runs out to the top speed of 500 mm/s.
    EXPECT_EQ(c.criticalSpeedLine.Item(2)->sngTorque(), 2000.0f);
    EXPECT_EQ(c.km25LoadLine.Item(2)->sngSpeed(), 500.0f);
}

TEST_F(ActuatorCurvesTest, ACurveWithoutRowsIsOnePointAtTheOrigin)
{
    // With no continuous rows the curve starts as one point at the origin, which is then repeated
    // to match the four peak points; that is why item 4 has zero force.
    AddCurves(5, 0, 4);
    curves::ActuatorInputs inputs;
    inputs.systemId = 5;
    const curves::ActuatorCurves c = curves::BuildActuatorCurves(inputs, false);
    EXPECT_EQ(c.availContinuous.Count(), 4);
    EXPECT_EQ(c.availContinuous.Item(4)->sngTorque(), 0.0f);
    // With neither curve seeded, the larger count is that of the single origin point, so both stay
    // at 1.
    inputs.systemId = 6; // no rows at all
    const curves::ActuatorCurves none = curves::BuildActuatorCurves(inputs, false);
    EXPECT_EQ(none.availContinuous.Count(), 1);
    EXPECT_EQ(none.availPeak.Count(), 1);
}

TEST_F(ActuatorCurvesTest, WhichLinesAreDrawnAndTheirNumbers)
{
    AddCurves(5, 3, 3);
    struct Case {
        const char *name;
        bool searchResult;
        float km25, critical, column;
        // Expected sets in the order they are returned, which is not the order of their numbers:
        // in the full search result the peak required point comes third but has number 7, and the
        // critical speed line comes last with number 3.
        std::vector<std::pair<std::int16_t, QString>> sets;
    };
    const QString peakPoint = "Peak Force Reqd.", contPoint = "Cont. Force Reqd.", km25 = "25km/1M inch Limit",
                  column = "Column Load Limit", critical = "Critical Speed Limit";
    // The seeded curves reach 500 mm/s and 2000 N. A limit equal to that reach is still drawn and
    // one just above it is left out, as 2000 against 2001 and 500 against 501 show; a 25 km load
    // of 0 gives no line either. Lines left out leave no gap in the numbering: without any limit
    // line the required points move down from 6 and 7 to 3 and 4.
    const Case cases[] = {
        {"from the browser", false, 0, 0, 0, {{1, ""}, {2, ""}}},
        {"from the browser with a 25 km load up to the peak force", false, 2000, 0, 0, {{1, ""}, {2, ""}, {3, km25}}},
        {"a 25 km load above the peak force", false, 2001, 0, 0, {{1, ""}, {2, ""}}},
        {"every line of a search result",
         true,
         800,
         500,
         2000,
         {{1, ""}, {2, ""}, {7, peakPoint}, {6, contPoint}, {4, km25}, {5, column}, {3, critical}}},
        {"no line of a search result", true, 0, 501, 2001, {{1, ""}, {2, ""}, {4, peakPoint}, {3, contPoint}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        curves::ActuatorInputs inputs;
        inputs.systemId = 5;
        inputs.km25Load = c.km25;
        inputs.criticalSpeed = c.critical;
        inputs.columnLoad = c.column;
        curves::ActuatorCurves built = curves::BuildActuatorCurves(inputs, c.searchResult);
        const std::vector<curves::ActuatorSet> sets = curves::ActuatorPlotSets(built, false);
        EXPECT_EQ(Numbered(sets), c.sets);
        // Since the numbers run from 1 without gaps, the last set number equals the count of sets:
        // 7 with every line, 4 with only the required points added.
        EXPECT_EQ(curves::LastSet(sets), std::int16_t(c.sets.size()));
        // The number is also kept on the curve itself, and the two must agree.
        for (const curves::ActuatorSet &set : sets)
            EXPECT_EQ(set.curve->SetNumber(), set.set);
    }
}

TEST_F(ActuatorCurvesTest, RequiredPointsAreAbsoluteAndTheLinesInMillimetresAndNewtons)
{
    AddCurves(5, 2, 2);
    fixtures::AddSystem(5, "EC 5", 1,
                        {{"sngContinuousSpeedRequired", -0.2},
                         {"sngContinuousTorqueRequired", 300},
                         {"sngPeakSpeedRequired", 0.3},
                         {"sngPeakTorqueRequired", -900}});
    fixtures::AddRow(*Databases().dbSystems, "Actuators", {{"lngActuatorID", 1}, {"sng25kmLoad", 700}});
    // ReadActuatorInputs is given no system number, so the rows it is to read have to be made
    // current in both recordsets first.
    Databases().tblSystems->Seek("=", {5});
    Databases().tblActuators->MoveFirst();
    const curves::ActuatorInputs inputs = curves::ReadActuatorInputs(false);
    EXPECT_EQ(inputs.km25Load, 700.0f);
    curves::ActuatorInputs withPoints = inputs;
    withPoints.contSpeed = 0.2f;
    withPoints.contForce = 300;
    const curves::ActuatorCurves c = curves::BuildActuatorCurves(withPoints, true);
    // Required points stay in m/s, so 0.2 is expected unconverted and not as 200, while the limit
    // line beside them is in mm/s.
    EXPECT_EQ(c.contRequiredPoint.Item(1)->sngSpeedUnits(), "m/s");
    EXPECT_EQ(c.contRequiredPoint.Item(1)->sngSpeed(), 0.2f);
    EXPECT_EQ(c.km25LoadLine.Item(1)->sngSpeedUnits(), "mm/s");
    EXPECT_EQ(c.km25LoadLine.Item(1)->sngTorqueUnits(), "N");
}

} // namespace
