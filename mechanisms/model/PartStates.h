#pragma once
// The state of a mechanism's part, shown by its button and stored as one letter in the mechanism row:
// "Valid" (a part window was left with usable values), "Invalid" (left with values the load model
// cannot use), "Default" (never left, or anything else).
#include "platform/dao/Value.h"

#include <QString>

namespace mechanisms {

inline const QString Valid = QStringLiteral("Valid");
inline const QString Invalid = QStringLiteral("Invalid");
inline const QString Default = QStringLiteral("Default");

// The stored letter: "V" for "Valid", "I" for "Invalid", "D" for any other text (compared exactly).
QString Letter(const QString &state);

// The state of a stored letter: "V" Valid, "I" Invalid; Null and any other text Default.
QString FromLetter(const dao::Value &letter);

} // namespace mechanisms
