/*
 * Builds the stem in one pass, stopping once the kept characters, not those read, reach maxLength.
 */
#include "common/files/SafeFileName.h"

namespace common_files {
namespace {

// Tests ASCII ranges because QChar::isLetterOrNumber would also accept letters such as "é".
bool IsPlainLetterOrDigit(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z');
}

} // namespace

QString SafeFileName(const QString &text, int maxLength)
{
    QString stem;
    if (text.size() < 2)
        return stem;
    for (const QChar c : text) {
        if (stem.size() >= maxLength)
            break;
        if (IsPlainLetterOrDigit(c))
            stem.append(c);
        else if (c == u' ' && !stem.isEmpty())
            stem.append(u'_');
    }
    return stem;
}

} // namespace common_files
