/*
 * Gives the export dialogs their common ending. Each way out handled here writes the cancel flag
 * through the derived class before the dialog ends, and chosen_ records that a button has already
 * decided, so that closeEvent does not overwrite the answer.
 */
#include "curves/windows/ExportDialog.h"

#include "foundation/errors/ErrorReport.h"
#include "common/windows/NamedControl.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace curves {

ExportDialog::ExportDialog(const QString &windowName, const QString &title, QWidget *parent) : QDialog(parent)
{
    setObjectName(windowName);
    setWindowTitle(title);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

void ExportDialog::AddEndButtons(QVBoxLayout *main, const QString &confirmText, const QString &confirmName,
                                 const std::function<bool()> &mayConfirm)
{
    auto *confirm = windows::NamedControl<QPushButton>(this, confirmName, {.text = confirmText});
    auto *cancel = windows::NamedControl<QPushButton>(this, QStringLiteral("cmdCancel"),
                                                      {.text = QStringLiteral("Cancel")});
    // Buttons in a QDialog are auto-default otherwise, and Enter in an input field would press one
    // of them.
    confirm->setAutoDefault(false);
    cancel->setAutoDefault(false);
    connect(confirm, &QPushButton::clicked, this, [this, mayConfirm] {
        // A refusal leaves the dialog open with both flags untouched; an empty function counts as
        // consent.
        if (mayConfirm && !mayConfirm())
            return;
        setCancelFlag(false);
        // Set before accept, as ending the dialog may pass through closeEvent.
        chosen_ = true;
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, [this] {
        setCancelFlag(true);
        chosen_ = true;
        reject();
    });
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(confirm);
    buttons->addWidget(cancel);
    main->addLayout(buttons);
    // The window follows its content's size hint and cannot be resized by the user.
    main->setSizeConstraint(QLayout::SetFixedSize);
}

void ExportDialog::closeEvent(QCloseEvent *event)
{
    if (!chosen_)
        setCancelFlag(true); // the close box counts as Cancel
    QDialog::closeEvent(event);
}

} // namespace curves
