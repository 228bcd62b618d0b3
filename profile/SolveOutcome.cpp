#include "profile/SolveOutcome.h"

#include "common/texts/mdlInternational.h"

namespace ProfileMessages {

QString Text(int id) { return texts::LoadLanguageString(id); }

QString Pair(int first, int second) { return Text(first) + QStringLiteral("\r\n") + Text(second); }

} // namespace ProfileMessages
