#include "common/texts/OneLineName.h"

#include <QRegularExpression>

namespace texts {

QString OneLineName(const QString &name)
{
    // Line feed, carriage return, tab, vertical tab, form feed, next line and the line and paragraph separators.
    static const QRegularExpression breaks(
        QStringLiteral("\\s*[\\n\\r\\t\\x{0B}\\x{0C}\\x{85}\\x{2028}\\x{2029}]+\\s*"));
    QString line = name;
    line.replace(breaks, QStringLiteral(" "));
    return line.trimmed();
}

} // namespace texts
