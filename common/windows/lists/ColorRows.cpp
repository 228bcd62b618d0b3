#include "common/windows/lists/ColorRows.h"

#include "foundation/errors/AppError.h"
#include "foundation/errors/ErrorReport.h"
#include "platform/dao/Value.h"
#include "common/windows/lists/ColorCode.h"
#include "common/windows/lists/ColorListView.h"
#include "common/windows/tags/TagValue.h"

#include <QBrush>

namespace lists {

namespace {

constexpr std::int32_t ErrKeyNotUnique = 35602;
constexpr std::int32_t ErrInvalidKey = 35603;

// The brush of a colour code. A brush made from a colour holds memory of its own; the cells of a list share
// the one of the colour used last (nearly always black), which a list of thousands of rows feels. A system
// colour follows the palette and is looked up each time.
QBrush BrushOf(std::int32_t code)
{
    static std::int32_t lastCode = 0;
    static QBrush last(lists::ColorFromCode(0));
    if (static_cast<std::uint32_t>(code) & 0x80000000u)
        return QBrush(lists::ColorFromCode(code));
    if (code != lastCode) {
        last = QBrush(lists::ColorFromCode(code));
        lastCode = code;
    }
    return last;
}

// Only a bold cell carries a font of its own; the others take the list's.
void Style(QTreeWidgetItem *item, int column, std::int32_t foreColor, bool bold)
{
    item->setForeground(column, BrushOf(foreColor));
    if (!bold)
        return;
    QFont font = item->font(column);
    font.setBold(true);
    item->setFont(column, font);
}

// A key led by an ASCII letter that begins no number word ("inf", "infinity", "nan") reads as no number in
// any locale. Most keys are such ("LV12"), and the locale-aware parse costs more than the rest of a row.
bool PlainlyNoNumber(const QString &key)
{
    const char16_t first = key.front().unicode();
    const bool letter = (first >= u'A' && first <= u'Z') || (first >= u'a' && first <= u'z');
    return letter && QStringLiteral("iInN").indexOf(QChar(first)) < 0;
}

void CheckItemKey(const ColorListView *list, const QString &key)
{
    if (key.isEmpty())
        return;
    double number = 0.0;
    if (!PlainlyNoNumber(key) && dao::ParseNumber(key, &number))
        throw errors::AppError(ErrInvalidKey, QStringLiteral("Invalid key"));
    if (list->ItemWithKey(key))
        throw errors::AppError(ErrKeyNotUnique, QStringLiteral("Key is not unique in collection"));
}

// Fills the cells of a new row up to the first clashing cell key (which throws); each cell takes the
// alignment its column header has.
void FillCells(QTreeWidgetItem *item, const QTreeWidgetItem *header, const QList<ListViewCell> &cells)
{
    QStringList cellKeys;
    for (int i = 0; i < cells.size(); ++i) {
        const ListViewCell &cell = cells.at(i);
        if (!cell.Key.isEmpty()) {
            if (cellKeys.contains(cell.Key))
                throw errors::AppError(ErrKeyNotUnique, QStringLiteral("Key is not unique in collection"));
            cellKeys << cell.Key;
            item->setData(i + 1, ColorListView::KeyRole, cell.Key);
        }
        item->setText(i + 1, cell.Text);
        Style(item, i + 1, cell.ForeColor, cell.Bold);
        if (const QVariant alignment = header->data(i + 1, Qt::TextAlignmentRole); alignment.isValid())
            item->setData(i + 1, Qt::TextAlignmentRole, alignment);
    }
}

} // namespace

bool ListViewColorRowAdd(ColorListView *list, const ListViewRow &row, const QList<ListViewCell> &cells)
{
    if (!list)
        return false;
    list->SetBandsShown(false);
    try {
        CheckItemKey(list, row.Key);
    } catch (const errors::AppError &) {
        return false;
    }
    // The row is made whole before it joins the list, so the list sees one insertion and no cell changes.
    auto *item = new QTreeWidgetItem;
    item->setText(0, row.Text);
    item->setData(0, ColorListView::KeyRole, row.Key);
    Style(item, 0, row.ForeColor, row.Bold);
    tags::TagValue(item, QStringLiteral("BackColor=") + QString::number(row.BackColor));
    bool ok = false;
    try {
        FillCells(item, list->headerItem(), cells);
        ok = list->view() == ColorListView::View::Report;
    } catch (const errors::AppError &) {
        ok = false;
    }
    // Sorting is off while the row joins a sorting list and on again after, which sorts it once. A list that
    // does not sort is left alone: turning its sorting off would also make its column headers unclickable.
    const bool sorting = list->isSortingEnabled();
    if (sorting)
        list->setSortingEnabled(false);
    list->addTopLevelItem(item);
    if (sorting)
        list->setSortingEnabled(true);
    return ok;
}

bool ListViewPaintPicture(ColorListView *list)
{
    return errors::Guard(QStringLiteral("ListViewPaintPicture"), [&] {
        if (!list)
            throw errors::AppError(ErrorNumbers::ObjectNotSet,
                                   QStringLiteral("Object variable or With block variable not set"));
        list->SetBandsShown(true);
    });
}


} // namespace lists
