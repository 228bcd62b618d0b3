#pragma once
// The one way errors reach the user: ErrorReport hands the error to the one presenter installed at the start
// (ErrorPresenter.h; in the program the error dialog frmErrorHandler and plain boxes, ProgramPresenter.h) and
// waits until it is done; without one the error is logged. Procedures trap their own errors:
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

// Tells one error through the installed presenter (errors::Presenter, ErrorPresenter.h) and returns when it is done
// (always true). ErrorReport chooses the road: a write the disk or the file system refused (`refusal`, judged where
// it was met) is no fault of the program and is told in the words of the innermost OneMessageScope that has some,
// else as a change not stored; an error of ErrorNumbers::IsToldPlainly (a bare number of a refusal among them: a
// read, a conversion, a lock another program holds) is told in a plain box with its description; any other reaches
// the error dialog. A window's activation tells the same trouble
// once (GuardActivation, ActivationGuard.h).
bool ErrorReport(std::int32_t errNumber, const QString &errDesc, const QString &proc,
                 const std::optional<WriteRefusal> &refusal = std::nullopt);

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
// pass their failure on to the enclosing one. Given `plain` (or `refused`), a first write the disk refused (an error
// that carries its refusal) goes to it, a plain message of the caller's, instead of the error report; `refused` is
// told the cause and the file.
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
    const OneMessageScope *Outer() const { return outer_; }
    // Whether it words a refused write, and the words told (the refusal, or the error's description).
    bool Words() const { return bool(plain_) || bool(refusedMessage_); }
    void Tell(const WriteRefusal &refusal, const QString &description) const;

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
