#pragma once
// The one reader of a number typed into a box, and what a box may hold.
//
// A box reads the user's decimal separator or a point, never a group separator, and never turns a text into
// another number than the one written (dao::ParseNumber holds the rules of the text). Beyond that a box holds
// a single-precision number, and a quantity that cannot be negative or zero refuses such a value before
// anything is stored. An empty box is no value: the field keeps what it held.
#include <QString>

namespace format::reading {

// What a box holds, by the kind of quantity (QuantityKinds.h says which quantity is which).
enum class Quantity {
    Free,        // forces, torques of loads, angles, elevations, temperatures, offsets
    NotNegative, // masses, inertias, speeds, currents, lengths and counts: 0 means "none"
    Positive,    // leads, pitches, diameters, efficiencies, ratios, voltages, times, margins
};

enum class Verdict {
    Number,     // value holds the number written
    Empty,      // blank: no value
    NotANumber, // letters, a group separator, a lone sign or separator
    TooLarge,   // beyond the single-precision range
    Negative,
    Zero,     // 0, or too small to be told from 0 in single precision
    NotWhole, // a decimal in a box of whole numbers
};

struct Reading {
    Verdict verdict = Verdict::Empty;
    double value = 0.0; // the number as written (read as a double), when verdict is Number
    bool IsNumber() const { return verdict == Verdict::Number; }
};

// What a box of the quantity makes of a number already read (from a file, say): Number, TooLarge, Negative
// or Zero, as Read judges the number of a text.
Verdict Judged(double value, Quantity quantity);

Reading Read(const QString &text, Quantity quantity = Quantity::Free);

// A box of whole numbers (counts, orders, sizes): as Read, and a decimal is refused rather than rounded, a
// number beyond `largest` (the range of the whole-number field it goes to) is too large.
Reading ReadWhole(const QString &text, Quantity quantity, double largest);

// The message of a refused reading in the current language, naming the box ("Lead: ..."); empty for a
// number or an empty text.
QString RefusalText(const Reading &reading, const QString &typed, const QString &boxName);

} // namespace format::reading
