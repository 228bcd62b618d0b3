/*
 * Reports errors in a modal dialog and turns exceptions into such reports. Guard runs a body and
 * passes whatever it throws to ReportCurrentException, which sorts it by type and calls
 * ErrorReport. The shared g_openDialog points at the dialog while it is up, so a further report
 * refills that dialog instead of opening a second.
 */
#include "common/errors/ErrorReport.h"

#include "common/errors/AppError.h"
#include "common/errors/frmErrorHandler.h"
#include "platform/settings/Settings.h"
#include "platform/ui/Dialogs.h"

#include <QObject>
#include <new>

namespace mdlErrorHandling {

namespace {
frmErrorHandler *g_openDialog = nullptr;
}

QString VersionText()
{
    return QStringLiteral("%1.%2.%3").arg(QV_VERSION_MAJOR).arg(QV_VERSION_MINOR).arg(QV_VERSION_REVISION);
}

bool ErrorReport(std::int32_t errNumber, const QString &errDesc, const QString &proc)
{
    const QString version = VersionText();
    if (g_openDialog) {
        g_openDialog->SetProc(proc);
        g_openDialog->SetErrNumber(QString::number(errNumber));
        g_openDialog->SetErrDesc(errDesc);
        return true;
    }

    frmErrorHandler dialog;
    dialog.SetApplicationName(settings::ApplicationTitle());
    dialog.SetApplicationVersion(version);
    dialog.SetProc(proc);
    dialog.SetErrNumber(QString::number(errNumber));
    dialog.SetErrDesc(errDesc);

    // Set before ShowModal, so that an error reported while that call runs takes the branch above.
    g_openDialog = &dialog;
    // Declared after `dialog` and so destroyed before it: the pointer is cleared while the dialog
    // still exists, even when ShowModal throws.
    struct Closing {
        ~Closing() { g_openDialog = nullptr; }
    } closing;
    ui::ShowModal(&dialog);
    return true;
}

// Call this only inside a catch block, since a bare `throw` with no current exception ends the
// program. std::bad_alloc must be caught ahead of its base std::exception.
void ReportCurrentException(const QString &proc)
{
    try {
        throw;
    } catch (const AppError &error) {
        ErrorReport(error.Number(), error.Description(), proc.isEmpty() ? error.Source() : proc);
    } catch (const std::bad_alloc &) {
        ErrorReport(ErrorNumbers::OutOfMemory, QStringLiteral("Out of memory"), proc);
    } catch (const std::exception &error) {
        ErrorReport(ErrorNumbers::InternalError, QString::fromLocal8Bit(error.what()), proc);
    } catch (...) {
        ErrorReport(ErrorNumbers::InternalError, QStringLiteral("Unknown error"), proc);
    }
}

// False means the body threw; what it did before that is not undone.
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

QString ProcIn(const QString &name, const QObject *window)
{
    return name + QStringLiteral(" in ") + (window ? window->objectName() : QString());
}

QString WithStage(const QString &description, const QString &stage)
{
    return description + QStringLiteral("\r\nstrStage = ") + stage;
}

} // namespace mdlErrorHandling
