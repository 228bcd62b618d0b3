#pragma once
// "Units Pad" (Admin menu): rewrites every unit code of the catalog's unit tables (UnitTypes.Unit,
// Conversions.UnitsFrom and UnitsTo) in its standard 10-character form, in one transaction.

// The number of values changed. Errors reach the caller (nothing is changed then).
int UnitsPad();
