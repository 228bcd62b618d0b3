/*
 * Takes errors from a catch handler to the user or to the log. Guard, RunStaged and
 * ReportCurrentException turn an exception into a number, a description and a procedure, and
 * ErrorReport decides what becomes of it. It asks the innermost message scope first, then the
 * activation memory, and only then picks one of the presenter's three roads. The scopes form a
 * chain through a global pointer, which ErrorReport reads, so they must end in the reverse order
 * of their start.
 */
#include "foundation/errors/ErrorReport.h"

#include "foundation/errors/ActivationGuard.h"
#include "foundation/errors/AppError.h"
#include "foundation/errors/ErrorPresenter.h"
#include "foundation/errors/ToldError.h"

#include <QObject>

#include <new>
#include <utility>

namespace errors {

namespace {

OneMessageScope *g_messageScope = nullptr;

int &RefusalCount()
{
    static int count = 0;
    return count;
}

void Logged(const char *how, std::int32_t errNumber, const QString &errDesc, const QString &proc)
{
    qWarning("Error %d in %s%s: %s", int(errNumber), qPrintable(proc), how, qPrintable(errDesc));
}

// The scope nearest the error that words refused writes; nullptr when none does.
const OneMessageScope *WordingScope(const OneMessageScope *scope, bool (*words)(const OneMessageScope &))
{
    // Goes from the innermost scope outwards, so a scope that has no words for a refusal leaves it
    // to the one around it.
    for (; scope; scope = scope->Outer())
        if (words(*scope))
            return scope;
    return nullptr;
}

} // namespace

OneMessageScope::OneMessageScope() : outer_(std::exchange(g_messageScope, this)) {}

OneMessageScope::OneMessageScope(PlainMessage plain)
    : outer_(std::exchange(g_messageScope, this)), plain_(std::move(plain))
{}

OneMessageScope::OneMessageScope(RefusalMessage refused)
    : outer_(std::exchange(g_messageScope, this)), refusedMessage_(std::move(refused))
{}

OneMessageScope::~OneMessageScope()
{
    g_messageScope = outer_;
    // What was reported inside counts outside as well: after an inner scope that met 2 errors, the
    // outer one has a count above 0 and its next error is only logged.
    if (outer_)
        outer_->reported_ += reported_;
}

void OneMessageScope::Tell(const WriteRefusal &refusal, const QString &description) const
{
    // The wording made for refusals wins over the plain one; with neither, nothing is shown.
    if (refusedMessage_)
        refusedMessage_(refusal);
    else if (plain_)
        plain_(description);
}

QString VersionText()
{
    return QStringLiteral("%1.%2.%3").arg(QV_VERSION_MAJOR).arg(QV_VERSION_MINOR).arg(QV_VERSION_REVISION);
}

int RefusalsReported() { return RefusalCount(); }

bool ErrorReport(std::int32_t errNumber, const QString &errDesc, const QString &proc,
                 const std::optional<WriteRefusal> &refusal)
{
    // This comes before everything else, so an error silenced here is neither counted as a refusal
    // nor remembered as told by ToBeTold. The count rises even when the error then proves to be
    // told already, and later ones in the scope stay silent too.
    if (g_messageScope && g_messageScope->reported_++ > 0) {
        Logged(" (after an earlier one, not shown)", errNumber, errDesc, proc);
        return true;
    }
    // Only a refusal judged where it was met is told as a refused write; a bare number of one is a failure of a
    // file that its description tells (ErrorNumbers::IsFileFailure).
    const std::optional<WriteRefusal> &refusedWrite = refusal;
    // Counted before the check for repeats, so a refusal met again raises the count even though
    // the user is not told again.
    if (refusedWrite)
        ++RefusalCount();
    if (!detail::ToBeTold({errNumber, errDesc, refusedWrite})) {
        Logged(", told already", errNumber, errDesc, proc);
        return true;
    }
    Presenter *presenter = InstalledPresenter();
    if (!presenter) {
        Logged("", errNumber, errDesc, proc);
        return true;
    }
    const Reported error{errNumber, errDesc, proc};
    if (refusedWrite || ErrorNumbers::IsToldPlainly(errNumber))
        Logged(", told plainly", errNumber, errDesc, proc);
    if (refusedWrite) {
        const OneMessageScope *scope = WordingScope(g_messageScope, [](const OneMessageScope &s) { return s.Words(); });
        std::function<void()> gestureTells;
        // The function holds the scope's address and references to this call's arguments, so a
        // presenter must call it before Refused returns and must not keep it.
        if (scope)
            gestureTells = [scope, &refusedWrite, &errDesc] { scope->Tell(*refusedWrite, errDesc); };
        presenter->Refused(error, *refusedWrite, gestureTells);
    } else if (ErrorNumbers::IsToldPlainly(errNumber)) {
        presenter->Plainly(error);
    } else {
        presenter->Error(error);
    }
    return true;
}

void ReportCurrentException(const QString &proc)
{
    try {
        // Rethrows the exception being handled to sort it by type, so this may be called only from
        // within a catch handler; with no exception in flight the program would terminate.
        // AppError and bad_alloc stand before std::exception, their base, which would otherwise
        // take them and lose the number.
        throw;
    } catch (const errors::ToldError &) {
        // The user has seen its message already.
    } catch (const errors::AppError &error) {
        ErrorReport(error.Number(), error.Description(), proc.isEmpty() ? error.Source() : proc, error.Refusal());
    } catch (const std::bad_alloc &) {
        ErrorReport(ErrorNumbers::OutOfMemory, QStringLiteral("Out of memory"), proc);
    } catch (const std::exception &error) {
        ErrorReport(ErrorNumbers::InternalError, QString::fromLocal8Bit(error.what()), proc);
    } catch (...) {
        ErrorReport(ErrorNumbers::InternalError, QStringLiteral("Unknown error"), proc);
    }
}

// False means that body did not reach its end, also for a ToldError, which is not reported again.
bool Guard(const QString &proc, const std::function<void()> &body)
{
    try {
        body();
        return true;
    } catch (...) {
        ReportCurrentException(proc);
    }
    return false;
}

bool RunStaged(const QString &proc, const std::function<void(QString &stage)> &body)
{
    // Declared outside the try so that the handlers can still read the last stage body set before
    // it threw.
    QString stage;
    try {
        body(stage);
        return true;
    } catch (const errors::ToldError &) {
    } catch (const errors::AppError &e) {
        // An error told plainly is a whole message for the user: the stage is the program's own business.
        ErrorReport(e.Number(),
                    ErrorNumbers::IsToldPlainly(e.Number()) ? e.Description() : WithStage(e.Description(), stage), proc,
                    e.Refusal());
    } catch (const std::exception &e) {
        ErrorReport(ErrorNumbers::InternalError, WithStage(QString::fromLocal8Bit(e.what()), stage), proc);
    } catch (...) {
        ErrorReport(ErrorNumbers::InternalError, WithStage(QStringLiteral("Unknown error"), stage), proc);
    }
    return false;
}

QString ProcIn(const QString &name, const QObject *window)
{
    // Without a window the name still ends in " in ", followed by nothing.
    return name + QStringLiteral(" in ") + (window ? window->objectName() : QString());
}

QString WithStage(const QString &description, const QString &stage)
{
    return description + QStringLiteral("\r\nstrStage = ") + stage;
}

} // namespace errors
