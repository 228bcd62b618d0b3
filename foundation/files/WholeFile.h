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

// Raises an AppError carrying the refusal (files::RefusalAt: a full disk, a folder that may not be written or
// does not exist, a name held by a folder) and its number; the description names the file and the reason and
// says whether an earlier file stays unchanged. `procedure` is the error's source.
void WriteWholeFile(const QString &path, const QByteArray &content, const QString &procedure);

// The same for content that a writer puts into a device; a writer that raises leaves everything as it
// was, and its error passes on.
void WriteWholeFile(const QString &path, const std::function<void(QIODevice &)> &write, const QString &procedure);

} // namespace files
