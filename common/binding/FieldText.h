#pragma once
// Field values as the text a control shows, and typed texts back as dates.
#include "platform/dao/Value.h"

#include <QString>

#include <cstdint>
#include <optional>

class QDateTime;

namespace binding {

// The text of a value for a control whose tag has these `Digits` and `Format`:
//   Null gives the empty text;
//   with `digits` not empty, the value as a single-precision number to that many significant
//   digits (13 "Type mismatch" for a value or a `digits` text that is no number);
//   otherwise the value printed with the `format` picture; an empty picture gives the general form
//   (singles and doubles as a single, whole numbers whole, dates in the user's short date form,
//   yes/no as "True"/"False"). A text that reads as a number is printed as that number; any other
//   text stays as it is.
QString ValueText(const dao::Value &value, const QString &digits, const QString &format);
// ValueText without digits and picture (the general form) and, for a number, in *shown the number that text
// shows, worked out with it: a figure laid out from it prints as the text read back would, and is never read
// back. Nothing in *shown for any other value (a text is read as it stands).
QString GeneralValueText(const dao::Value &value, std::optional<double> *shown);

// Whether a check box bound to the value is ticked (for a value that is not Null): a yes/no as it is, the
// text "True" in any case, a number other than 0.
bool ValueChecks(const dao::Value &value);

// The `Digits` tag value as a count (13 when it is no number).
std::int16_t DigitCount(const QString &digits);

// A date in the user's short date form with a four-digit year, and its time when it has one.
QString DateText(const QDateTime &date);
// A typed date read in the user's locale (short or long form, four- or two-digit year) or as ISO
// text; false when the text is no date.
bool DateFromText(const QString &text, QDateTime *date);

} // namespace binding
