/*
 * Builds the button row a dialog places in its own layout, with both buttons wired: OK to the
 * caller's handler, Cancel to reject(). The handler has to close the dialog itself, as nothing
 * here calls accept().
 */
#include "shell/windows/projects/OkCancelButtons.h"

#include "foundation/errors/ErrorReport.h"
#include "common/windows/ReturnKey.h"
#include "common/windows/texts/RefusedWrite.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

#include <optional>

QDialogButtonBox *OkCancelButtons(QDialog *dialog, const std::function<void()> &okHandler, int refusedText)
{
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("cmdOK"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cmdCancel"));
    windows::DefaultButtonSet(buttons->button(QDialogButtonBox::Ok));
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, [dialog, okHandler, refusedText] {
        // Declared outside the guarded call so that it outlives the handler; with refusedText 0 it
        // stays empty.
        std::optional<texts::RefusedWriteTold> told;
        if (refusedText != 0)
            told.emplace(refusedText);
        errors::Guard(errors::ProcIn(QStringLiteral("cmdOK_Click"), dialog), okHandler);
    });
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}
