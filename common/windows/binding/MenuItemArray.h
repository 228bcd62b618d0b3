#pragma once
// An item array of a pop-up menu: element 0 is part of the window's design, further elements are
// created for one showing and removed after it, the last first; element 0 keeps its last caption.
// Every element carries its number in the dynamic property "index" and the array's name as its
// objectName.
#include <QList>
#include <QObject>
#include <QString>

class QAction;
class QMenu;

namespace binding {

class MenuItemArray : public QObject {
    Q_OBJECT
public:
    // Adds element 0 to the end of the menu.
    MenuItemArray(QMenu *menu, const QString &name, const QString &caption);

    int Count() const { return static_cast<int>(items_.size()); }
    QAction *Element(int n) const { return items_.value(n); }
    // Element n, created after element n - 1 when it does not exist yet (n at most Count()).
    QAction *Ensure(int n);
    void RemoveCreated();

signals:
    void clicked(int index, const QString &caption);

private:
    QAction *Make(int n, const QString &caption, QAction *before);

    QMenu *menu_;
    QString name_;
    QList<QAction *> items_;
};

} // namespace binding
