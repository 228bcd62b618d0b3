/*
 * Finds the program folder and brings its text to the form that code appending file names relies
 * on.
 */
#include "shell/startup/ProgramFolder.h"

#include "foundation/state/AppState.h"

#include <QDir>
#include <QFileInfo>

QString WithOneTrailingSlash(const QString &folder)
{
    QString text = QDir::fromNativeSeparators(folder);
    // Stopping at one character keeps the root "/" whole; "/opt/x//" is cut to "/opt/x" and gets
    // its single slash back below.
    while (text.size() > 1 && text.endsWith(QLatin1Char('/')))
        text.chop(1);
    return text.endsWith(QLatin1Char('/')) ? text : text + QLatin1Char('/');
}

QString ExecutableFolder(const char *argv0)
{
    const QFileInfo self(QStringLiteral("/proc/self/exe"));
    // The link is resolved first, as its own folder would be /proc/self.
    if (self.exists())
        return QFileInfo(self.canonicalFilePath()).absolutePath();
    return QFileInfo(QString::fromLocal8Bit(argv0 ? argv0 : "")).absolutePath();
}

QString ProgramFolder(const QString &executableFolder, const QString &overrideFolder)
{
    // An override of blanks counts as unset.
    const QString chosen = overrideFolder.trimmed().isEmpty() ? executableFolder : overrideFolder.trimmed();
    return WithOneTrailingSlash(QDir(chosen).absolutePath());
}

namespace shell {
QString AppPath() { return WithOneTrailingSlash(Program().AppFolder); }
} // namespace shell
