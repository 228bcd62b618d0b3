#pragma once
// Opens documents and web pages in the user's own programs through the desktop services, always
// as a URL (a local file URL for documents), never through a command line. Tests record the
// requests with ScopedOpenRecorder instead of opening anything.
#include <QString>
#include <QStringList>

class QUrl;

namespace desktop {

// Opens a local file (a PDF, a help file) in the program the desktop associates with it. False when
// the file is missing or no program could open it.
bool OpenDocument(const QString &path);
// Opens an http or https address in the web browser; other schemes are refused (false).
bool OpenWebPage(const QString &address);

// The URL OpenDocument hands to the desktop for a path.
QUrl DocumentUrl(const QString &path);

class ScopedOpenRecorder {
public:
    ScopedOpenRecorder();
    ~ScopedOpenRecorder();
    ScopedOpenRecorder(const ScopedOpenRecorder &) = delete;
    ScopedOpenRecorder &operator=(const ScopedOpenRecorder &) = delete;

    // The URLs asked to open, as text, in order.
    const QStringList &Requests() const { return requests_; }
    // What the desktop answers to each request (true: opened).
    void SetResult(bool opened) { result_ = opened; }

private:
    friend bool OpenUrl(const QUrl &url);
    QStringList requests_;
    bool result_ = true;
    ScopedOpenRecorder *previous_ = nullptr;
};

} // namespace desktop
