/*
 * Looks a key up in a copy of the tag with ";" at both ends, so the first and last pairs match
 * like those between.
 */
#include "common/binding/TagText.h"

namespace tags {

QString TagValueIn(QString &tag, const QString &keyOrPair)
{
    const QString padded = u';' + tag + u';';
    const qsizetype equals = keyOrPair.indexOf(u'=');
    const bool storing = equals >= 0;
    const QString key = storing ? keyOrPair.left(equals) : keyOrPair;

    const qsizetype found = padded.indexOf(u';' + key + u'=', 0, Qt::CaseInsensitive);
    if (found < 0) {
        if (storing)
            tag = tag + u';' + keyOrPair;
        return QString();
    }

    const qsizetype valueStart = padded.indexOf(u'=', found + 1) + 1;
    const qsizetype valueEnd = padded.indexOf(u';', valueStart); // the padding guarantees one
    const QString value = padded.mid(valueStart, valueEnd - valueStart);

    if (storing) {
        QString rewritten = padded;
        // With tag "a=1;b=2" and pair "a=3", four characters ("a=1;") go from ";a=1;b=2;", and
        // dropping the leading ";" leaves "b=2;a=3".
        rewritten.remove(found + 1, valueEnd - found);
        rewritten.append(keyOrPair);
        tag = rewritten.mid(1);
    }
    return value;
}

} // namespace tags
