/*
 * Paints the list into an off-screen image and copies that to a label after a change. AddItem
 * stores an item in parallel lists that share one index and draws it if its row is in view;
 * ItemRedraw repaints the band from the left edge, which also wipes the pointer and the mouse
 * frame there. Rows count from the top of the view, so the item is topIndex_ + row. listIndex_ is
 * the current item and selectedRow_ the row with the pointer; a mouse move changes the first
 * alone, and the release brings them together again.
 */
#include "common/windows/exlistbox/ExListBox.h"

#include "common/windows/Twips.h"
#include "common/windows/lists/ColorCode.h"

#include <QLabel>
#include <QPainter>
#include <QScrollBar>

#include <cmath>

namespace exlist {

// Counted from 0: a height of 3000 twips with rows of 195 holds 15 rows and gives 14. A display
// lower than one row gives -1.
int LastRowFor(int displayHeight, int rowHeight) { return rowHeight > 0 ? displayHeight / rowHeight - 1 : -1; }

QList<TextPiece> RowPieces(const QString &text, const QList<std::int16_t> &tabStops)
{
    if (!text.contains(u'\t'))
        return {{0, text}};
    const QStringList parts = text.split(u'\t');
    QList<TextPiece> pieces;
    int x = 0;
    for (int n = 0; n < parts.size(); ++n) {
        pieces.append({x, parts.at(n).trimmed()});
        // Sets the offset for the piece after this tab: with stops 5 and 10, three pieces go to 0,
        // 80 and 160. value() gives 0 for a missing stop, so that piece starts at the left edge of
        // the text.
        if (n < parts.size() - 1)
            x = 16 * tabStops.value(n);
    }
    return pieces;
}

QList<std::int16_t> TabStopsOf(const QString &tabs)
{
    QList<std::int16_t> stops;
    QString rest = tabs;
    for (qsizetype end = rest.indexOf(u';'); end >= 0; end = rest.indexOf(u';')) {
        stops.append(static_cast<std::int16_t>(std::lround(rest.left(end).trimmed().toDouble())));
        rest = rest.mid(end + 1);
    }
    return stops;
}


namespace {

constexpr std::int32_t White = 0xFFFFFF;
constexpr int KeyUpArrow = 38;
constexpr int KeyDownArrow = 40;

} // namespace

ExListBox::ExListBox()
{
    unitsPerPixelX_ = twips::PerPixelX();
    unitsPerPixelY_ = twips::PerPixelY();
}

int ExListBox::Px(int twipsY) const
{
    return static_cast<int>(std::lround(static_cast<double>(twipsY) / unitsPerPixelY_));
}

void ExListBox::SetTabs(const QString &tabs)
{
    tabs_ = tabs;
    tabStops_.append(exlist::TabStopsOf(tabs));
}

void ExListBox::SetDisplayWindow(QLabel *display)
{
    display_ = display;
    // At least 1, because RowFromY divides by it. A font 13 pixels high at 15 twips per pixel
    // gives 195.
    rowHeight_ = std::max(1, display->fontMetrics().height() * unitsPerPixelY_);
    lastRow_ = exlist::LastRowFor(display->height() * unitsPerPixelY_, rowHeight_);
    buffer_ = QImage(display->size(), QImage::Format_RGB32);
    buffer_.fill(display->palette().color(QPalette::Window));
    Refresh();
}

void ExListBox::SetPointer(QLabel *pointer)
{
    pointer_ = pointer;
    pointer->setVisible(false);
}

void ExListBox::SetIdeoGrams(QLabel *symbols)
{
    symbols_ = symbols;
    symbols->setVisible(false);
    symbolsOn_ = true;
}

void ExListBox::SetScrollBar(QScrollBar *bar)
{
    scroll_ = bar;
    bar->setMinimum(0);
    bar->setMaximum(listCount_);
    bar->setPageStep(std::max(lastRow_, 1));
    bar->setSingleStep(1);
    if (display_)
        bar->setGeometry(display_->x() + display_->width(), display_->y(), bar->width(), display_->height());
    if (listIndex_ != -1)
        bar->setValue(listIndex_);
}

void ExListBox::Refresh()
{
    if (display_)
        display_->setPixmap(QPixmap::fromImage(buffer_));
}

void ExListBox::RowBandDraw(int y, std::int32_t color)
{
    QPainter painter(&buffer_);
    const QRect band(0, Px(y), buffer_.width() - 5, Px(y + rowHeight_) - Px(y));
    painter.fillRect(band, lists::ColorFromCode(color));
    painter.setPen(color == White ? Qt::white : Qt::black);
    painter.drawRect(band.adjusted(0, 0, -1, -1));
}

void ExListBox::FrameDraw(int row, const QColor &color)
{
    if (row < 0)
        return;
    QPainter painter(&buffer_);
    painter.setPen(color);
    const int top = Px(row * rowHeight_);
    painter.drawRect(QRect(0, top, buffer_.width() - 7, Px((row + 1) * rowHeight_) - top).adjusted(0, 0, -1, -1));
    Refresh();
}

// Draws a 16 x 16 picture with a see-through background in two passes. ANDing the mask, which lies
// 16 pixels down in the strip, keeps the background where the mask is white and clears it where it
// is black; ORing the picture then fills the cleared part. The picture must be black where the
// mask is white, or its colours mix with the background.
void ExListBox::BitmapPut(const QLabel *source, int sourceX, int x, int yTwips)
{
    if (!source)
        return;
    const QImage strip = source->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    QPainter painter(&buffer_);
    const QPoint at(x, Px(yTwips));
    painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    painter.drawImage(at, strip, QRect(sourceX, 16, 16, 16));
    painter.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
    painter.drawImage(at, strip, QRect(sourceX, 0, 16, 16));
}

void ExListBox::ItemDraw(int row, const QString &text, std::optional<std::int32_t> band,
                         std::optional<std::int16_t> symbol, std::optional<std::int32_t> foreColor)
{
    const int y = row * rowHeight_;
    if (band)
        RowBandDraw(y, *band);
    {
        // This painter must end with the block, before BitmapPut opens its own: an image takes one
        // active painter at a time.
        QPainter painter(&buffer_);
        if (display_)
            painter.setFont(display_->font());
        painter.setPen(foreColor ? lists::ColorFromCode(*foreColor) : QColor(Qt::black));
        // The pointer takes pixels 0 to 15 and a symbol 16 to 31, so the text starts 3 pixels
        // after the last column in use.
        const int start = symbolsOn_ ? 35 : 19;
        for (const exlist::TextPiece &piece : exlist::RowPieces(text, tabStops_))
            painter.drawText(QRect(start + piece.x, Px(y), buffer_.width(), Px(y + rowHeight_) - Px(y)),
                             Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, piece.text);
    }
    if (symbol && symbolsOn_)
        BitmapPut(symbols_, 16 * *symbol, 16, y);
    Refresh();
}

void ExListBox::ItemRedraw(int row, int item)
{
    if (item < 0 || item >= listCount_)
        return;
    const std::int16_t symbol = itemSymbols_.at(item);
    ItemDraw(row, texts_.at(item), colors_.at(item),
             symbolsOn_ && symbol != -1 ? std::optional<std::int16_t>(symbol) : std::nullopt, std::nullopt);
}

// y is in twips: with rows of 195, 400 falls in row 2. The rounded value must fit 16 bits, at most
// 32767.
int ExListBox::RowFromY(double y) const { return static_cast<std::int16_t>(std::lround(y)) / rowHeight_; }

void ExListBox::ListRedraw()
{
    buffer_.fill(display_ ? display_->palette().color(QPalette::Window) : QColor(Qt::white));
    for (int i = topIndex_; i <= topIndex_ + lastRow_ && i <= listCount_ - 1; ++i)
        ItemRedraw(i - topIndex_, i);
    Refresh();
}

void ExListBox::AddItem(const QString &text, std::optional<std::int32_t> color, std::optional<std::int16_t> symbolIndex,
                        std::optional<std::int32_t> foreColor)
{
    newIndex_ = listCount_;
    ++listCount_;
    while (texts_.size() < listCount_) {
        texts_.append(QString());
        colors_.append(0);
        itemSymbols_.append(0);
        itemData_.append(0);
    }
    colors_[newIndex_] = color.value_or(White);
    itemSymbols_[newIndex_] = symbolIndex.value_or(-1);
    texts_[newIndex_] = text;
    if (newIndex_ > lastRow_ && scroll_)
        scroll_->setVisible(true);
    if (newIndex_ - topIndex_ <= lastRow_)
        ItemDraw(newIndex_ - topIndex_, text, colors_.at(newIndex_), symbolIndex, foreColor);
    if (scroll_)
        scroll_->setMaximum(newIndex_);
}

void ExListBox::SetListIndex(int index)
{
    listIndex_ = index;
    // Wipes the pointer from its old row, so it must come before selectedRow_ changes.
    ItemRedraw(selectedRow_, topIndex_ + selectedRow_);
    if (listIndex_ > listCount_ - 1)
        listIndex_ = -1;
    if (listIndex_ == -1) {
        selectedRow_ = 0;
        return;
    }
    // Lies outside the view when the item is scrolled away: item 3 with top 10 gives -7, and the
    // pointer is painted off the image.
    selectedRow_ = listIndex_ - topIndex_;
    PointerDraw();
}

void ExListBox::PointerDraw()
{
    BitmapPut(pointer_, 0, 0, selectedRow_ * rowHeight_);
    Refresh();
}

void ExListBox::GotFocus()
{
    if (listIndex_ == -1 && listCount_ > 0)
        SetListIndex(topIndex_);
}

void ExListBox::KeyUp(int keyCode, int)
{
    if (listIndex_ == -1)
        return;
    // The arrows stop at the first and last rows in view and do not scroll.
    if (keyCode == KeyUpArrow && listIndex_ - 1 >= topIndex_)
        SetListIndex(listIndex_ - 1);
    else if (keyCode == KeyDownArrow && listIndex_ + 1 <= topIndex_ + lastRow_ && listIndex_ + 1 <= listCount_ - 1)
        SetListIndex(listIndex_ + 1);
}

void ExListBox::MouseMove(int, int, double, double y)
{
    const int row = RowFromY(y);
    // Space below the last item is ignored: with 5 items and top 3, rows 0 and 1 count and row 2
    // does not.
    if (row > listCount_ - topIndex_ - 1)
        return;
    if (topIndex_ + row != listIndex_ && listIndex_ != -1)
        FrameDraw(listIndex_ - topIndex_, display_ ? display_->palette().color(QPalette::Window) : QColor(Qt::white));
    listIndex_ = topIndex_ + row;
    FrameDraw(row, Qt::black);
}

void ExListBox::MouseUp(int, int, double, double y)
{
    const int row = RowFromY(y);
    if (row > listCount_ - topIndex_ - 1)
        return;
    // Goes by selectedRow_, as MouseMove may have moved listIndex_ away from the row that carries
    // the pointer.
    ItemRedraw(selectedRow_, topIndex_ + selectedRow_);
    selectedRow_ = row;
    listIndex_ = topIndex_ + row;
    PointerDraw();
}

void ExListBox::ScrollChange()
{
    if (!scroll_)
        return;
    const int value = scroll_->value();
    if (value > listCount_ - 1) {
        // If the owner forwards the changed value, the redraw happens in that second call. On an
        // empty list the -1 is held at the bar's minimum of 0, so nothing changes and no loop
        // arises.
        scroll_->setValue(listCount_ - 1);
        return;
    }
    topIndex_ = value;
    // The old row number belongs to the former top. With 0, SetListIndex repaints the first row in
    // view and then places the pointer anew.
    selectedRow_ = 0;
    ListRedraw();
    SetListIndex(listIndex_);
}

void ExListBox::Clear()
{
    buffer_.fill(display_ ? display_->palette().color(QPalette::Window) : QColor(Qt::white));
    Refresh();
    listCount_ = 0;
    topIndex_ = 0;
    listIndex_ = -1;
    newIndex_ = -1;
    selectedRow_ = 0;
    unitsPerPixelX_ = twips::PerPixelX();
    unitsPerPixelY_ = twips::PerPixelY();
    // Back to the single spare entry of a new object; tab stops, row height and pictures stay as
    // set.
    texts_ = {QString()};
    colors_ = {0};
    itemSymbols_ = {0};
    itemData_ = {0};
}

} // namespace exlist
