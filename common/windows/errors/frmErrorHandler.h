#pragma once
// The error dialog: shows one report, takes the reporter's name and comments, and logs it to
// buglog.txt, prints it, closes, or stops the program. Opened by errors::ErrorReport.
#include <QDateTime>
#include <QDialog>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace printing {
class TextPrinter;
}
namespace errors {
struct BugReport;
}

namespace error_dialog {

class frmErrorHandler : public QDialog {
    Q_OBJECT
public:
    explicit frmErrorHandler(QWidget *parent = nullptr);

    QString ReportedBy() const { return reportedBy_; }
    void SetReportedBy(const QString &value);
    QDateTime BugReportDateStamp() const { return dateStamp_; }
    void SetBugReportDateStamp(const QDateTime &value) { dateStamp_ = value; }
    QString ApplicationName() const { return applicationName_; }
    void SetApplicationName(const QString &value);
    QString ApplicationVersion() const { return applicationVersion_; }
    void SetApplicationVersion(const QString &value);
    QString Proc() const { return proc_; }
    void SetProc(const QString &value);
    QString ErrNumber() const { return errNumber_; }
    void SetErrNumber(const QString &value);
    QString ErrDesc() const { return errDesc_; }
    void SetErrDesc(const QString &value);
    QString UserComments() const;

    // Appends the report to buglog.txt in the program folder; a log that cannot be written is told in a
    // plain box, the dialog stays open with its report, and the answer is false.
    bool BugLog();
    // Prints the report on the default printer; a failing step shows a message and printing goes on.
    bool BugPrint();
    // Prints text in pieces of at most 70 characters broken at blanks; false when it could not.
    bool LongTextPrint(printing::TextPrinter &printer, const QString &text);

    static QString StopQuestion();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void cmdLogError_Click();
    void cmdPrint_Click();
    void cmdExit_Click();
    void cmdStop_Click();
    errors::BugReport Report() const;
    void PrintFailed(std::int32_t number, const QString &description);

    QString reportedBy_;
    QDateTime dateStamp_;
    QString applicationName_;
    QString applicationVersion_;
    QString proc_;
    QString errNumber_;
    QString errDesc_;

    QLabel *lblApplication_;
    QLabel *lblVersion_;
    QLabel *lblProc_;
    QLabel *lblErrNumber_;
    QPlainTextEdit *txtErrDesc_;
    QPlainTextEdit *txtUserComments_;
    QLineEdit *txtReportedBy_;
};

} // namespace error_dialog
