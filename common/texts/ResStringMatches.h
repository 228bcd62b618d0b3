#pragma once
// Recognising a word stored in either language, possibly cut to the width of its table field.
#include <QString>
#include <QVariant>

#include <cstdint>

namespace texts {

// True when `text` equals the leading characters of the English or the German text of
// `englishNumber` (case counts; a table text shorter than `text` is compared whole, so a longer
// text never matches), blanks around either text left aside. The empty text matches every number.
// The French texts are never consulted.
// Throws AppError (overflow) when `englishNumber` + 20000 is no table number.
bool ResStringMatches(const QString &text, std::int32_t englishNumber);

} // namespace texts

namespace texts {

// True when a mechanism's stored `RackBy` is the option "Rack travels with slide" (text 3024, in
// English or German, possibly cut); Null counts as the empty text.
bool RackTravelsCheck(const QVariant &rackBy);

} // namespace texts
