#pragma once
// The one reader of a number typed into a box, and what a box may hold.
//
// A box reads the user's decimal separator or a point, never a group separator, and never turns a text into
// another number than the one written (dao::ParseNumber holds the rules of the text). Beyond that a box holds
// a single-precision number, and a quantity that cannot be negative or zero refuses such a value before
// anything is stored. A box may also hold only whole numbers, or only a range (a percentage from 1 to 150, up
// to 10 motors): its Rule. An empty box is no value: the field keeps what it held.
#include <QString>

#include <limits>
#include <optional>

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
    Zero,       // 0 where the quantity cannot be
    TooSmall,   // not 0, but too near 0 to be held in single precision (1e-50)
    NotWhole,   // a decimal in a box of whole numbers
    OutOfRange, // outside the box's range
};

// The values a box takes beyond its quantity, both ends included; 0 may stand outside it ("none").
struct Range {
    double lowest = 0.0;
    double highest = 0.0;
    bool zeroAllowed = false;
};

// Everything a box's number is judged by.
struct Rule {
    Quantity quantity = Quantity::Free;
    bool whole = false;                                 // counts, orders, sizes
    double largest = std::numeric_limits<float>::max(); // the largest magnitude (a whole field's range)
    std::optional<Range> range;
    bool zeroTaken = false; // 0 stands for a figure not given yet (a new record's): taken whatever else holds
};

struct Reading {
    Verdict verdict = Verdict::Empty;
    double value = 0.0;         // the number as written (read as a double), when verdict is Number
    std::optional<Range> range; // the range refused, when verdict is OutOfRange
    bool IsNumber() const { return verdict == Verdict::Number; }
};

// What a box of the quantity makes of a number already read (from a file, say): Number, TooLarge, TooSmall,
// Negative or Zero, as Read judges the number of a text.
Verdict Judged(double value, Quantity quantity);
// The same under a box's whole rule: also NotWhole, OutOfRange.
Verdict Judged(double value, const Rule &rule);

Reading Read(const QString &text, Quantity quantity = Quantity::Free);
Reading Read(const QString &text, const Rule &rule);

// A box of whole numbers (counts, orders, sizes): as Read, and a decimal is refused rather than rounded, a
// number beyond `largest` (the range of the whole-number field it goes to) is too large.
Reading ReadWhole(const QString &text, Quantity quantity, double largest);

// The one reader of a whole number a window takes from a box: "2", "2.0", "2e0", German "2,0" are 2, "1e1" is
// 10; none for a blank text, no number, a decimal or a number beyond a 32-bit count.
std::optional<int> WholeNumber(const QString &text);

// The message of a refused reading in the current language, naming the box ("Lead: ..."); empty for a
// number or an empty text.
QString RefusalText(const Reading &reading, const QString &typed, const QString &boxName);

} // namespace format::reading
