/*
 * Shows a list of names that the caller adds one by one before opening the dialog, and prints them
 * on request. The list widget is the only store: Names reads the texts back from it, PrintText
 * builds the page from Names, and the print handler sends that text to the default printer.
 */
#include "system_types/windows/frmSystemTypesNotUpdated.h"

#include "foundation/errors/AppError.h"
#include "foundation/errors/ErrorReport.h"
#include "platform/ui/Dialogs.h"
#include "platform/windows/printer/TextPrinter.h"
#include "common/texts/LanguageStrings.h"
#include "common/windows/FormCenter.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace system_types {

frmSystemTypesNotUpdated::frmSystemTypesNotUpdated(QWidget *parent)
    : QDialog(parent), lstSystemTypes_(new QListWidget(this)), cmdPrint_(new QPushButton(tr("&Print"), this)),
      cmdSystemTypeNotUpdated_(new QPushButton(tr("E&xit"), this))
{
    setObjectName(QStringLiteral("frmSystemTypesNotUpdated"));
    setWindowTitle(QStringLiteral("System Types Not Updated"));
    lstSystemTypes_->setObjectName(QStringLiteral("lstSystemTypes"));
    cmdPrint_->setObjectName(QStringLiteral("cmdPrint"));
    cmdSystemTypeNotUpdated_->setObjectName(QStringLiteral("cmdSystemTypeNotUpdated"));

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdPrint_);
    buttons->addWidget(cmdSystemTypeNotUpdated_);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lstSystemTypes_);
    layout->addLayout(buttons);
    resize(360, 300);
    windows::FormCenter(this);

    connect(cmdPrint_, &QPushButton::clicked, this, &frmSystemTypesNotUpdated::cmdPrint_Click);
    // Exit accepts the dialog, which ends a modal run.
    connect(cmdSystemTypeNotUpdated_, &QPushButton::clicked, this, &QDialog::accept);
}

void frmSystemTypesNotUpdated::AddName(const QString &name) { lstSystemTypes_->addItem(name); }

QStringList frmSystemTypesNotUpdated::Names() const
{
    QStringList names;
    for (int i = 0; i < lstSystemTypes_->count(); ++i)
        names << lstSystemTypes_->item(i)->text();
    return names;
}

// With the names A and B the text has three lines: the heading, A and B. With an empty list just
// the heading line remains.
QString frmSystemTypesNotUpdated::PrintText() const
{
    const QString crLf = QStringLiteral("\r\n");
    QString text = QStringLiteral("System Types not Updated: ") + crLf;
    for (const QString &name : Names())
        text += name + crLf;
    return text;
}

void frmSystemTypesNotUpdated::cmdPrint_Click()
{
    // Errors are sorted in two layers. The inner catch turns a printer error into a message for
    // the user and ends normally; any other AppError is thrown again and, like other exception
    // types, reaches the guard around it.
    errors::Guard(errors::ProcIn(QStringLiteral("cmdPrint_Click"), this), [&] {
        try {
            auto printer = printing::OpenDefaultPrinter();
            printer->SetFont(QString(), 12);
            printer->Print(PrintText());
            printer->EndDoc();
        } catch (const errors::AppError &error) {
            // A missing or failing printer is the user's to mend, not a fault of the program.
            if (error.Number() != ErrorNumbers::PrinterError)
                throw;
            // The language string is a template; arg puts the printer's own description into its
            // placeholder.
            ui::MsgBox(texts::LoadLanguageString(3527).arg(error.Description()), ui::Buttons::OK, windowTitle(),
                       ui::Icon::Exclamation);
        }
    });
}

} // namespace system_types
