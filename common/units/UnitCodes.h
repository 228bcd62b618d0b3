#pragma once
// Unit codes and their display form.
//
// A unit code is the stored form of a unit: exactly 10 characters, the name left-aligned and padded
// with blanks, written in plain characters ("^2", "^3", "micro", "deg "), compared exactly. The
// display form puts in the superscripts, the micro sign and the degree sign where the display can
// show them (Flags().SuperscriptsAvailable, MuAvailable, DegreesAvailable).
#include <QString>

namespace units {

inline constexpr int UnitCodeLength = 10;

// The settings section of the user's default units (key = unit type name, value = unit code).
QString DefaultUnitsSection(); // "Default Units 440"

// The text padded with blanks and cut to 10 characters.
QString UnitCodePad(const QString &text);

// The unit code of any unit text: a code, a display form, a list entry or a typed text.
// "kg-m²", "kg-m2" and "kg-m^2" all give "kg-m^2    "; "m2/s2" gives "m^2/s2    " (only the first
// plain 2 is an exponent); "µm" gives "microm    "; "°C" gives "deg C     ". A "?" left by a text that
// lost its superscript is repaired after the known names ("kg-m?" gives "kg-m^2").
QString StandardizedUnits(const QString &text);

// The display form of a unit code (or any unit text), 10 characters with its trailing blanks.
QString DisplayUnits(const QString &text);

// The display form with every superscript, micro and degree sign, as a printed page shows it whatever
// the screen's fonts can draw ("kg-m^2" gives "kg-m²"), 10 characters with its trailing blanks.
QString PrintedUnits(const QString &text);

// The display form of the user's default unit of a unit type ("Inertia", "Torque" ...), read from
// DefaultUnitsSection(); ten blanks when none is saved.
QString DefaultUnitDisplay(const QString &unitType);

} // namespace units
