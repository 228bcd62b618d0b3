#pragma once
// The busy (hourglass) mouse pointer while a report runs; the normal one back at Restore or the end.
#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>

namespace reports {

class BusyPointer {
public:
    BusyPointer() {
        if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
            QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        else
            active_ = false;
    }
    ~BusyPointer() { Restore(); }
    BusyPointer(const BusyPointer &) = delete;
    BusyPointer &operator=(const BusyPointer &) = delete;
    void Restore() {
        if (active_)
            QGuiApplication::restoreOverrideCursor();
        active_ = false;
    }

private:
    bool active_ = true;
};

} // namespace reports
