#include "common/windows/tags/TagValue.h"

#include "foundation/errors/AppError.h"
#include "common/windows/tags/Tag.h"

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
        rewritten.remove(found + 1, valueEnd - found);
        rewritten.append(keyOrPair);
        tag = rewritten.mid(1);
    }
    return value;
}

namespace {

template <typename Holder>
QString TagValueOn(Holder *holder, const QString &keyOrPair)
{
    if (!holder)
        throw errors::AppError(ErrorNumbers::ObjectNotSet,
                               QStringLiteral("Object variable or With block variable not set"),
                               QStringLiteral("TagValue"));
    QString tag = TagOf(holder);
    const QString before = tag;
    const QString value = TagValueIn(tag, keyOrPair);
    if (tag != before)
        SetTag(holder, tag);
    return value;
}

} // namespace

QString TagValue(QObject *object, const QString &keyOrPair) { return TagValueOn(object, keyOrPair); }
QString TagValue(QTreeWidgetItem *item, const QString &keyOrPair) { return TagValueOn(item, keyOrPair); }
QString TagValue(QListWidgetItem *item, const QString &keyOrPair) { return TagValueOn(item, keyOrPair); }

} // namespace tags
