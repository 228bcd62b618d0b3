#pragma once
// The hidden password box of the main window: each of three configured answers switches one product
// flag on for the rest of the run (ShowADProducts, ShowPreRelease, ShowObsolete). The answers are kept
// in settings section "Passwords" under the flag's name, never in the clear: the value is
// "<salt>:<hex SHA-256 of salt followed by the answer>".
#include <QString>

namespace shell {

// True when the stored "<salt>:<hash>" value is the hash of this answer.
bool Matches(const QString &stored, const QString &answer);
// The value to store for an answer with a salt.
QString Hashed(const QString &salt, const QString &answer);
// Sets every flag whose configured answer this is; the number of flags set (0: a wrong answer).
int FlagsFromAnswer(const QString &answer);

} // namespace shell
