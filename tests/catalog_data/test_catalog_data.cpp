// The demo catalog checked as a whole: what the search, the curve windows and the pick lists read from it
// must be there and be physically consistent.

#include "search/SpeedCurve.h"
#include "CatalogDb.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#ifdef QV_WITH_SYNTHETIC_CATALOG
#include "bench/catalog/SyntheticCatalog.h"
#endif

namespace {

std::vector<std::string> firstColumn(const CatalogDb &db, const std::string &sql)
{
    std::vector<std::string> values;
    db.forEach(sql, [&](sqlite3_stmt *row) { values.push_back(CatalogDb::text(row, 0)); });
    return values;
}

// An empty list gives an empty string, which is what the checks compare with. Two entries A and B
// give "A; B", so a failed comparison prints the offending rows themselves.
std::string joined(const std::vector<std::string> &values)
{
    std::string out;
    for (const auto &v : values)
        out += (out.empty() ? "" : "; ") + v;
    return out;
}

// One stored row of a curve table. The units are kept for each point because the tables repeat
// them in each row, and expectAscending checks that they stay the same along a curve.
struct Point {
    double speed;
    double torque;
    std::string torqueUnits;
    std::string speedUnits;
};

using Curves = std::map<long long, std::vector<Point>>;

// The points of every system in the order the program reads them: by system, then in insertion order.
Curves curves(const CatalogDb &db, const std::string &table)
{
    // A system without rows gets no entry, so each vector in the map holds at least one point and
    // front() and back() may be called on it.
    Curves result;
    // Sorting by rowid and not by speed leaves a misplaced point where it was stored; sorting by
    // speed would hide the very mistake expectAscending looks for.
    db.forEach("SELECT SystemID, sngSpeed, sngTorque, sngTorqueUnits, sngSpeedUnits FROM \"" + table +
                   "\" ORDER BY SystemID, rowid",
               [&](sqlite3_stmt *row) {
                   result[sqlite3_column_int64(row, 0)].push_back({CatalogDb::number(row, 1), CatalogDb::number(row, 2),
                                                                   CatalogDb::text(row, 3), CatalogDb::text(row, 4)});
               });
    return result;
}

// The value of a curve at a speed as the search reads it; false outside the curve.
bool valueAt(const std::vector<Point> &curve, double speed, double &value)
{
    // Needs a curve with at least one point and ascending speeds. Both ends belong to the curve:
    // one from 0 to 3000 answers at 3000, while 3001 returns false and leaves value untouched.
    if (speed < curve.front().speed || speed > curve.back().speed)
        return false;
    // Filled anew for each lookup, so nothing carries over from one speed to the next.
    search::SpeedCurve walk;
    for (const auto &p : curve)
        walk.Add(static_cast<float>(p.speed), static_cast<float>(p.torque));
    value = walk.ValueAt(static_cast<float>(speed));
    return true;
}

// Gives the failure messages readable names. expectAscending looks each curve up with at(), so a
// curve whose system is missing throws there instead of being passed over.
std::map<long long, std::string> systemNames(const CatalogDb &db, const std::string &table)
{
    std::map<long long, std::string> names;
    db.forEach("SELECT SystemID, SystemName FROM \"" + table + "\"",
               [&](sqlite3_stmt *row) { names[sqlite3_column_int64(row, 0)] = CatalogDb::text(row, 1); });
    return names;
}

// The demo catalog as shipped and, where the benchmarks are built, a small synthetic catalog scaled from it:
// the same checks hold for both.
class CatalogData : public ::testing::TestWithParam<std::string> {
protected:
    const CatalogDb &db() const { return catalogNamed(GetParam()); }

private:
    static const CatalogDb &catalogNamed(const std::string &name)
    {
        if (name == "demo")
            return CatalogDb::demo();
        // Built at the first request and then shared by the later tests of this program. The demo
        // branch returns before this line, so a run limited to the demo catalog does not build it.
        static const CatalogDb synthetic = syntheticCatalog();
        return synthetic;
    }

    static CatalogDb syntheticCatalog();
};

#ifdef QV_WITH_SYNTHETIC_CATALOG
CatalogDb CatalogData::syntheticCatalog()
{
    // The process id keeps test programs that run at the same time from writing to one another's
    // file.
    const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                       ("qv_synthetic_catalog_" + std::to_string(::getpid()) + ".mdb");
    // Process ids are reused, so a file of this name may remain from an earlier run that ended
    // early. Removing a file that does not exist is not an error.
    std::filesystem::remove(file);
    bench::BuildSyntheticCatalog(CatalogDb::testDataDir(), file.string(), {300, 60});
    CatalogDb db = CatalogDb::openFile(file.string());
    std::filesystem::remove(file); // the open handle keeps the data
    return db;
}
// The parameter also becomes the last part of the test name. GoogleTest accepts only letters,
// digits and underscores there, so the name of a further catalog must keep to these.
INSTANTIATE_TEST_SUITE_P(Catalogs, CatalogData, ::testing::Values("demo", "synthetic"),
                         [](const auto &info) { return info.param; });
#else
// catalogNamed refers to this function in both builds, so it needs a definition here too. Only
// "demo" is instantiated below, so the throw is reached only if another name is added without its
// catalog.
CatalogDb CatalogData::syntheticCatalog() { throw std::logic_error("built without the benchmark catalog"); }
INSTANTIATE_TEST_SUITE_P(Catalogs, CatalogData, ::testing::Values("demo"), [](const auto &info) { return info.param; });
#endif

// ---------------------------------------------------------------------------------------------------------

struct Orphans {
    // Printed when the query finds rows, so it describes the broken state and not the rule.
    const char *what;
    const char *sql; // lists the offending rows; the check wants none
};

// Each rule is turned round into a query for the rows that break it, so an empty result means the
// rule holds and a failure lists the names to look at. The cases that join SystemTypes or Motors
// drop systems whose type or motor is missing; the separate cases for those report them.
TEST_P(CatalogData, EverySystemFindsItsProductsFamilyAndCurves)
{
    // An id of -1 stands for no cylinder or slide. "(a <> 0) <> (b <> -1)" compares two truth
    // values, so a row is listed when just one side holds: a cylinder family with id 7 gives 1 <>
    // 1 and is fine, with id -1 it gives 1 <> 0 and is listed. IS NOT counts a Null against a name
    // as a difference, where <> would yield Null and drop the row. COLLATE BINARY makes upper and
    // lower case matter whatever collation the column declares. Curve points without a system are
    // listed by id, as there is no name to show.
    const Orphans cases[] = {
        {"system without its motor",
         "SELECT SystemName FROM Systems s WHERE NOT EXISTS (SELECT 1 FROM Motors m WHERE m.lngMotorID = s.MotorID)"},
        {"system without its drive",
         "SELECT SystemName FROM Systems s WHERE NOT EXISTS (SELECT 1 FROM Amps a WHERE a.lngAmpID = s.AmpID)"},
        {"drive whose frame letter no drive family names (the drive windows would say \"Missing\")",
         "SELECT strAmpName FROM Amps a WHERE trim(coalesce(a.strDriveType, '')) <> '' AND NOT EXISTS "
         "(SELECT 1 FROM AmpTypes t WHERE instr(t.AmpType, trim(a.strDriveType)) > 0) "
         "UNION ALL SELECT strAmpName FROM StepAmps a WHERE trim(coalesce(a.strDriveType, '')) <> '' AND NOT EXISTS "
         "(SELECT 1 FROM AmpTypes t WHERE instr(t.AmpType, trim(a.strDriveType)) > 0)"},
        {"system of an unknown type", "SELECT SystemName FROM Systems s WHERE NOT EXISTS "
                                      "(SELECT 1 FROM SystemTypes t WHERE t.SystemTypeID = s.SystemTypeID)"},
        {"system whose type name is not its type's",
         "SELECT SystemName FROM Systems s JOIN SystemTypes t ON t.SystemTypeID = s.SystemTypeID "
         "WHERE s.SystemType IS NOT t.SystemType COLLATE BINARY"},
        {"system naming a missing electric cylinder",
         "SELECT SystemName FROM Systems s WHERE s.lngActuatorID <> -1 AND NOT EXISTS "
         "(SELECT 1 FROM Actuators a WHERE a.lngActuatorID = s.lngActuatorID)"},
        {"system naming a missing slide", "SELECT SystemName FROM Systems s WHERE s.lngSlideID <> -1 AND NOT EXISTS "
                                          "(SELECT 1 FROM Slides l WHERE l.lngSlideID = s.lngSlideID)"},
        {"electric-cylinder family system without a cylinder, or a cylinder outside that family",
         "SELECT SystemName FROM Systems s JOIN SystemTypes t ON t.SystemTypeID = s.SystemTypeID "
         "WHERE (t.logActuatorSystem <> 0) <> (s.lngActuatorID <> -1)"},
        {"rodless or table family system without a slide, or a slide outside those families",
         "SELECT SystemName FROM Systems s JOIN SystemTypes t ON t.SystemTypeID = s.SystemTypeID "
         "WHERE (t.logSlideSystem <> 0 OR t.logRodlessSystem <> 0) <> (s.lngSlideID <> -1)"},
        {"linear family and linear motor disagree",
         "SELECT SystemName FROM Systems s JOIN SystemTypes t ON t.SystemTypeID = s.SystemTypeID "
         "JOIN Motors m ON m.lngMotorID = s.MotorID "
         "WHERE (t.MotorType = 'Linear' COLLATE BINARY) <> (m.strMType = 'Linear' COLLATE BINARY)"},
        {"gearmotor family and gearmotor disagree",
         "SELECT SystemName FROM Systems s JOIN SystemTypes t ON t.SystemTypeID = s.SystemTypeID "
         "JOIN Motors m ON m.lngMotorID = s.MotorID "
         "WHERE (t.MotorType = 'Gearmotor' COLLATE BINARY) <> (m.strMType = 'Gearmotor' COLLATE BINARY)"},
        {"aerospace-and-defence system whose motor name does not begin with WTX, or a WTX motor elsewhere",
         "SELECT SystemName FROM Systems s JOIN SystemTypes t ON t.SystemTypeID = s.SystemTypeID "
         "JOIN Motors m ON m.lngMotorID = s.MotorID "
         "WHERE (t.logADProduct <> 0) <> (substr(m.strMName, 1, 3) = 'WTX' COLLATE BINARY)"},
        {"system in a custom type (those are the user's own)",
         "SELECT SystemName FROM Systems WHERE SystemTypeID IN (34, 35)"},
        {"system without a peak curve",
         "SELECT SystemName FROM Systems s WHERE (SELECT COUNT(*) FROM PeakCurves c WHERE c.SystemID = s.SystemID) < 2"},
        {"system without a continuous curve",
         "SELECT SystemName FROM Systems s WHERE "
         "(SELECT COUNT(*) FROM ContinuousCurves c WHERE c.SystemID = s.SystemID) < 2"},
        {"step system without its motor", "SELECT SystemName FROM StepSystems s WHERE NOT EXISTS "
                                          "(SELECT 1 FROM StepMotors m WHERE m.lngMotorID = s.MotorID)"},
        {"step system without its drive",
         "SELECT SystemName FROM StepSystems s WHERE NOT EXISTS (SELECT 1 FROM StepAmps a WHERE a.lngAmpID = s.AmpID)"},
        {"step system of an unknown type", "SELECT SystemName FROM StepSystems s WHERE NOT EXISTS "
                                           "(SELECT 1 FROM StepSystemTypes t WHERE t.SystemTypeID = s.SystemTypeID)"},
        {"step system whose type name is not its type's",
         "SELECT SystemName FROM StepSystems s JOIN StepSystemTypes t ON t.SystemTypeID = s.SystemTypeID "
         "WHERE s.SystemType IS NOT t.SystemType COLLATE BINARY"},
        {"step system without a step curve",
         "SELECT SystemName FROM StepSystems s WHERE (SELECT COUNT(*) FROM StepCurves c WHERE c.SystemID = s.SystemID) < 2"},
        {"peak curve point of no system",
         "SELECT DISTINCT SystemID FROM PeakCurves c WHERE NOT EXISTS (SELECT 1 FROM Systems s WHERE s.SystemID = c.SystemID)"},
        {"continuous curve point of no system", "SELECT DISTINCT SystemID FROM ContinuousCurves c WHERE NOT EXISTS "
                                                "(SELECT 1 FROM Systems s WHERE s.SystemID = c.SystemID)"},
        {"alternate-temperature curve point of no system",
         "SELECT DISTINCT SystemID FROM AltTempCurves c WHERE NOT EXISTS "
         "(SELECT 1 FROM Systems s WHERE s.SystemID = c.SystemID)"},
        {"step curve point of no step system", "SELECT DISTINCT SystemID FROM StepCurves c WHERE NOT EXISTS "
                                               "(SELECT 1 FROM StepSystems s WHERE s.SystemID = c.SystemID)"},
    };
    // EXPECT and not ASSERT, so that one run reports all the broken rules and not just the first.
    for (const auto &c : cases)
        EXPECT_EQ(joined(firstColumn(db(), c.sql)), "") << c.what;
}

TEST_P(CatalogData, TheCustomTypesExistForTheUsersOwnSystems)
{
    // Systems of types 34 and 35 survive a catalog replacement; their names begin with "Custom" and the
    // power sizing knows them by these exact names.
    const std::map<long long, std::string> expected = {{34, "Custom Brushless"}, {35, "Custom DC Servo"}};
    // The comparison also fails on a missing type, which gives an empty string, and on a doubled
    // id, which gives the name twice with "; " between.
    for (const auto &[id, name] : expected)
        EXPECT_EQ(
            joined(firstColumn(db(), "SELECT SystemType FROM SystemTypes WHERE SystemTypeID = " + std::to_string(id))),
            name);
}

// ---------------------------------------------------------------------------------------------------------

// Speeds ascend; a peak curve may close with a second row at its last speed whose torque is 0.
void expectAscending(const std::string &table, const Curves &all, const std::map<long long, std::string> &names,
                     bool closingRowAllowed)
{
    for (const auto &[id, curve] : all) {
        // Throws when the curve's system is not in names, so the caller must pass the names of the
        // system table that this curve table belongs to.
        const std::string who = table + " of " + names.at(id);
        for (size_t k = 1; k < curve.size(); ++k) {
            // With the rows (0, 10), (3000, 6), (3000, 0) the last one, k = 2, has torque 0 and
            // must repeat the speed 3000. Where a closing row is allowed, a last torque of 0 is
            // taken as one, so a curve that runs down to 0 at a new, higher speed fails.
            const bool closing = closingRowAllowed && k + 1 == curve.size() && curve[k].torque == 0.0;
            if (closing)
                EXPECT_EQ(curve[k].speed, curve[k - 1].speed) << who << ": the closing row stays at the top speed";
            else
                EXPECT_GT(curve[k].speed, curve[k - 1].speed) << who << ", row " << k;
        }
        // The units must not change along a curve, because valueAt hands over the bare numbers and
        // does not look at units.
        for (const auto &p : curve) {
            EXPECT_GE(p.torque, 0.0) << who << " at " << p.speed;
            EXPECT_EQ(p.torqueUnits, curve.front().torqueUnits) << who;
            EXPECT_EQ(p.speedUnits, curve.front().speedUnits) << who;
        }
    }
}

TEST_P(CatalogData, CurveSpeedsAscendWithinEachSystem)
{
    // The servo tables share one set of names. Step curves refer to StepSystems, whose ids are
    // looked up separately.
    const auto servo = systemNames(db(), "Systems");
    expectAscending("PeakCurves", curves(db(), "PeakCurves"), servo, true);
    expectAscending("ContinuousCurves", curves(db(), "ContinuousCurves"), servo, false);
    expectAscending("StepCurves", curves(db(), "StepCurves"), systemNames(db(), "StepSystems"), false);
}

// The curves are compared at the speeds of both, once from each side. Looking only at the
// continuous points would miss a peak curve that dips between two of them. Alternate-temperature
// curves are held to the same limit as the continuous ones.
TEST_P(CatalogData, PeakIsAtLeastContinuousAtEverySpeed)
{
    const auto names = systemNames(db(), "Systems");
    const Curves peak = curves(db(), "PeakCurves");
    const Curves alternate = curves(db(), "AltTempCurves");
    for (const auto &[table, all] :
         {std::pair<std::string, Curves>{"ContinuousCurves", curves(db(), "ContinuousCurves")},
          std::pair<std::string, Curves>{"AltTempCurves", alternate}}) {
        for (const auto &[id, cont] : all) {
            // An assertion that ends the test, because the lookup in the next line would throw for
            // a system without a peak curve.
            ASSERT_TRUE(peak.count(id)) << names.at(id);
            const auto &p = peak.at(id);
            // The torques and speeds below are compared as stored, without conversion, so both
            // curves must use the same units.
            EXPECT_EQ(p.front().torqueUnits, cont.front().torqueUnits) << names.at(id);
            EXPECT_EQ(p.front().speedUnits, cont.front().speedUnits) << names.at(id);
            for (const auto &point : cont) {
                double available = 0;
                // This also demands that the peak curve spans the whole speed range of the other
                // curve. The test stops here on failure, as available would then hold no looked-up
                // value.
                ASSERT_TRUE(valueAt(p, point.speed, available))
                    << table << " of " << names.at(id) << " reaches " << point.speed << " beyond its peak curve";
                EXPECT_GE(available, point.torque) << table << " of " << names.at(id) << " at " << point.speed;
            }
            // The last row is left out because it may be the closing one. With a peak curve ending
            // in (3000, 6), (3000, 0), the 0 would otherwise be held against a continuous torque
            // at 3000 and fail, although the peak there is 6.
            for (size_t k = 0; k + 1 < p.size(); ++k) {
                double continuous = 0;
                // Peak speeds outside the other curve are skipped, since a peak curve may reach
                // further than the continuous one.
                if (valueAt(cont, p[k].speed, continuous)) {
                    EXPECT_GE(p[k].torque, continuous) << table << " of " << names.at(id) << " at " << p[k].speed;
                }
            }
        }
    }
}

// ---------------------------------------------------------------------------------------------------------

TEST_P(CatalogData, TorqueAndBackEmfConstantsAgree)
{
    // Kb is stored in V rms line to line per 1000 rpm (per m/s for linear motors). Power balance of a
    // three-phase motor: Kt = sqrt(3) * Kb in SI units; a DC motor: Kt = Kb.
    const double perKrpm = 60.0 / (2.0 * M_PI * 1000.0);
    db().forEach("SELECT strMName, strMType, sngKt, sngKb FROM Motors", [&](sqlite3_stmt *row) {
        const std::string name = CatalogDb::text(row, 0);
        const std::string type = CatalogDb::text(row, 1);
        const double kt = CatalogDb::number(row, 2);
        const double kb = CatalogDb::number(row, 3);
        // 1000 rpm are about 104.72 rad/s, so perKrpm is about 0.00955. A three-phase rotary motor
        // with Kb 60 gets 1.732 * 60 * 0.00955, or about 0.992, and passes with a Kt from about
        // 0.973 to 1.012. A linear motor needs no speed factor because its Kb is already per m/s.
        // A type other than the two named here is treated as three-phase rotary.
        const double ke = type == "Linear"     ? std::sqrt(3.0) * kb
                          : type == "DC Servo" ? kb * perKrpm
                                               : std::sqrt(3.0) * kb * perKrpm;
        // Guards the division below. Inside the lambda a failed ASSERT leaves only this call, so
        // the remaining motors are still checked.
        ASSERT_GT(kt, 0.0) << name;
        EXPECT_NEAR(ke / kt, 1.0, 0.02) << name << " (" << type << "): Kt " << kt << ", Ke " << ke;
    });
}

// Power supply sizing rates a linear motor at its rated speed: the peak force there times that speed is
// its rated power.
TEST_P(CatalogData, EveryLinearMotorHasTheRatedSpeedItsRatedPowerIsGivenAt)
{
    // A missing rated speed counts as 0 and is listed. The tolerance is relative: a force of 1000
    // at speed 2 must match a rated power of 2000 to within 2.
    const char *sql = "SELECT strMName FROM Motors WHERE strMType = 'Linear' AND (coalesce(sngNRatedServo, 0) <= 0 "
                      "OR abs(sngPeakForceAtRatedSpeed * sngNRatedServo - sngRatedPower) > 1e-3 * sngRatedPower)";
    EXPECT_EQ(joined(firstColumn(db(), sql)), "");
}

// ---------------------------------------------------------------------------------------------------------

struct UnitColumn {
    const char *sql; // the code, and the family it must belong to
};

// The unit each family's figures are calculated in; every stored code must convert to it.
const std::map<std::string, std::string> calculationUnit = {{"Torque", "N-m"},
                                                            {"Force", "N"},
                                                            {"Rotary Speed", "RPM"},
                                                            {"Linear Speed", "m/s"},
                                                            {"Viscous Damping", "N-m/kRPM"},
                                                            {"Inductance", "mH"}};

// Codes are stored ten characters wide, filled up with blanks: "RPM" plus ten blanks is cut back
// to "RPM" and seven blanks. A code longer than ten characters loses its end, so comparing the
// result with the original shows it.
std::string pad(const std::string &code) { return (code + std::string(10, ' ')).substr(0, 10); }

// First gathers each code in use together with the family its place in the data calls for, then
// looks every pair up in UnitTypes and Conversions.
TEST_P(CatalogData, EveryUnitCodeIsAPaddedCodeOfItsFamilyThatConverts)
{
    // The curve tables do not store a family, so it is derived from the speed unit of the same
    // row: RPM means a rotary system with torques, anything else a linear one with forces. A
    // mistyped speed code therefore counts as a linear speed and fails the lookup in UnitTypes.
    const char *speedFamily = "CASE WHEN trim(sngSpeedUnits) IN ('RPM') THEN 'Rotary Speed' ELSE 'Linear Speed' END";
    const char *torqueFamily = "CASE WHEN trim(sngSpeedUnits) IN ('RPM') THEN 'Torque' ELSE 'Force' END";
    std::vector<std::string> queries;
    for (const char *table : {"PeakCurves", "ContinuousCurves", "AltTempCurves", "StepCurves"}) {
        queries.push_back(std::string("SELECT DISTINCT sngSpeedUnits, ") + speedFamily + " FROM " + table);
        queries.push_back(std::string("SELECT DISTINCT sngTorqueUnits, ") + torqueFamily + " FROM " + table);
    }
    // Motors without a unit are left out here, since text() would turn the Null into an empty code
    // that fails the width check.
    queries.push_back(
        "SELECT DISTINCT sngDampingUnits, 'Viscous Damping' FROM Motors WHERE sngDampingUnits IS NOT NULL");
    queries.push_back(
        "SELECT DISTINCT strInductanceUnits, 'Inductance' FROM Motors WHERE strInductanceUnits IS NOT NULL");

    const CatalogDb &db = this->db();
    // A set, so that a pair found in several tables is checked and reported once.
    std::set<std::pair<std::string, std::string>> used;
    for (const auto &sql : queries)
        db.forEach(sql, [&](sqlite3_stmt *row) { used.insert({CatalogDb::text(row, 0), CatalogDb::text(row, 1)}); });
    // Without any pair the loop below would check nothing and the test would pass.
    ASSERT_FALSE(used.empty());

    for (const auto &[code, family] : used) {
        EXPECT_EQ(code.size(), 10u) << "'" << code << "' of " << family;
        EXPECT_NE(code.front(), ' ') << "'" << code << "'";
        EXPECT_EQ(pad(code.substr(0, code.find_last_not_of(' ') + 1)), code) << "'" << code << "' is not padded";
        // Exactly one row is wanted, so a code entered twice fails as well as a missing one. The
        // binary comparison makes letter case and the filling blanks count.
        EXPECT_EQ(db.count("SELECT COUNT(*) FROM UnitTypes WHERE UnitType = '" + family +
                           "' COLLATE BINARY AND Unit = '" + code + "' COLLATE BINARY"),
                  1)
            << "'" << code << "' is not a unit of " << family;
        // at() throws for a family without an entry in calculationUnit, so a new family in the
        // queries needs one there too.
        const std::string target = pad(calculationUnit.at(family));
        // A code that already is the calculation unit needs no conversion row. Every other code
        // needs one direct row to it; a chain through a third unit does not count.
        if (code != target) {
            EXPECT_EQ(db.count("SELECT COUNT(*) FROM Conversions WHERE UnitsFrom = '" + code +
                               "' COLLATE BINARY AND UnitsTo = '" + target + "' COLLATE BINARY"),
                      1)
                << "'" << code << "' does not convert to '" << target << "'";
        }
    }
}

// ---------------------------------------------------------------------------------------------------------

TEST_P(CatalogData, ValuesFitTheirDeclaredColumns)
{
    // Loaded by plain SQL, the rows bypass the width cut and the yes/no rules of the database layer.
    const CatalogDb &db = this->db();
    // Captures the width, so TEXT(50) gives 50. A plain TEXT without a number does not match and
    // its column has no width to check.
    const std::regex textWidth(R"(TEXT\((\d+)\))", std::regex::icase);
    // The table names come from the catalog itself, so a new table is checked without a change
    // here.
    for (const auto &table : firstColumn(db, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")) {
        // In the rows of table_info, column 1 is the column's name and column 2 its declared type.
        // The counts below run while this statement is still on a row, each with a statement of
        // its own.
        db.forEach("PRAGMA table_info(\"" + table + "\")", [&](sqlite3_stmt *column) {
            const std::string name = CatalogDb::text(column, 1);
            const std::string type = CatalogDb::text(column, 2);
            const std::string quoted = "\"" + name + "\"";
            std::smatch width;
            if (std::regex_match(type, width, textWidth)) {
                // SQLite's length() counts characters and not bytes for text, so an umlaut takes
                // up one place of the width.
                EXPECT_EQ(
                    db.count("SELECT COUNT(*) FROM \"" + table + "\" WHERE length(" + quoted + ") > " + width[1].str()),
                    0)
                    << table << "." << name << " holds text wider than " << width[1];
            }
            if (type == "BIT") {
                // Yes is stored as -1, so a 1 written by plain SQL is reported. A Null is not
                // counted, because NOT IN yields Null for it.
                EXPECT_EQ(db.count("SELECT COUNT(*) FROM \"" + table + "\" WHERE " + quoted + " NOT IN (0, -1)"), 0)
                    << table << "." << name << " holds a yes/no value other than -1 and 0";
            }
        });
    }
}

struct Series {
    const char *table;
    const char *rating;                // sorted by this
    std::vector<const char *> growing; // each must not fall while the rating rises
    const char *except;                // motor kind left out, or ""
};

// Not a parameterised test: it reads the demo catalog directly and does not run on the synthetic
// one.
TEST(CatalogDataSeries, WithinASeriesInertiaWeightAndPeakGrowWithTheRating)
{
    // A series is the name up to its first "-" (VX, BH, DR, LC ...). Gearmotors are left out: their
    // output inertia follows the gear ratio squared, not the torque.
    const CatalogDb &db = CatalogDb::demo();
    // Motors appears twice because the figures differ by kind: the first case leaves out linear
    // motors and follows sngJm, the second leaves out brushless servos and follows sngCoilMass
    // instead.
    const Series cases[] = {
        {"Motors", "sngTc", {"sngTp", "sngJm", "sngMWeight"}, "Linear"},
        {"Motors", "sngTc", {"sngTp", "sngMWeight", "sngCoilMass"}, "Brushless Servo"},
        {"StepMotors", "sngHoldingTorque", {"sngJm", "sngMWeight"}, ""},
    };
    for (const auto &c : cases) {
        std::string columns;
        for (const char *g : c.growing)
            columns += std::string(", ") + g;
        // The first case gives " WHERE strMType NOT IN ('Gearmotor', 'Linear')". Step motors get
        // no filter, so their except stays unused.
        const std::string kindFilter = std::string(c.table) == "Motors"
                                           ? " WHERE strMType NOT IN ('Gearmotor', '" + std::string(c.except) + "')"
                                           : "";
        std::map<std::string, std::vector<double>> last; // series -> values of the previous motor
        // Sorts by the name up to and including the first "-", then by rating, so each series
        // arrives in rising order. A name without "-" gives an empty sort key here and forms a
        // series of its own below.
        db.forEach(std::string("SELECT strMName") + columns + " FROM " + c.table + kindFilter + " ORDER BY " +
                       "substr(strMName, 1, instr(strMName, '-')), " + c.rating,
                   [&](sqlite3_stmt *row) {
                       const std::string name = CatalogDb::text(row, 0);
                       const std::string series = name.substr(0, name.find('-'));
                       std::vector<double> values;
                       // Column 0 is the name, so the growing figures start at column 1, in the
                       // order of c.growing.
                       for (size_t k = 0; k < c.growing.size(); ++k)
                           values.push_back(CatalogDb::number(row, static_cast<int>(k) + 1));
                       const auto previous = last.find(series);
                       // The first motor of a series has nothing to be compared with. Equal values
                       // pass: 2.0, 2.0, 3.1 is fine, 2.0 followed by 1.9 is not.
                       if (previous != last.end()) {
                           for (size_t k = 0; k < values.size(); ++k)
                               EXPECT_GE(values[k], previous->second[k]) << name << ": " << c.growing[k];
                       }
                       // Stored even after a failed comparison, so each motor is measured against
                       // its direct predecessor and one wrong value does not make all later ones
                       // fail.
                       last[series] = values;
                   });
    }
}

// Descriptions hold their languages in one string behind markers. Densities and Frictions must
// have both pieces; a family name may be plain text, but once it has an English piece it needs the
// German one too.
TEST_P(CatalogData, PickListsAndFamilyNamesCarryEnglishAndGerman)
{
    // In "(Lang=0)Steel(Lang=20000)Stahl" the first marker is at position 1 and the second at 14,
    // so the row is not listed. The first marker must open the string, the second may stand
    // anywhere. Family names use the shorter "(0)" and "(20000)"; a search for "(0)" does not hit
    // "(20000)", as the bracket must stand right before the 0.
    const Orphans cases[] = {
        {"density without both language pieces",
         "SELECT strDesc FROM Densities WHERE instr(strDesc, '(Lang=0)') <> 1 OR instr(strDesc, '(Lang=20000)') = 0"},
        {"friction pair without both language pieces",
         "SELECT strDesc FROM Frictions WHERE instr(strDesc, '(Lang=0)') <> 1 OR instr(strDesc, '(Lang=20000)') = 0"},
        {"density outside what solids and liquids weigh",
         "SELECT strDesc FROM Densities WHERE sngDensity < 100 OR sngDensity > 22000"},
        {"friction coefficient outside 0 to 1.5",
         "SELECT strDesc FROM Frictions WHERE sngFriction <= 0 OR sngFriction > 1.5"},
        {"family name with an English piece but no German one",
         "SELECT SystemType FROM SystemTypes WHERE instr(SystemType, '(0)') > 0 AND instr(SystemType, '(20000)') = 0 "
         "UNION ALL SELECT SystemType FROM StepSystemTypes "
         "WHERE instr(SystemType, '(0)') > 0 AND instr(SystemType, '(20000)') = 0"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(joined(firstColumn(db(), c.sql)), "") << c.what;
}

} // namespace
