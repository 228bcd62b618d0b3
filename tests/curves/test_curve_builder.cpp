// Actuator and slide curves built from a motor-and-drive system's curves: screw factors with their Null
// defaults, the limit curves, the resultant curves and their saved rows.
#include "foundation/errors/AppError.h"
#include "platform/dao/Recordset.h"
#include "platform/windows/ui/TestDialogs.h"
#include "database/Databases.h"
#include "curves/logic/CurveBuilder.h"
#include "fixtures/ProgramFolder.h"
#include "fixtures/Rows.h"

#include <gtest/gtest.h>

namespace {

using Points = std::vector<std::pair<float, float>>;

// Keeps the order of the points but drops their units, so tests that care about units check them
// separately.
Points PointsOf(const catalog::PerfCurve &curve)
{
    Points points;
    for (const auto &p : curve)
        points.emplace_back(p->sngSpeed(), p->sngTorque());
    return points;
}

class CurveBuilder : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The matching system 10: continuous 2 N-m flat to 3000 rpm, peak 5 N-m flat to 3000 rpm.
        for (const char *table : {"ContinuousCurves", "PeakCurves"}) {
            const double torque = QString::fromLatin1(table) == "PeakCurves" ? 5 : 2;
            for (double rpm : {0.0, 3000.0})
                fixtures::AddRow(*Databases().dbSystems, QString::fromLatin1(table),
                                 {{"SystemID", 10},
                                  {"sngSpeed", rpm},
                                  {"sngSpeedUnits", "RPM"},
                                  {"sngTorque", torque},
                                  {"sngTorqueUnits", "N-m"}});
        }
    }

    // Stores one row under ID 1 and reads it back through the shared recordset. ReadScrewData is
    // handed only the generating type, so MoveFirst must make the wanted row current first. The
    // table has to be empty beforehand, otherwise the first record could be another one.
    static curves::ScrewData ScrewOf(const char *table, const QVariantMap &fields)
    {
        QVariantMap row = fields;
        row.insert(QString::fromLatin1(table) == "Actuators" ? "lngActuatorID" : "lngSlideID", 1);
        fixtures::AddRow(*Databases().dbSystems, QString::fromLatin1(table), row);
        dao::Recordset &rs = QString::fromLatin1(table) == "Actuators" ? *Databases().tblActuators
                                                                       : *Databases().tblSlides;
        rs.MoveFirst();
        return curves::ReadScrewData(QString::fromLatin1(table) == "Actuators" ? curves::kGeneratingActuator
                                                                               : curves::kGeneratingSlides);
    }

    // The folder is declared before the dialogs, so it is built first and destroyed last, and both
    // exist before SetUp adds its rows.
    fixtures::ProgramFolder folder{{.units = true}};
    ui::TestDialogs dialogs;
};

// The force factor is 2 pi x ratio x efficiency over the lead in metres. With lead 16 mm, ratio 1
// and efficiency 0.4 that is 6.2832 x 0.4 / 0.016 = 157.08 N per N-m. The speed factor is the
// travel per motor turn, 16 mm, and the efficiency does not enter it.
TEST_F(CurveBuilder, ScrewDefaultsAndFactors)
{
    struct Case {
        const char *name, *table;
        QVariantMap fields;
        float effScrew, forceFactor;
    };
    // Only the exact lower-case words "lead screw", or a Null type, lead to 0.4; other text gets
    // 0.9. A stored efficiency overrides both defaults.
    const Case cases[] = {
        {"an all-Null actuator: lead 16, ratio 1, lead screw", "Actuators", {}, 0.4f, 157.0796f},
        {"a ball screw with a Null efficiency", "Actuators", {{"strScrewType", "ball screw"}}, 0.9f, 353.4292f},
        {"another case of the words is another screw type",
         "Actuators",
         {{"strScrewType", "Lead Screw"}},
         0.9f,
         353.4292f},
        {"a slide takes the same rule", "Slides", {}, 0.4f, 157.0796f},
        {"a stored efficiency is taken as stored", "Actuators", {{"sngEffScrew", 0.5}}, 0.5f, 196.3495f},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case stores its row under the same ID, so the row of the case before must go or
        // MoveFirst could land on it.
        Databases().dbSystems->Execute(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(c.table)));
        const curves::ScrewData screw = ScrewOf(c.table, c.fields);
        EXPECT_FLOAT_EQ(screw.effScrew, c.effScrew);
        EXPECT_NEAR(curves::ForceFactor(screw), c.forceFactor, 1e-3);
        EXPECT_FLOAT_EQ(curves::SpeedFactor(screw), 16.0f);
    }
}

TEST_F(CurveBuilder, WithoutLimitsTheResultantIsTheBaseCurve)
{
    const curves::BuilderCurves c = curves::GenerateBuilderCurves(10, ScrewOf("Actuators", {}));
    // 3000 rpm x 16 mm / 60 = 800 mm/s; 2 N-m x 157.08 N per N-m.
    EXPECT_EQ(PointsOf(c.baseContinuous), (Points{{0, 314.15927f}, {800, 314.15927f}}));
    EXPECT_EQ(PointsOf(c.deratedContinuous), PointsOf(c.baseContinuous));
    // The resultant keeps just the two base points: the sample points of the limit curves do not
    // appear in it when no limit cuts.
    EXPECT_EQ(PointsOf(c.resultantContinuous), PointsOf(c.baseContinuous));
    EXPECT_EQ(PointsOf(c.resultantPeak), PointsOf(c.basePeak));
    EXPECT_EQ(c.resultantPeak.Item(1)->sngSpeedUnits(), "mm/s");
    EXPECT_EQ(c.resultantPeak.Item(1)->sngTorqueUnits(), "N");
    // The limit curves: 15, 2, 15 and 15 points.
    EXPECT_EQ(c.torqueLimit.Count(), 15);
    // The counts hold even though this actuator has no limit values stored, so the limit curves
    // exist with Null fields too. Item counts from 1, which makes Item(15) the last point of the
    // longer ones.
    EXPECT_EQ(c.thrustLimit.Count(), 2);
    EXPECT_EQ(c.maxSpeedLimit.Count(), 15);
    EXPECT_EQ(c.km25Limit.Count(), 15);
}

TEST_F(CurveBuilder, FrictionDeratingAndTheThreeLimits)
{
    // Efficiency 1 makes the factor 392.7 N per N-m, so one N-m equals one factor in the checks
    // below.
    const curves::ScrewData screw = ScrewOf("Actuators", {{"strScrewType", "ball screw"},
                                                          {"sngEffScrew", 1.0},
                                                          {"sngTqFrict", 3.0},
                                                          {"sngThrustDerate", 0.5},
                                                          {"sngThrustLimit", 300.0},
                                                          {"sngActuatorMaxSpeed", 600.0},
                                                          {"sngMaxTorque", 1.0}});
    const curves::BuilderCurves c = curves::GenerateBuilderCurves(10, screw);
    const float f = curves::ForceFactor(screw); // 392.7 N per N-m
    // Continuous 2 N-m is below the friction of 3 N-m: no force, never a negative one.
    EXPECT_EQ(PointsOf(c.baseContinuous), (Points{{0, 0}, {800, 0}}));
    // Friction is taken off the torque before scaling: (5 - 3) N-m x 392.7 = 785.4 N. The derating
    // of 0.5 then halves it to 392.7 N.
    EXPECT_NEAR(c.basePeak.Item(1)->sngTorque(), 2 * f, 1e-2);
    EXPECT_NEAR(c.deratedPeak.Item(1)->sngTorque(), f, 1e-2);
    // No torque coefficient but a maximum torque: the torque limit is the flat line at 1 N-m of thrust.
    for (const auto &p : c.torqueLimit)
        EXPECT_NEAR(p->sngTorque(), f, 1e-2);
    // The torque limit spans the speed range of the base curve, from standstill to 3000 rpm x 16
    // mm / 60 = 800 mm/s.
    EXPECT_EQ(c.torqueLimit.Item(1)->sngSpeed(), 0.0f);
    EXPECT_NEAR(c.torqueLimit.Item(15)->sngSpeed(), 800.0f, 1e-3);
    // Derated peak 392.7 N, cut to 300 N by the thrust limit and at 600 mm/s by the speed limit.
    const Points peak = PointsOf(c.resultantPeak);
    ASSERT_FALSE(peak.empty());
    EXPECT_EQ(peak.front(), (std::pair<float, float>{0, 300}));
    // The base peak has points at 0 and 800 mm/s only, so the end at exactly 600 must be a new
    // point made where the speed limit cuts the curve.
    EXPECT_EQ(peak.back().first, 600.0f);
    // Checking every point catches a corner that sticks out between the two ends. The force gets a
    // small tolerance for float rounding, the speed none.
    for (const auto &[speed, force] : peak) {
        EXPECT_LE(speed, 600.0f);
        EXPECT_LE(force, 300.0f + 1e-3f);
    }
}

TEST_F(CurveBuilder, TheTorqueLimitFollowsTheCoefficientAndExponent)
{
    // 100 oz-in x r^-0.5 (r in rev/s), the first point taken at 0.1 rev/s, capped at 1 N-m of thrust.
    const curves::ScrewData screw = ScrewOf("Actuators",
                                            {{"sngTqCoeff", 100.0}, {"sngTqExp", -0.5}, {"sngMaxTorque", 1.0}});
    const curves::BuilderCurves c = curves::GenerateBuilderCurves(10, screw);
    const float f = curves::ForceFactor(screw);
    // At 0.1 rev/s the formula gives 100 x 0.1^-0.5 = 316 oz-in, about 2.23 N-m, so the cap of 1
    // N-m decides. Starting at 0.1 matters because a negative exponent has no finite value at 0.
    EXPECT_NEAR(c.torqueLimit.Item(1)->sngTorque(), f * 1.0f, 1e-2); // 316 oz-in, above the cap
    const float r = 50.0f;                                           // last point: 3000 rpm = 50 rev/s
    // Here 100 x 50^-0.5 = 14.1 oz-in, or about 0.1 N-m. That is below the cap, so the formula
    // itself decides and the force is about 15.7 N.
    EXPECT_NEAR(c.torqueLimit.Item(15)->sngTorque(), f * 100 * std::pow(r, -0.5f) * 0.00706155f, 1e-2);
}

TEST_F(CurveBuilder, ALeadOfZeroIsRefused)
{
    // A stored zero is not the same as Null: the default lead of 16 does not step in, and the
    // build throws instead of returning curves.
    EXPECT_THROW(curves::GenerateBuilderCurves(10, ScrewOf("Actuators", {{"sngLead", 0.0}})), errors::AppError);
}

TEST_F(CurveBuilder, SavedRowsReplaceTheSystemsCurvesCleaned)
{
    // This old row in other units must be gone after the save; if rows were only added, it would
    // show up in the list read back.
    fixtures::AddRow(
        *Databases().dbSystems, "PeakCurves",
        {{"SystemID", 20}, {"sngSpeed", 1}, {"sngSpeedUnits", "RPM"}, {"sngTorque", 1}, {"sngTorqueUnits", "N-m"}});
    curves::BuilderCurves c = curves::GenerateBuilderCurves(10, ScrewOf("Actuators", {}));
    // The curves are built from system 10 but saved under 20, so the target ID comes from this
    // call and not from the source of the curves.
    ASSERT_TRUE(curves::SaveResultantCurves(c, 20));
    auto rows = Databases().dbSystems->OpenRecordset("SELECT * FROM PeakCurves WHERE SystemID = 20 ORDER BY PointID",
                                                     dao::RecordsetType::Snapshot);
    // Reading by PointID checks the stored order of the points too. The force is 5 N-m x 157.08 =
    // 785.398 N, shown with one decimal as 785.4.
    QStringList stored;
    for (; !rows->Eof(); rows->MoveNext())
        stored << QStringLiteral("%1 %2|%3 %4")
                      .arg(dao::ToSingle(rows->Get("sngSpeed")))
                      .arg(rows->Get("sngSpeedUnits").toString())
                      .arg(dao::ToSingle(rows->Get("sngTorque")), 0, 'f', 1)
                      .arg(rows->Get("sngTorqueUnits").toString());
    EXPECT_EQ(stored, (QStringList{"0 mm/s|785.4 N", "800 mm/s|785.4 N"}));
}

} // namespace
