#include "common/windows/lists/ColorListView.h"
#include "common/windows/lists/ColorRows.h"
#include "common/windows/tags/Tag.h"
#include "common/windows/tags/TagValue.h"
#include "fixtures/HeaderClick.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

constexpr std::int32_t Green = 0xFF00, Yellow = 0xFFFF, Red = 0xFF;

class ColorLists : public ::testing::Test {
protected:
    void SetUp() override
    {
        list.setColumnCount(3);
        list.setHeaderLabels({"System", "Ratio", "Speed"});
        list.resize(400, 300);
    }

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
    list.sortItems(0, Qt::AscendingOrder);
    EXPECT_EQ(Bands(), (QList<QColor>{Qt::yellow, Qt::red, Qt::green}));
}

// The selection shows on the band, a shade deeper, instead of covering it with the selection colour.
TEST_F(ColorLists, ASelectedRowKeepsItsBandColour)
{
    Add("LV1", "A", Green);
    Add("LV2", "B", Red);
    ASSERT_TRUE(lists::ListViewPaintPicture(&list));
    list.setSelectionBehavior(QAbstractItemView::SelectRows);
    list.setCurrentItem(list.topLevelItem(0));
    ASSERT_TRUE(list.topLevelItem(0)->isSelected());
    const QImage image = list.viewport()->grab().toImage();
    const auto cell = [&](int row) { // the middle of the empty "Ratio" cell of the row
        return image.pixelColor(list.visualRect(list.model()->index(row, 1)).center());
    };
    EXPECT_EQ(cell(0).rgb(), QColor(Qt::green).darker(lists::ColorListView::SelectedBandDarker).rgb());
    EXPECT_EQ(cell(1).rgb(), QColor(Qt::red).rgb());
}

TEST_F(ColorLists, AnItemWithoutANumericBandGetsTheListBackground)
{
    Add("LV1", "A", Red);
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

    delete list.takeTopLevelItem(list.indexOfTopLevelItem(list.ItemWithKey("LV1")));
    EXPECT_EQ(list.ItemWithKey("LV1"), nullptr);
    EXPECT_TRUE(Add("LV1", "taken and added again", Green));
    delete list.ItemWithKey("LV2");
    EXPECT_TRUE(Add("LV2", "deleted and added again", Green));

    QTreeWidgetItem *renamed = list.ItemWithKey("LV3");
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
    EXPECT_FALSE(Add("LV4", "D", Green, {{"1", "k", 0, false}, {"2", "k", 0, false}, {"3", "", 0, false}}));
    QTreeWidgetItem *stopped = list.topLevelItem(list.topLevelItemCount() - 1);
    EXPECT_EQ(stopped->text(0), "D");
    EXPECT_EQ(stopped->text(1), "1");
    EXPECT_EQ(stopped->text(2), "") << "the row stops at the clashing cell";
    list.setView(lists::ColorListView::View::Icon);
    EXPECT_FALSE(Add("LV5", "E", Green));
    EXPECT_EQ(list.topLevelItem(list.topLevelItemCount() - 1)->text(0), "E") << "the item is still added";
}

} // namespace
