/*
 * Looks up the rule of a stored field and reads the text by it; a missing rule, a number or an
 * empty text counts as not refused.
 */
#include "mechanisms/parts/StoredFigures.h"

#include "common/format/NumberReading.h"
#include "common/format/StoredFieldRules.h"

#include <optional>

namespace mechanisms {

bool FigureRefused(const QString &table, const QString &field, const QString &text)
{
    const std::optional<format::reading::Rule> rule = format::reading::StoredFieldRule(table, field);
    if (!rule)
        return false;
    const format::reading::Verdict verdict = format::reading::Read(text, *rule).verdict;
    return verdict != format::reading::Verdict::Number && verdict != format::reading::Verdict::Empty;
}

} // namespace mechanisms
