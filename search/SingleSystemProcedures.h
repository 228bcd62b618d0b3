#pragma once
// The search engine's procedures on one catalog system, as the windows, reports and power-supply sizing
// call them: one row calculated, one curve interpolated, the selected system recalculated.
//
// The calculations evaluate the system of the recordset's current row against the current mechanism (the
// current row of tblLeadScrews) and its profile, and write the results into that row. Those without their
// own trap raise AppError to the caller; the step calculations trap, report under their own name and
// answer an outcome that was not written. A missing motor, drive or cylinder row leaves the row as it was;
// the outcome's notice (a missing motor or cylinder) is what the caller's window tells the user. A
// recalculation hands back its notice the same way.
//
// A search over many rows should not call these once per row: it runs through search::RunSizingSearch
// (sizing/SizingRuns.h), which keeps one SystemCalculator (mechanism, profile and margins read once).
#include "search/PointLoads.h"
#include "search/SearchNotices.h"
#include "search/SystemCalculations.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace search {

// --- calculations on a Systems row ---------------------------------------------------------------------------
// Feedback codes: 0 all, 1 resolver, 2 incremental encoder, 3 sine encoder, 4 TFX, 5 BiSS; an omitted code
// means no feedback filter. Positions tblMotors and tblAmps on the system's motor and drive.
CalcOutcome ServoComplexCalculate(dao::Recordset &rs, bool resolver = false, bool brake = false, bool shaftSeal = false,
                                  std::optional<int> feedbackCode = std::nullopt);
CalcOutcome GearmotorComplexCalculate(dao::Recordset &rs, bool resolver = false, bool brake = false,
                                      bool shaftSeal = false, std::optional<int> feedbackCode = std::nullopt);
// Without the profile; brake and feedback code only choose the continuous-torque derating.
CalcOutcome ServoSimpleCalculate(dao::Recordset &rs, bool brake = false,
                                 std::optional<int> feedbackCode = std::nullopt);
// store: each profile point first takes its required force ("N"), and the points are saved.
CalcOutcome LinearComplexCalculate(dao::Recordset &rs, bool store = false);
// Electric cylinder, rodless actuator or slide; by duty cycle when the mechanism has no Profiles row or its
// profile is defined by duty cycle.
CalcOutcome ActuatorSearchCalculate(bool brakeDuringDwell, dao::Recordset &rs, bool store = false);

// --- calculations on a StepSystems row ----------------------------------------------------------------------------
CalcOutcome StepComplexCalculate(dao::Recordset &rs);
CalcOutcome StepSimpleCalculate(dao::Recordset &rs);
// Direct entry stores the same four load figures as the other rotary kinds: the same rule applies.
CalcOutcome StepSimpleDirectEntryCalculate(dao::Recordset &rs);

// --- curves ---------------------------------------------------------------------------------------------------------
// The value of the system's curve at a speed, every row converted into the given units; 0 below the first
// or beyond the last row, or without rows. They move the curve table's position. Failures are reported
// under their own name and give 0.
float NTContCurveInterpolate(std::int32_t systemId, float speed, const QString &speedUnits, const QString &torqueUnits);
float NTPeakCurveInterpolate(std::int32_t systemId, float speed, const QString &speedUnits, const QString &torqueUnits);
float NTAltTempCurveInterpolate(std::int32_t systemId, float speed, const QString &speedUnits,
                                const QString &torqueUnitsWanted, std::int32_t altTemp);
// Leaves tblStepCurves on its "SystemID" index; traps nothing.
float NTStepCurveInterpolate(std::int32_t systemId, float speed, const QString &speedUnits, const QString &torqueUnits);
inline float StepCurveInterpolate(std::int32_t systemId, float speed, const QString &speedUnits,
                                  const QString &torqueUnits)
{
    return NTStepCurveInterpolate(systemId, speed, speedUnits, torqueUnits);
}
// The highest speed of the step system's curve in rpm; tblStepCurves keeps its index and row. No curve rows:
// reported under "StepMaxSpeedAvailable", -1.
float StepMaxSpeedAvailable(std::int32_t systemId);

// The continuous-torque derating (N-m) of the system's motor for the brake and feedback code; 0 when the
// system or motor is not found. tblSystems and tblMotors keep their index and row. feedbackFilterActive is
// not used.
float DeratingCalculate(std::int32_t systemId, bool brake, bool feedbackFilterActive, int feedbackCode);

// --- recalculation -----------------------------------------------------------------------------------------------
// Recalculation of the selected system against the current mechanism's profile: the torque (force) required
// at every profile point is stored in the points, which are saved, and the mechanism row takes the
// regeneration figures of this calculation (none, Null, for a step system, whose drive is not sized for them).
// An unknown system ("This system is gone from database." and its identifier) or motor changes nothing and
// hands back its notice. No trap of their own.
std::optional<texts::Notice> ServoSystemProfileRecalculate(std::int32_t systemId, bool shaftSeal = false,
                                                           bool brake = false, bool resolver = false);
std::optional<texts::Notice> StepSystemProfileRecalculate(std::int32_t systemId);
// withMode: the callers' optional argument ("Update" or True) was given.
std::optional<texts::Notice> LinearSystemProfileRecalculate(std::int32_t systemId, bool withMode = false);

// --- the profile's loads with any system, nothing stored -------------------------------------------------------
// The torque each profile point of the current mechanism takes with the system's motor, as the recalculation
// above works it (in N-m), for a window that shows the loads of a system that may not be the selected one.
// An unknown system or motor gives its notice and no loads. No trap of their own.
struct PointLoadsOutcome {
    std::optional<PointLoads> loads;
    std::optional<texts::Notice> notice;
};
PointLoadsOutcome ServoPointLoads(std::int32_t systemId, bool shaftSeal = false, bool brake = false,
                                  bool resolver = false);
PointLoadsOutcome StepPointLoads(std::int32_t systemId);

} // namespace search
