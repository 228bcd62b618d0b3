/*
 * Fills a ColorListView row by row, then turns its colour bands on. Adding a row switches the
 * bands off and stores the row's colour as a BackColor tag on the item, so ListViewPaintPicture
 * has to follow the last row added. The two report trouble differently: adding returns false on an
 * AppError, painting raises its error inside Guard.
 */
#include "common/lists/ColorRows.h"

#include "common/errors/AppError.h"
#include "common/errors/ErrorReport.h"
#include "common/lists/ColorCode.h"
#include "common/lists/ColorListView.h"
#include "common/tags/TagValue.h"
#include "platform/dao/Value.h"

namespace mdlMutiColorLV {
namespace {

constexpr std::int32_t ErrKeyNotUnique = 35602;
constexpr std::int32_t ErrInvalidKey = 35603;

void Style(QTreeWidgetItem *item, int column, std::int32_t foreColor, bool bold)
{
    item->setForeground(column, lists::ColorFromCode(foreColor));
    QFont font = item->font(column);
    font.setBold(bold);
    item->setFont(column, font);
}

void CheckItemKey(const ColorListView *list, const QString &key)
{
    // Rows without a key are not compared, so many of them can stand in one list.
    if (key.isEmpty())
        return;
    double number = 0.0;
    if (dao::ParseNumber(key, &number))
        throw AppError(ErrInvalidKey, QStringLiteral("Invalid key"));
    if (list->ItemWithKey(key))
        throw AppError(ErrKeyNotUnique, QStringLiteral("Key is not unique in collection"));
}

} // namespace

bool ListViewColorRowAdd(ColorListView *list, const ListViewRow &row, const QList<ListViewCell> &cells)
{
    if (!list)
        return false;
    list->SetBandsShown(false);
    const bool sorting = list->isSortingEnabled();
    // With sorting on, the new row could move as soon as its text is set; the earlier setting is
    // put back below, after a refused key too.
    list->setSortingEnabled(false);
    bool ok = false;
    try {
        // Checked before the item exists, since constructing it with the list as parent already
        // adds the row.
        CheckItemKey(list, row.Key);
        auto *item = new QTreeWidgetItem(list);
        item->setText(0, row.Text);
        item->setData(0, ColorListView::KeyRole, row.Key);
        Style(item, 0, row.ForeColor, row.Bold);
        mdlCode::TagValue(item, QStringLiteral("BackColor=") + QString::number(row.BackColor));
        QStringList cellKeys;
        for (int i = 0; i < cells.size(); ++i) {
            const ListViewCell &cell = cells.at(i);
            if (!cell.Key.isEmpty()) {
                // Cell keys need to differ only within their row. A repeated one ends the filling
                // here, with the row and its earlier cells already in the list.
                if (cellKeys.contains(cell.Key))
                    throw AppError(ErrKeyNotUnique, QStringLiteral("Key is not unique in collection"));
                cellKeys << cell.Key;
            }
            // Column 0 holds the row's own text, so cell 0 goes to column 1.
            item->setText(i + 1, cell.Text);
            item->setData(i + 1, ColorListView::KeyRole, cell.Key);
            Style(item, i + 1, cell.ForeColor, cell.Bold);
        }
        // In another view the row is still added, but the result is false.
        ok = list->view() == ColorListView::View::Report;
    } catch (const AppError &) {
        ok = false;
    }
    list->setSortingEnabled(sorting);
    return ok;
}

bool ListViewPaintPicture(ColorListView *list)
{
    return mdlErrorHandling::Guard(QStringLiteral("ListViewPaintPicture"), [&] {
        if (!list)
            throw AppError(ErrorNumbers::ObjectNotSet, QStringLiteral("Object variable or With block variable not set"));
        list->SetBandsShown(true);
    });
}

} // namespace mdlMutiColorLV
