/*
 * Stores and fetches one tag string per object, with a null object read as empty text and ignored
 * on writing.
 */
#include "common/windows/tags/Tag.h"

#include <QListWidgetItem>
#include <QObject>
#include <QTreeWidgetItem>
#include <QVariant>

QString TagOf(const QObject *object) { return object ? object->property(TagPropertyName).toString() : QString(); }

QString TagOf(const QTreeWidgetItem *item) { return item ? item->data(0, TagRole).toString() : QString(); }

QString TagOf(const QListWidgetItem *item) { return item ? item->data(TagRole).toString() : QString(); }

void SetTag(QObject *object, const QString &tag)
{
    if (object)
        object->setProperty(TagPropertyName, tag);
}

// The tag sits in column 0 whichever column is in use. On an item already in a tree, a changed tag
// makes the tree emit itemChanged.
void SetTag(QTreeWidgetItem *item, const QString &tag)
{
    if (item)
        item->setData(0, TagRole, tag);
}

void SetTag(QListWidgetItem *item, const QString &tag)
{
    if (item)
        item->setData(TagRole, tag);
}
