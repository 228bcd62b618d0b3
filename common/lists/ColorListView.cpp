/*
 * Shows a flat list whose rows can each be painted on a colour band as wide as the viewport. While
 * bands are shown, each row's colour is read from its item's BackColor tag at paint time;
 * otherwise the base class paints the row alone.
 */
#include "common/lists/ColorListView.h"

#include "common/lists/ColorCode.h"
#include "common/tags/TagValue.h"
#include "platform/dao/Value.h"

#include <QHeaderView>
#include <QPainter>

ColorListView::ColorListView(QWidget *parent) : QTreeWidget(parent)
{
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    header()->setMinimumSectionSize(0);   // a column of width 0 is how a results list hides one
}

void ColorListView::SetBandsShown(bool shown)
{
    bandsShown_ = shown;
    viewport()->update();
}

QColor ColorListView::BandColor(const QTreeWidgetItem *item) const
{
    double code = 0.0;
    const QString value = mdlCode::TagValue(const_cast<QTreeWidgetItem *>(item), QStringLiteral("BackColor"));
    // Both signed and unsigned 32-bit codes are accepted; a tag that is no number or lies outside
    // that range gives the ordinary background.
    if (!dao::ParseNumber(value, &code) || code < INT32_MIN || code > UINT32_MAX)
        return palette().color(QPalette::Base);
    // The step through 64 bits lets an unsigned code wrap to its signed twin: 4294967295 becomes
    // -1.
    return lists::ColorFromCode(static_cast<std::int32_t>(static_cast<std::int64_t>(code)));
}

QTreeWidgetItem *ColorListView::ItemWithKey(const QString &key) const
{
    for (int i = 0; i < topLevelItemCount(); ++i)
        if (topLevelItem(i)->data(0, KeyRole).toString() == key)
            return topLevelItem(i);
    return nullptr;
}

void ColorListView::drawRow(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (!bandsShown_) {
        QTreeWidget::drawRow(painter, option, index);
        return;
    }
    const QColor colour = BandColor(itemFromIndex(index));
    // The band goes down first, so that the base class draws the texts over it.
    painter->fillRect(QRect(0, option.rect.y(), viewport()->width(), option.rect.height()), colour);
    // A selected row keeps its band's colour, a shade deeper: the selection never hides what the row means.
    QStyleOptionViewItem shaded(option);
    shaded.palette.setColor(QPalette::Highlight, colour.darker(SelectedBandDarker));
    shaded.palette.setColor(QPalette::HighlightedText, palette().color(QPalette::Text));
    QTreeWidget::drawRow(painter, shaded, index);
}
