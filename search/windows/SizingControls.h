#pragma once
// Small builders the sizing windows share: a named control, a type list, a list entry chosen by its text,
// and a type list shown in its widget and read back from it.
#include "common/texts/LanguageStrings.h"
#include "common/windows/NamedControl.h"
#include "common/windows/tags/Tag.h"
#include "search/sizing/TypeLists.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QString>


namespace search {

// A named control of a sizing window, made by the program's one factory; `index` makes it an element of a
// control array.
template <typename Widget>
Widget *Named(QWidget *parent, const char *name, const QString &text = QString(), int index = -1)
{
    return windows::NamedControl<Widget>(parent, QLatin1String(name), {.index = index, .text = text});
}

// A button whose caption is text `rc` of the string table, set in the user's language by FormCaptionsLoad.
inline QPushButton *CaptionedButton(QWidget *parent, const char *name, int rc)
{
    return windows::NamedControl<QPushButton>(parent, QLatin1String(name), {.tag = windows::RcTag(rc)});
}

// The tool tips of a sizing window's Size system and Margins buttons, in the user's language.
inline void SizingButtonTipsSet(QAbstractButton *search, QAbstractButton *margins)
{
    search->setToolTip(texts::LoadLanguageString(2697));
    margins->setToolTip(texts::LoadLanguageString(2703));
}

// A button's caption as an instruction names it: as the button reads, without its mnemonic mark.
inline QString CaptionNamed(QString caption) { return caption.remove(QLatin1Char('&')); }

// Selects the first entry whose text equals the value exactly; no entry: the selection stays.
inline void SelectText(QComboBox *list, const QString &value)
{
    for (int i = 0; i < list->count(); ++i) {
        if (list->itemText(i) == value) {
            list->setCurrentIndex(i);
            return;
        }
    }
}

// A list of system types the user selects several of.
inline QListWidget *TypeListBox(QWidget *parent, const char *name)
{
    auto *list = Named<QListWidget>(parent, name);
    list->setSelectionMode(QAbstractItemView::MultiSelection);
    list->setMinimumWidth(300);
    return list;
}

// Shows the entries in the widget: each one's name, its id (Qt::UserRole) and whether it is selected.
inline void TypeListShow(QListWidget *widget, const search::TypeList &items)
{
    widget->clear();
    for (const search::TypeItem &item : items) {
        auto *row = new QListWidgetItem(item.name, widget);
        row->setData(Qt::UserRole, item.id);
        row->setSelected(item.selected);
    }
}

// Takes what the user selected in the widget back into the entries it shows.
inline void TypeListPull(const QListWidget *widget, search::TypeList &items)
{
    for (int i = 0; i < widget->count() && i < static_cast<int>(items.size()); ++i)
        items[static_cast<std::size_t>(i)].selected = widget->item(i)->isSelected();
}

} // namespace search
