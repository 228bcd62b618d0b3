#include "common/windows/ToolTipSwitch.h"

#include "common/windows/ToolTips.h"

#include <QAction>
#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace windows {

QTimer *ToolTipTimerCreate(QWidget *window)
{
    auto *timer = new QTimer(window);
    timer->setObjectName(QStringLiteral("tmrToolTips"));
    timer->setInterval(500);
    QObject::connect(timer, &QTimer::timeout, window, [window] { windows::ToolTipTimer(window); });
    return timer;
}

bool TooltipsChecked()
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->objectName() != QLatin1String("frmProjectWindow"))
            continue;
        if (auto *item = top->findChild<QAction *>(QStringLiteral("mnuHelpTooltips")))
            return item->isChecked();
    }
    return false;
}

void ToolTipTimerSwitch(QTimer *timer, bool active)
{
    if (active && TooltipsChecked()) {
        timer->start();
        return;
    }
    timer->stop();
    if (!active)
        ToolTipWindowLeft(qobject_cast<QWidget *>(timer->parent()));
}

} // namespace windows
