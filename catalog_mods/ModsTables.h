#pragma once
// The catalog tables the mods tool opens in every database, in the order it opens them, with the index
// it sets on each, the table recordset that holds each per database and, for the compared tables, the
// key field. The compared tables keep this order for building, applying and the summary.
#include "catalog_mods/ModsTool.h"

#include <array>

namespace catalog_mods {

using TableSlot = ModsTool::TablePtr ModsTool::*;

struct Table {
    const char *name;
    const char *index;    // nullptr: none (the one-row table System)
    const char *keyField; // nullptr: not compared row by row
    TableSlot orig;
    TableSlot newer;
    TableSlot mods;
    TableSlot tran;
};

using M = ModsTool;
inline constexpr std::array<Table, 12> kTables{{
    {"Amps", "AmpID", "lngAmpID", &M::tblAmpsOrig, &M::tblAmpsNew, &M::tblAmpsMods, &M::tblAmpsTran},
    {"AmpTypes", "AmpType", "AmpType", &M::tblAmpTypesOrig, &M::tblAmpTypesNew, &M::tblAmpTypesMods,
     &M::tblAmpTypesTran},
    {"Conversions", "UnitsFrom", nullptr, &M::tblConversionsOrig, &M::tblConversionsNew, &M::tblConversionsMods,
     &M::tblConversionsTran},
    {"Densities", "DensityID", "DensityID", &M::tblDensitiesOrig, &M::tblDensitiesNew, &M::tblDensitiesMods,
     &M::tblDensitiesTran},
    {"Frictions", "FrictionID", "FrictionID", &M::tblFrictionsOrig, &M::tblFrictionsNew, &M::tblFrictionsMods,
     &M::tblFrictionsTran},
    {"Motors", "MotorID", "lngMotorID", &M::tblMotorsOrig, &M::tblMotorsNew, &M::tblMotorsMods, &M::tblMotorsTran},
    {"Systems", "Primary", "SystemID", &M::tblSystemsOrig, &M::tblSystemsNew, &M::tblSystemsMods, &M::tblSystemsTran},
    {"SystemTypes", "SystemTypeID", "SystemTypeID", &M::tblSystemTypesOrig, &M::tblSystemTypesNew,
     &M::tblSystemTypesMods, &M::tblSystemTypesTran},
    {"UnitTypes", "UnitType", nullptr, &M::tblUnitTypesOrig, &M::tblUnitTypesNew, &M::tblUnitTypesMods,
     &M::tblUnitTypesTran},
    {"System", nullptr, nullptr, &M::tblSystemOrig, &M::tblSystemNew, &M::tblSystemMods, &M::tblSystemTran},
    {"ContinuousCurves", "SystemID", nullptr, &M::tblContCurveOrig, &M::tblContCurveNew, &M::tblContCurveMods,
     &M::tblContCurveTran},
    {"PeakCurves", "SystemID", nullptr, &M::tblPeakCurveOrig, &M::tblPeakCurveNew, &M::tblPeakCurveMods,
     &M::tblPeakCurveTran},
}};

// The mods database's own table, opened after System.
inline constexpr const char *kDeletions = "Deletions";
inline constexpr const char *kDeletionsIndex = "TableName";

enum class Role { Orig, New, Mods, Tran };

inline TableSlot SlotOf(const Table &table, Role role)
{
    switch (role) {
    case Role::Orig: return table.orig;
    case Role::New: return table.newer;
    case Role::Mods: return table.mods;
    case Role::Tran: return table.tran;
    }
    return table.orig;
}

// Opens the twelve tables (and, for the mods database, Deletions after System) of `db` into the
// recordsets of `role`.
void OpenTables(ModsTool &manager, dao::Database &db, Role role);
// Sets the index of every table recordset of `role` (and of Deletions for the mods database).
void SetIndexes(ModsTool &manager, Role role);

} // namespace catalog_mods
