/*
 * Holds the count of parallel motors to whole numbers from 1 to 10, either by correcting typed
 * text or by testing a number.
 */
#include "mechanisms/pagechecks/MotorCount.h"

#include <cmath>

namespace mechanisms {

namespace {

constexpr int kMost = 10;

} // namespace

bool MotorCountInRange(double count) { return count >= 1.0 && count <= kMost && count == std::trunc(count); }

MotorCountLeave MotorCount(const QString &typed)
{
    const QString text = typed.trimmed();
    bool number = false;
    // Text with a decimal part does not parse, so "2.5" becomes "1"; "12" becomes "10" with
    // tooMany set.
    const qlonglong count = text.toLongLong(&number);
    if (!number || count < 1)
        return {QStringLiteral("1"), false};
    if (count > kMost)
        return {QString::number(kMost), true};
    return {QString::number(count), false};
}

} // namespace mechanisms
