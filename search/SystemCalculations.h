#pragma once
// The per-row calculations: each evaluates one system (a recordset's current row, or a row of a rotary
// run's candidate list) against the current mechanism (tblLeadScrews) and writes the results into that same
// row (ResultWriter), without moving to another row. A rotary calculation in a search run moves no shared
// recordset; alone it leaves tblMotors and tblAmps on the system's motor and drive, which later readers rely
// on. Step, linear and cylinder calculations seek the shared recordsets of the system's motor, drive,
// cylinder and curve, in a run as alone.
//
// A SystemCalculator holds the mechanism's inputs (a search run is given them, read once at the window's
// edge; a single-row procedure reads the current row) and reads the margins once; a search run keeps one for
// all its rows, and each procedure of SingleSystemProcedures.h makes one for its single row.
#include "search/CatalogReads.h"
#include "search/MechanismInputs.h"
#include "search/PointLoads.h"
#include "search/ResultColumns.h"
#include "search/SearchNotices.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

namespace dao {
class Recordset;
}

namespace search {

// Why a row could not be evaluated, or what made its verdict a failure by itself.
enum class RowProblem {
    None,
    MotorMissing,
    DriveMissing,
    CylinderMissing,
    CalculationFailed, // the calculation raised an error on the row's own figures
};

struct CalcOutcome {
    bool written = false;
    RowProblem problem = RowProblem::None;
    QString detail;                                  // the system's name
    QString error;                                   // CalculationFailed: the error's description
    std::optional<RegenerationFigures> regeneration; // linear kinds: what the mechanism row takes
    std::optional<PointLoads> pointLoads;            // linear kinds with a profile: the force at each point (N)
    std::optional<texts::Notice> notice; // a single-row calculation: what its caller's window tells the user
};

// The options of the servo and gearmotor calculations; an omitted flag is no, an omitted feedback code
// means no feedback filter.
struct ServoOptions {
    bool resolver = false;
    bool brake = false;
    bool shaftSeal = false;
    std::optional<int> feedbackCode;
};

// What a rotary calculation (servo, gearmotor, their simple forms) reads of its system row, each column when
// it needs it, and where it writes the results: a recordset's current row (by the columns' names), or a
// candidate a search read once (RotaryCandidates.h). A column the row does not have raises its error.
class RotaryRow {
public:
    virtual ~RotaryRow() = default;
    virtual dao::Value SystemId() = 0;
    virtual dao::Value SystemName() = 0;
    virtual dao::Value MotorId() = 0;
    virtual dao::Value AmpId() = 0;
    virtual void Write(ResultWriter &writer, const ServoResults &results, ServoColumns columns) = 0;
};

// Where a calculation runs: inside a search run, a missing catalog row is not told to the user for every
// candidate (no notice); the run's report lists it.
enum class CalcSetting { SingleRow, SearchRun };

class SystemCalculator {
public:
    // The current mechanism row read with those parts (ReadMechanism).
    SystemCalculator(MechanismParts parts, CalcSetting setting);
    // The mechanism as its inputs were read once, at the edge of a run.
    SystemCalculator(MechanismInputs mechanism, CalcSetting setting);
    ~SystemCalculator();
    SystemCalculator(const SystemCalculator &) = delete;
    SystemCalculator &operator=(const SystemCalculator &) = delete;

    const MechanismInputs &Mechanism() const { return mechanism_; }

    // Systems rows.
    CalcOutcome ServoComplex(dao::Recordset &row, const ServoOptions &options);
    CalcOutcome GearmotorComplex(dao::Recordset &row, const ServoOptions &options);
    CalcOutcome ServoSimple(dao::Recordset &row, bool brake, std::optional<int> feedbackCode);
    CalcOutcome ServoComplex(RotaryRow &row, const ServoOptions &options);
    CalcOutcome GearmotorComplex(RotaryRow &row, const ServoOptions &options);
    CalcOutcome ServoSimple(RotaryRow &row, bool brake, std::optional<int> feedbackCode);
    // store: every profile point first takes its required force (N) and the points are saved; the outcome
    // has the forces either way.
    CalcOutcome LinearComplex(dao::Recordset &row, bool store);
    CalcOutcome Actuator(dao::Recordset &row, bool brakeDuringDwell, bool store);

    // Reads the motors, drives and curves a rotary search looks its candidates' rows up in, if they are
    // not kept from an earlier search. A search does so before it reads its candidates: these reads pass
    // through whole tables, and the database keeps few of their pages (dao::PassingRead), which would
    // push the candidates' rows out of its page cache.
    void ReadRotaryCatalog();

    // StepSystems rows. Errors are raised to the caller (the public procedures trap and report them).
    CalcOutcome StepComplex(dao::Recordset &row);
    CalcOutcome StepSimple(dao::Recordset &row);

private:
    bool ShowsMessages() const { return ReportsMissingRowsByMessage(setting_ == CalcSetting::SearchRun); }
    // The notice when this calculation's caller tells the user (a single row), else none.
    std::optional<texts::Notice> Told(texts::Notice notice) const
    {
        return ShowsMessages() ? std::optional<texts::Notice>(std::move(notice)) : std::nullopt;
    }
    CalcOutcome RotaryProfile(RotaryRow &row, const ServoOptions &options, ServoColumns columns);
    PointLoads SegmentLoadsAtPoints(const std::vector<float> &loads) const;
    void StorePointLoads(const PointLoads &loads);
    std::optional<MotorFigures> ReadMotor(std::int32_t motorId);
    std::optional<DriveCurrentLimits> ReadDrive(std::int32_t ampId);
    ServoCurves ReadServoCurves(std::int32_t systemId);

    class RecordsetRotaryRow;
    // Where a rotary row's keys and name sit in the candidates' recordset, looked up once for the recordset
    // instead of by name for each of its rows.
    struct RotaryColumns {
        const dao::Recordset *rows = nullptr;
        int systemId = -1;
        int systemName = -1;
        int motorId = -1;
        int ampId = -1;
    };
    const RotaryColumns &RotaryColumnsOf(const dao::Recordset &row);
    RecordsetRotaryRow RotaryRowOf(dao::Recordset &row);

    MechanismInputs mechanism_;
    CalcSetting setting_;
    ServoMargins servoMargins_;
    StepMargins stepMargins_;
    ActuatorMargins actuatorMargins_;
    std::unique_ptr<CatalogReads> reads_; // the motor, drive and curve rows of the candidates
    ResultWriter writer_;
    RotaryColumns rotaryColumns_;
};

// The winding figures of the motor row (sngKt, sngRm, sngHeatF; a Null heat factor is 1.41).
engineering::Winding MotorWinding(dao::Recordset &motor);

// The user's margins from the settings section "Search Criteria" (the margins dialog's defaults when a key is
// missing or unreadable).
ServoMargins ReadServoMargins();
StepMargins ReadStepMargins();
ActuatorMargins ReadActuatorMargins();

// The continuous-torque derating (N-m) of a system's motor for the brake and feedback code
// (search::ContinuousDerating); 0 when the system or its motor is not found. tblSystems and tblMotors
// keep their index and row.
float SystemMotorDerating(std::int32_t systemId, bool brake, std::optional<int> feedbackCode);

// The highest speed of a step system's curve in rpm: the shared tblStepCurves keeps its index and row.
// Empty when the system has no curve rows.
std::optional<float> HighestStepSpeed(std::int32_t systemId);

} // namespace search
