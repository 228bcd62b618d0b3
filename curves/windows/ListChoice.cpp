/*
 * Fills id-carrying lists in silence, then passes later entry changes, made by the user or by
 * code, to a callback.
 */
#include "curves/windows/ListChoice.h"

#include "foundation/errors/ErrorReport.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace curves {

void FillQuietly(QComboBox *list, const std::vector<ListEntry> &entries)
{
    const QSignalBlocker quiet(list);
    list->clear();
    for (const ListEntry &entry : entries)
        list->addItem(entry.text, entry.id);
    list->setCurrentIndex(-1);
}

void OnListChoice(QComboBox *list, QWidget *window, const std::function<void(int id)> &choose)
{
    QObject::connect(list, &QComboBox::currentIndexChanged, window, [list, window, choose](int index) {
        errors::Guard(errors::ProcIn(list->objectName() + QStringLiteral("_Click"), window), [&] {
            // Clearing or deselecting a list signals index -1, whose missing item data would
            // otherwise reach choose as id 0.
            if (index >= 0)
                choose(list->itemData(index).toInt());
        });
    });
}

} // namespace curves
