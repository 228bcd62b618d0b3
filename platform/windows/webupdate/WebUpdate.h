#pragma once
// The update check: fetches the update description text from the configured address over http or
// https, with a timeout. The text is only shown to the user; nothing downloaded is ever run or saved.
#include <QString>
#include <QUrl>

namespace webupdate {

// Path of the description under the base address.
inline constexpr char DescriptionPath[] = "Quarveltonix_AE/update.txt";
inline constexpr int DefaultTimeoutMs = 6000;
// Longest description accepted, in bytes.
inline constexpr qint64 MaxDescriptionBytes = 64 * 1024;

// The base address from settings "Update" / "BaseAddress" (empty when none is configured).
QString BaseAddress();
// The description's address under a base address; invalid when the base is empty or not http(s).
QUrl DescriptionUrl(const QString &baseAddress);

struct CheckResult {
    enum class Outcome { Described, NotConfigured, NoConnection, Failed };
    Outcome outcome = Outcome::Failed;
    QString description; // the text of the update description (Described)
    QString reason;      // why the check could not be made (otherwise)
};

// Fetches the description; waits at most timeoutMs (pending window events keep running meanwhile).
CheckResult DescriptionFetch(const QUrl &url, int timeoutMs = DefaultTimeoutMs);

} // namespace webupdate
