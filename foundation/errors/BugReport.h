#pragma once
// The content of one error report and the texts made from it: the error-log record and the printed
// report. Pure functions; the dialog frmErrorHandler only shows and sends them.
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <vector>

namespace errors {

struct BugReport {
    QString ApplicationName;
    QString ApplicationVersion;
    QString ErrNumber;
    QString ErrDesc;
    QString Proc;
    QString UserComments;
    QString ReportedBy;
};

// One field of a log record: the text between double quotes, with each line break (CR/LF, CR or LF)
// turned into one blank and each double quote doubled, so a record always stays one line of nine
// fields.
QString BugLogField(const QString &text);

// The record appended to buglog.txt, CR/LF included: application, version, number, description,
// procedure, comments, date "mm/dd/yyyy", time "hh:mm" (24-hour), reporter.
QString BugLogRecord(const BugReport &report, const QDateTime &written);

// Appends a record to buglog.txt in folder; throws AppError when the file cannot be opened or written.
void AppendToBugLog(const QString &folder, const QString &record);

QString BugLogFileName(); // "buglog.txt"

// One entry of the printed report: label, value and CR/LF; long entries are wrapped at 70.
struct PrintEntry {
    QString text;
    bool wrapped = false;
};
std::vector<PrintEntry> BugPrintEntries(const BugReport &report, const QDateTime &dateStamp);

// How LongTextPrint cuts a text: pieces of at most 70 characters, each ending at (and including)
// a blank. When no blank is found in the first 70 characters of what remains, the rest is the last
// piece, printed whole, and complete is false.
struct LongTextLayout {
    QStringList pieces;
    bool complete = true;
};
constexpr int LongTextWidth = 70;
LongTextLayout LongTextPieces(const QString &text);

} // namespace errors
