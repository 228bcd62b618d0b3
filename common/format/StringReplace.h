#pragma once
#include <QString>

namespace format {

// Every occurrence of `find` in the text replaced, capitals and small letters told apart
// ("1.234.5" with "." and "," gives "1,234,5"). An empty `find` leaves the text as it is.
QString StringReplace(const QString &text, const QString &find, const QString &replacement);

} // namespace format
