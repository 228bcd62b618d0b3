/*
 * Edits a copy of the text, because QString::replace changes the string it is called on.
 */
#include "common/format/StringReplace.h"

namespace format {

QString StringReplace(const QString &text, const QString &find, const QString &replacement)
{
    if (find.isEmpty())
        return text;
    QString result = text;
    return result.replace(find, replacement, Qt::CaseSensitive);
}

} // namespace format
