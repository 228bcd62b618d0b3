/*
 * Runs the report setup dialog and turns the shared CancelFlag into a yes or no, and registers a
 * factory for opening the dialog by name.
 */
#include "reports/windows/setup/ReportSetupWindow.h"

#include "platform/ui/Dialogs.h"
#include "platform/windows/ui/WindowRegistry.h"
#include "reports/setup/ReportSetup.h"
#include "reports/windows/setup/frmReportSetup.h"

#include <QPointer>

namespace reports {

bool ReportSetupConfirm(QWidget *parent)
{
    // Stays true unless Print clears it, so a dialog that was never shown counts as cancelled.
    ReportSetup().CancelFlag = true;
    QPointer<frmReportSetup> dialog = new frmReportSetup(parent);
    if (dialog->Loaded())
        ui::ShowModal(dialog);
    delete dialog.data();
    return !ReportSetup().CancelFlag;
}

void RegisterReportWindows()
{
    ui::Windows().Register(QStringLiteral("frmReportSetup"),
                           [](QWidget *parent) -> QWidget * { return new frmReportSetup(parent); });
}

} // namespace reports
