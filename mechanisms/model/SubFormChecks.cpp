/*
 * Turns a box's text into an optional number and judges a screw by its lead. A missing lead is
 * taken as 0, so it fails the same test as a typed 0.
 */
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

bool ScrewValid(std::optional<double> lead) { return lead.value_or(0.0) != 0.0; }

} // namespace mechanisms
