/*
 * Applies TagValueIn to the tag of a live object: the tag is copied out, searched or rewritten as
 * text, and stored again if it changed. The three overloads share one template, which finds the
 * matching TagOf and SetTag by the holder's type.
 */
#include "common/windows/tags/TagValue.h"

#include "foundation/errors/AppError.h"
#include "common/windows/tags/Tag.h"

namespace tags {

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
    // Skipping an unchanged tag keeps a plain read from raising change notifications.
    if (tag != before)
        SetTag(holder, tag);
    return value;
}

} // namespace

QString TagValue(QObject *object, const QString &keyOrPair) { return TagValueOn(object, keyOrPair); }
QString TagValue(QTreeWidgetItem *item, const QString &keyOrPair) { return TagValueOn(item, keyOrPair); }
QString TagValue(QListWidgetItem *item, const QString &keyOrPair) { return TagValueOn(item, keyOrPair); }

} // namespace tags
