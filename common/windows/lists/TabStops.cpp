/*
 * Draws list entries that contain tabs as columns, through a delegate installed on the list. For
 * each entry the style paints the item without its text, then the pieces are painted one by one
 * between stops fetched anew from the caller's function.
 */
#include "common/windows/lists/TabStops.h"

#include <QListWidget>
#include <QPainter>
#include <QStyledItemDelegate>

namespace lists {

namespace {

class TabStopDelegate : public QStyledItemDelegate {
public:
    TabStopDelegate(std::function<QList<int>()> stops, QObject *parent)
        : QStyledItemDelegate(parent), stops_(std::move(stops))
    {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem background = option;
        initStyleOption(&background, index);
        const QStringList pieces = background.text.split(u'\t');
        // With the text emptied, the style paints background and icon only; otherwise the unsplit
        // text would show beneath the pieces.
        background.text.clear();
        const QWidget *view = option.widget;
        QStyle *style = view ? view->style() : nullptr;
        if (style)
            style->drawControl(QStyle::CE_ItemViewItem, &background, painter, view);

        const QRect text = style ? style->subElementRect(QStyle::SE_ItemViewItemText, &background, view) : option.rect;
        const QList<int> stops = stops_();
        const bool selected = option.state & QStyle::State_Selected;
        painter->save();
        painter->setFont(background.font);
        painter->setPen(background.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        int left = text.left();
        for (int i = 0; i < pieces.size(); ++i) {
            // Stops count from the entry's left edge, but the first piece starts at the text area.
            // With stops 100 and 200, an entry at x 0 and a text area ending at 299, the second
            // piece spans 100 to 200 and the third 200 to 299.
            if (i > 0)
                left = std::min(option.rect.left() + stops.value(i - 1, text.width()), text.right());
            const int right = i + 1 < pieces.size() && i < stops.size()
                                  ? std::min(option.rect.left() + stops[i], text.right())
                                  : text.right();
            painter->drawText(QRect(left, text.top(), std::max(0, right - left), text.height()),
                              int(Qt::AlignLeft | Qt::AlignVCenter), pieces[i]);
        }
        painter->restore();
    }

private:
    std::function<QList<int>()> stops_;
};

} // namespace

void SetTabStops(QListWidget *list, std::function<QList<int>()> stops)
{
    // A view does not own its delegate, so the list is made its parent and deletes it. Whatever
    // the function captures must stay valid while the list can be painted.
    list->setItemDelegate(new TabStopDelegate(std::move(stops), list));
}

} // namespace lists
