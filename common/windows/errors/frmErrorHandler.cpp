/*
 * Shows one error report in a dialog built in code and lets the user log it, print it, leave it or
 * end the program. The setters keep a value in a member as well as in its widget; Report() gathers
 * the members and the typed comments, and both the log and the printout are made from that. The
 * reporter's name reaches its member when the field loses focus, through eventFilter. Print goes
 * on to the log step, and both Log Error and Print close the dialog once the log is written.
 */
#include "common/windows/errors/frmErrorHandler.h"

#include "foundation/errors/AppError.h"
#include "foundation/errors/BugReport.h"
#include "foundation/errors/ErrorReport.h"
#include "foundation/state/AppState.h"
#include "platform/ui/Dialogs.h"
#include "platform/win/WinServices.h"
#include "platform/windows/printer/TextPrinter.h"
#include "common/windows/FormCenter.h"
#include "common/windows/ReturnKey.h"
#include "common/windows/TextSelect.h"
#include "common/windows/texts/RefusedWrite.h"

#include <QApplication>
#include <QDir>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>

namespace error_dialog {

namespace {

// "The disk is full or the file cannot be written: the error report was not added to the log %1. ..."
constexpr int kReportNotLogged = 3914;

QPushButton *PictureButton(QWidget *parent, const char *name, const QString &text, QStyle::StandardPixmap icon,
                           const QString &tooltip)
{
    auto *button = new QPushButton(parent->style()->standardIcon(icon), text, parent);
    button->setObjectName(QLatin1String(name));
    button->setToolTip(tooltip);
    // A push button in a QDialog is auto-default unless told otherwise, so Enter in the name field
    // would press one of them, for example Log Error.
    button->setAutoDefault(false);
    windows::ReturnIgnoredSet(button); // the report's picture buttons take no keys
    return button;
}

QLabel *ValueLabel(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

frmErrorHandler::frmErrorHandler(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmErrorHandler"));
    setWindowTitle(QStringLiteral("Error Handler"));

    static const char *const captions[] = {"Application:",       "Version:",       "Procedure:",  "Error number:",
                                           "Error description:", "User comments:", "Reported by:"};
    // Captions, labels and the values array below run in parallel: index i is grid row i, so 4 is
    // the error description in all three. A new entry must go into each, with both loop bounds
    // raised and the button row moved down from 7.
    QLabel *label1[7];
    for (int i = 0; i < 7; ++i) {
        label1[i] = new QLabel(QString::fromLatin1(captions[i]), this);
        label1[i]->setObjectName(QStringLiteral("Label1(%1)").arg(i));
    }
    lblApplication_ = ValueLabel(this, "lblApplication");
    lblVersion_ = ValueLabel(this, "lblVersion");
    lblProc_ = ValueLabel(this, "lblProc");
    lblErrNumber_ = ValueLabel(this, "lblErrNumber");

    txtErrDesc_ = new QPlainTextEdit(this);
    txtErrDesc_->setObjectName(QStringLiteral("txtErrDesc"));
    txtErrDesc_->setReadOnly(true);
    txtErrDesc_->setFocusPolicy(Qt::NoFocus); // read, never edited: the focus goes on to the comments
    txtUserComments_ = new QPlainTextEdit(this);
    txtUserComments_->setObjectName(QStringLiteral("txtUserComments"));
    // Without this, Tab would put a tab character into the comments instead of moving on to the
    // name field.
    txtUserComments_->setTabChangesFocus(true);
    txtUserComments_->installEventFilter(this);
    txtReportedBy_ = new QLineEdit(this);
    txtReportedBy_->setObjectName(QStringLiteral("txtReportedBy"));
    txtReportedBy_->installEventFilter(this);

    auto *cmdLogError = PictureButton(this, "cmdLogError", QStringLiteral("Log Error"), QStyle::SP_DialogSaveButton,
                                      QStringLiteral("E-mail bug report"));
    auto *cmdPrint = PictureButton(this, "cmdPrint", QStringLiteral("Print"), QStyle::SP_FileIcon,
                                   QStringLiteral("Print bug report"));
    auto *cmdExit = PictureButton(this, "cmdExit", QStringLiteral("Exit"), QStyle::SP_DialogCloseButton,
                                  QStringLiteral("Exit bug report form"));
    auto *cmdStop = PictureButton(this, "cmdStop", QStringLiteral("Stop"), QStyle::SP_BrowserStop,
                                  QStringLiteral("Click to end program"));
    connect(cmdLogError, &QPushButton::clicked, this, [this] { cmdLogError_Click(); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { cmdExit_Click(); });
    connect(cmdStop, &QPushButton::clicked, this, [this] { cmdStop_Click(); });

    auto *grid = new QGridLayout(this);
    QWidget *values[] = {lblApplication_, lblVersion_,      lblProc_,      lblErrNumber_,
                         txtErrDesc_,     txtUserComments_, txtReportedBy_};
    for (int i = 0; i < 7; ++i) {
        grid->addWidget(label1[i], i, 0, Qt::AlignTop);
        grid->addWidget(values[i], i, 1);
    }
    auto *buttons = new QHBoxLayout;
    for (QPushButton *button : {cmdLogError, cmdPrint, cmdExit, cmdStop})
        buttons->addWidget(button);
    grid->addLayout(buttons, 7, 0, 1, 2);
    resize(560, 420);

    // Load: centre on the screen and stamp the moment of this report.
    windows::FormCenter(this);
    // BugPrint prints this stamp; BugLog takes the time at which it writes the record.
    dateStamp_ = QDateTime::currentDateTime();
    txtUserComments_->setFocus();
}

void frmErrorHandler::SetReportedBy(const QString &value)
{
    reportedBy_ = value;
    // An equal text is left alone, because setText would move the cursor to the end and drop the
    // selection and the undo history.
    if (txtReportedBy_->text() != value)
        txtReportedBy_->setText(value);
}

void frmErrorHandler::SetApplicationName(const QString &value)
{
    applicationName_ = value;
    lblApplication_->setText(value);
}

void frmErrorHandler::SetApplicationVersion(const QString &value)
{
    applicationVersion_ = value;
    lblVersion_->setText(value);
}

void frmErrorHandler::SetProc(const QString &value)
{
    proc_ = value;
    lblProc_->setText(value);
}

void frmErrorHandler::SetErrNumber(const QString &value)
{
    errNumber_ = value;
    lblErrNumber_->setText(value);
}

// The member keeps the text as given, for the log and the printout; the box alone gets the
// DisplayText form.
void frmErrorHandler::SetErrDesc(const QString &value)
{
    errDesc_ = value;
    txtErrDesc_->setPlainText(ui::DisplayText(value));
}

QString frmErrorHandler::UserComments() const { return txtUserComments_->toPlainText(); }

QString frmErrorHandler::StopQuestion()
{
    return QStringLiteral("Continuing will shut down the application.  Are you sure you want to continue?");
}

// The values are matched to the fields of BugReport by position. All seven are QStrings, so a swap
// of two could go unnoticed by the compiler.
errors::BugReport frmErrorHandler::Report() const
{
    return {applicationName_, applicationVersion_, errNumber_, errDesc_, proc_, UserComments(), reportedBy_};
}

bool frmErrorHandler::eventFilter(QObject *watched, QEvent *event)
{
    // Returning true drops the key before the box sees it, so typing don't leaves dont. Both quote
    // characters are refused this way.
    if (watched == txtUserComments_ && event->type() == QEvent::KeyPress) {
        const QString typed = static_cast<QKeyEvent *>(event)->text();
        if (typed.contains(QLatin1Char('\'')) || typed.contains(QLatin1Char('"')))
            return true;
    } else if (watched == txtReportedBy_) {
        // Neither branch returns, so the field still handles the event itself. On leaving, a name
        // typed with blanks around it is stored trimmed, and SetReportedBy writes the trimmed text
        // back to the field.
        if (event->type() == QEvent::FocusIn)
            windows::TextSelectAll(txtReportedBy_);
        else if (event->type() == QEvent::FocusOut)
            SetReportedBy(txtReportedBy_->text().trimmed());
    }
    return QDialog::eventFilter(watched, event);
}

// Override cursors form a stack and each restore takes off one, so the loop goes on until none is
// left: two nested operations need two passes.
void frmErrorHandler::showEvent(QShowEvent *event)
{
    // An hourglass left by a long operation must not stay over the dialog.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    QDialog::showEvent(event);
}

bool frmErrorHandler::BugLog()
{
    // A log the disk refuses is no new error: told plainly, and this report stays open as it is.
    const QString path = QDir(Program().AppFolder).filePath(errors::BugLogFileName());
    const texts::RefusedWriteTold told(kReportNotLogged, {QDir::toNativeSeparators(path)});
    return errors::Guard(errors::ProcIn(QStringLiteral("BugLog"), this), [&] {
        errors::AppendToBugLog(Program().AppFolder, errors::BugLogRecord(Report(), QDateTime::currentDateTime()));
    });
}

void frmErrorHandler::PrintFailed(std::int32_t number, const QString &description)
{
    ui::MsgBox(QStringLiteral("An error occurred during the printing of this bug report.\r\n"
                              "Please check the printer status.\r\n") +
                   QString::number(number) + QStringLiteral("\r\n") + description,
               ui::Buttons::OK, QStringLiteral("Error"));
}

bool frmErrorHandler::BugPrint()
{
    std::unique_ptr<printing::TextPrinter> printer = printing::OpenDefaultPrinter();
    // Runs one print action and turns its exception into a message box, so a failing entry does
    // not stop those after it. An AppError brings its own number; other standard exceptions have
    // just a text and are shown under InternalError.
    auto step = [&](const std::function<void()> &body) {
        try {
            body();
        } catch (const errors::AppError &error) {
            PrintFailed(error.Number(), error.Description());
        } catch (const std::exception &error) {
            PrintFailed(ErrorNumbers::InternalError, QString::fromLocal8Bit(error.what()));
        }
    };

    step([&] { printer->SetFont(QStringLiteral("COURIER"), 12); });
    for (const errors::PrintEntry &entry : errors::BugPrintEntries(Report(), dateStamp_)) {
        if (entry.wrapped)
            step([&] { LongTextPrint(*printer, entry.text); });
        else
            step([&] { printer->Print(entry.text); });
    }
    step([&] { printer->EndDoc(); });
    // True whatever the steps met, so cmdPrint_Click goes on to log the report even after a failed
    // printout.
    return true;
}

// Prints the pieces from LongTextPieces in order. An AppError ends this text at the failing piece
// and gives false; what was printed before it stays printed. Other exceptions pass to the caller,
// where the step in BugPrint shows them.
bool frmErrorHandler::LongTextPrint(printing::TextPrinter &printer, const QString &text)
{
    const errors::LongTextLayout layout = errors::LongTextPieces(text);
    try {
        for (qsizetype i = 0; i < layout.pieces.size(); ++i) {
            // The last piece of an incomplete layout is printed without a line break. With three
            // pieces, incomplete, pieces 0 and 1 get a break and piece 2 does not; in a complete
            // layout all three do.
            const bool wholeRest = !layout.complete && i == layout.pieces.size() - 1;
            printer.Print(wholeRest ? layout.pieces[i] : layout.pieces[i] + QStringLiteral("\r\n"));
        }
    } catch (const errors::AppError &) {
        return false; // the report goes on with its next entry
    }
    return layout.complete;
}

void frmErrorHandler::cmdLogError_Click()
{
    // After a failed log the dialog stays open, so the typed comments are kept and logging can be
    // tried again.
    if (BugLog())
        cmdExit_Click();
}

void frmErrorHandler::cmdPrint_Click()
{
    if (BugPrint() && BugLog())
        cmdExit_Click();
}

void frmErrorHandler::cmdExit_Click() { done(QDialog::Accepted); }

void frmErrorHandler::cmdStop_Click()
{
    // Yes ends the program with exit code 0; any other answer leaves the report open.
    if (ui::MsgBox(StopQuestion(), ui::Buttons::YesNo, QStringLiteral("Confirm shutdown"), ui::Icon::Question) ==
        ui::Answer::Yes)
        win::EndProgramNow(0);
}

} // namespace error_dialog
