#pragma once
// The checks the simple part windows make when the user leaves a value box, apart from the windows.
#include <QString>

#include <optional>

namespace mechanisms {

// A box's text as a number (the user's decimal separator, or "."); none for a blank text or one that
// is no number (a lone sign or separator).
std::optional<double> Number(const QString &text);

// The screw is valid once its lead is a number other than 0 (none: blank, or no number).
bool ScrewValid(std::optional<double> lead);

} // namespace mechanisms
