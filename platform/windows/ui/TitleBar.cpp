#include "platform/windows/ui/TitleBar.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>

namespace ui {

int TitleBarWidth(const QWidget *window)
{
    // The title as the window system shows it (with the program's name) in a bold face, with room for the
    // title bar's icon and buttons.
    const QString title = window->windowTitle();
    if (title.isEmpty())
        return 0;
    const QString program = QGuiApplication::applicationDisplayName();
    const QString shown = program.isEmpty() || title == program ? title : title + QStringLiteral(" \u2014 ") + program;
    QFont bold = window->font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    return metrics.horizontalAdvance(shown) + 8 * metrics.height();
}

} // namespace ui
