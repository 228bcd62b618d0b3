#pragma once
// Reading and rewriting one pair of a control tag string ("Field=sngLead;Default=0.0;RC=1141;").
//
// Keys match without regard to case and only at the start of the tag or right after a ";"; the first
// pair of a key counts; values are taken exactly as written and may contain "=" but not ";".
// Given a key, TagValue returns its value (empty when absent). Given a pair "Key=Value", it also
// rewrites the tag: the old pair is cut out (its ";" with it, which can leave an empty pair behind)
// and the new pair is appended last, without a closing ";". The old value is returned.
#include "common/binding/TagText.h"

#include <QString>

class QObject;
class QTreeWidgetItem;
class QListWidgetItem;

namespace tags {

// Throws AppError (object not set) for a null object.
QString TagValue(QObject *object, const QString &keyOrPair);
QString TagValue(QTreeWidgetItem *item, const QString &keyOrPair);
QString TagValue(QListWidgetItem *item, const QString &keyOrPair);
// On a tag text held elsewhere: TagValueIn (common/binding/TagText.h).

} // namespace tags
