// A system's stored curves as chart data sets: conversion into the display units, the shared point
// count, the derating, the axis choice, the symbols and the Null defaults.
#include "foundation/errors/AppError.h"
#include "foundation/state/AppState.h"
#include "platform/dao/Recordset.h"
#include "database/Databases.h"
#include "curves/logic/CurveDataSets.h"
#include "curves/logic/CurveSets.h"
#include "curves/logic/MotorDeratings.h"
#include "curves/logic/SystemCurveRows.h"
#include "fixtures/ProgramFolder.h"
#include "fixtures/Rows.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Seeds the systems database with curve rows, loads them through the curve set functions and
// compares the x and y lists, the shared count, the symbol or the error that comes back. The rows
// go in before the load, since a set's point count is taken when it is loaded. The loaders report
// the step they are in through the stage string, which a test can read after a throw. Two tests
// also park a shared table on a row first and check that the load leaves it there.
class CurveDataSetsTest : public ::testing::Test {
protected:
    // The symbols test ends with Flags().DeveloperMode still true; the reset keeps such a setting
    // out of the next test.
    void TearDown() override { ResetAppState(); }

    // Points (speed i x 100 rpm, torque 10 - i / 2 N-m) for i = 0 .. count - 1.
    static void AddCurve(const char *table, std::int32_t systemId, int count, const QVariantMap &more = {})
    {
        for (int i = 0; i < count; ++i) {
            QVariantMap row{{"SystemID", systemId},
                            {"sngSpeed", i * 100.0},
                            {"sngSpeedUnits", "RPM"},
                            {"sngTorque", 10 - i / 2.0},
                            {"sngTorqueUnits", "N-m"}};
            // Inserted after the defaults, and QVariantMap::insert replaces a key already there,
            // so a caller can override a column as well as add one: {"sngSpeedUnits", "furlongs"}
            // takes the place of "RPM".
            for (auto it = more.begin(); it != more.end(); ++it)
                row.insert(it.key(), it.value());
            fixtures::AddRow(*Databases().dbSystems, QString::fromLatin1(table), row);
        }
    }

    fixtures::ProgramFolder folder{{.units = true}};
    QString stage;
};

TEST_F(CurveDataSetsTest, ASystemWithoutRowsIsOnePointAtTheOrigin)
{
    const curves::CurveDataSet continuous = curves::ContinuousCurveSet(5, "RPM", "N-m", false, true, 0, stage);
    const curves::CurveDataSet peak = curves::PeakCurveSet(5, "RPM", "N-m", false, true, stage);
    for (const curves::CurveDataSet *set : {&continuous, &peak}) {
        EXPECT_EQ(set->x, std::vector<float>{0.0f});
        EXPECT_EQ(set->y, std::vector<float>{0.0f});
        // Both 0 and 1 pass here: the count of an empty system is not pinned down, only that it
        // claims no more than the single origin point.
        EXPECT_LE(set->count, 1); // raised to 2 points when sent
    }
    EXPECT_EQ(continuous.set, 1);
    EXPECT_EQ(peak.set, 2);
}

TEST_F(CurveDataSetsTest, EachSetIsHandedTheLargerCountOfTheSystemsCurves)
{
    AddCurve("PeakCurves", 5, 12);
    AddCurve("ContinuousCurves", 5, 20);
    // Both tables are filled before this first load, because the peak set has to look at the
    // continuous rows too: it keeps its own 12 points but is handed max(12, 20) = 20.
    const curves::CurveDataSet peak = curves::PeakCurveSet(5, "RPM", "N-m", false, true, stage);
    const curves::CurveDataSet continuous = curves::ContinuousCurveSet(5, "RPM", "N-m", false, true, 0, stage);
    EXPECT_EQ(peak.x.size(), 12u);
    EXPECT_EQ(peak.count, 20);
    EXPECT_EQ(continuous.count, 20);

    // An alternate-temperature curve longer than both raises the count for all three sets.
    AddCurve("AltTempCurves", 5, 25, {{"AltTemp", 80}});
    curves::CurveDataSet alt = curves::AltTempCurveSet(5, "RPM", "N-m", 80, false, true, stage);
    EXPECT_EQ(alt.count, 25);
    // These two were loaded before the alternate rows existed and still say 20. ShareCount writes
    // through the pointers it gets, so it needs copies that are not const, and it lifts both to
    // 25.
    curves::CurveDataSet p = peak, c = continuous;
    curves::ShareCount({&c, &p, &alt});
    EXPECT_EQ(c.count, 25);
    EXPECT_EQ(p.count, 25);
}

TEST_F(CurveDataSetsTest, ConvertsAndDeratesTheContinuousCurve)
{
    AddCurve("ContinuousCurves", 5, 3); // 10, 9.5 and 9 N-m at 0, 100 and 200 rpm
    // 1 N-m in oz-in is 141.61 oz-in, taken off every converted torque.
    const curves::CurveDataSet derated = curves::ContinuousCurveSet(5, "RPM", "oz-in", false, true, 1.0f, stage);
    // An assertion, not an expectation: the next lines index up to y[2], which must not be read
    // from a shorter list.
    ASSERT_EQ(derated.y.size(), 3u);
    // The derating is given in N-m whatever the display unit is: (10 - 1) x 141.6119 = 1274.51
    // oz-in for the first point, (9 - 1) x 141.6119 = 1132.90 for the third.
    EXPECT_NEAR(derated.y[0], 9 * 141.6119f, 0.01f);
    EXPECT_NEAR(derated.y[2], 8 * 141.6119f, 0.01f);
    EXPECT_EQ(derated.x, (std::vector<float>{0, 100, 200}));

    // A derating above the torque gives 0, never less.
    const curves::CurveDataSet zero = curves::ContinuousCurveSet(5, "RPM", "N-m", false, true, 9.5f, stage);
    // 10 - 9.5 leaves 0.5, 9.5 - 9.5 is exactly 0, and 9 - 9.5 = -0.5 is raised to 0. These values
    // are exact in a float, so they can be compared without a tolerance.
    EXPECT_EQ(zero.y, (std::vector<float>{0.5f, 0.0f, 0.0f}));
}

TEST_F(CurveDataSetsTest, TheAxisChoiceDecidesWhatIsX)
{
    AddCurve("PeakCurves", 5, 2);
    const curves::CurveDataSet speedX = curves::PeakCurveSet(5, "RPM", "N-m", false, true, stage);
    // The fifth argument alone differs: true puts speed on x, false puts torque there. The same
    // two rows must come back with the lists swapped and the values untouched.
    const curves::CurveDataSet torqueX = curves::PeakCurveSet(5, "RPM", "N-m", false, false, stage);
    EXPECT_EQ(speedX.x, (std::vector<float>{0, 100}));
    EXPECT_EQ(speedX.y, (std::vector<float>{10, 9.5f}));
    EXPECT_EQ(torqueX.x, speedX.y);
    EXPECT_EQ(torqueX.y, speedX.x);
}

TEST_F(CurveDataSetsTest, SymbolsFollowDeveloperAndReportMode)
{
    struct Case {
        bool developer, report;
        std::int32_t symbol;
    };
    // Symbol 0 comes only from developer mode outside a report; a report gives 4 even to a
    // developer.
    for (const Case &c : {Case{false, false, 4}, Case{false, true, 4}, Case{true, false, 0}, Case{true, true, 4}}) {
        Flags().DeveloperMode = c.developer;
        EXPECT_EQ(curves::CurveSymbol(c.report), c.symbol) << c.developer << c.report;
        // System 5 has no step rows here, so this also shows that an empty set carries the symbol.
        EXPECT_EQ(curves::StepCurveSet(5, "RPM", "N-m", c.report, true, stage).symbol, c.symbol);
    }
}

TEST_F(CurveDataSetsTest, NullValuesOfTheContinuousCurveReadAsZero)
{
    // Speed and torque are left out and so stay Null, but both units are given: a missing value
    // reads as 0, while a missing unit would be refused.
    fixtures::AddRow(*Databases().dbSystems, "ContinuousCurves",
                     {{"SystemID", 5}, {"sngSpeedUnits", "RPM"}, {"sngTorqueUnits", "N-m"}});
    fixtures::AddRow(
        *Databases().dbSystems, "ContinuousCurves",
        {{"SystemID", 5}, {"sngSpeed", 1000}, {"sngSpeedUnits", "RPM"}, {"sngTorque", 2}, {"sngTorqueUnits", "N-m"}});
    const curves::CurveDataSet set = curves::ContinuousCurveSet(5, "RPM", "N-cm", false, true, 0, stage);
    EXPECT_EQ(set.x, (std::vector<float>{0, 1000}));
    // 2 N-m is 200 N-cm; the Null torque is still 0 after the conversion.
    EXPECT_EQ(set.y, (std::vector<float>{0, 200}));
}

// No unit can be guessed for a point without one (a linear curve may be in m/s or in mm/s): every loader refuses
// it, naming the system, in an error told plainly.
TEST_F(CurveDataSetsTest, APointWithoutAUnitIsRefusedByEveryLoader)
{
    fixtures::AddSystem(5, "Servo 5", 1);
    // Servo and step systems live in separate tables and both use number 5 here, so the name in
    // the error shows whether the loader looked in the right one.
    fixtures::AddRow(*Databases().dbSystems, "StepSystems", {{"SystemID", 5}, {"SystemName", "Step 5"}});
    const struct {
        const char *table;
        std::function<void()> load;
        const char *named;
    } loaders[] = {
        {"ContinuousCurves", [&] { curves::ContinuousCurveSet(5, "RPM", "N-m", false, true, 0, stage); }, "Servo 5"},
        {"PeakCurves", [&] { curves::PeakCurveSet(5, "RPM", "N-m", false, true, stage); }, "Servo 5"},
        {"AltTempCurves", [&] { curves::AltTempCurveSet(5, "RPM", "N-m", 80, false, true, stage); }, "Servo 5"},
        {"StepCurves", [&] { curves::StepCurveSet(5, "RPM", "N-m", false, true, stage); }, "Step 5"},
        {"PeakCurves", [&] { curves::LoadedCurve(*Databases().tblPeakCurves, 5, 2); }, "Servo 5"},
        {"StepCurves", [&] { curves::LoadedCurve(*Databases().tblStepCurves, 5, 1); }, "Step 5"},
    };
    for (const auto &l : loaders) {
        for (const char *unit : {"sngSpeedUnits", "sngTorqueUnits"}) {
            // A unit can be missing in two ways, as Null or as a text of blanks only, and both
            // must be refused alike.
            for (const QVariant &none : {QVariant(), QVariant(QStringLiteral("          "))}) {
                SCOPED_TRACE(std::string(l.table) + " " + unit + (none.isNull() ? " Null" : " blank"));
                // Each pass starts from an empty table. Rows left by the pass before, or by an
                // earlier entry for the same table, would still hold a point without a unit and
                // could raise the error for the wrong reason.
                Databases().dbSystems->Execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(l.table)));
                AddCurve(l.table, 5, 3,
                         QLatin1String(l.table) == "AltTempCurves" ? QVariantMap{{"AltTemp", 80}} : QVariantMap{});
                // Only the newest row, the last of three points, loses its unit, so a loader that
                // checked just the first point would not pass.
                Databases().dbSystems->Execute(
                    QStringLiteral("UPDATE %1 SET %2 = ? WHERE rowid = (SELECT max(rowid) FROM %1)")
                        .arg(QLatin1String(l.table), QLatin1String(unit)),
                    {none});
                try {
                    l.load();
                    // Reached only when the load returned normally; the expected error jumps past
                    // it to the catch.
                    ADD_FAILURE() << "drawn without its unit";
                } catch (const errors::AppError &error) {
                    EXPECT_EQ(error.Number(), ErrorNumbers::CurvePointWithoutUnit);
                    EXPECT_TRUE(ErrorNumbers::IsToldPlainly(error.Number()));
                    EXPECT_TRUE(error.Description().contains(QLatin1String(l.named)))
                        << error.Description().toStdString();
                }
            }
        }
    }
}

TEST_F(CurveDataSetsTest, AnUnknownUnitStopsTheLoaderAtItsStage)
{
    AddCurve("PeakCurves", 5, 1, {{"sngSpeedUnits", "furlongs"}});
    EXPECT_THROW(curves::PeakCurveSet(5, "RPM", "N-m", false, true, stage), errors::AppError);
    // The stage is set before the conversion is tried, so after the throw it still names the step
    // that failed.
    EXPECT_EQ(stage, "Converting speed value");
}

TEST_F(CurveDataSetsTest, ASystemsRowsAreReadInOrderWithoutMovingTheSharedTable)
{
    // Rows of two systems interleaved: each system's rows come in the order they were stored.
    AddCurve("PeakCurves", 5, 1);
    AddCurve("PeakCurves", 4, 2);
    // The stored order is now 5, 4, 4, 5. System 5 must give its two rows as 0 and 50 rpm, with
    // the rows of system 4 skipped between them.
    fixtures::AddRow(
        *Databases().dbSystems, "PeakCurves",
        {{"SystemID", 5}, {"sngSpeed", 50.0}, {"sngSpeedUnits", "RPM"}, {"sngTorque", 3.0}, {"sngTorqueUnits", "N-m"}});
    AddCurve("ContinuousCurves", 5, 4);
    dao::Recordset &peak = *Databases().tblPeakCurves;
    peak.SetIndex("SystemID");
    // Parks the shared recordset on a row of system 4, so that a loader reading system 5 through
    // the same cursor would show up in the bookmark below.
    peak.Seek("=", {4});
    ASSERT_FALSE(peak.NoMatch());
    const qint64 before = peak.Bookmark();

    const curves::CurveDataSet set = curves::PeakCurveSet(5, "RPM", "N-m", false, true, stage);
    EXPECT_EQ(set.x, (std::vector<float>{0, 50}));
    EXPECT_EQ(set.y, (std::vector<float>{10, 3}));
    // Two peak points, but four continuous rows, so the larger count is handed over.
    EXPECT_EQ(set.count, 4);
    EXPECT_EQ(curves::SystemCurveRowCount(peak, 4), 2);
    EXPECT_EQ(curves::SystemCurveRowCount(peak, 6), 0);
    // Whoever had the shared recordset on a row still has it there.
    EXPECT_EQ(peak.Bookmark(), before);
    EXPECT_EQ(dao::ToLong(peak.Get("SystemID")), 4);
}

TEST_F(CurveDataSetsTest, AMotorsDeratingsAreReadWithoutMovingTheSharedTable)
{
    dao::Database &db = *Databases().dbSystems;
    fixtures::AddRow(db, "Motors",
                     {{"lngMotorID", 7},
                      {"sngBrakeDerate100C", 0.25},
                      {"sngEncodDerate100C", 0.5},
                      {"sngBrakeEncodDerate100C", 0.75}});
    fixtures::AddRow(db, "Motors", {{"lngMotorID", 8}});
    dao::Recordset &motors = *Databases().tblMotors;
    motors.SetIndex("MotorID");
    // Parked on motor 8 while motor 7 is read next, so that a lookup which moves this recordset
    // would be noticed.
    motors.Seek("=", {8});
    ASSERT_FALSE(motors.NoMatch());
    const qint64 before = motors.Bookmark();

    const std::optional<curves::MotorDeratings> given = curves::MotorDeratingsOf(motors, 7);
    ASSERT_TRUE(given);
    EXPECT_EQ(given->brake, 0.25f);
    EXPECT_EQ(given->encoder, 0.5f);
    EXPECT_EQ(given->brakeEncoder, 0.75f);
    const std::optional<curves::MotorDeratings> none = curves::MotorDeratingsOf(motors, 8);
    // A motor that exists without figures gives a value holding zeros; a number that is not in the
    // table, 9 below, gives no value at all.
    ASSERT_TRUE(none) << "Null figures are no deratings";
    EXPECT_EQ(none->brake + none->encoder + none->brakeEncoder, 0.0f);
    EXPECT_FALSE(curves::MotorDeratingsOf(motors, 9));
    EXPECT_EQ(motors.Bookmark(), before);
    EXPECT_EQ(dao::ToLong(motors.Get("lngMotorID")), 8);
}

TEST_F(CurveDataSetsTest, TheAlternateTemperatureOfASystem)
{
    std::int32_t altTemp = -1;
    EXPECT_FALSE(curves::AltTempOf(5, altTemp));
    // No AltTemp is passed, so the column stays Null in this row.
    AddCurve("AltTempCurves", 5, 1);
    ASSERT_TRUE(curves::AltTempOf(5, altTemp));
    EXPECT_EQ(altTemp, 80); // Null counts as 80
    AddCurve("AltTempCurves", 6, 1, {{"AltTemp", 60}});
    ASSERT_TRUE(curves::AltTempOf(6, altTemp));
    EXPECT_EQ(altTemp, 60);
}

} // namespace
