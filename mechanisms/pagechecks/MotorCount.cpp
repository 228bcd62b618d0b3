#include "mechanisms/pagechecks/MotorCount.h"

namespace mechanisms {

MotorCountLeave MotorCount(const QString &typed)
{
    constexpr int kMost = 10;
    const QString text = typed.trimmed();
    bool number = false;
    const qlonglong count = text.toLongLong(&number);
    if (!number || count < 1)
        return {QStringLiteral("1"), false};
    if (count > kMost)
        return {QString::number(kMost), true};
    return {QString::number(count), false};
}

} // namespace mechanisms
