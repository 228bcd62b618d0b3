/*
 * Checks a tree list whose rows carry a key and a colour band. Rows go in through
 * ListViewColorRowAdd(), which keeps the band as the item's "BackColor" tag and returns false when
 * it refuses a key or cannot finish. The bands appear only after ListViewPaintPicture(), and the
 * tests then read them back as pixels from a grab of the viewport. The fixture gives each of its
 * tests a fresh list of three columns; the width test builds its own list, with a delegate that
 * counts how often cells are measured.
 */
#include "common/windows/lists/ColorListView.h"
#include "common/windows/lists/ColorRows.h"
#include "common/windows/tags/Tag.h"
#include "common/windows/tags/TagValue.h"
#include "fixtures/HeaderClick.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QStyledItemDelegate>

#include <gtest/gtest.h>

namespace {

// Colours hold red in the lowest byte, then green, then blue: 0xFF is red, 0xFF00 (65280) green,
// 0xFFFF both and so yellow, and the 0xFF0000 used further down is blue.
constexpr std::int32_t Green = 0xFF00, Yellow = 0xFFFF, Red = 0xFF;

class ColorLists : public ::testing::Test {
protected:
    void SetUp() override
    {
        list.setColumnCount(3);
        list.setHeaderLabels({"System", "Ratio", "Speed"});
        list.resize(400, 300);
    }

    // Adds a row with black text that is not bold. The cells fill the columns from 1 on, each
    // given as text, key, colour and bold; the result is that of the add itself.
    bool Add(const QString &key, const QString &text, std::int32_t band, QList<lists::ListViewCell> cells = {})
    {
        return lists::ListViewColorRowAdd(&list, {key, text, 0, band, false}, cells);
    }

    // The colour painted at the right end of each row, from the top.
    QList<QColor> Bands()
    {
        const QImage image = list.viewport()->grab().toImage();
        QList<QColor> bands;
        for (int i = 0; i < list.topLevelItemCount(); ++i) {
            const QRect row = list.visualItemRect(list.topLevelItem(i));
            // Three pixels from the right edge lies clear of the short cell texts, so the pixel
            // shows the background. Rows have to be in view to be read this way.
            bands << image.pixelColor(image.width() - 3, row.center().y());
        }
        return bands;
    }

    lists::ColorListView list;
};

TEST_F(ColorLists, BandsShowInRowOrderAndFollowAReSort)
{
    EXPECT_TRUE(Add("LV1", "C", Green, {{"1", "", 0, false}}));
    EXPECT_TRUE(Add("LV2", "A", Yellow, {{"2", "", 0, false}}));
    EXPECT_TRUE(Add("LV3", "B", Red, {{"3", "", 0, false}}));
    EXPECT_EQ(tags::TagValue(list.topLevelItem(0), "BackColor"), "65280");
    EXPECT_NE(Bands().first(), QColor(Qt::green)) << "no bands before they are painted";
    ASSERT_TRUE(lists::ListViewPaintPicture(&list));
    EXPECT_EQ(Bands(), (QList<QColor>{Qt::green, Qt::yellow, Qt::red}));
    // The rows C, A, B carry green, yellow and red, so sorted as A, B, C they must show yellow,
    // red, green, without the bands being painted anew by a second call.
    list.sortItems(0, Qt::AscendingOrder);
    EXPECT_EQ(Bands(), (QList<QColor>{Qt::yellow, Qt::red, Qt::green}));
}

// The selection shows on the band, a shade deeper, instead of covering it with the selection colour.
TEST_F(ColorLists, ASelectedRowKeepsItsBandColour)
{
    Add("LV1", "A", Green);
    Add("LV2", "B", Red);
    ASSERT_TRUE(lists::ListViewPaintPicture(&list));
    // Whole rows are selected, so the cell read in column 1 is part of the selection.
    list.setSelectionBehavior(QAbstractItemView::SelectRows);
    list.setCurrentItem(list.topLevelItem(0));
    ASSERT_TRUE(list.topLevelItem(0)->isSelected());
    const QImage image = list.viewport()->grab().toImage();
    const auto cell = [&](int row) { // the middle of the empty "Ratio" cell of the row
        return image.pixelColor(list.visualRect(list.model()->index(row, 1)).center());
    };
    // Compared through rgb(), as QColor's own comparison also looks at the colour model and at
    // 16-bit channels.
    EXPECT_EQ(cell(0).rgb(), QColor(Qt::green).darker(lists::ColorListView::SelectedBandDarker).rgb());
    EXPECT_EQ(cell(1).rgb(), QColor(Qt::red).rgb());
}

TEST_F(ColorLists, AnItemWithoutANumericBandGetsTheListBackground)
{
    Add("LV1", "A", Red);
    // One item has no tag at all and the other a band that is no number; both must fall back to
    // the palette's Base colour.
    auto *plain = new QTreeWidgetItem(&list, {"B"});
    auto *word = new QTreeWidgetItem(&list, {"C"});
    SetTag(word, QStringLiteral("BackColor=green"));
    lists::ListViewPaintPicture(&list);
    const QColor base = list.palette().color(QPalette::Base);
    EXPECT_EQ(Bands(), (QList<QColor>{Qt::red, base, base}));
    EXPECT_EQ(list.BandColor(plain), base);
}

TEST_F(ColorLists, ARowAddedToASortingListTakesItsColoursAndTheListIsSortedAgain)
{
    list.setSortingEnabled(true);
    list.sortItems(0, Qt::AscendingOrder);
    Add("LV1", "B", Green);
    // "A" comes after "B" but must end up on top. Its text is blue and bold, its cell red, and its
    // band 0xFF is kept as "255".
    lists::ListViewColorRowAdd(&list, {"LV2", "A", 0xFF0000, Red, true}, {{"x", "", 0xFF, true}});
    EXPECT_TRUE(list.isSortingEnabled());
    QTreeWidgetItem *first = list.topLevelItem(0);
    EXPECT_EQ(first->text(0), "A");
    EXPECT_EQ(first->foreground(0).color(), QColor(Qt::blue));
    EXPECT_TRUE(first->font(0).bold());
    EXPECT_EQ(first->foreground(1).color(), QColor(Qt::red));
    EXPECT_EQ(tags::TagValue(first, "BackColor"), "255");
}

TEST_F(ColorLists, RowsAddedToAListThatDoesNotSortLeaveItsHeadersClickable)
{
    // QTreeView::setSortingEnabled() also switches the header's clicks on or off. An add that
    // turned sorting off and on around its work, without regard to the list's own setting, would
    // change what is set here.
    list.header()->setSectionsClickable(true);
    list.show();
    QList<int> clicked;
    QObject::connect(list.header(), &QHeaderView::sectionClicked, [&](int section) { clicked << section; });
    Add("LV1", "B", Green, {{"2", "", 0, false}});
    Add("LV2", "A", Red, {{"1", "", 0, false}});
    ASSERT_TRUE(fixtures::ClickHeader(&list, 1));
    EXPECT_EQ(clicked, QList<int>{1});
    EXPECT_FALSE(list.isSortingEnabled());
    EXPECT_EQ(list.topLevelItem(0)->text(0), "B") << "the list itself does not sort";
}

TEST_F(ColorLists, CellsTakeTheAlignmentOfTheirColumnHeader)
{
    list.headerItem()->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    // The cells land in columns 1 and 2, and only the header of column 2 has an alignment to pass
    // on.
    Add("LV1", "A", Green, {{"1", "", 0, false}, {"2", "", 0, false}});
    const QTreeWidgetItem *row = list.topLevelItem(0);
    EXPECT_EQ(row->textAlignment(2), int(Qt::AlignRight | Qt::AlignVCenter));
    EXPECT_FALSE(row->data(1, Qt::TextAlignmentRole).isValid()) << "a header without an alignment sets none";
}

// The list finds keys through an index of its own: it must follow every way a row leaves or changes its key.
TEST_F(ColorLists, AKeyIsFreeAgainOnceItsRowIsGoneAndFollowsItsRowThroughSortsAndChanges)
{
    for (const char *key : {"LV1", "LV2", "LV3", "LV4"})
        ASSERT_TRUE(Add(key, key, Green));
    list.sortItems(0, Qt::DescendingOrder);
    EXPECT_FALSE(Add("LV2", "again", Green)) << "still known after a sort";
    EXPECT_EQ(list.ItemWithKey("LV2")->text(0), "LV2");

    // takeTopLevelItem() hands the item to the caller, so it has to be deleted here. LV2 below
    // goes the other way: it is deleted while still in the list, and its destructor takes it out.
    delete list.takeTopLevelItem(list.indexOfTopLevelItem(list.ItemWithKey("LV1")));
    EXPECT_EQ(list.ItemWithKey("LV1"), nullptr);
    EXPECT_TRUE(Add("LV1", "taken and added again", Green));
    delete list.ItemWithKey("LV2");
    EXPECT_TRUE(Add("LV2", "deleted and added again", Green));

    QTreeWidgetItem *renamed = list.ItemWithKey("LV3");
    // The key is ordinary item data, so it can change without an add or a removal. The index must
    // then both learn LV9 and forget LV3, which the next four checks cover.
    renamed->setData(0, lists::ColorListView::KeyRole, QStringLiteral("LV9"));
    EXPECT_EQ(list.ItemWithKey("LV9"), renamed);
    EXPECT_EQ(list.ItemWithKey("LV3"), nullptr);
    EXPECT_TRUE(Add("LV3", "a renamed row's former key", Green));
    EXPECT_FALSE(Add("LV9", "a renamed row's new key", Green));

    list.clear();
    EXPECT_EQ(list.ItemWithKey("LV4"), nullptr);
    EXPECT_TRUE(Add("LV4", "after clear", Green));
    EXPECT_EQ(list.topLevelItemCount(), 1);
}

TEST_F(ColorLists, KeyClashesAndOtherLayoutsMakeTheAddFail)
{
    EXPECT_TRUE(Add("LV1", "A", Green, {{"1", "", 0, false}, {"2", "", 0, false}})) << "cells without keys never clash";
    EXPECT_FALSE(Add("LV1", "B", Green)) << "a duplicate item key";
    EXPECT_FALSE(Add("12", "C", Green)) << "a bare number as key";
    // The first cell takes the key "k" and is written, the second clashes on it, and the third is
    // never reached.
    EXPECT_FALSE(Add("LV4", "D", Green, {{"1", "k", 0, false}, {"2", "k", 0, false}, {"3", "", 0, false}}));
    // The row that failed stays in the list as its last item, so a false result does not mean that
    // nothing was added.
    QTreeWidgetItem *stopped = list.topLevelItem(list.topLevelItemCount() - 1);
    EXPECT_EQ(stopped->text(0), "D");
    EXPECT_EQ(stopped->text(1), "1");
    EXPECT_EQ(stopped->text(2), "") << "the row stops at the clashing cell";
    list.setView(lists::ColorListView::View::Icon);
    EXPECT_FALSE(Add("LV5", "E", Green));
    EXPECT_EQ(list.topLevelItem(list.topLevelItemCount() - 1)->text(0), "E") << "the item is still added";
}

// A column sized to its contents is measured at every layout of the list; a window's first layouts come
// several at a time (each resize while it is laid out), which cost a long list most of its showing. The list
// measures a column once for the rows laid out and the rows in view, and again after anything that can change
// what the view would measure.
TEST(ColorListWidths, ColumnsSizedToTheirContentsAreMeasuredOnceAndFollowEveryChange)
{
    struct Measured : lists::ColorListView {
        // What the tree view itself measures, past the list's own measure (the one the header asks).
        int ViewMeasure(int column) const { return QTreeWidget::sizeHintForColumn(column); }
    } list;
    struct CountingDelegate : QStyledItemDelegate {
        // Mutable, as sizeHint() is const and still has to count.
        mutable int measured = 0;
        QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
        {
            ++measured;
            return QStyledItemDelegate::sizeHint(option, index);
        }
    } delegate;
    // The view does not own its delegate, so a local object can serve.
    list.setItemDelegate(&delegate);
    list.setHeaderLabels({"System", "Ratio", "Speed"});
    for (int column = 1; column < 3; ++column)
        list.header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    const auto add = [&list](int row, const QString &ratio) {
        lists::ListViewColorRowAdd(
            &list, {QStringLiteral("LV%1").arg(row), QStringLiteral("System %1").arg(row), 0, Green, false},
            {{ratio, "", 0, false}, {QString::number(row), "", 0, false}});
    };
    for (int row = 0; row < 1500; ++row)
        add(row, QString::number(row % 97));
    list.resize(400, 300);
    list.show();
    QApplication::processEvents();
    // Measuring during the first layout is expected; only the nine resizes from 410 to 490 must do
    // without it.
    delegate.measured = 0;
    for (int width = 410; width < 500; width += 10) { // as a window's layout resizes its list
        list.resize(width, 300);
        QApplication::processEvents();
    }
    EXPECT_EQ(delegate.measured, 0) << "the rows were measured again at every resize";

    // Compares the width the list reports with what the tree view measures at that moment, once
    // pending layouts have run. A stale width kept after a change shows up here.
    const auto sameAsTheView = [&list](const char *change) {
        QApplication::processEvents();
        for (int column = 1; column < 3; ++column)
            EXPECT_EQ(static_cast<const QAbstractItemView &>(list).sizeHintForColumn(column), list.ViewMeasure(column))
                << "column " << column << " after " << change;
    };
    sameAsTheView("the first layout");
    list.topLevelItem(3)->setText(1, QStringLiteral("a much wider text than any other"));
    sameAsTheView("a text changed");
    // This takes out the widest row, so the column has to become narrower again.
    delete list.takeTopLevelItem(3);
    sameAsTheView("a row taken out");
    // The view measures the rows it shows, so scrolling changes the expected width though no row
    // changed; the lower list below does so too.
    list.scrollToBottom();
    sameAsTheView("the list scrolled");
    list.resize(list.width(), 120);
    sameAsTheView("the list made lower");
    // Chosen near the bottom, where the list was just scrolled to.
    list.topLevelItem(1490)->setHidden(true);
    sameAsTheView("a row hidden");
    QFont larger = list.font();
    larger.setPointSize(larger.pointSize() + 6);
    list.setFont(larger);
    sameAsTheView("a larger font");
    list.sortItems(2, Qt::DescendingOrder);
    sameAsTheView("a sort");
    list.clear();
    // Nine digits are wider than the old ratios, so a width kept from before clear() would not
    // match.
    add(1, QStringLiteral("123456789"));
    sameAsTheView("the list filled anew");
}

} // namespace
