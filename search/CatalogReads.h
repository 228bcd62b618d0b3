#pragma once
// The catalog rows a calculation reads by key — a motor's figures, a drive's current limits, a system's
// curves — each through a statement prepared once and run again for every candidate. A search run keeps
// one for all its rows; each column is read by its position in the statement.
//
// For a search run a curve table is read whole, in one statement, the first time one of its curves is asked
// for; a calculation of a few systems (a print, the details of a row) reads their rows through the index
// instead, unless the table is kept already, so that it costs the same whatever the catalog's size. Converted
// curves are kept for the whole process, so that the next search reads none of them again: they are dropped
// as soon as the curve or unit tables of the catalog may have changed or other units are asked for. Looked
// at when an object of this class reads its first curve: the tables' versions (a write through this
// connection; a catalog opened again has new ones) and SQLite's count of other connections' commits, asked of
// the file then (the versions see another process's commit only when the database layer last looked, at
// most once a second). Nothing is kept across processes: the first search of a process reads the tables.
// The motors' and drives' figures are read and kept the same way (Motors and Amps whole, one statement each,
// looked up by key afterwards): for a search a table scan costs a fraction of one index seek and row fetch per
// candidate.
#include "search/SearchChoices.h"
#include "search/SpeedCurve.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

namespace dao {
class Database;
class PreparedStatement;
} // namespace dao

namespace search {

// The Motors columns the rotary calculations use, Null read as each column's default.
struct MotorFigures {
    float rotorInertia = 0.0f;    // sngJm
    float resolverInertia = 0.0f; // sngResJ
    float brakeInertia = 0.0f;    // sngBrakeJ
    float sealFriction = 0.0f;    // sngStSlFric
    float maxSpeed = 0.0f;        // sngNMax
    float ratedPower = 0.0f;      // sngRatedPower
    MotorDeratings deratings;
    float torqueConstant = 0.0f; // sngKt
    float resistance = 0.0f;     // sngRm
    float heatFactor = 1.41f;    // sngHeatF
};

enum class CurveTable { Peak, Continuous };

// How the rows of a table that is not kept are read: the whole table, kept for the process (a search's
// candidates), or each row asked for by its key (a few systems).
enum class CatalogReading { WholeTables, ByKey };

class CatalogReads {
public:
    CatalogReads(dao::Database &catalog, CatalogReading reading);
    ~CatalogReads();
    CatalogReads(const CatalogReads &) = delete;
    CatalogReads &operator=(const CatalogReads &) = delete;

    // The Motors row of lngMotorID `motorId`; empty when there is none.
    std::optional<MotorFigures> Motor(std::int32_t motorId);
    // The Amps row of lngAmpID `ampId`; empty when there is none.
    std::optional<DriveCurrentLimits> Drive(std::int32_t ampId);
    // The system's rows of a curve table in the order of its "SystemID" index (key, then row), each row
    // converted from its own units; a system without rows gives an empty curve. The tables are taken not to
    // change while this object lives.
    SpeedCurve Curve(CurveTable table, std::int32_t systemId, const QString &speedUnits, const QString &valueUnits);

    // How often this process has read a curve table whole (for the tests and benchmarks).
    static std::uint64_t CurveTableReads();

private:
    // SQLite's data version of the catalog's connection, read once for this object: it moves with every commit
    // of another connection, of this process or another, and stays with this connection's own writes.
    std::int64_t OtherCommits();
    dao::PreparedStatement &Prepared(std::unique_ptr<dao::PreparedStatement> &statement, const QString &sql);
    SpeedCurve ReadCurve(CurveTable table, std::int32_t systemId, const QString &speedUnits, const QString &valueUnits);
    void ReadWholeTable(CurveTable table, const QString &speedUnits, const QString &valueUnits);

    dao::Database &catalog_;
    CatalogReading reading_;
    std::unique_ptr<dao::PreparedStatement> motor_;
    std::unique_ptr<dao::PreparedStatement> drive_;
    std::unique_ptr<dao::PreparedStatement> peak_;
    std::unique_ptr<dao::PreparedStatement> continuous_;
    std::optional<std::int64_t> otherCommits_;
    bool keptCurvesChecked_ = false;
    bool keptMotorsChecked_ = false;
    bool keptDrivesChecked_ = false;
};

} // namespace search
