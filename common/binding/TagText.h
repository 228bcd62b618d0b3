#pragma once
// Reading and rewriting one pair of a tag string held as text ("Field=sngLead;Default=0.0;RC=1141;"), as a
// window control holds it (common/windows/tags/TagValue.h) and as the record tables that windows and
// their figures without a window share write it.
//
// Keys match without regard to case and only at the start of the tag or right after a ";"; the first
// pair of a key counts; values are taken exactly as written and may contain "=" but not ";".
// Given a key, TagValueIn returns its value (empty when absent). Given a pair "Key=Value", it also
// rewrites the tag: the old pair is cut out (its ";" with it, which can leave an empty pair behind)
// and the new pair is appended last, without a closing ";". The old value is returned.
#include <QString>

namespace tags {

QString TagValueIn(QString &tag, const QString &keyOrPair);

} // namespace tags
