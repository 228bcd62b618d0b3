#pragma once
// The numbers the part editors store from what their result labels show.
#include <QString>

namespace PartRowEdit {

// A number shown in a result label ("1.235E-04") as the number to store; raises 13 for a text that is
// no number.
double ShownNumber(const QString &text);

} // namespace PartRowEdit
