/*
 * Runs the error dialog modally from the stack and keeps a pointer to it for as long as it is
 * open, so that a nested call fills the open dialog and returns at once.
 */
#include "common/windows/errors/ErrorDialog.h"

#include "foundation/errors/ErrorReport.h" // VersionText
#include "platform/settings/Settings.h"
#include "platform/ui/Dialogs.h"
#include "common/windows/errors/frmErrorHandler.h"

namespace error_dialog {

namespace {

frmErrorHandler *g_openDialog = nullptr;

} // namespace

void ShowErrorDialog(std::int32_t errNumber, const QString &errDesc, const QString &proc)
{
    if (g_openDialog) {
        g_openDialog->SetProc(proc);
        g_openDialog->SetErrNumber(QString::number(errNumber));
        g_openDialog->SetErrDesc(errDesc);
        return;
    }

    frmErrorHandler dialog;
    dialog.SetApplicationName(settings::ApplicationTitle());
    dialog.SetApplicationVersion(errors::VersionText());
    dialog.SetProc(proc);
    dialog.SetErrNumber(QString::number(errNumber));
    dialog.SetErrDesc(errDesc);

    g_openDialog = &dialog;
    // Declared after dialog, so it is destroyed first: the pointer is cleared before the dialog
    // goes, also when ShowModal throws.
    struct Closing {
        ~Closing() { g_openDialog = nullptr; }
    } closing;
    ui::ShowModal(&dialog);
}

} // namespace error_dialog
