#include "common/texts/OneLineName.h"

#include "foundation/text/WholeCharacters.h"

#include <QRegularExpression>

namespace texts {

namespace {

// Line feed, carriage return, tab, vertical tab, form feed, next line and the line and paragraph separators,
// and every other control character (NUL, escape, delete, the C1 controls): none has a glyph of its own.
const QRegularExpression &Breaks()
{
    static const QRegularExpression breaks(
        QStringLiteral("\\s*[\\x{00}-\\x{1F}\\x{7F}-\\x{9F}\\x{2028}\\x{2029}]+\\s*"));
    return breaks;
}

} // namespace

QString OneLineName(const QString &name)
{
    QString line = name;
    line.replace(Breaks(), QStringLiteral(" "));
    return line.trimmed();
}

QString StoredName(const QString &name)
{
    const QString line = OneLineName(name);
    if (line.size() <= NameLength)
        return line;
    return text::CutToWidth(line, NameLength).trimmed();
}

bool IsOneLine(const QString &text) { return !text.contains(Breaks()); }

} // namespace texts
