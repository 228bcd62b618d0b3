#pragma once
// The checks the simple part windows make when the user leaves a value box, apart from the windows.
#include <QString>

#include <optional>

namespace mechanisms {

// A box's text as a number (the user's decimal separator, or "."); none for a blank text or one that
// is no number (a lone sign or separator).
std::optional<double> Number(const QString &text);

// Percentages the windows accept lie in 1 to 150.
bool PercentInRange(double value);

struct Leave {
    QString text;         // what the box shows afterwards
    bool refused = false; // the value is refused: the window keeps the focus in the box
};

// The screw efficiency: blank, no number or 0 silently take the default; another value outside
// 1 to 150 is refused (the text stays as typed).
Leave ScrewEfficiency(const QString &typed, const QString &defaultText);

// The screw is valid once its lead is a number other than 0 (none: blank, or no number).
bool ScrewValid(std::optional<double> lead);

// The counterbalanced share: 0 is accepted, another number outside 1 to 150 is refused; a text that
// holds no number is accepted here (the box then takes its default).
bool CounterbalanceRefused(const QString &typed);

} // namespace mechanisms
