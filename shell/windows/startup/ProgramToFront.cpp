#include "shell/windows/startup/ProgramToFront.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QPointer>
#include <QThread>
#include <QWidget>

namespace shell {

namespace {

QWidget *WindowInUse()
{
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    QWidget *shown = nullptr;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = window->windowType();
        if (!window->isVisible() || (type != Qt::Window && type != Qt::Dialog))
            continue;
        if (window->objectName() == QLatin1String("frmProjectWindow"))
            return window;
        if (!shown)
            shown = window;
    }
    return shown;
}

} // namespace

bool ProgramToFront(int waitMs)
{
    QPointer<QWidget> window = WindowInUse();
    if (!window) {
        // No window shows: the main window, when there is one, is hidden behind a window that has gone.
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top->objectName() == QLatin1String("frmProjectWindow"))
                window = top;
        if (!window)
            return true; // still starting: its first window comes up in front by itself
        window->show();
    }
    if (window->isMinimized())
        window->showNormal();
    window->raise();
    window->activateWindow();
    // A busy machine can take over a second to map and activate the window; the second start waits up to
    // 5 s for this answer (SingleInstance::AskRunningCopyToFront).
    const QDeadlineTimer wait(waitMs);
    while (window && !window->isActiveWindow() && !wait.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(10);
    }
    return window && window->isActiveWindow();
}

} // namespace shell
