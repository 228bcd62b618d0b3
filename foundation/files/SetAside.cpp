/*
 * Builds an unused name beside a file from its base name, a reason and the local time. It neither
 * renames nor reserves anything, so the name is free only at the moment of the check.
 */
#include "foundation/files/SetAside.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace files {

QString SetAsideName(const QString &path, const QString &why)
{
    const QFileInfo info(path);
    // Only the last suffix is split off: "a.b.mdb" keeps "a.b" in front of the reason.
    const QString stem = info.completeBaseName() + QLatin1Char('.') + why + QLatin1Char('-') +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    QString name = info.dir().filePath(stem + suffix);
    for (int n = 2; QFileInfo::exists(name); ++n)
        name = info.dir().filePath(stem + QLatin1Char('-') + QString::number(n) + suffix);
    return name;
}

} // namespace files
