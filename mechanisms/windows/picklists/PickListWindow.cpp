/*
 * Lays out a pick list dialog's controls by hand and reads the number back out of the chosen
 * entry's text. Build ties the button and the double-click to one callback, and that callback is
 * expected to call HighlightedNumber.
 */
#include "mechanisms/windows/picklists/PickListWindow.h"

#include "common/windows/NamedControl.h"
#include "common/windows/tags/Tag.h"
#include "mechanisms/picklists/PickListEntries.h"

#include <QDialog>
#include <QListWidget>
#include <QPushButton>

namespace mechanisms {

namespace {
QPushButton *NewButton(QDialog *dialog, const char *name, int rc, const QRect &geometry)
{
    auto *button = windows::NamedControl<QPushButton>(dialog, QLatin1String(name), {.tag = windows::RcTag(rc)});
    // Push buttons in a QDialog are auto-default unless told otherwise, so Enter could press one
    // of them.
    button->setAutoDefault(false);
    button->setGeometry(geometry);
    return button;
}
} // namespace

Controls Build(QDialog *dialog, const QString &listName, const QRect &listGeometry, int selectRc, int cancelRc,
               const std::function<void()> &select)
{
    Controls c;
    c.list = new QListWidget(dialog);
    c.list->setObjectName(listName);
    c.list->setGeometry(listGeometry);
    // QRect's right() and bottom() are the last pixel inside: for QRect(10, 42, 340, 210) they are
    // 349 and 251, so the buttons start at y 261, Select at x 180 and Cancel at x 270, which ends
    // flush with the list at 349.
    const int buttonsY = listGeometry.bottom() + 10;
    c.select = NewButton(dialog, "cmdSelect", selectRc, QRect(listGeometry.right() - 169, buttonsY, 80, 28));
    c.cancel = NewButton(dialog, "cmdCancel", cancelRc, QRect(listGeometry.right() - 79, buttonsY, 80, 28));
    QObject::connect(c.select, &QPushButton::clicked, dialog, select);
    QObject::connect(c.list, &QListWidget::itemDoubleClicked, dialog, select);
    QObject::connect(c.cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    return c;
}

std::optional<double> HighlightedNumber(const QListWidget *list)
{
    const QListWidgetItem *item = list->currentItem();
    // The current item is only where the keyboard stands; it can be set while nothing is selected,
    // and that counts as no choice.
    if (!item || !item->isSelected())
        return std::nullopt;
    return mechanisms::EntryNumber(item->text());
}

} // namespace mechanisms
