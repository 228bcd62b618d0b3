#!/usr/bin/env python3
"""Writes data/seed/units.sql: the unit families (UnitTypes) and every conversion between two units
of one family (Conversions), from exact definitions.

Each unit is defined by its size in the family's base unit as an exact fraction, built from the SI
definitions (1 in = 0.0254 m, 1 lb = 0.45359237 kg, g = 9.80665 m/s^2, 1 lbf = 1 lb x g). A
conversion factor is the quotient of two exact sizes, rounded once to a double. Temperatures are
affine: a unit u is (value + offset_u) x scale_u degrees C.

Run: python3 scripts/units/genunits.py > data/seed/units.sql
"""
from decimal import Decimal, getcontext
from fractions import Fraction as F

getcontext().prec = 50
PI = F(Decimal("3.14159265358979323846264338327950288419716939937510"))

INCH = F("0.0254")            # m
FOOT = 12 * INCH
POUND = F("0.45359237")       # kg
OUNCE = POUND / 16
G = F("9.80665")              # m/s^2
LBF = POUND * G               # N
OZF = OUNCE * G
KGF = G
REV = 2 * PI                  # rad
KRPM = 1000 * REV / 60        # rad/s

# (unit type, [(code, size in the base unit, english default, metric default)]), in list order.
# The first unit of each family is its base unit.
FAMILIES = [
    ("Torque", [
        ("N-m", F(1), False, True), ("N-cm", F(1, 100), False, False), ("mN-m", F(1, 1000), False, False),
        ("oz-in", OZF * INCH, False, False), ("lb-in", LBF * INCH, True, False), ("lb-ft", LBF * FOOT, False, False)]),
    ("Inertia", [
        ("kg-m^2", F(1), False, True), ("kg-cm^2", F(1, 10**4), False, False), ("gm-cm^2", F(1, 10**7), False, False),
        ("oz-in-s^2", OZF * INCH, False, False), ("lb-in-s^2", LBF * INCH, True, False),
        ("lb-ft-s^2", LBF * FOOT, False, False), ("oz-in^2", OUNCE * INCH**2, False, False),
        ("lb-in^2", POUND * INCH**2, False, False), ("lb-ft^2", POUND * FOOT**2, False, False)]),
    ("Force", [
        ("N", F(1), False, True), ("kN", F(1000), False, False), ("kgf", KGF, False, False),
        ("lbf", LBF, True, False), ("ozf", OZF, False, False)]),
    # "N(m)" is a mass written as its weight in newtons.
    ("Mass", [
        ("kg(m)", F(1), False, True), ("gm", F(1, 1000), False, False), ("N(m)", 1 / G, False, False),
        ("lb", POUND, True, False), ("oz", OUNCE, False, False)]),
    ("Density", [
        ("kg/m^3", F(1), False, True), ("gm/cm^3", F(1000), False, False),
        ("lb/in^3", POUND / INCH**3, True, False), ("oz/in^3", OUNCE / INCH**3, False, False),
        ("lb/ft^3", POUND / FOOT**3, False, False)]),
    ("Linear Density", [
        ("kg/m", F(1), False, True), ("lb/in", POUND / INCH, True, False), ("lb/ft", POUND / FOOT, False, False),
        ("oz/in", OUNCE / INCH, False, False)]),
    ("Linear Displacement", [
        ("mm", F(1, 1000), False, True), ("m", F(1), False, False), ("cm", F(1, 100), False, False),
        ("microm", F(1, 10**6), False, False), ("in", INCH, True, False), ("ft", FOOT, False, False)]),
    ("Rotary Displacement", [
        ("revs", F(1), True, True), ("rad", 1 / REV, False, False), ("deg", F(1, 360), False, False)]),
    ("Linear Speed", [
        ("mm/s", F(1, 1000), False, True), ("m/s", F(1), False, False), ("m/min", F(1, 60), False, False),
        ("cm/s", F(1, 100), False, False), ("in/s", INCH, True, False), ("in/min", INCH / 60, False, False),
        ("ft/s", FOOT, False, False), ("ft/min", FOOT / 60, False, False)]),
    ("Rotary Speed", [
        ("RPM", F(1), True, True), ("rev/s", F(60), False, False), ("rad/s", 60 / REV, False, False),
        ("deg/s", F(60, 360), False, False)]),
    ("Linear Acceleration", [
        ("m/s^2", F(1), False, True), ("mm/s^2", F(1, 1000), False, False), ("cm/s^2", F(1, 100), False, False),
        ("g", G, False, False), ("in/s^2", INCH, True, False), ("ft/s^2", FOOT, False, False)]),
    ("Rotary Acceleration", [
        ("rad/s^2", F(1), True, True), ("rev/s^2", REV, False, False), ("deg/s^2", REV / 360, False, False),
        ("RPM/s", REV / 60, False, False)]),
    ("Lead", [
        ("mm/rev", F(1, 1000), False, True), ("m/rev", F(1), False, False), ("cm/rev", F(1, 100), False, False),
        ("in/rev", INCH, True, False)]),
    ("Time", [
        ("sec", F(1), True, True), ("msec", F(1, 1000), False, False), ("min", F(60), False, False)]),
    ("Power", [
        ("Watts", F(1), False, True), ("kW", F(1000), False, False), ("hp", 550 * LBF * FOOT, True, False)]),
    ("Torque Constant", [
        ("N-m/A", F(1), False, True), ("mN-m/A", F(1, 1000), False, False), ("oz-in/A", OZF * INCH, False, False),
        ("lb-in/A", LBF * INCH, True, False)]),
    ("Force Constant", [
        ("N/A", F(1), False, True), ("lbf/A", LBF, True, False)]),
    ("Rotary BEMF Constant", [
        ("V/kRPM", F(1), True, True), ("mV/RPM", F(1), False, False), ("V/rad/s", KRPM, False, False)]),
    ("Linear BEMF Constant", [
        ("V/m/s", F(1), False, True), ("V/in/s", 1 / INCH, True, False)]),
    ("Inductance", [
        ("mH", F(1), True, True), ("H", F(1000), False, False), ("microH", F(1, 1000), False, False)]),
    ("Viscous Damping", [
        ("N-m/kRPM", F(1), False, True), ("N-m/rad/s", KRPM, False, False),
        ("oz-in/kRPM", OZF * INCH, False, False), ("lb-in/kRPM", LBF * INCH, True, False)]),
]

# Temperatures: degrees C = (value + offset) x scale.
TEMPERATURES = [
    ("deg C", F(0), F(1), False, True),
    ("deg F", F(-32), F(5, 9), True, False),
    ("K", F("-273.15"), F(1), False, False),
]


def code(text):
    assert len(text) <= 10, text
    return "'" + text.ljust(10) + "'"


def number(value):
    return repr(float(value))


def yes_no(flag):
    return "-1" if flag else "0"


def main():
    families = FAMILIES[:15] + [("Temperature", [(c, None, e, m) for c, _, _, e, m in TEMPERATURES])] + FAMILIES[15:]
    codes = [u[0] for _, units in families for u in units]
    assert len(codes) == len(set(codes)), "a code in two families"
    assert len({c.lower() for c in codes}) == len(codes), "codes that differ only in case"
    for name, units in families:
        assert sum(u[2] for u in units) == 1 and sum(u[3] for u in units) == 1, name

    out = []
    out.append("-- Unit families and the conversions between the units of each family.")
    out.append("-- Generated by scripts/units/genunits.py from exact definitions (1 in = 0.0254 m,")
    out.append("-- 1 lb = 0.45359237 kg, g = 9.80665 m/s^2); edit the generator, not this file.")
    out.append("-- Codes are stored padded to 10 characters; yes/no columns hold -1 and 0.")
    out.append("-- result = (value + PriorAdd) * xfactor + PostAdd")
    out.append("")
    out.append("-- UnitTypes, in list order within each family")
    for name, units in families:
        for c, _, english, metric in units:
            out.append('INSERT INTO "UnitTypes" ("UnitType", "Unit", "englishdefault", "metricdefault") '
                       "VALUES ('%s', %s, %s, %s);" % (name, code(c), yes_no(english), yes_no(metric)))
    out.append("")
    out.append("-- Conversions: every ordered pair of two units of one family")
    for name, units in FAMILIES:
        for a, size_a, _, _ in units:
            for b, size_b, _, _ in units:
                if a != b:
                    out.append('INSERT INTO "Conversions" ("UnitsFrom", "UnitsTo", "xfactor", "PriorAdd", "PostAdd") '
                               "VALUES (%s, %s, %s, 0, 0);" % (code(a), code(b), number(size_a / size_b)))
    for a, offset_a, scale_a, _, _ in TEMPERATURES:
        for b, offset_b, scale_b, _, _ in TEMPERATURES:
            if a != b:
                out.append('INSERT INTO "Conversions" ("UnitsFrom", "UnitsTo", "xfactor", "PriorAdd", "PostAdd") '
                           "VALUES (%s, %s, %s, %s, %s);" % (code(a), code(b), number(scale_a / scale_b),
                                                              number(offset_a), number(-offset_b)))
    # What the file holds, for the first start to tell a file cut short (right after a statement, it still runs).
    counted = ", ".join('"%s" %d' % (table, sum(line.startswith('INSERT INTO "%s"' % table) for line in out))
                        for table in ("UnitTypes", "Conversions"))
    out.insert(5, "-- Rows: %s." % counted)
    print("\n".join(out))


if __name__ == "__main__":
    main()
