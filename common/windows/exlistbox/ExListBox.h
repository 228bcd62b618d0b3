#pragma once
// A list drawn by the program into a plain picture label: each item is one row of text with its own
// band colour, optional text colour, optional tab-separated columns and an optional 16 x 16 symbol; a
// pointer bitmap marks the selected row, a frame follows the mouse, a vertical scroll bar moves the
// rows. The owner creates one object per list, hands it the display, the pictures and the scroll bar,
// and forwards their events (focus gain, key release, mouse move and release, scroll change).
//
//     ExListBox list;
//     list.SetDisplayWindow(picList);     // first: it measures the rows
//     list.SetScrollBar(vsbList);
//     list.SetPointer(picPointer);        // 16 x 32: image above, mask below
//     list.SetTabs("5;10;");
//     list.AddItem("A\tB\tC", 0xFF);
//
// Geometry is in twips of the display (15 per pixel at 96 dots per inch); the fixed offsets are in
// pixels. Colours are colour codes (red in the low byte). Indexes are not checked: the owner keeps
// them within 0 .. ListCount() - 1.
#include <QImage>
#include <QList>
#include <QPoint>
#include <QString>

#include <cstdint>
#include <optional>

class QLabel;
class QScrollBar;

namespace exlist {

// The number of the last row that fits: the height divided by the row height, minus 1.
int LastRowFor(int displayHeight, int rowHeight);

// The pieces of a row's text and their offsets in pixels from the start of the text: without a tab
// the whole text; otherwise each piece trimmed, the n-th tab's piece at 16 x stop n pixels.
struct TextPiece {
    int x;
    QString text;
};
QList<TextPiece> RowPieces(const QString &text, const QList<std::int16_t> &tabStops);

// The stops of a tab text ("5;10;"): each number ended by ";"; text after the last ";" is ignored.
QList<std::int16_t> TabStopsOf(const QString &tabs);


class ExListBox {
public:
    ExListBox();

    void SetTabs(const QString &tabs); // stops are appended to those set before
    QString Tabs() const { return tabs_; }
    void GotFocus();
    void SetIdeoGrams(QLabel *symbols);
    void KeyUp(int keyCode, int shift = 0);
    void SetPointer(QLabel *pointer);
    QLabel *hWnd() const { return display_; }
    void SetScrollBar(QScrollBar *bar);
    void SetDisplayWindow(QLabel *display);
    QLabel *DisplayWindow() const { return display_; }
    int NewIndex() const { return newIndex_; }
    void SetItemData(int index, std::int32_t value) { itemData_[index] = value; }
    std::int32_t ItemData(int index) const { return itemData_.at(index); }
    QString List(int index) const { return texts_.at(index); }
    int ListCount() const { return listCount_; }
    void SetListIndex(int index);
    int ListIndex() const { return listIndex_; }
    void MouseMove(int button, int shift, double x, double y);
    void MouseUp(int button, int shift, double x, double y);
    void PointerDraw();
    void ScrollChange();
    void Clear();
    void AddItem(const QString &text, std::optional<std::int32_t> color = std::nullopt,
                 std::optional<std::int16_t> symbolIndex = std::nullopt,
                 std::optional<std::int32_t> foreColor = std::nullopt);
    void SetTopIndex(int index) { topIndex_ = index; }
    int TopIndex() const { return topIndex_; }

    // Row geometry in twips, and what the display shows now (for the owner's checks and tests).
    int RowHeight() const { return rowHeight_; }
    int LastRow() const { return lastRow_; }
    int SelectedRow() const { return selectedRow_; }
    QImage Picture() const { return buffer_; }

private:
    void ItemDraw(int row, const QString &text, std::optional<std::int32_t> band, std::optional<std::int16_t> symbol,
                  std::optional<std::int32_t> foreColor);
    void RowBandDraw(int y, std::int32_t color);
    int RowFromY(double y) const;
    void ListRedraw();
    void BitmapPut(const QLabel *source, int sourceX, int x, int yTwips);
    void FrameDraw(int row, const QColor &color);
    void ItemRedraw(int row, int item);
    void Refresh();
    int Px(int twipsY) const;

    QLabel *display_ = nullptr;
    QLabel *pointer_ = nullptr;
    QLabel *symbols_ = nullptr;
    bool symbolsOn_ = false;
    QScrollBar *scroll_ = nullptr;
    QList<QString> texts_{QString()};
    QList<std::int32_t> colors_{0};
    QList<std::int16_t> itemSymbols_{0};
    QList<std::int32_t> itemData_{0};
    int listCount_ = 0;
    int listIndex_ = -1;
    int newIndex_ = -1;
    int topIndex_ = 0;
    int selectedRow_ = 0;
    int rowHeight_ = 1;
    int lastRow_ = -1;
    int unitsPerPixelX_ = 15;
    int unitsPerPixelY_ = 15;
    QString tabs_;
    QList<std::int16_t> tabStops_;
    QImage buffer_;
};

} // namespace exlist
