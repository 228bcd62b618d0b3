#pragma once
// A figure a part window holds, judged by the rule of the field it is stored in (common/format/StoredFieldRules,
// the rule its box applies to what is typed). Whatever road stored it (the window, the exchange import, a file of
// an older version), a figure the rule refuses makes no part valid and no mechanism calculated.
#include <QString>

namespace mechanisms {

// Whether `text`, a figure as a box shows it (the user's decimal separator or a point), is one the rule of the
// field `field` of the projects file's table `table` refuses: negative or 0 where the quantity cannot be, outside
// the field's range, a decimal in a count, no number at all. An empty text (no figure given) and a field without
// a rule (no typed figure) are never refused.
bool FigureRefused(const QString &table, const QString &field, const QString &text);

} // namespace mechanisms
