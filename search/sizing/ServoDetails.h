#pragma once
// What the servo details window shows for one system: the system recomputed against the current mechanism
// with the sizing window's filters (the results written into its catalog row), then every figure read back
// and formatted in the user's display units. Nothing is written to the mechanism: its stored figures are
// those of its selected system, whichever system the details show.
#include "engineering/ProfilePoints.h"
#include "search/PointLoads.h"
#include "search/SearchNotices.h"
#include "search/sizing/SizingState.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace search {

struct AltTempCurve {
    bool present = false;
    std::int32_t rise = -1; // degrees C; 80 when the stored rise is Null
};

// The first rise of the system's alternate-temperature curve (AltTempCurves).
AltTempCurve AltTempCheck(std::int32_t systemId);

// Kind of the mechanism's profile columns: rotary for "Rotary" and "Direct Entry".
bool RotaryMechanism(const QVariant &mechType);

struct DetailFigures {
    bool filled = false;                // false: the system or its motor is missing; nothing to show
    int message = 0;                    // 2586 when the motor is missing, 2602 when the system is
    std::vector<texts::Notice> notices; // what the calculations had to tell, shown before the message
    QString systemName;
    QString torqueUnits, powerUnits, speedUnits; // display forms
    QString tcAvail, tcRequired, ratioTc;
    QString tcAltAvail, tcAltRequired, ratioTcAlt;
    QString tpAvail, tpRequired, ratioTp;
    QString nMax, nRequired, ratioN;
    QString powerAvail, powerRequired, ratioPower;
    QString jtr, jm, inertiaUnits, ratioJ;
    bool motorOnlyMotor = false; // its two currents in A RMS are shown
    bool dcServoMotor = false;   // terminal voltage and the damped currents are shown
    bool currentsKnown = false;  // Kt is not 0
    QString minVoltage, contAmp, peakAmp, wtxContAmp, wtxPeakAmp;
    std::optional<PointLoads> pointLoads; // with the profile: the torque (force) at each profile point
};

// Recomputes the system (with the profile when usesProfile) and reads the figures; tblSystems and tblMotors
// are left on the system and its motor. Errors reach the caller.
DetailFigures SearchAgain(std::int32_t systemId, bool usesProfile, const SearchFilters &filters,
                          const AltTempCurve &altTemp);

// The unit a profile point without its own load takes when the mechanism stores no thrust unit: "N-m" for
// rotary mechanisms and "N" for the others, or "N" whatever the kind.
enum class LoadUnitRule { ByMechanismKind, Newtons };

// The mechanism's profile points, loaded with its thrust as the load of points without their own; none when
// no mechanism has the id. Leaves the shared tblLeadScrews on it.
engineering::ProfilePoints MechanismProfilePoints(std::int32_t mechId, LoadUnitRule rule);

// The profile table: one row per point (time, speed, displacement, acceleration, required torque or force),
// each converted into the column's unit code and shown with four significant digits. The load of a point is
// the one in `loads` (the system shown) when given, else the one stored with it.
std::vector<QStringList> ProfileRows(std::int32_t mechId, const QStringList &unitCodes,
                                     LoadUnitRule rule = LoadUnitRule::ByMechanismKind,
                                     const PointLoads *loads = nullptr);

// The units the mechanism's first profile point is stored in (time, speed, displacement, acceleration,
// torque; the torque "N-m" until one is stored): what a column shows while the user has no default unit.
QStringList StoredProfileUnits(std::int32_t mechId, LoadUnitRule rule = LoadUnitRule::ByMechanismKind);

} // namespace search
