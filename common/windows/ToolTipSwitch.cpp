/*
 * Turns pointer and activation events into single ToolTipUpdate steps for one window. While
 * started, the watch filters the application's events, and those that concern its window restart a
 * zero-interval timer whose timeout takes the step. ToolTipWatchSwitch starts or stops it from the
 * window's activation and the menu's check mark.
 */
#include "common/windows/ToolTipSwitch.h"

#include "common/windows/ToolTips.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace windows {

ToolTipWatch::ToolTipWatch(QWidget *window) : QObject(window), window_(window)
{
    setObjectName(QStringLiteral("tmrToolTips"));
    step_.setSingleShot(true);
    step_.setInterval(0);
    connect(&step_, &QTimer::timeout, this, [this] { ToolTipUpdate(window_); });
}

void ToolTipWatch::start()
{
    // Repeated starts install the filter only once, but each one schedules a step.
    if (!active_)
        qApp->installEventFilter(this);
    active_ = true;
    step_.start();
}

void ToolTipWatch::stop()
{
    if (active_)
        qApp->removeEventFilter(this);
    active_ = false;
    step_.stop();
}

bool ToolTipWatch::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Enter:
    case QEvent::Leave:
    case QEvent::Hide:
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
    case QEvent::WindowBlocked:
        // Comparing the top-level window lets events of nested widgets count as well.
        if (watched->isWidgetType() && static_cast<QWidget *>(watched)->window() == window_)
            step_.start();
        break;
    default: break;
    }
    // False lets the event go on to its receiver.
    return false;
}

ToolTipWatch *ToolTipWatchCreate(QWidget *window) { return new ToolTipWatch(window); }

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

void ToolTipWatchSwitch(ToolTipWatch *watch, bool active)
{
    if (active && TooltipsChecked()) {
        watch->start();
        return;
    }
    watch->stop();
    if (!active)
        ToolTipWindowLeft(qobject_cast<QWidget *>(watch->parent()));
}

} // namespace windows
