/*
 * Turns one error report into a quoted, comma-separated log line and into the entries of a printed
 * page, and appends such a line to the log file. BugLogRecord sends each value through
 * BugLogField; AppendToBugLog writes the bytes it is given unchanged, so the quoting has to be
 * done before. An append that fails tries to put the file back as it was and then throws. For the
 * page, the entries flag the two free texts for wrapping, and LongTextPieces does the cutting.
 */
#include "foundation/errors/BugReport.h"

#include "foundation/errors/AppError.h"
#include "foundation/files/RefusedWrite.h"

#include <QDir>
#include <QFile>

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace errors {

namespace {
const QString CrLf = QStringLiteral("\r\n");
}

QString BugLogFileName() { return QStringLiteral("buglog.txt"); }

QString BugLogField(const QString &text)
{
    QString field = text;
    // The pair goes first: replaced one by one, CR and LF would leave two blanks for a single line
    // break. With the quotes doubled last, a, CR/LF, b "c" becomes "a b ""c""".
    field.replace(CrLf, QStringLiteral(" "));
    field.replace(QLatin1Char('\r'), QLatin1Char(' '));
    field.replace(QLatin1Char('\n'), QLatin1Char(' '));
    field.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + field + QLatin1Char('"');
}

QString BugLogRecord(const BugReport &report, const QDateTime &written)
{
    const QStringList fields{
        BugLogField(report.ApplicationName),
        BugLogField(report.ApplicationVersion),
        BugLogField(report.ErrNumber),
        BugLogField(report.ErrDesc),
        BugLogField(report.Proc),
        BugLogField(report.UserComments),
        BugLogField(written.toString(QStringLiteral("MM/dd/yyyy"))),
        BugLogField(written.toString(QStringLiteral("HH:mm"))),
        BugLogField(report.ReportedBy),
    };
    return fields.join(QLatin1Char(',')) + CrLf;
}

void AppendToBugLog(const QString &folder, const QString &record)
{
    const QString path = QDir(folder).filePath(BugLogFileName());
    const QString shown = QDir::toNativeSeparators(path);
    QFile file(path);
    // Asked before the open, because opening for append creates the file and the answer would then
    // be true every time.
    const bool existed = file.exists();
    // Unbuffered: nothing of a refused write waits in a buffer to reach the file at its close.
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        throw files::RefusedWriteError(files::RefusalAt(path, errno),
                                       QStringLiteral("Path/File access error: %1 (%2)").arg(shown, file.errorString()),
                                       QStringLiteral("BugLog"));
    // The size to cut back to if the write fails part way: with 1200 here and 80 of 200 bytes
    // written, the file is resized from 1280 to 1200.
    const qint64 before = file.size();
    const QByteArray bytes = record.toUtf8();
    QString reason;
    int systemError = 0;
    if (file.write(bytes) != bytes.size()) {
        // errno is kept at once, since later calls may overwrite it. A short write may come
        // without an error set on the file, and is then put down to a full disk.
        systemError = errno;
        reason = file.error() != QFileDevice::NoError ? file.errorString() : QStringLiteral("the disk is full");
    } else if (::fsync(file.handle()) != 0) {
        systemError = errno;
        reason = QString::fromLocal8Bit(std::strerror(errno));
    }
    if (reason.isEmpty())
        return;
    // The log holds whole records only: the part of this one that reached the file goes again, and so does a
    // log this write began.
    if (existed) {
        file.resize(before);
    } else {
        file.close();
        file.remove();
    }
    throw files::RefusedWriteError(files::RefusalAt(path, systemError),
                                   QStringLiteral("Device I/O error: %1 (%2)").arg(shown, reason),
                                   QStringLiteral("BugLog"));
}

std::vector<PrintEntry> BugPrintEntries(const BugReport &report, const QDateTime &dateStamp)
{
    return {
        {QStringLiteral("APPLICATIONNAME=") + report.ApplicationName + CrLf, false},
        {QStringLiteral("DATE/TIME=") + dateStamp.toString(QStringLiteral("MM/dd/yyyy HH:mm:ss")) + CrLf, false},
        {QStringLiteral("APPLICATIONVERSION=") + report.ApplicationVersion + CrLf, false},
        {QStringLiteral("REPORTED BY=") + report.ReportedBy + CrLf, false},
        {QStringLiteral("PROC=") + report.Proc + CrLf, false},
        {QStringLiteral("ERRNUMBER=") + report.ErrNumber + CrLf, false},
        {QStringLiteral("ERRDESC=") + report.ErrDesc + CrLf, true},
        {QStringLiteral("USERCOMMENTS=") + report.UserComments + CrLf, true},
    };
}

LongTextLayout LongTextPieces(const QString &text)
{
    LongTextLayout layout;
    QString rest = text;
    while (!rest.isEmpty()) {
        if (rest.size() <= LongTextWidth) {
            layout.pieces << rest;
            break;
        }
        // The search runs backwards from index 69, so a piece with its blank has at most 70
        // characters. For 100 characters with blanks at 30 and 65, the first piece has 66 and the
        // last 34. A blank at index 0 still takes one character off, so the loop ends.
        const qsizetype blank = rest.lastIndexOf(QLatin1Char(' '), LongTextWidth - 1);
        if (blank < 0) {
            layout.pieces << rest;
            layout.complete = false;
            break;
        }
        layout.pieces << rest.left(blank + 1);
        rest = rest.mid(blank + 1);
    }
    return layout;
}

} // namespace errors
