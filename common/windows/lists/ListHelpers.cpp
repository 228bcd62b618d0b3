/*
 * Gives tree lists and combo boxes three independent helpers that keep no state between calls.
 * Each checks its control with Require inside its own error handling, so a null control ends in a
 * message and a false result. Two of them leave the reporting to errors::Guard, while
 * ListViewFullWidth catches the error and builds its message itself.
 */
#include "common/windows/lists/ListHelpers.h"

#include "foundation/errors/AppError.h"
#include "foundation/errors/ErrorReport.h"
#include "platform/settings/Settings.h"
#include "platform/ui/Dialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QTreeWidget>

#include <cstdint>

namespace lists {
namespace {

void Require(const void *object)
{
    if (!object)
        throw errors::AppError(ErrorNumbers::ObjectNotSet,
                               QStringLiteral("Object variable or With block variable not set"));
}

// A column of width 0 is left out as well, even when nobody hid it with setColumnHidden.
bool ColumnShown(const QTreeWidget *list, int column)
{
    return !list->isColumnHidden(column) && list->columnWidth(column) > 0;
}

} // namespace

bool ListViewCopy(QTreeWidget *list)
{
    return errors::Guard(QStringLiteral("ListViewCopy in Standard"), [&] {
        Require(list);
        // A null list has already thrown by now, so in that case the clipboard keeps its contents.
        QClipboard *clipboard = QApplication::clipboard();
        clipboard->clear();
        QString text;
        const QTreeWidgetItem *header = list->headerItem();
        for (int c = 0; c < list->columnCount(); ++c) {
            if (!ColumnShown(list, c))
                continue;
            // The tab depends on the column number, not on what was written before it, which keeps
            // headers above their cells: with column 0 hidden, the header line is "\tB" and a row
            // is "a\tb".
            if (c > 0)
                text += u'\t';
            text += header->text(c);
        }
        text += QStringLiteral("\r\n");
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            const QTreeWidgetItem *item = list->topLevelItem(i);
            text += item->text(0);
            for (int c = 1; c < list->columnCount(); ++c)
                if (ColumnShown(list, c))
                    text += u'\t' + item->text(c);
            text += QStringLiteral("\r\n");
        }
        clipboard->setText(text);
    });
}

bool ListViewFullWidth(QTreeWidget *list)
{
    try {
        Require(list);
        list->setSelectionBehavior(QAbstractItemView::SelectRows);
        list->setAllColumnsShowFocus(true);
        return true;
    } catch (const errors::AppError &error) {
        ui::MsgBox(QString::number(error.Number()) + QStringLiteral("\r\n") + error.Description() +
                       QStringLiteral("\r\nListViewFullWidth in Standard"),
                   ui::Buttons::OK, settings::ApplicationTitle());
        return false;
    }
}

bool ComboColorsFill(QComboBox *combo)
{
    return errors::Guard(QStringLiteral("ComboColorsFill"), [&] {
        Require(combo);
        combo->clear();
        // The low byte of a code is red, so 0xFF is red and 0xFF0000 blue. Gray has the top bit
        // set and the cast below stores it as -2147483631; a lookup by item data must use that
        // signed value.
        const struct {
            const char *name;
            std::uint32_t code;
        } colors[] = {{"Black", 0x0},     {"Red", 0xFF},         {"Green", 0xFF00},  {"Yellow", 0xFFFF},
                      {"Blue", 0xFF0000}, {"Magenta", 0xFF00FF}, {"Cyan", 0xFFFF00}, {"Gray", 0x80000011u}};
        for (const auto &color : colors)
            combo->addItem(QString::fromLatin1(color.name), static_cast<std::int32_t>(color.code));
    });
}

} // namespace lists
