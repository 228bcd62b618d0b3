#include "foundation/errors/ErrorReport.h"

#include "foundation/errors/AppError.h"
#include "foundation/errors/ToldError.h"

#include <QObject>

#include <new>
#include <utility>

namespace errors {

namespace {

ErrorPresenter &Presenter()
{
    static ErrorPresenter presenter;
    return presenter;
}

PlainErrorBox &Plain()
{
    static PlainErrorBox plain;
    return plain;
}

RefusalBox &Refusals()
{
    static RefusalBox box;
    return box;
}

OneMessageScope *g_messageScope = nullptr;

int &RefusalCount()
{
    static int count = 0;
    return count;
}

// The description last told in a plain box. A window coming to the front again when that box closes (its
// "Form_Activate") meets the same trouble again at once: told again, the box would open again each time it
// is closed, and the user could never leave the window. The next gesture tells it again.
QString &LastToldPlainly()
{
    static QString description;
    return description;
}

bool RepeatedAtActivation(const QString &errDesc, const QString &proc)
{
    return proc.startsWith(QLatin1String("Form_Activate")) && errDesc == LastToldPlainly();
}

// The same for the refused write told last: the window that comes back after its box meets the same refusal.
std::optional<WriteRefusal> &LastRefusalTold()
{
    static std::optional<WriteRefusal> refusal;
    return refusal;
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
    if (outer_)
        outer_->reported_ += reported_;
}

QString VersionText()
{
    return QStringLiteral("%1.%2.%3").arg(QV_VERSION_MAJOR).arg(QV_VERSION_MINOR).arg(QV_VERSION_REVISION);
}

ErrorPresenter SetErrorPresenter(ErrorPresenter presenter) { return std::exchange(Presenter(), std::move(presenter)); }

PlainErrorBox SetPlainErrorBox(PlainErrorBox box) { return std::exchange(Plain(), std::move(box)); }

RefusalBox SetRefusalBox(RefusalBox box) { return std::exchange(Refusals(), std::move(box)); }

int RefusalsReported() { return RefusalCount(); }

bool ErrorReport(std::int32_t errNumber, const QString &errDesc, const QString &proc,
                 const std::optional<WriteRefusal> &refusal)
{
    if (g_messageScope && g_messageScope->reported_++ > 0) {
        qWarning("Error %d in %s (after an earlier one, not shown): %s", int(errNumber), qPrintable(proc),
                 qPrintable(errDesc));
        return true;
    }
    if (refusal || ErrorNumbers::IsStorageRefusal(errNumber)) {
        const WriteRefusal refused = refusal ? *refusal : RefusalOfNumber(errNumber);
        ++RefusalCount();
        if (proc.startsWith(QLatin1String("Form_Activate")) && LastRefusalTold() == refused) {
            qWarning("Error %d in %s, told already: %s", int(errNumber), qPrintable(proc), qPrintable(errDesc));
            return true;
        }
        LastRefusalTold() = refused;
        for (const OneMessageScope *scope = g_messageScope; scope; scope = scope->outer_) {
            if (scope->refusedMessage_ || scope->plain_) {
                qWarning("Error %d in %s, told plainly: %s", int(errNumber), qPrintable(proc), qPrintable(errDesc));
                if (scope->refusedMessage_)
                    scope->refusedMessage_(refused);
                else
                    scope->plain_(errDesc);
                return true;
            }
        }
        if (Refusals()) {
            qWarning("Error %d in %s, told plainly: %s", int(errNumber), qPrintable(proc), qPrintable(errDesc));
            Refusals()(refused);
            return true;
        }
    }
    if (ErrorNumbers::IsToldPlainly(errNumber) && Plain()) {
        if (RepeatedAtActivation(errDesc, proc)) {
            qWarning("Error %d in %s, told already: %s", int(errNumber), qPrintable(proc), qPrintable(errDesc));
            return true;
        }
        qWarning("Error %d in %s, told plainly: %s", int(errNumber), qPrintable(proc), qPrintable(errDesc));
        LastToldPlainly() = errDesc;
        Plain()(errNumber, errDesc);
        return true;
    }
    if (Presenter())
        Presenter()(errNumber, errDesc, proc);
    else
        qWarning("Error %d in %s: %s", int(errNumber), qPrintable(proc), qPrintable(errDesc));
    return true;
}

void ReportCurrentException(const QString &proc)
{
    try {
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
    return name + QStringLiteral(" in ") + (window ? window->objectName() : QString());
}

QString WithStage(const QString &description, const QString &stage)
{
    return description + QStringLiteral("\r\nstrStage = ") + stage;
}

} // namespace errors
