#include "mechanisms/model/SubFormChecks.h"

#include "platform/dao/Value.h"

namespace mechanisms {

std::optional<double> Number(const QString &text)
{
    double value = 0.0;
    if (!dao::ParseNumber(text.trimmed(), &value))
        return std::nullopt;
    return value;
}

bool PercentInRange(double value) { return value >= 1.0 && value <= 150.0; }

Leave ScrewEfficiency(const QString &typed, const QString &defaultText)
{
    const QString text = typed.trimmed();
    const std::optional<double> value = Number(text);
    if (!value || *value == 0.0)
        return {defaultText, false};
    return {text, !PercentInRange(*value)};
}

bool ScrewValid(std::optional<double> lead) { return lead.value_or(0.0) != 0.0; }

bool CounterbalanceRefused(const QString &typed)
{
    const std::optional<double> value = Number(typed);
    return value && *value != 0.0 && !PercentInRange(*value);
}

} // namespace mechanisms
