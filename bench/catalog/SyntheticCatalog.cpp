/*
 * Builds the benchmark catalog as an SQLite file: the demo catalog first, then whole rounds of
 * scaled copies added by INSERT ... SELECT statements. BuildSyntheticCatalog hands one open
 * connection to addServoCopies and addStepCopies, which read the demo ids, choose a stride for
 * each identifier and run one statement per table and round. The scaling functions return maps
 * from column name to SQL expression, and copyStatement merges such a map with the table's own
 * column list. Within a round, motors, systems and curves must share the round number, the strides
 * and the factors, or a copied system would not fit its motor and curves.
 */
#include "bench/catalog/SyntheticCatalog.h"

#include "platform/dao/Database.h"
#include "database/Databases.h"

#include <sqlite3.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace fs = std::filesystem;

namespace bench {
namespace {

// Owns one SQLite connection. Copying is deleted because two owners would close the same handle
// twice.
class Db {
public:
    explicit Db(const std::string &path)
    {
        // Without SQLITE_OPEN_CREATE a missing file is an error, not a new empty database.
        if (sqlite3_open_v2(path.c_str(), &m_db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
            // The message belongs to the handle, so it is copied before the close. SQLite can hand
            // out a handle even when opening fails, and the destructor does not run for a
            // constructor that throws, so the handle is closed here.
            const std::string message = m_db ? sqlite3_errmsg(m_db) : "out of memory";
            sqlite3_close(m_db);
            throw std::runtime_error("cannot open " + path + ": " + message);
        }
    }
    ~Db() { sqlite3_close(m_db); }
    Db(const Db &) = delete;
    Db &operator=(const Db &) = delete;

    void exec(const std::string &sql, const std::string &what) const
    {
        char *error = nullptr;
        if (sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
            // The error text is allocated by SQLite: it is copied into the exception's message
            // first and then released with sqlite3_free.
            const std::string message = what + ": " + (error ? error : "failed");
            sqlite3_free(error);
            throw std::runtime_error(message);
        }
    }

    std::vector<std::string> column(const std::string &sql) const
    {
        std::vector<std::string> values;
        sqlite3_stmt *statement = nullptr;
        if (sqlite3_prepare_v2(m_db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
            throw std::runtime_error(sql + ": " + sqlite3_errmsg(m_db));
        while (sqlite3_step(statement) == SQLITE_ROW) {
            // Only the first column of each row is read, as text; a NULL becomes an empty string.
            const unsigned char *text = sqlite3_column_text(statement, 0);
            values.emplace_back(text ? reinterpret_cast<const char *>(text) : "");
        }
        sqlite3_finalize(statement);
        return values;
    }

    long long number(const std::string &sql) const
    {
        // Uses the first row only; a query that returns no row counts as 0.
        const auto values = column(sql);
        return values.empty() ? 0 : std::stoll(values.front());
    }

private:
    sqlite3 *m_db = nullptr;
};

// The first power of ten above a largest identifier: copies of round r add r times this stride.
long long strideAbove(long long largest)
{
    long long stride = 10;
    // The test is <= so that the stride ends strictly above the largest id. With 457 the stride is
    // 1000, and id 457 becomes 1457 in round 1 and 2457 in round 2; with exactly 1000 it is 10000.
    // Ids from 0 up to the largest therefore never meet those of another round.
    while (stride <= largest)
        stride *= 10;
    return stride;
}

std::string num(double value)
{
    std::ostringstream out;
    // Nine significant digits instead of the stream's default six, enough to carry a
    // single-precision factor into the SQL text.
    out.precision(9);
    out << value;
    return out.str();
}

std::string quoted(const std::string &name) { return "\"" + name + "\""; }

// "INSERT INTO t (every column) SELECT <scaled or copied column> FROM t WHERE <where> ORDER BY ...".
std::string copyStatement(const Db &db, const std::string &table, const std::map<std::string, std::string> &scaled,
                          const std::string &where, const std::string &orderBy)
{
    std::string names;
    std::string values;
    // The column list comes from the table itself, so a column without a scaling entry is copied
    // unchanged. A map entry whose name the table lacks is simply never looked up; the match is
    // case-sensitive.
    for (const auto &column : db.column("SELECT name FROM pragma_table_info('" + table + "')")) {
        names += (names.empty() ? "" : ", ") + quoted(column);
        const auto found = scaled.find(column);
        values += (values.empty() ? "" : ", ") + (found != scaled.end() ? found->second : quoted(column));
    }
    return "INSERT INTO " + quoted(table) + " (" + names + ") SELECT " + values + " FROM " + quoted(table) + " WHERE " +
           where + (orderBy.empty() ? "" : " ORDER BY " + orderBy);
}

struct Factors {
    double torque; // stack length
    double speed;  // winding
};

// 13 x 13 distinct pairs before they repeat.
Factors factorsOfRound(int round) { return {0.5 + 0.1 * (round % 13), 0.7 + 0.05 * ((round / 13) % 13)}; }

// Maps motor columns to SQL expressions that keep the motor's figures consistent with each other.
// In round 1 the torque factor is 0.6 and the speed factor 0.7, so torques are multiplied by 0.6,
// speeds by 0.7 and power by 0.42. A NULL stays NULL under these multiplications.
std::map<std::string, std::string> motorScaling(const Factors &f, int round, long long motorStride)
{
    const std::string kT = num(f.torque);
    const std::string kN = num(f.speed);
    // Torque per ampere follows from the other two factors: torque grows with f.torque and current
    // with f.speed, so the constant scales by their quotient, 0.6 / 0.7 = 0.857142857 in round 1.
    const std::string constant = num(f.torque / f.speed);
    const std::string resistance = num(f.torque / (f.speed * f.speed));
    // The exponents make inertia grow faster than torque and weight slower: a torque factor of 1.5
    // gives about 1.69 for inertia and 1.38 for weight.
    const std::string inertia = num(std::pow(f.torque, 1.3));
    const std::string weight = num(std::pow(f.torque, 0.8));
    std::map<std::string, std::string> m;
    m["lngMotorID"] = "lngMotorID + " + std::to_string(round * motorStride);
    // The round suffix tells the copies apart; substr cuts the result at 50 characters, so a long
    // name can lose part of the suffix.
    m["strMName"] = "substr(strMName || '-S" + std::to_string(round) + "', 1, 50)";
    for (const char *c : {"sngTc", "sngTp", "sngTf", "sngDamping", "sngStSlFric", "sngBrakeTorque",
                          "sngBrakeDerate100C", "sngEncodDerate100C", "sngBrakeEncodDerate100C", "sngTcAltTemp",
                          "sngTc6Step", "sngTp6Step", "sngAmpTurnsLimit"})
        m[c] = std::string(c) + " * " + kT;
    for (const char *c : {"sngNMax", "sngNRated", "sngNRatedServo", "sngNBase"})
        m[c] = std::string(c) + " * " + kN;
    // Currents take the speed factor alone: torque divided by the torque constant leaves exactly
    // f.speed.
    for (const char *c : {"sngIc", "sngIp", "sngIc6Step", "sngIp6Step", "sngI30Min"})
        m[c] = std::string(c) + " * " + kN;
    for (const char *c : {"sngKt", "sngKb", "sngKt6Step", "sngKb6Step"})
        m[c] = std::string(c) + " * " + constant;
    for (const char *c : {"sngRm", "sngInductance"})
        m[c] = std::string(c) + " * " + resistance;
    for (const char *c : {"sngRatedPower", "sngPKw", "sngPHp"})
        m[c] = std::string(c) + " * " + num(f.torque * f.speed);
    for (const char *c : {"sngJm", "sngResJ", "sngBrakeJ", "sngJMo"})
        m[c] = std::string(c) + " * " + inertia;
    for (const char *c : {"sngMWeight", "sngBrakeWtAdd"})
        m[c] = std::string(c) + " * " + weight;
    // Turns go the other way from speed, so this is the one column that is divided.
    m["sngTurnsPerCoil"] = "sngTurnsPerCoil / " + kN;
    return m;
}

std::map<std::string, std::string> systemScaling(int round, long long systemStride, long long motorStride)
{
    // MotorID moves by the same round * motorStride as lngMotorID in motorScaling, which is what
    // ties a copied system to its copied motor.
    return {{"SystemID", "SystemID + " + std::to_string(round * systemStride)},
            {"SystemName", "substr(SystemName || ' #" + std::to_string(round) + "', 1, 70)"},
            {"MotorID", "MotorID + " + std::to_string(round * motorStride)}};
}

std::map<std::string, std::string> curveScaling(const Factors &f, int round, long long systemStride,
                                                long long pointStride)
{
    // SystemID must shift as in systemScaling so that the points belong to the copied system. One
    // factor for all torques and one for all speeds keeps the curve's shape.
    return {{"SystemID", "SystemID + " + std::to_string(round * systemStride)},
            {"sngTorque", "sngTorque * " + num(f.torque)},
            {"sngSpeed", "sngSpeed * " + num(f.speed)},
            {"PointID", "PointID + " + std::to_string(round * pointStride)}};
}

// Joins the ids unquoted into a list for SQL IN, such as "(3, 7, 12)". The ids must be numeric.
std::string idList(const std::vector<std::string> &ids)
{
    std::string out;
    for (const auto &id : ids)
        out += (out.empty() ? "" : ", ") + id;
    return "(" + out + ")";
}

std::string servoTypeList()
{
    std::vector<std::string> types;
    for (const int type : kServoSearchTypes)
        types.push_back(std::to_string(type));
    return idList(types);
}

void addServoCopies(const Db &db, int target)
{
    // Read once, before anything is copied: each round selects these ids, so it scales the demo
    // systems and never the copies of an earlier round.
    const auto demo = db.column("SELECT SystemID FROM Systems WHERE SystemTypeID IN " + servoTypeList() +
                                " ORDER BY SystemID");
    if (demo.empty())
        throw std::runtime_error("the demo catalog has no rotary servo systems to scale");
    const std::string systems = idList(demo);
    const long long systemStride = strideAbove(db.number("SELECT MAX(SystemID) FROM Systems"));
    const long long motorStride = strideAbove(db.number("SELECT MAX(lngMotorID) FROM Motors"));
    // The three curve tables number their points separately, so each gets its own stride.
    std::map<std::string, long long> pointStride;
    for (const char *table : {"PeakCurves", "ContinuousCurves", "AltTempCurves"})
        pointStride[table] = strideAbove(db.number(std::string("SELECT MAX(PointID) FROM ") + table));

    const int perRound = static_cast<int>(demo.size());
    // Rounds up, as only whole rounds are copied. With 30 demo systems and a target of 100 this is
    // (100 - 30 + 29) / 30 = 3 rounds, 120 systems in all. A target the demo catalog already meets
    // gives 0.
    const int rounds = target > perRound ? (target - perRound + perRound - 1) / perRound : 0;
    for (int round = 1; round <= rounds; ++round) {
        // Round 1 gives 0.6 and 0.7, round 14 gives 0.6 and 0.75: the torque factor changes each
        // round, the speed factor every 13 rounds.
        const Factors f = factorsOfRound(round);
        // The IN subquery picks motor rows, not systems, so a motor shared by several demo systems
        // is copied once per round.
        db.exec(copyStatement(db, "Motors", motorScaling(f, round, motorStride),
                              "lngMotorID IN (SELECT MotorID FROM Systems WHERE SystemID IN " + systems + ")", ""),
                "copying motors");
        db.exec(copyStatement(db, "Systems", systemScaling(round, systemStride, motorStride), "SystemID IN " + systems,
                              "SystemID"),
                "copying systems");
        // Ordering by SystemID and then rowid inserts the points of each curve in the order in
        // which the demo rows were stored.
        for (const auto &[table, stride] : pointStride)
            db.exec(copyStatement(db, table, curveScaling(f, round, systemStride, stride), "SystemID IN " + systems,
                                  "SystemID, rowid"),
                    "copying " + table);
    }
}

void addStepCopies(const Db &db, int target)
{
    const auto demo = db.column("SELECT SystemID FROM StepSystems ORDER BY SystemID");
    if (demo.empty())
        throw std::runtime_error("the demo catalog has no step systems to scale");
    const std::string systems = idList(demo);
    // Step systems, motors and curves have tables of their own, so their strides are independent
    // of the servo ones.
    const long long systemStride = strideAbove(db.number("SELECT MAX(SystemID) FROM StepSystems"));
    const long long motorStride = strideAbove(db.number("SELECT MAX(lngMotorID) FROM StepMotors"));
    const long long pointStride = strideAbove(db.number("SELECT MAX(PointID) FROM StepCurves"));
    const int perRound = static_cast<int>(demo.size());
    const int rounds = target > perRound ? (target - perRound + perRound - 1) / perRound : 0;
    for (int round = 1; round <= rounds; ++round) {
        // Step copies change the stack only: a step motor's speed range is set by its drive's bus.
        const Factors f{factorsOfRound(round).torque, 1.0};
        // A shorter map than motorScaling: with the speed factor fixed at 1.0, only torques,
        // inertia and weight change.
        const std::map<std::string, std::string> motor = {
            {"lngMotorID", "lngMotorID + " + std::to_string(round * motorStride)},
            {"strMName", "substr(strMName || '-S" + std::to_string(round) + "', 1, 50)"},
            {"sngHoldingTorque", "sngHoldingTorque * " + num(f.torque)},
            {"sngDetentTorque", "sngDetentTorque * " + num(f.torque)},
            {"sngJm", "sngJm * " + num(std::pow(f.torque, 1.3))},
            {"sngMWeight", "sngMWeight * " + num(std::pow(f.torque, 0.8))}};
        db.exec(copyStatement(db, "StepMotors", motor,
                              "lngMotorID IN (SELECT MotorID FROM StepSystems WHERE SystemID IN " + systems + ")", ""),
                "copying step motors");
        auto system = systemScaling(round, systemStride, motorStride);
        // Replaces the expression from systemScaling, which allows 70 characters; step system
        // names are cut at 50.
        system["SystemName"] = "substr(SystemName || ' #" + std::to_string(round) + "', 1, 50)";
        db.exec(copyStatement(db, "StepSystems", system, "SystemID IN " + systems, "SystemID"), "copying step systems");
        db.exec(copyStatement(db, "StepCurves", curveScaling(f, round, systemStride, pointStride),
                              "SystemID IN " + systems, "SystemID, rowid"),
                "copying step curves");
    }
}

} // namespace

CatalogCounts BuildSyntheticCatalog(const std::string &dataDir, const std::string &path, CatalogSize size)
{
    // Checked before anything is created, so the cleanup below cannot remove a file that was there
    // before the call.
    if (fs::exists(path))
        throw std::runtime_error(path + " exists already");
    // The demo catalog exactly as a first start builds it, then the copies.
    dao::Database::Create(QString::fromStdString(path), database::CatalogScripts(QString::fromStdString(dataDir)));
    CatalogCounts counts;
    try {
        Db db(path);
        // One transaction around all copies spares a commit for each statement.
        db.exec("BEGIN", "starting");
        addServoCopies(db, size.servoSystems);
        addStepCopies(db, size.stepSystems);
        db.exec("COMMIT", "committing");
        // Counted after the commit and including the demo systems. Whole rounds can bring the
        // total above the requested size.
        counts.servoSystems = db.number("SELECT COUNT(*) FROM Systems WHERE SystemTypeID IN " + servoTypeList());
        counts.stepSystems = db.number("SELECT COUNT(*) FROM StepSystems");
        counts.curvePoints = db.number(
            "SELECT (SELECT COUNT(*) FROM PeakCurves) + (SELECT COUNT(*) FROM ContinuousCurves)"
            " + (SELECT COUNT(*) FROM AltTempCurves) + (SELECT COUNT(*) FROM StepCurves)");
    } catch (...) {
        // Db lives inside the try block, so its connection is closed before this handler runs and
        // the file is no longer held open when it is removed.
        fs::remove(path);
        throw;
    }
    return counts;
}

} // namespace bench
