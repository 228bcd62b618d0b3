// The floor of the servo search: what the benchmarks' search (a ServoComplex run without options over the
// rotary servo families) must at least do, written with SQLite's C calls and std:: containers only.
//
// What it does, as the program's search does it:
// - reads the candidates (rowid, SystemID, SystemName, MotorID, AmpID) of the same condition whole;
// - the first run of a process reads Motors and Amps whole into maps by key, and both curve tables whole in
//   row order, each point's speed and torque converted as a single with its unit text compared (a unit
//   other than the one asked for leaves that system's curve out, where the program converts it or reads it
//   alone), every curve's points in one array;
// - per candidate: the motor and its options, its two curves copied out, the program's own evaluation
//   (EvaluateServoProfile and the soundness checks: the same arithmetic in kind and amount), and one prepared
//   UPDATE of the same 33 result columns by rowid, bound as the program binds them (singles as doubles, yes
//   as -1), all rows in one transaction.
// What it does not do: the progress window and its events, Cancel, the reports of rows with problems, the
//   Null marks of a row that could not be evaluated (such a row is counted and left), checks that the catalog
//   changed between runs (later runs keep what the first read), reading a curve by itself when a row does
//   not convert. The mechanism and the margins are read once per run by the program's own functions, as the
//   search reads them.
#include "bench/search/ServoSearchFloor.h"

#include "foundation/errors/AppError.h"
#include "engineering/DriveRequirements.h"
#include "search/MechanismInputs.h"
#include "search/RowSoundness.h"
#include "search/SystemCalculations.h"

#include <sqlite3.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace bench {

namespace {

using namespace search; // the engine's types, global or in `search`

struct Statement {
    sqlite3_stmt *handle = nullptr;
    Statement(sqlite3 *db, const char *sql)
    {
        if (sqlite3_prepare_v2(db, sql, -1, &handle, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db));
    }
    ~Statement() { sqlite3_finalize(handle); }
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;
    bool Step() { return sqlite3_step(handle) == SQLITE_ROW; }
    bool IsNull(int column) const { return sqlite3_column_type(handle, column) == SQLITE_NULL; }
    float Single(int column, float whenNull) const
    {
        return IsNull(column) ? whenNull : static_cast<float>(sqlite3_column_double(handle, column));
    }
    std::int32_t Id(int column) const { return IsNull(column) ? -1 : sqlite3_column_int(handle, column); }
};

void Exec(sqlite3 *db, const char *sql)
{
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(db));
}

struct Span {
    std::size_t begin = 0;
    std::size_t count = 0;
};

// What the first run of a process reads and later runs keep.
struct Kept {
    bool read = false;
    std::unordered_map<std::int32_t, MotorFigures> motors;
    std::unordered_map<std::int32_t, DriveCurrentLimits> drives;
    std::vector<CurvePointValue> points;
    std::unordered_map<std::int64_t, Span> curves; // system id x 2 + (0 peak, 1 continuous)
};

Kept &KeptFigures()
{
    static Kept kept;
    return kept;
}

// The unit text without the padding the catalog stores it with equals `code`.
bool IsUnit(const unsigned char *text, int bytes, const char *code)
{
    while (bytes > 0 && text[bytes - 1] == ' ')
        --bytes;
    return text && static_cast<std::size_t>(bytes) == std::strlen(code) &&
           std::memcmp(text, code, static_cast<std::size_t>(bytes)) == 0;
}

void ReadCurveTable(sqlite3 *db, const char *sql, int table, Kept &kept)
{
    Statement rows(db, sql);
    std::int64_t key = -1;
    std::size_t begin = 0;
    bool skipped = false;
    const auto keepCurve = [&] {
        if (key >= 0 && !skipped && kept.points.size() > begin)
            kept.curves.try_emplace(key, Span{begin, kept.points.size() - begin});
    };
    while (rows.Step()) {
        if (rows.IsNull(0))
            continue;
        const std::int64_t rowKey = static_cast<std::int64_t>(sqlite3_column_int(rows.handle, 0)) * 2 + table;
        if (rowKey != key) {
            keepCurve();
            key = rowKey;
            begin = kept.points.size();
            skipped = false;
        }
        if (skipped)
            continue;
        if (rows.IsNull(1) || rows.IsNull(3) ||
            !IsUnit(sqlite3_column_text(rows.handle, 2), sqlite3_column_bytes(rows.handle, 2), "RPM") ||
            !IsUnit(sqlite3_column_text(rows.handle, 4), sqlite3_column_bytes(rows.handle, 4), "N-m")) {
            kept.points.resize(begin);
            skipped = true;
            continue;
        }
        kept.points.push_back({rows.Single(1, 0.0f), rows.Single(3, 0.0f)});
    }
    keepCurve();
}

void ReadCatalog(sqlite3 *db, Kept &kept)
{
    Statement motors(db, "SELECT lngMotorID, sngJm, sngResJ, sngBrakeJ, sngStSlFric, sngNMax, sngRatedPower, "
                         "sngBrakeDerate100C, sngEncodDerate100C, sngBrakeEncodDerate100C, sngKt, sngRm, sngHeatF "
                         "FROM Motors");
    while (motors.Step()) {
        MotorFigures m;
        m.rotorInertia = motors.Single(1, 0.0f);
        m.resolverInertia = motors.Single(2, 0.0f);
        m.brakeInertia = motors.Single(3, 0.0f);
        m.sealFriction = motors.Single(4, 0.0f);
        m.maxSpeed = motors.Single(5, 0.0f);
        m.ratedPower = motors.Single(6, 0.0f);
        m.deratings = {motors.Single(7, 0.0f), motors.Single(8, 0.0f), motors.Single(9, 0.0f)};
        m.torqueConstant = motors.Single(10, 0.0f);
        m.resistance = motors.Single(11, 0.0f);
        m.heatFactor = motors.Single(12, 1.41f);
        kept.motors.try_emplace(motors.Id(0), m);
    }
    Statement drives(db, "SELECT lngAmpID, sngDc, sngDp, sngDpt FROM Amps");
    while (drives.Step()) {
        DriveCurrentLimits d;
        d.continuousCurrent = drives.Single(1, 0.0f);
        if (!drives.IsNull(2))
            d.peakCurrent = drives.Single(2, 0.0f);
        if (!drives.IsNull(3))
            d.peakTime = drives.Single(3, 0.0f);
        kept.drives.try_emplace(drives.Id(0), d);
    }
    Statement highest(db, "SELECT (SELECT max(rowid) FROM PeakCurves) + (SELECT max(rowid) FROM ContinuousCurves)");
    if (highest.Step())
        kept.points.reserve(static_cast<std::size_t>(sqlite3_column_int64(highest.handle, 0)));
    ReadCurveTable(db,
                   "SELECT SystemID, sngSpeed, sngSpeedUnits, sngTorque, sngTorqueUnits FROM PeakCurves ORDER BY rowid",
                   0, kept);
    ReadCurveTable(
        db, "SELECT SystemID, sngSpeed, sngSpeedUnits, sngTorque, sngTorqueUnits FROM ContinuousCurves ORDER BY rowid",
        1, kept);
    kept.read = true;
}

SpeedCurve CurveOf(const Kept &kept, std::int32_t systemId, int table)
{
    const auto found = kept.curves.find(static_cast<std::int64_t>(systemId) * 2 + table);
    if (found == kept.curves.end())
        return SpeedCurve();
    const auto first = kept.points.begin() + static_cast<std::ptrdiff_t>(found->second.begin);
    return SpeedCurve(std::vector<CurvePointValue>(first, first + static_cast<std::ptrdiff_t>(found->second.count)));
}

struct Candidate {
    std::int64_t rowid = 0;
    std::int32_t systemId = -1;
    std::string name;
    std::int32_t motorId = -1;
    std::int32_t ampId = -1;
};

constexpr const char *kUpdate =
    "UPDATE Systems SET sngRatioTp = ?1, sngRatioTc = ?2, sngRatioN = ?3, sngRatioJ = ?4, sngRatioPower = ?5, "
    "sngMarratSvTp = ?6, sngMarratSvTc = ?7, sngMarratSvN = ?8, sngMarratSvJ = ?9, logMarratSvTp = ?10, "
    "logMarratSvTc = ?11, logMarratSvN = ?12, logMarratSvJ = ?13, "
    "logValidAmpFoldback = coalesce(?14, logValidAmpFoldback), sngPeakTorqueRequired = ?15, "
    "sngPeakSpeedRequired = ?16, sngContinuousTorqueRequired = ?17, sngContinuousSpeedRequired = ?18, "
    "sngPowerRequired = ?19, sngNMax = ?20, sngTAtNMax = ?21, sngRatioTa = ?22, sngMarratSvTa = ?23, "
    "logMarratSvTa = ?24, sngRatioTeqm = ?25, sngTeqmRequired = ?26, sngWattsProfile = ?27, "
    "sngWattsRegenProfile = ?28, sngJoulesSegNegSys = ?29, sngJoulesNegMaxProfile = ?30, sngNMaxAtMaxNegSeg = ?31, "
    "sngTpAtMaxNegSeg = ?32, sngTotalProfileTime = ?33 WHERE rowid = ?34";

void Write(Statement &update, sqlite3 *db, const ServoResults &r, std::int64_t rowid)
{
    sqlite3_stmt *s = update.handle;
    int n = 0;
    const auto single = [&](float value) { sqlite3_bind_double(s, ++n, static_cast<double>(value)); };
    const auto yes = [&](bool value) { sqlite3_bind_int(s, ++n, value ? -1 : 0); };
    for (const float value :
         {r.ratioTp, r.ratioTc, r.ratioN, r.ratioJ, r.ratioPower, r.marratTp, r.marratTc, r.marratN, r.marratJ})
        single(value);
    for (const bool value : {r.passTp, r.passTc, r.passN, r.passJ})
        yes(value);
    if (r.validAmpFoldback)
        yes(*r.validAmpFoldback);
    else
        sqlite3_bind_null(s, ++n);
    for (const float value : {r.peakTorqueRequired, r.peakSpeedRequired, r.continuousTorqueRequired,
                              r.continuousSpeedRequired, r.powerRequired, r.nMax, r.tAtNMax})
        single(value);
    const ServoProfileResults &p = *r.profile;
    single(p.ratioTa);
    single(p.marratTa);
    yes(p.passTa);
    if (p.ratioTeqm)
        single(*p.ratioTeqm);
    else
        sqlite3_bind_null(s, ++n);
    single(p.teqmRequired);
    const RegenerationFigures &g = p.regeneration;
    for (const float value : {g.wattsProfile, g.wattsRegenProfile, g.joulesSegNegSys, g.joulesNegMaxProfile,
                              g.speedAtMaxNegSegment, g.loadAtMaxNegSegment, g.totalProfileTime})
        single(value);
    sqlite3_bind_int64(s, ++n, rowid);
    if (sqlite3_step(s) != SQLITE_DONE)
        throw std::runtime_error(sqlite3_errmsg(db));
    sqlite3_reset(s);
}

FloorReport Run(sqlite3 *db, const std::string &where)
{
    const MechanismInputs mechanism = ReadMechanism(MechanismParts::Profile);
    const ServoMargins margins = ReadServoMargins();
    Kept &kept = KeptFigures();
    if (!kept.read)
        ReadCatalog(db, kept);

    std::vector<Candidate> candidates;
    {
        Statement rows(db, ("SELECT rowid, SystemID, SystemName, MotorID, AmpID FROM Systems WHERE " + where).c_str());
        while (rows.Step()) {
            const auto *name = reinterpret_cast<const char *>(sqlite3_column_text(rows.handle, 2));
            candidates.push_back(
                {sqlite3_column_int64(rows.handle, 0), rows.Id(1), name ? name : "", rows.Id(3), rows.Id(4)});
        }
    }

    FloorReport report;
    Exec(db, "BEGIN");
    Statement update(db, kUpdate);
    for (const Candidate &c : candidates) {
        const auto motor = kept.motors.find(c.motorId);
        const auto drive = kept.drives.find(c.ampId);
        if (motor == kept.motors.end() || drive == kept.drives.end()) {
            ++report.notEvaluated;
            continue;
        }
        const MotorFigures &f = motor->second;
        ServoMotor m;
        m.inertia = engineering::MotorInertia(f.rotorInertia, f.resolverInertia, f.brakeInertia, false, false);
        m.maxSpeed = f.maxSpeed;
        m.ratedPower = f.ratedPower;
        m.continuousDerating = ContinuousDerating(false, std::nullopt, f.deratings);
        m.winding = {f.torqueConstant, f.resistance, f.heatFactor};
        m.drive = drive->second;
        const ServoCurves curves{CurveOf(kept, c.systemId, 0), CurveOf(kept, c.systemId, 1)};
        try {
            CheckServoFigures(f, drive->second, curves);
            const ServoResults results = EvaluateServoProfile(mechanism.profile, mechanism.servo, m, curves, margins);
            CheckServoResults(results);
            Write(update, db, results, c.rowid);
            ++report.done;
        } catch (const errors::AppError &) {
            ++report.notEvaluated;
        }
    }
    Exec(db, "COMMIT");
    return report;
}

} // namespace

FloorReport RunServoSearchFloor(const std::string &catalogPath, const std::string &where)
{
    // One connection for the process, opened by the first run, as the program keeps its catalog open, and
    // opened as the program opens it: without SQLite's mutexes (one thread uses the connection).
    static sqlite3 *db = nullptr;
    FloorReport report;
    if (!db) {
        if (sqlite3_open_v2(catalogPath.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) !=
            SQLITE_OK) {
            report.error = sqlite3_errmsg(db);
            sqlite3_close(db);
            db = nullptr;
            return report;
        }
        sqlite3_busy_timeout(db, 5000);
    }
    try {
        report = Run(db, where);
    } catch (const std::exception &error) {
        report.error = error.what();
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    return report;
}

} // namespace bench
