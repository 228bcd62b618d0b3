#include "common/texts/OneLineName.h"

#include <QRegularExpression>

namespace texts {

namespace {

// Line feed, carriage return, tab, vertical tab, form feed, next line and the line and paragraph separators.
const QRegularExpression &Breaks()
{
    static const QRegularExpression breaks(
        QStringLiteral("\\s*[\\n\\r\\t\\x{0B}\\x{0C}\\x{85}\\x{2028}\\x{2029}]+\\s*"));
    return breaks;
}

} // namespace

QString OneLineName(const QString &name)
{
    QString line = name;
    line.replace(Breaks(), QStringLiteral(" "));
    return line.trimmed();
}

bool IsOneLine(const QString &text) { return !text.contains(Breaks()); }

} // namespace texts
