#include "common/windows/lists/ColorListView.h"

#include "platform/dao/Value.h"
#include "common/windows/lists/ColorCode.h"
#include "common/windows/tags/TagValue.h"

#include <QEvent>
#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>

namespace lists {

ColorListView::ColorListView(QWidget *parent) : QTreeWidget(parent)
{
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    header()->setMinimumSectionSize(0); // a column of width 0 is how a results list hides one
    // A row opened or closed changes the rows laid out without a new layout of all of them.
    connect(this, &QTreeView::expanded, this, [this] { columnWidths_.clear(); });
    connect(this, &QTreeView::collapsed, this, [this] { columnWidths_.clear(); });
    QAbstractItemModel *items = model();
    connect(items, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex &parent, int first, int last) {
        if (!parent.isValid())
            Index(first, last);
    });
    connect(items, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex &parent, int first, int last) {
                if (!parent.isValid())
                    Forget(first, last);
            });
    connect(items, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
        itemOfKey_.clear();
        keyOfItem_.clear();
    });
    connect(items, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &roles) {
                columnWidths_.clear(); // a text may have changed: no relayout follows
                if (!topLeft.parent().isValid() && topLeft.column() == 0 &&
                    (roles.isEmpty() || roles.contains(KeyRole)))
                    Reindex(topLeft.row(), bottomRight.row());
            });
}

ColorListView::~ColorListView()
{
    // The tree widget empties its model after this class's members are gone: the index hears no more.
    model()->disconnect(this);
}

void ColorListView::Index(int first, int last)
{
    for (int i = first; i <= last; ++i) {
        QTreeWidgetItem *item = topLevelItem(i);
        const QString key = item->data(0, KeyRole).toString();
        if (key.isEmpty() || itemOfKey_.contains(key))
            continue;
        itemOfKey_.insert(key, item);
        keyOfItem_.insert(item, key);
    }
}

void ColorListView::Forget(int first, int last)
{
    for (int i = first; i <= last; ++i) {
        const auto known = keyOfItem_.constFind(topLevelItem(i));
        if (known == keyOfItem_.constEnd())
            continue;
        itemOfKey_.remove(known.value());
        keyOfItem_.erase(known);
    }
}

void ColorListView::Reindex(int first, int last)
{
    Forget(first, last);
    Index(first, last);
}

void ColorListView::SetBandsShown(bool shown)
{
    bandsShown_ = shown;
    viewport()->update();
}

QColor ColorListView::BandColor(const QTreeWidgetItem *item) const
{
    double code = 0.0;
    const QString value = tags::TagValue(const_cast<QTreeWidgetItem *>(item), QStringLiteral("BackColor"));
    if (!dao::ParseNumber(value, &code) || code < INT32_MIN || code > UINT32_MAX)
        return palette().color(QPalette::Base);
    return lists::ColorFromCode(static_cast<std::int32_t>(static_cast<std::int64_t>(code)));
}

QTreeWidgetItem *ColorListView::ItemWithKey(const QString &key) const { return itemOfKey_.value(key, nullptr); }

int ColorListView::sizeHintForColumn(int column) const
{
    // While the rows are being laid out, the header asks with only some of them there: what the view then
    // measures is not kept.
    if (layingOut_)
        return QTreeWidget::sizeHintForColumn(column);
    // The view measures the rows of its last layout: one that is due comes first, and forgets what was measured.
    const_cast<ColorListView *>(this)->executeDelayedItemsLayout();
    const int top = verticalScrollBar()->value();
    const int height = viewport()->height();
    if (top != measuredTop_ || height != measuredHeight_) { // other rows in view: measured anew
        columnWidths_.clear();
        measuredTop_ = top;
        measuredHeight_ = height;
    }
    for (const auto &[measured, width] : columnWidths_)
        if (measured == column)
            return width;
    const int width = QTreeWidget::sizeHintForColumn(column);
    columnWidths_.emplace_back(column, width);
    return width;
}

void ColorListView::doItemsLayout()
{
    columnWidths_.clear();
    layingOut_ = true;
    QTreeWidget::doItemsLayout();
    layingOut_ = false;
}

void ColorListView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        columnWidths_.clear();
    QTreeWidget::changeEvent(event);
}

void ColorListView::drawRow(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (!bandsShown_) {
        QTreeWidget::drawRow(painter, option, index);
        return;
    }
    const QColor colour = BandColor(itemFromIndex(index));
    painter->fillRect(QRect(0, option.rect.y(), viewport()->width(), option.rect.height()), colour);
    // A selected row keeps its band's colour, a shade deeper: the selection never hides what the row means.
    QStyleOptionViewItem shaded(option);
    shaded.palette.setColor(QPalette::Highlight, colour.darker(SelectedBandDarker));
    shaded.palette.setColor(QPalette::HighlightedText, palette().color(QPalette::Text));
    QTreeWidget::drawRow(painter, shaded, index);
}

} // namespace lists
