/*
 * Checks paths and addresses, then sends both through OpenUrl, which asks the innermost live
 * ScopedOpenRecorder first and the desktop services only when none is installed.
 */
#include "platform/shell/Desktop.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace desktop {

namespace {
ScopedOpenRecorder *g_recorder = nullptr;
}

bool OpenUrl(const QUrl &url)
{
    if (g_recorder) {
        g_recorder->requests_ << url.toString();
        return g_recorder->result_;
    }
    return QDesktopServices::openUrl(url);
}

QUrl DocumentUrl(const QString &path) { return QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()); }

bool OpenDocument(const QString &path)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return false;
    return OpenUrl(DocumentUrl(path));
}

bool OpenWebPage(const QString &address)
{
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // A bare host name parses as a relative path without a scheme, so it is refused too.
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) || url.host().isEmpty())
        return false;
    return OpenUrl(url);
}

// Recorders nest: each keeps the one before it, so they must be destroyed in reverse order of
// creation.
ScopedOpenRecorder::ScopedOpenRecorder() : previous_(g_recorder) { g_recorder = this; }

ScopedOpenRecorder::~ScopedOpenRecorder() { g_recorder = previous_; }

} // namespace desktop
