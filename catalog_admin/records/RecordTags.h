#pragma once
// The control tags of a record window's rows (RecordRow::valueTag and unitsTag), made as string literals so
// that a window's rows stay a table fixed at compile time.
//
// RECORD_QUANTITY: the value box of `field`, stored in `stored` units and shown in the unit of the units label
// cmbUnits(`units`), then the `extra` keys (Digits, Format, Default) as they stand.
// RECORD_UNITS: the units label of a quantity of unit type `type` whose value box is `box`(`index`).
#define RECORD_QUANTITY(field, stored, units, extra)                                                                   \
    "Field=" field ";StoredUnits=" stored ";UnitsControl=cmbUnits;UnitsControlIndex=" #units ";" extra
#define RECORD_UNITS(type, box, index) "UnitType=" type ";ValueControl=" box ";ValueControlIndex=" #index ";"
