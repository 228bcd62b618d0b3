#include "shell/main/frmProjectWindow.h"

#include "common/errors/ErrorReport.h"
#include "platform/ui/Dialogs.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>

frmProjectWindow::frmProjectWindow(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmProjectWindow"));
    setWindowTitle(QStringLiteral("Quarveltonix"));
    setCentralWidget(new QWidget(this));
    resize(900, 640);

    QMenu *file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    mnuExit_ = file->addAction(QStringLiteral("E&xit"));
    mnuExit_->setObjectName(QStringLiteral("mnuExit"));
    connect(mnuExit_, &QAction::triggered, this, [this] {
        mdlErrorHandling::Guard(mdlErrorHandling::ProcIn(QStringLiteral("mnuExit_Click"), this), [this] { close(); });
    });
}

QString frmProjectWindow::ExitQuestion()
{
    return QStringLiteral("Are you sure you want to exit Quarveltonix?");
}

QString frmProjectWindow::ExitTitle()
{
    return QStringLiteral("Confirm Exit");
}

bool frmProjectWindow::ConfirmExit()
{
    if (ui::MsgBox(ExitQuestion(), ui::Buttons::YesNo, ExitTitle(), ui::Icon::Question) != ui::Answer::Yes)
        return false;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window != this && window->isVisible())
            window->close();
    }
    return true;
}

void frmProjectWindow::closeEvent(QCloseEvent *event)
{
    bool exit = false;
    mdlErrorHandling::Guard(mdlErrorHandling::ProcIn(QStringLiteral("Form_QueryUnload"), this),
                            [&] { exit = ConfirmExit(); });
    if (exit)
        event->accept();
    else
        event->ignore();
}
