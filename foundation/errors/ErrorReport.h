#pragma once
// The one way errors reach the user: ErrorReport hands the error to the installed presenter, which in
// the program is the error dialog frmErrorHandler (installed by InstallErrorDialog, ErrorDialog.h) and
// waits until it closes; without one the error is logged. Procedures trap their own errors:
//
//     bool ok = errors::Guard(QStringLiteral("cmdSave_Click in ") + objectName(), [&] {
//         ... code that may throw AppError ...
//     });
//
// Guard is also the wrapper for every Qt event handler body: no exception leaves it.
#include "foundation/errors/WriteRefusal.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

class QObject;

namespace errors {

// Shows one error through the presenter and returns when it is done (always true). A write the disk or the file
// system refused (`refusal`, or a number of ErrorNumbers::IsStorageRefusal) never reaches the presenter: it is told
// by the innermost OneMessageScope that tells refusals, else by the refusal box.
bool ErrorReport(std::int32_t errNumber, const QString &errDesc, const QString &proc,
                 const std::optional<WriteRefusal> &refusal = std::nullopt);

// What shows an error to the user; the previous presenter is returned. Empty: errors are logged.
using ErrorPresenter = std::function<void(std::int32_t errNumber, const QString &errDesc, const QString &proc)>;
ErrorPresenter SetErrorPresenter(ErrorPresenter presenter);

// What shows an error of ErrorNumbers::IsToldPlainly: a plain message box with its description. Empty: such
// errors go to the presenter as every other one does. The previous one is returned.
using PlainErrorBox = std::function<void(std::int32_t errNumber, const QString &errDesc)>;
PlainErrorBox SetPlainErrorBox(PlainErrorBox box);

// What tells a refused write that no scope of the gesture tells (what was not done is then not known to it): a
// plain message of the cause. Empty: it goes to the presenter as every other error does. The previous one is
// returned.
using RefusalBox = std::function<void(const WriteRefusal &refusal)>;
RefusalBox SetRefusalBox(RefusalBox box);

// Runs body; an AppError, std::exception or anything else thrown out of it is reported through
// ErrorReport under proc. True when body ended normally.
bool Guard(const QString &proc, const std::function<void()> &body);

// Reports the exception being handled (call inside a catch block) under proc.
void ReportCurrentException(const QString &proc);

// Runs a body that names the stage it has reached; an error ends it and is reported under proc with that
// stage (WithStage). True when the body ran to its end.
bool RunStaged(const QString &proc, const std::function<void(QString &stage)> &body);

// "name in window", the procedure text of a window's handler.
QString ProcIn(const QString &name, const QObject *window);

// A description followed by CR/LF, "strStage = " and the stage a multi-stage procedure had reached.
QString WithStage(const QString &description, const QString &stage);

// While an object lives, only the first error reported reaches the user; later ones are logged only. A
// run that meets one failure after another (a full disk meets every later write of a report) thus shows
// one message, and Failed() lets it stop instead of finishing with what it could not make. Nested scopes
// pass their failure on to the enclosing one. Given `plain` (or `refused`), a first error the disk caused
// (ErrorNumbers::IsStorageRefusal) goes to it, a plain message of the caller's, instead of the error report;
// `refused` is told the cause and the file.
class OneMessageScope {
public:
    using PlainMessage = std::function<void(const QString &description)>;
    using RefusalMessage = std::function<void(const WriteRefusal &refusal)>;
    OneMessageScope();
    explicit OneMessageScope(PlainMessage plain);
    explicit OneMessageScope(RefusalMessage refused);
    ~OneMessageScope();
    OneMessageScope(const OneMessageScope &) = delete;
    OneMessageScope &operator=(const OneMessageScope &) = delete;

    bool Failed() const { return reported_ > 0; }

private:
    friend bool ErrorReport(std::int32_t errNumber, const QString &errDesc, const QString &proc,
                            const std::optional<WriteRefusal> &refusal);
    OneMessageScope *outer_;
    PlainMessage plain_;
    RefusalMessage refusedMessage_;
    int reported_ = 0;
};

// How many refused writes were reported so far in this run of the program: a step that meets one can tell it
// from another failure by the count before and after.
int RefusalsReported();

// The program's version, "major.minor.revision".
QString VersionText();

} // namespace errors
