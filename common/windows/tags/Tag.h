#pragma once
// Where a control tag string lives: the dynamic property "Tag" of a window, a control or a menu
// action, and the TagRole data of a list item. These helpers are the one way to read and write it.
#include <QString>
#include <QtCore/qnamespace.h>

class QObject;
class QTreeWidgetItem;
class QListWidgetItem;

inline constexpr char TagPropertyName[] = "Tag";
inline constexpr int TagRole = Qt::UserRole + 0x7A6;

// The tag of the object; the empty text when it has none.
QString TagOf(const QObject *object);
QString TagOf(const QTreeWidgetItem *item);
QString TagOf(const QListWidgetItem *item);

void SetTag(QObject *object, const QString &tag);
void SetTag(QTreeWidgetItem *item, const QString &tag);
void SetTag(QListWidgetItem *item, const QString &tag);
