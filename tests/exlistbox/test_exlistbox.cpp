/*
 * Drives the list box without ever showing a window and judges it by its state and by the pixels
 * it paints. The layout rules are checked as plain functions; the rest goes through a fixture that
 * connects a label, a scroll bar and a pointer picture to the list. Key and mouse events are
 * direct calls, while a change of the scroll bar's value reaches the list through its signal.
 * Heights come in two scales, pixels for reading the picture and fifteenths of a pixel for mouse
 * calls.
 */
#include "common/windows/exlistbox/ExListBox.h"

#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

TEST(ExListBoxLayout, RowsThatFitAndTabColumns)
{
    // 2000 / 195 holds ten whole rows, so the last row index is 9; a display lower than one row
    // gives -1.
    EXPECT_EQ(exlist::LastRowFor(2000, 195), 9);
    EXPECT_EQ(exlist::LastRowFor(195, 195), 0);
    EXPECT_EQ(exlist::LastRowFor(100, 195), -1);

    const QList<std::int16_t> stops = exlist::TabStopsOf("5;10;");
    EXPECT_EQ(stops, (QList<std::int16_t>{5, 10}));
    EXPECT_EQ(exlist::TabStopsOf("5;10;12"), stops) << "text after the last ; is ignored";
    // Stops 5 and 10 put the columns at 80 and 160, 16 to the unit, and the blanks around a
    // column's text are trimmed.
    const QList<exlist::TextPiece> pieces = exlist::RowPieces("A\t B \tC", stops);
    ASSERT_EQ(pieces.size(), 3);
    EXPECT_EQ(pieces[0].x, 0);
    EXPECT_EQ(pieces[1].x, 80);
    EXPECT_EQ(pieces[1].text, "B");
    EXPECT_EQ(pieces[2].x, 160);
    const QList<exlist::TextPiece> whole = exlist::RowPieces(" A  B ", stops);
    ASSERT_EQ(whole.size(), 1);
    EXPECT_EQ(whole[0].text, " A  B ") << "a text without a tab is written whole, blanks included";
}

// An owner window: a display ten rows high, a scroll bar, a pointer picture (a red square over a
// mask that keeps only its image) and a strip of three symbols.
class ExListBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        display = new QLabel(&owner);
        const int rowPixels = display->fontMetrics().height();
        // The spare half row is too low to count as an eleventh row.
        display->setGeometry(0, 0, 200, rowPixels * 10 + rowPixels / 2);
        bar = new QScrollBar(Qt::Vertical, &owner);
        bar->setVisible(false);
        pointer = new QLabel(&owner);
        pointer->setPixmap(Strip(1, Qt::red));
        list.SetDisplayWindow(display);
        list.SetScrollBar(bar);
        list.SetPointer(pointer);
        QObject::connect(bar, &QScrollBar::valueChanged, [this] { list.ScrollChange(); });
    }

    // Images of 16 x 16 in `color` above their masks (black under the image).
    static QPixmap Strip(int count, QColor color)
    {
        QImage image(16 * count, 32, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        for (int n = 0; n < count; ++n) {
            // Only the third image is blue, so a test can tell by colour that index 2 was picked.
            painter.fillRect(16 * n, 0, 16, 16, n == 2 ? QColor(Qt::blue) : color);
            painter.fillRect(16 * n, 16, 16, 16, Qt::black);
        }
        return QPixmap::fromImage(image);
    }

    // RowHeight counts 15 to the pixel, so / 15 gives the row's top in pixels and / 30 adds half a
    // row, away from the frame.
    int RowY(int row) const { return row * list.RowHeight() / 15 + list.RowHeight() / 30; }
    QColor At(int x, int row) const { return list.Picture().pixelColor(x, RowY(row)); }
    double Y(int row) const { return row * list.RowHeight() + list.RowHeight() / 2.0; }

    // Declared before the list and so destroyed after it; as their parent it also deletes the
    // labels and the scroll bar.
    QWidget owner;
    QLabel *display, *pointer;
    QScrollBar *bar;
    exlist::ExListBox list;
};

TEST_F(ExListBoxTest, TenRowsShowAndTheEleventhItemBringsTheScrollBar)
{
    EXPECT_EQ(list.LastRow(), 9);
    for (int i = 0; i < 10; ++i)
        list.AddItem(QStringLiteral("Item %1").arg(i));
    // The owner is never shown, so isVisible would be false either way; isVisibleTo tells whether
    // the bar would show along with it.
    EXPECT_FALSE(bar->isVisibleTo(&owner));
    list.AddItem(QStringLiteral("Item 10"), 0xFF);
    EXPECT_TRUE(bar->isVisibleTo(&owner));
    EXPECT_EQ(list.NewIndex(), 10);
    EXPECT_EQ(bar->maximum(), 10);
    EXPECT_EQ(list.ListCount(), 11);
}

TEST_F(ExListBoxTest, BandsArePaintedFramedInBlackWhenColoured)
{
    list.AddItem("plain");
    // Red is the low byte of this colour value, so 0xFF paints red, where a QRgb would give blue.
    list.AddItem("red", 0xFF);
    EXPECT_EQ(At(100, 0), QColor(Qt::white));
    EXPECT_EQ(At(0, 0), QColor(Qt::white)) << "a white band has no frame that shows";
    EXPECT_EQ(At(100, 1), QColor(Qt::red));
    EXPECT_EQ(At(0, 1), QColor(Qt::black));
}

TEST_F(ExListBoxTest, TheArrowsMoveThePointerOnlyWithinTheVisibleRows)
{
    for (int i = 0; i < 12; ++i)
        list.AddItem(QStringLiteral("Item %1").arg(i));
    list.GotFocus();
    EXPECT_EQ(list.ListIndex(), 0);
    EXPECT_EQ(At(8, 0), QColor(Qt::red)) << "the pointer";
    // Key code 38 is the up arrow and 40 the down arrow.
    list.KeyUp(38);
    EXPECT_EQ(list.ListIndex(), 0);
    for (int i = 0; i < 12; ++i)
        list.KeyUp(40);
    EXPECT_EQ(list.ListIndex(), 9) << "the last visible row";
    EXPECT_NE(At(8, 0), QColor(Qt::red)) << "the pointer left row 0";
    list.SetListIndex(12);
    EXPECT_EQ(list.ListIndex(), -1);
}

TEST_F(ExListBoxTest, TheMouseFramesARowAndTheReleaseMovesThePointer)
{
    list.AddItem("A");
    list.AddItem("B");
    list.SetListIndex(0);
    list.MouseMove(0, 0, 10, Y(5));
    EXPECT_EQ(list.ListIndex(), 0) << "below the last item nothing changes";
    list.MouseMove(0, 0, 10, Y(1));
    EXPECT_EQ(list.ListIndex(), 1);
    EXPECT_EQ(list.SelectedRow(), 0) << "the pointer did not move";
    list.MouseUp(0, 0, 10, Y(1));
    EXPECT_EQ(list.SelectedRow(), 1);
    EXPECT_EQ(At(8, 1), QColor(Qt::red));
}

TEST_F(ExListBoxTest, SymbolsAndScrollingToTheEnd)
{
    auto *symbols = new QLabel(&owner);
    symbols->setPixmap(Strip(3, Qt::green));
    list.SetIdeoGrams(symbols);
    list.AddItem("third symbol", std::nullopt, 2);
    list.AddItem("none");
    EXPECT_EQ(At(24, 0), QColor(Qt::blue));
    EXPECT_NE(At(24, 1), QColor(Qt::blue));
    list.SetScrollBar(bar); // its maximum is now ListCount, one beyond the last item
    // The value 2 lies past the last index, 1. ScrollChange runs inside setValue through the
    // signal and sets the bar back before the next line reads it.
    bar->setValue(bar->maximum());
    EXPECT_EQ(bar->value(), 1) << "the scroll bar comes back to the last item";
    EXPECT_EQ(list.TopIndex(), 1);
    EXPECT_EQ(list.List(1), "none");
}

} // namespace
