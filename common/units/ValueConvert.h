#pragma once
// Converting a quantity between two units through the catalog's table Conversions:
// (value + PriorAdd) x xfactor + PostAdd, with the factors of the row for the pair.
//
//     float torque = units::ValueConvert(rs->Get("sngTc"), rs->Get("strTcUnits"), "N-m");
#include "foundation/errors/AppError.h"
#include "platform/dao/Value.h"

#include <cstdint>

namespace units {

// Error numbers of a failed conversion (the base of application errors plus 101 and 102).
inline constexpr std::int32_t ErrToUnitNotFound = ErrorNumbers::ToUnitNotFound;
inline constexpr std::int32_t ErrFromUnitNotFound = ErrorNumbers::FromUnitNotFound;

// The value converted from one unit to another, as a single-precision number. The units may be codes,
// display forms or typed texts, padded or not (a Null unit is the blank code); they are standardized
// first. A Null value gives 0, and equal units give the value itself, without reading the table.
// Raises AppError:
//   ErrFromUnitNotFound, source "Unit conversion", for a from unit the table does not know;
//   ErrToUnitNotFound, source "Unit Conversion", for a to unit it does not know or a pair it does not convert;
//   both told plainly (ErrorNumbers::IsToldPlainly) in the user's language, naming the two units, or where
//   one of them is blank (a figure stored without a unit, Null or ''), the other one;
//   13 for a value that is not a number, 6 for a result too large for single precision,
//   91 while no catalog is open.
// Codes compare exactly: "rpm" is not "RPM".
float ValueConvert(const dao::Value &value, const dao::Value &fromUnits, const dao::Value &toUnits);

// Whether the table converts from the unit (standardized as ValueConvert does): a unit the program knows.
// Raises 91 while no catalog is open.
bool UnitKnown(const dao::Value &units);

} // namespace units
