#include "foundation/errors/BugReport.h"

#include "foundation/errors/AppError.h"

#include <QDir>
#include <QFile>

namespace errors {

namespace {
const QString CrLf = QStringLiteral("\r\n");
}

QString BugLogFileName() { return QStringLiteral("buglog.txt"); }

QString BugLogField(const QString &text)
{
    QString field = text;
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
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        throw errors::AppError(
            ErrorNumbers::PathFileAccess,
            QStringLiteral("Path/File access error: %1 (%2)").arg(QDir::toNativeSeparators(path), file.errorString()),
            QStringLiteral("BugLog"));
    const QByteArray bytes = record.toUtf8();
    if (file.write(bytes) != bytes.size() || !file.flush())
        throw errors::AppError(
            ErrorNumbers::DeviceIO,
            QStringLiteral("Device I/O error: %1 (%2)").arg(QDir::toNativeSeparators(path), file.errorString()),
            QStringLiteral("BugLog"));
    file.close();
    if (file.error() != QFileDevice::NoError)
        throw errors::AppError(
            ErrorNumbers::DeviceIO,
            QStringLiteral("Device I/O error: %1 (%2)").arg(QDir::toNativeSeparators(path), file.errorString()),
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
