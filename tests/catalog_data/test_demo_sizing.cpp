// A machine designer's first search on the demo catalog: a typical axis without a profile, sized against
// every rotary servo system. The catalog must offer systems that meet it and systems that miss it, on
// torque, on speed and on inertia, so that a first search shows every colour of the results list.

#include "search/ServoEvaluation.h"
#include "CatalogDb.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <map>
#include <set>
#include <string>

namespace {

std::map<long long, search::ServoCurves> servoCurves(const CatalogDb &db)
{
    std::map<long long, search::ServoCurves> curves;
    for (const char *table : {"PeakCurves", "ContinuousCurves"}) {
        const bool peak = std::string(table) == "PeakCurves";
        db.forEach(std::string("SELECT SystemID, sngSpeed, sngTorque FROM ") + table + " ORDER BY SystemID, rowid",
                   [&](sqlite3_stmt *row) {
                       search::ServoCurves &c = curves[sqlite3_column_int64(row, 0)];
                       (peak ? c.peak : c.continuous)
                           .Add(static_cast<float>(CatalogDb::number(row, 1)),
                                static_cast<float>(CatalogDb::number(row, 2)));
                   });
    }
    return curves;
}

TEST(DemoSizing, ATypicalAxisFindsSystemsThatPassAndSystemsThatFailForEachReason)
{
    const CatalogDb &db = CatalogDb::demo();
    const auto curves = servoCurves(db);

    // A screw axis reflected to the motor: 1.2 N-m of friction and gravity, 0.6 N-m of process force at
    // 2500 rpm, rapid traverse at 3500 rpm, 2e-4 kg-m^2 of load inertia.
    search::StoredServoLoad load;
    load.otherTorque = 1.2f;
    load.thrustTorque = 0.6f;
    load.maxSpeed = 3500.0f;
    load.thrustSpeed = 2500.0f;
    load.loadInertia = 2.0e-4f;

    int passes = 0;
    std::set<std::string> misses;
    db.forEach("SELECT s.SystemID, s.SystemName, m.sngJm, m.sngNMax, m.sngRatedPower, m.sngKt, m.sngRm, m.sngHeatF, "
               "a.sngDc, a.sngDp FROM Systems s JOIN Motors m ON m.lngMotorID = s.MotorID "
               "JOIN Amps a ON a.lngAmpID = s.AmpID WHERE m.strMType IN ('Brushless Servo', 'Gearmotor')",
               [&](sqlite3_stmt *row) {
                   search::ServoMotor motor;
                   motor.inertia = static_cast<float>(CatalogDb::number(row, 2));
                   motor.maxSpeed = static_cast<float>(CatalogDb::number(row, 3));
                   motor.ratedPower = static_cast<float>(CatalogDb::number(row, 4));
                   motor.winding = {static_cast<float>(CatalogDb::number(row, 5)),
                                    static_cast<float>(CatalogDb::number(row, 6)),
                                    static_cast<float>(CatalogDb::number(row, 7))};
                   motor.drive.continuousCurrent = static_cast<float>(CatalogDb::number(row, 8));
                   motor.drive.peakCurrent = static_cast<float>(CatalogDb::number(row, 9));
                   const search::ServoResults r = search::EvaluateServoSimple(
                       load, motor, curves.at(sqlite3_column_int64(row, 0)), search::ServoMargins{});
                   if (r.PassesAll())
                       ++passes;
                   if (!r.passTp || !r.passTc)
                       misses.insert("torque");
                   if (!r.passN)
                       misses.insert("speed");
                   if (!r.passJ)
                       misses.insert("inertia");
               });
    EXPECT_GE(passes, 3);
    EXPECT_EQ(misses, (std::set<std::string>{"inertia", "speed", "torque"}));
}

} // namespace
