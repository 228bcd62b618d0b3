#pragma once
// Driving catalog windows in tests: their controls by name and element number, and the unit menu of a
// units label.
#include "common/windows/binding/PopupMenu.h"
#include "support/ControlNamed.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QWidget>

namespace catalog_test {

using testsupport::ControlNamed;

// A click on a units label whose menu picks `unit`, or "Set As Default Unit" for an empty text.
inline void PickUnit(QLabel *label, const QString &unit)
{
    binding::ScopedPopupPresenter pick([unit](QMenu *menu) {
        if (unit.isEmpty())
            return menu->findChild<QAction *>(QStringLiteral("mnuSetAsDefaultUnit"));
        for (QAction *a : menu->actions())
            if (a->text().trimmed() == unit)
                return a;
        return static_cast<QAction *>(nullptr);
    });
    QMouseEvent click(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(label, &click);
}

} // namespace catalog_test
