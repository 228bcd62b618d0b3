#pragma once
// Conversion of automation values to the declared type of a member, as automation does it:
// numbers round half to even into integers, a value too large for the type raises 6, text that is
// not a number raises 13, a missing argument raises 449.
#include "charts/core/ChartInterface.h"

#include <cstdint>

namespace charts {

std::int16_t ToShort(const AutoValue &v);
std::int32_t ToLong(const AutoValue &v);
float ToSingle(const AutoValue &v);
bool ToBool(const AutoValue &v);
QString ToText(const AutoValue &v);

} // namespace charts
