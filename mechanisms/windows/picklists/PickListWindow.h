#pragma once
// The controls the two pick lists share: the list, its Select and Cancel buttons, and the number of
// the highlighted entry.
#include <QRect>
#include <QString>

#include <functional>
#include <optional>

class QDialog;
class QListWidget;
class QPushButton;

namespace mechanisms {

struct Controls {
    QListWidget *list = nullptr;
    QPushButton *select = nullptr;
    QPushButton *cancel = nullptr;
};

// Makes the list and the two buttons (captions by their RC numbers) in the dialog. Select and a
// double-click on an entry run `select`; Cancel closes the dialog without a choice.
Controls Build(QDialog *dialog, const QString &listName, const QRect &listGeometry, int selectRc, int cancelRc,
               const std::function<void()> &select);

// The number of the highlighted entry; none when no entry is highlighted or it holds no number.
std::optional<double> HighlightedNumber(const QListWidget *list);

} // namespace mechanisms
