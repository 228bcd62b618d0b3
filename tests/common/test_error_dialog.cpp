/*
 * Drives the error dialog as a user would, through ErrorReport and Guard, with scripted clicks and
 * answers. A test first queues the step to run on the modal dialog and the answers to any boxes it
 * opens, and only then reports an error, because that call runs the queued step before it returns.
 * The outcome is then read from the boxes shown, the printer sink, or buglog.txt in a temporary
 * program folder. The language, the program folder and the end handler are global, so they are put
 * back after use.
 */
#include "foundation/errors/AppError.h"
#include "foundation/errors/ErrorReport.h"
#include "foundation/state/AppState.h"
#include "platform/win/WinServices.h"
#include "platform/windows/printer/PrinterSink.h"
#include "platform/windows/ui/ScriptedDialogs.h"
#include "platform/windows/ui/TestDialogs.h"
#include "common/QStringPrint.h"
#include "common/texts/LanguageStrings.h"
#include "common/texts/RefusedWriteText.h"
#include "common/windows/errors/ErrorReportCapture.h"
#include "common/windows/errors/frmErrorHandler.h"
#include "fixtures/DiskLimit.h"
#include "fixtures/ReadOnlyFolder.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace errors;

namespace {

// The assertion leaves only this helper, not the calling test: a missing button is recorded as a
// failure and the caller goes on without the click.
void Click(QWidget *window, const char *button)
{
    QPushButton *found = window->findChild<QPushButton *>(QLatin1String(button));
    ASSERT_NE(found, nullptr) << button;
    found->click();
}

// Name and type must both match: a control of the right name but another class gives null, just
// like a missing one.
template <typename T>
T *Control(QWidget *window, const char *name)
{
    return window->findChild<T *>(QLatin1String(name));
}

} // namespace

// Each test gets a fresh temporary folder as its program folder, so the log lines it counts are
// its own.
class ErrorDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAppState();
        // Set after the reset, so that the reset cannot undo it. The closing slash belongs to the
        // value, since file names are joined straight onto it.
        Program().AppFolder = folder.path() + QLatin1Char('/');
    }
    // The state is global and outlives the fixture; without this, a folder or language set here
    // would reach the next test.
    void TearDown() override { ResetAppState(); }

    // Gives the log's records without their line ends. Two records "a" and "b" are stored as a,
    // CR/LF, b, CR/LF and split into three parts, the last one empty and dropped. A missing log
    // and an empty one both give an empty list, so this cannot tell them apart.
    QStringList LogLines() const
    {
        QFile file(folder.filePath(QStringLiteral("buglog.txt")));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"));
        lines.removeLast(); // after the last CR/LF
        return lines;
    }

    QTemporaryDir folder;
    ui::TestDialogs dialogs;
};

TEST_F(ErrorDialog, ShowsTheReportWithApplicationAndVersion)
{
    dialogs.QueueModal(QStringLiteral("frmErrorHandler"), [](QWidget *window) {
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Error Handler"));
        EXPECT_EQ(Control<QLabel>(window, "lblApplication")->text(), QStringLiteral("QUARVELTONIX"));
        EXPECT_EQ(Control<QLabel>(window, "lblVersion")->text(), VersionText());
        EXPECT_EQ(Control<QLabel>(window, "lblProc")->text(), QStringLiteral("NextIDValue"));
        EXPECT_EQ(Control<QLabel>(window, "lblErrNumber")->text(), QStringLiteral("-5"));
        // The description goes in with CR/LF, but the text box hands its line breaks back as
        // single line feeds.
        EXPECT_EQ(Control<QPlainTextEdit>(window, "txtErrDesc")->toPlainText(), QStringLiteral("Bad\nthing"));
        EXPECT_EQ(Control<QLabel>(window, "Label1(4)")->text(), QStringLiteral("Error description:"));
        EXPECT_EQ(Control<QPushButton>(window, "cmdStop")->toolTip(), QStringLiteral("Click to end program"));
        Click(window, "cmdExit");
    });
    EXPECT_TRUE(ErrorReport(-5, QStringLiteral("Bad\r\nthing"), QStringLiteral("NextIDValue")));
    // Two dots mean three parts, as in 1.0.0.
    EXPECT_TRUE(VersionText().count(QLatin1Char('.')) == 2);
    EXPECT_TRUE(LogLines().isEmpty()); // Exit logs nothing
}

TEST_F(ErrorDialog, LogErrorAppendsOneRecordPerClickAndCloses)
{
    // The second round shows that a later report is added after the first record and does not
    // replace it.
    for (int i = 0; i < 2; ++i) {
        dialogs.QueueModal(QStringLiteral("frmErrorHandler"), [](QWidget *window) {
            auto *reporter = Control<QLineEdit>(window, "txtReportedBy");
            reporter->setText(QStringLiteral("  Ann Lee  "));
            // Setting the text does not move the focus, so the event is sent by hand; it is on
            // leaving the field that the blanks around the name are trimmed.
            QFocusEvent focusOut(QEvent::FocusOut);
            QApplication::sendEvent(reporter, &focusOut);
            EXPECT_EQ(reporter->text(), QStringLiteral("Ann Lee"));
            Control<QPlainTextEdit>(window, "txtUserComments")->setPlainText(QStringLiteral("on save"));
            Click(window, "cmdLogError");
            EXPECT_FALSE(window->isVisible());
        });
        ErrorReport(-2147221504, QStringLiteral("Say \"hi\"\r\nstrStage = Opening"), QStringLiteral("SystemCopy"));
    }
    const QStringList lines = LogLines();
    ASSERT_EQ(lines.size(), 2);
    // Stops at the opening quote of the date, because the record carries the time of the click.
    // The name is checked at the end of the line, and the date and time only by their pattern.
    const QString expectedStart =
        QStringLiteral("\"QUARVELTONIX\",\"") + VersionText() +
        QStringLiteral("\",\"-2147221504\",\"Say \"\"hi\"\" strStage = Opening\",\"SystemCopy\",\"on save\",\"");
    EXPECT_TRUE(lines[0].startsWith(expectedStart)) << lines[0].toStdString();
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("\",\"Ann Lee\"")));
    EXPECT_TRUE(lines[0].contains(QRegularExpression(QStringLiteral("\"\\d\\d/\\d\\d/\\d{4}\",\"\\d\\d:\\d\\d\""))));
}

// A log that cannot be written, whatever the reason, in English and German: Log Error tells it in one plain box
// naming the log, the dialog stays open with the report it showed, and the log holds what it held (no empty log,
// no part of a record). A second click meets the same and tells it again.
TEST_F(ErrorDialog, ALogThatCannotBeWrittenIsOnePlainBoxAndTheReportStays)
{
    const QString log = folder.filePath(QStringLiteral("buglog.txt"));
    const QByteArray earlier =
        "\"QUARVELTONIX\",\"1.0.0\",\"6\",\"Overflow\",\"p\",\"\",\"01/02/2024\",\"03:04\",\"\"\r\n";
    // Leaves a log with one record, so the test can tell whether a failed write damaged it. The
    // file is closed as the lambda ends, before the dialog opens it, and a short write counts as a
    // failed set-up.
    const auto earlierLog = [&] {
        QFile file(log);
        return file.open(QIODevice::WriteOnly) && file.write(earlier) == earlier.size();
    };
    // Runs the clicks where the failure holds; what went wrong, "" when all is well.
    using Clicks = std::function<std::string()>;
    using Around = std::function<std::string(const Clicks &)>;
    const Around inProcess = [](const Clicks &clicks) { return clicks(); };
    // Builds a wrapper that holds the limit only while the clicks run, so it is lifted before the
    // log is read back. The size is captured by value because the inner function outlives this
    // call.
    const auto underLimit = [](rlim_t bytes) -> Around {
        return [bytes](const Clicks &clicks) {
            const fixtures::DiskLimit full(bytes);
            return clicks();
        };
    };
    // An empty outcome means the read-only folder could not be made. It is turned into a problem
    // text, so the case fails instead of passing without having been tried.
    const Around readOnly = [&](const Clicks &clicks) {
        const auto outcome = fixtures::OnReadOnlyFolder(folder.path(), clicks);
        return outcome ? *outcome : std::string("no read-only folder can be made here");
    };
    // This folder is never created, which is the whole failure of the first case.
    const QString gone = folder.filePath(QStringLiteral("gone")) + QLatin1Char('/');
    // The limit of the third case leaves 20 bytes after the earlier record, less than a new record
    // needs, so the write can start but not finish; the log must then hold the earlier bytes
    // alone. Where a folder has the log's name, logAfter is nullopt because a folder cannot be
    // opened as a file.
    const struct Case {
        const char *failure;
        std::function<bool()> prepare; // false: the case could not be set up
        Around around;
        QString programFolder;
        std::optional<QByteArray> logAfter; // nullopt: no file of that name
        errors::RefusalCause cause;         // what the box names as the reason
    } cases[] = {
        {"the program folder is gone", [] { return true; }, inProcess, gone, std::nullopt,
         errors::RefusalCause::FolderMissing},
        {"no room for a new log", [] { return true; }, underLimit(0), folder.path() + '/', std::nullopt,
         errors::RefusalCause::DiskFull},
        {"no room for the whole record", earlierLog, underLimit(rlim_t(earlier.size()) + 20), folder.path() + '/',
         earlier, errors::RefusalCause::DiskFull},
        {"a folder has the log's name", [&] { return QDir(folder.path()).mkdir(QStringLiteral("buglog.txt")); },
         inProcess, folder.path() + '/', std::nullopt, errors::RefusalCause::FolderInPlace},
        {"a read-only program folder", earlierLog, readOnly, folder.path() + '/', earlier,
         errors::RefusalCause::ReadOnly},
    };
    for (const bool german : {false, true}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.failure) + (german ? " (German)" : " (English)"));
            // The case before may have left either a folder or a file under the log's name. Each
            // of these two calls clears only one kind, so both are needed before prepare sets up
            // the next failure.
            QDir(log).removeRecursively();
            QFile::remove(log);
            ASSERT_TRUE(c.prepare());
            // Set before the expected text is built, so that this text and the dialog's own are
            // made under the same language offset.
            Flags().LanguageOffset = german ? 20000 : 0;
            Program().AppFolder = c.programFolder;
            const QString told = texts::RefusedWriteText(3914,
                                                         {QDir::toNativeSeparators(c.programFolder + "buglog.txt")},
                                                         {c.cause, c.programFolder + "buglog.txt"});
            // What goes wrong is gathered as text and not checked on the spot: the clicks may run
            // in another process, where a failed expectation would not be counted in this one.
            const std::string problems = c.around([&] {
                std::string wrong;
                ui::ScriptedDialogs boxes; // also where the clicks run in a process of their own
                boxes.QueueModal(QStringLiteral("frmErrorHandler"), [&](QWidget *window) {
                    for (int click = 0; click < 2; ++click) {
                        QApplication::processEvents(); // the events run between two clicks
                        // The answer has to be waiting before the click, because the box opens and
                        // is answered before Click returns.
                        boxes.QueueAnswer(ui::Answer::OK);
                        Click(window, "cmdLogError");
                        if (!window->isVisible())
                            wrong += "[the dialog closed] ";
                    }
                    const auto *dialog = qobject_cast<error_dialog::frmErrorHandler *>(window);
                    if (dialog->Proc() != QStringLiteral("ResultsCalculate") || dialog->ErrNumber() != "6")
                        wrong += "[the dialog shows " + dialog->Proc().toStdString() + "] ";
                    Click(window, "cmdExit");
                });
                ErrorReport(6, QStringLiteral("Overflow"), QStringLiteral("ResultsCalculate"));
                // The dialog itself is the first entry, followed by the same box once for each
                // click; an extra or differently worded box changes the list.
                if (boxes.ShownTexts() != QStringList({QStringLiteral("frmErrorHandler"), told, told}))
                    wrong += "[shown: " + boxes.ShownTexts().join(QStringLiteral(" | ")).toStdString() + "] ";
                // Failures noted by the script itself would be lost with it, so they are carried
                // out in the text as well.
                for (const QString &failure : boxes.Failures())
                    wrong += "[" + failure.toStdString() + "] ";
                return wrong;
            });
            EXPECT_EQ(problems, "");
            // A file that opens but is empty gives an empty array, which differs from nullopt; an
            // empty log left behind is therefore caught where no log is expected.
            QFile after(log);
            EXPECT_EQ(after.open(QIODevice::ReadOnly) ? std::optional<QByteArray>(after.readAll()) : std::nullopt,
                      c.logAfter);
        }
    }
}

TEST_F(ErrorDialog, TypedQuotesNeverReachTheComments)
{
    dialogs.QueueModal(QStringLiteral("frmErrorHandler"), [](QWidget *window) {
        auto *comments = Control<QPlainTextEdit>(window, "txtUserComments");
        for (const QString &typed :
             {QStringLiteral("a"), QStringLiteral("'"), QStringLiteral("\""), QStringLiteral("b")}) {
            // The key code is 0, so only the event's text tells which character was typed. Both
            // the single and the double quote must be dropped, while the letters around them pass.
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, typed);
            QApplication::sendEvent(comments, &press);
        }
        EXPECT_EQ(comments->toPlainText(), QStringLiteral("ab"));
        Click(window, "cmdExit");
    });
    ErrorReport(1, QStringLiteral("x"), QStringLiteral("p"));
}

TEST_F(ErrorDialog, PrintSendsTheReportInCourierThenLogsAndCloses)
{
    // The sink is not handed to the dialog, so it must exist before the report is made for the
    // printed lines to land in it.
    printing::PrinterSink printer;
    const QString longDesc = QString(60, QLatin1Char('d')) + QStringLiteral(" ") + QString(30, QLatin1Char('e'));
    dialogs.QueueModal(QStringLiteral("frmErrorHandler"), [](QWidget *window) {
        auto *dialog = qobject_cast<error_dialog::frmErrorHandler *>(window);
        dialog->SetReportedBy(QStringLiteral("Bo"));
        // A fixed stamp makes the printed date line predictable. Its seconds do appear on paper,
        // whereas the log record keeps hours and minutes only.
        dialog->SetBugReportDateStamp(QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5)));
        Click(window, "cmdPrint");
        EXPECT_FALSE(window->isVisible());
    });
    ErrorReport(-3, longDesc, QStringLiteral("DataRead in Motor"));

    EXPECT_EQ(printer.FontFamily(), QStringLiteral("COURIER"));
    EXPECT_EQ(printer.FontPoints(), 12);
    EXPECT_EQ(printer.DocumentsEnded(), 1);
    // "ERRDESC=" and the d's are 68 characters, so the blank after them (the 69th) ends the first piece;
    // every piece is printed with its own line end, so an empty line follows each.
    const QStringList expected{
        QStringLiteral("APPLICATIONNAME=QUARVELTONIX"),
        QString(),
        QStringLiteral("DATE/TIME=01/02/2024 03:04:05"),
        QString(),
        QStringLiteral("APPLICATIONVERSION=") + VersionText(),
        QString(),
        QStringLiteral("REPORTED BY=Bo"),
        QString(),
        QStringLiteral("PROC=DataRead in Motor"),
        QString(),
        QStringLiteral("ERRNUMBER=-3"),
        QString(),
        QStringLiteral("ERRDESC=") + QString(60, QLatin1Char('d')) + QStringLiteral(" "),
        QString(),
        QString(30, QLatin1Char('e')),
        QString(),
        QString(),
        QStringLiteral("USERCOMMENTS="),
        QString(),
        QString(),
    };
    // A wrapped entry is closed by one more empty line than its pieces account for, even when it
    // is a single piece: USERCOMMENTS= is followed by two empty lines, the single-line entries by
    // one.
    EXPECT_EQ(printer.Lines(), expected);
    // Printing also writes the report to the log, without a click on Log Error.
    EXPECT_EQ(LogLines().size(), 1);
}

TEST_F(ErrorDialog, BrokenPrinterShowsOneMessagePerStepThenLogsAndCloses)
{
    printing::PrinterSink printer;
    printer.FailEveryStep();
    dialogs.QueueModal(QStringLiteral("frmErrorHandler"), [](QWidget *window) { Click(window, "cmdPrint"); });
    // Font, six single-line entries and the document end fail with a message; the two wrapped
    // entries stop silently.
    for (int i = 0; i < 8; ++i)
        dialogs.QueueAnswer(ui::Answer::OK);
    ErrorReport(9, QStringLiteral("Subscript out of range"), QStringLiteral("p"));

    // The dialog counts as the first box shown, so eight messages make nine entries and the first
    // message is at index 1.
    ASSERT_EQ(dialogs.Shown().size(), 9u);
    const ui::ShownBox &box = dialogs.Shown()[1];
    EXPECT_EQ(box.title, QStringLiteral("Error"));
    EXPECT_EQ(box.buttons, ui::Buttons::OK);
    EXPECT_EQ(box.text, QStringLiteral("An error occurred during the printing of this bug report.\r\n"
                                       "Please check the printer status.\r\n482\r\nPrinter error"));
    // Failed printing does not keep the report out of the log.
    EXPECT_EQ(LogLines().size(), 1);
}

TEST_F(ErrorDialog, StopAsksFirstAndEndsOnlyOnYes)
{
    std::vector<int> ended;
    // Takes the place of the real ending, which would take the test run down with it, and only
    // notes the exit code. It refers to a local vector, so the previous handler must be put back
    // before the test returns.
    win::EndHandler previous = win::SetEndHandler([&ended](int code) { ended.push_back(code); });
    dialogs.QueueModal(QStringLiteral("frmErrorHandler"), [&ended](QWidget *window) {
        Click(window, "cmdStop");
        // This is the state after the first question was answered No: the dialog is still open and
        // nothing has ended.
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(ended.empty());
        Click(window, "cmdStop");
        EXPECT_EQ(ended.size(), 1u);
    });
    // Answers are used in the order they are queued: No for the first click on Stop, Yes for the
    // second.
    dialogs.QueueAnswer(ui::Answer::No);
    dialogs.QueueAnswer(ui::Answer::Yes);
    ErrorReport(1, QStringLiteral("x"), QStringLiteral("p"));
    win::SetEndHandler(previous);

    // The dialog and the two questions, one for each click.
    ASSERT_EQ(dialogs.Shown().size(), 3u);
    EXPECT_EQ(dialogs.Shown()[1].text,
              QStringLiteral("Continuing will shut down the application.  Are you sure you want to continue?"));
    EXPECT_EQ(dialogs.Shown()[1].title, QStringLiteral("Confirm shutdown"));
    EXPECT_EQ(dialogs.Shown()[1].buttons, ui::Buttons::YesNo);
    EXPECT_TRUE(LogLines().isEmpty());
}

TEST_F(ErrorDialog, GuardReportsWhateverTheBodyThrows)
{
    std::vector<error_dialog::ReportedError> reports;
    // One expected report for each body that throws. The quiet body further down must open no
    // dialog, so nothing is queued for it.
    for (int i = 0; i < 3; ++i)
        ExpectErrorReport(dialogs, reports);

    // The exception names its own source, "Update", yet the report must show the procedure name
    // given to Guard, while number and description come from the exception.
    EXPECT_FALSE(Guard(QStringLiteral("cmdSave_Click in frmLeadScrewMain"), [] {
        throw errors::AppError(3022, QStringLiteral("Duplicate key"), QStringLiteral("Update"));
    }));
    // A standard exception has no error number, so it is reported as InternalError with its what()
    // text as the description.
    EXPECT_FALSE(Guard(QStringLiteral("Load"), [] { throw std::runtime_error("bad state"); }));
    // An int is no exception class and carries no text; it must still be caught and reported under
    // the name given to Guard.
    EXPECT_FALSE(Guard(QStringLiteral("Unload"), [] { throw 42; }));
    bool ran = false;
    EXPECT_TRUE(Guard(QStringLiteral("Quiet"), [&ran] { ran = true; }));
    EXPECT_TRUE(ran);

    // The quiet body added no fourth report; the entries stand in the order of the throws.
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_EQ(reports[0].number, 3022);
    EXPECT_EQ(reports[0].description, QStringLiteral("Duplicate key"));
    EXPECT_EQ(reports[0].proc, QStringLiteral("cmdSave_Click in frmLeadScrewMain"));
    EXPECT_EQ(reports[1].number, ErrorNumbers::InternalError);
    EXPECT_EQ(reports[1].description, QStringLiteral("bad state"));
    EXPECT_EQ(reports[2].proc, QStringLiteral("Unload"));
}

TEST(ErrorTexts, ProcedureAndStageTexts)
{
    // The window's part of the text comes from its object name, so a plain QObject is enough and
    // no real window is needed.
    QObject window;
    window.setObjectName(QStringLiteral("frmSearch"));
    EXPECT_EQ(ProcIn(QStringLiteral("cmdSearch_Click"), &window), QStringLiteral("cmdSearch_Click in frmSearch"));
    // The stage goes on a line of its own after a CR/LF, the same break the log record later
    // flattens to a blank.
    EXPECT_EQ(WithStage(QStringLiteral("Disk full"), QStringLiteral("Opening databases")),
              QStringLiteral("Disk full\r\nstrStage = Opening databases"));
}
