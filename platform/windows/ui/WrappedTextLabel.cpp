/*
 * Remembers QLabel's answers to size questions: the const getters fill the caches on first need,
 * and changeEvent empties them together, so the next question lays the text out anew.
 */
#include "platform/windows/ui/WrappedTextLabel.h"

#include <QEvent>

namespace ui {

WrappedTextLabel::WrappedTextLabel(const QString &text, Qt::TextFormat format)
{
    setTextFormat(format);
    setWordWrap(true);
    setText(text);
}

int WrappedTextLabel::heightForWidth(int width) const
{
    // Only the last width is kept: asked for 300, 300, 400 and 300, QLabel works three heights.
    if (!heightAtWidth_ || heightAtWidth_->first != width)
        heightAtWidth_ = std::pair(width, QLabel::heightForWidth(width));
    return heightAtWidth_->second;
}

QSize WrappedTextLabel::sizeHint() const
{
    if (!sizeHint_)
        sizeHint_ = QLabel::sizeHint();
    return *sizeHint_;
}

QSize WrappedTextLabel::minimumSizeHint() const
{
    if (!minimumSizeHint_)
        minimumSizeHint_ = QLabel::minimumSizeHint();
    return *minimumSizeHint_;
}

void WrappedTextLabel::changeEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::LayoutDirectionChange:
    case QEvent::ContentsRectChange:
        // Each of these changes can alter the laid-out size, leaving all three figures stale.
        heightAtWidth_.reset();
        sizeHint_.reset();
        minimumSizeHint_.reset();
        break;
    default: break;
    }
    QLabel::changeEvent(event);
}

} // namespace ui
