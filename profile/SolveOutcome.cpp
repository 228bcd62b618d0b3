/*
 * Fetches message texts by number from the language string table, singly or joined in pairs.
 */
#include "profile/SolveOutcome.h"

#include "common/texts/LanguageStrings.h"

namespace profile {

QString MessageText(int id) { return texts::LoadLanguageString(id); }

QString MessagePair(int first, int second) { return MessageText(first) + QStringLiteral("\r\n") + MessageText(second); }

} // namespace profile
