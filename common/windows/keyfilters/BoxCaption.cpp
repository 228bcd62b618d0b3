#include "common/windows/keyfilters/BoxCaption.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace keyfilters {

QString CaptionText(const QWidget *caption)
{
    QString text;
    if (const auto *label = qobject_cast<const QLabel *>(caption))
        text = label->text();
    else if (const auto *mark = qobject_cast<const QAbstractButton *>(caption))
        text = mark->text();
    else if (const auto *frame = qobject_cast<const QGroupBox *>(caption))
        text = frame->title();
    text.remove(u'&');
    // "Length (a):   stroke +": the caption is what stands before its colon.
    if (const qsizetype colon = text.indexOf(u':'); colon > 0)
        text.truncate(colon);
    // "Maximum Speed *": the mark of a required box is no part of its name.
    text = text.simplified();
    while (text.endsWith(u'*'))
        text = text.chopped(1).trimmed();
    return text;
}

namespace {

bool EndsWithColon(const QWidget *widget)
{
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return label->text().trimmed().endsWith(u':');
    return false;
}

bool IsRowCaption(const QWidget *widget)
{
    return (qobject_cast<const QLabel *>(widget) || qobject_cast<const QCheckBox *>(widget) ||
            qobject_cast<const QRadioButton *>(widget)) &&
           !widget->isHidden() && !CaptionText(widget).isEmpty();
}

// The caption in the same row of the box's grid or form layout: left of it (the one that ends with a colon
// before a joining word: "Export dimensions: [ ] by [ ]"), or a mark box right of it.
const QWidget *LayoutRowCaption(const QWidget *box)
{
    const QWidget *parent = box->parentWidget();
    if (!parent)
        return nullptr;
    for (const QLayout *layout : parent->findChildren<QLayout *>()) {
        if (const auto *grid = qobject_cast<const QGridLayout *>(layout)) {
            const int at = grid->indexOf(box);
            if (at < 0)
                continue;
            int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
            grid->getItemPosition(at, &row, &column, &rowSpan, &columnSpan);
            const QWidget *nearest = nullptr;
            for (int c = column - 1; c >= 0; --c) {
                const QLayoutItem *item = grid->itemAtPosition(row, c);
                if (!item || !item->widget() || !IsRowCaption(item->widget()))
                    continue;
                if (EndsWithColon(item->widget()))
                    return item->widget();
                if (!nearest)
                    nearest = item->widget(); // a joining word ("by") names the box when nothing else does
            }
            if (nearest)
                return nearest;
            // A row whose label is no text is named by the mark box that switches it, right of the box.
            for (int c = column + columnSpan; c < grid->columnCount(); ++c) {
                if (const QLayoutItem *item = grid->itemAtPosition(row, c);
                    item && qobject_cast<const QAbstractButton *>(item->widget()) && IsRowCaption(item->widget()))
                    return item->widget();
            }
        } else if (const auto *form = qobject_cast<const QFormLayout *>(layout)) {
            if (QWidget *label = form->labelForField(const_cast<QWidget *>(box)); label && IsRowCaption(label))
                return label;
        }
    }
    return nullptr;
}

// The caption nearest left of the box on its line, for boxes placed by position or in a line of their own; a
// caption that ends with a colon before a joining word ("Export dimensions: [ ] by [ ]").
const QWidget *PlacedRowCaption(const QWidget *box)
{
    const QWidget *parent = box->parentWidget();
    if (!parent)
        return nullptr;
    const QRect place = box->geometry();
    const QWidget *nearest = nullptr;
    for (const QObject *child : parent->children()) {
        const auto *widget = qobject_cast<const QWidget *>(child);
        if (!widget || widget == box || !IsRowCaption(widget))
            continue;
        const QRect at = widget->geometry();
        const bool sameLine = at.center().y() >= place.top() && at.center().y() <= place.bottom();
        if (!sameLine || at.right() > place.left())
            continue;
        if (!nearest || (EndsWithColon(widget) && !EndsWithColon(nearest)) ||
            (EndsWithColon(widget) == EndsWithColon(nearest) && at.right() > nearest->geometry().right()))
            nearest = widget;
    }
    return nearest;
}

// The frame the box stands in, when it has a title.
const QWidget *FrameCaption(const QWidget *box)
{
    for (const QWidget *up = box->parentWidget(); up && !up->isWindow(); up = up->parentWidget()) {
        if (const auto *frame = qobject_cast<const QGroupBox *>(up); frame && !CaptionText(frame).isEmpty())
            return frame;
    }
    return nullptr;
}

} // namespace

const QWidget *CaptionWidget(const QLineEdit *edit)
{
    // The edit of a combo box is known by the combo box's caption.
    const QWidget *box = qobject_cast<const QComboBox *>(edit->parentWidget()) ? edit->parentWidget() : edit;
    if (const QWidget *window = box->window()) {
        for (const QLabel *label : window->findChildren<QLabel *>()) {
            if (label->buddy() == box && !CaptionText(label).isEmpty())
                return label;
        }
    }
    if (const QWidget *caption = LayoutRowCaption(box))
        return caption;
    if (const QWidget *caption = PlacedRowCaption(box))
        return caption;
    return FrameCaption(box);
}

} // namespace keyfilters
