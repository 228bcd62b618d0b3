#pragma once
// Writing a file for the user (an exchange file, an exported curve, a report, anything a Save dialog
// named) whole or not at all. The content goes to a temporary file beside the target, which is flushed,
// synced to the disk and checked, and only then takes the target's name in one rename. A full disk or any
// other failed write leaves an earlier file of that name exactly as it was, and nothing else behind.
//
//     files::WriteWholeFile(path, text.toUtf8(), QStringLiteral("CurveExport"));
//
// Every file written for the user goes through here; QSaveFile alone reports success after its final
// flush failed.
#include <QByteArray>
#include <QString>

#include <functional>

class QIODevice;

namespace files {

// Raises AppError 61 when the disk has no room for the file, 75 for any other failure (a folder that
// does not exist or may not be written, a name held by a folder); the description names the file and
// the reason and says whether an earlier file stays unchanged. `procedure` is the error's source.
void WriteWholeFile(const QString &path, const QByteArray &content, const QString &procedure);

// The same for content that a writer puts into a device; a writer that raises leaves everything as it
// was, and its error passes on.
void WriteWholeFile(const QString &path, const std::function<void(QIODevice &)> &write, const QString &procedure);

} // namespace files
