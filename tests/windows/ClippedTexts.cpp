/*
 * Finds texts in a Qt window that do not fit their control, controls that reach outside their
 * parent, and texts that lie over one another, by asking the font metrics and the style instead of
 * looking at pixels. ClippedTexts checks the window and then turns through the other enabled tab
 * pages, while OverlappingTexts compares controls of the same parent; Describe makes readable
 * lines from either list. Sizes are read as they stand, so the layout has to be done before the
 * calls. Visibility is judged relative to the window, which itself need not be on the screen.
 */
#include "ClippedTexts.h"

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTabWidget>

#include <vector>

namespace window_texts {

namespace {

// Falls back to the class name, so a control without an object name can still be told in a
// finding.
QString Name(const QWidget *w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

QString Size(int w, int h) { return QStringLiteral("%1 x %2").arg(w).arg(h); }

// The room a text needs on one line, its mnemonic marker left out as the control draws it.
QSize TextSize(const QWidget *w, const QString &text) { return w->fontMetrics().size(Qt::TextShowMnemonic, text); }

// A label with a picture or without text is passed over. Wrapped text is checked for height and
// for its widest word, which can give two findings; text on one line is checked against the size
// hint.
void CheckLabel(const QLabel *label, QList<ClippedText> &out)
{
    const QString text = label->text();
    if (text.isEmpty() || !label->pixmap().isNull())
        return;
    if (label->wordWrap()) {
        // The height the text takes when wrapped at the label's present width.
        const int needed = label->heightForWidth(label->width());
        if (needed > label->height())
            out.append({Name(label), text,
                        QStringLiteral("wrapped text needs height %1, has %2").arg(needed).arg(label->height())});
        // Lines break between words, so a single word wider than the label is cut off even when
        // the height is enough.
        int widest = 0;
        for (const QString &word : text.split(QRegularExpression(QStringLiteral(R"(\s+)")), Qt::SkipEmptyParts))
            widest = std::max(widest, label->fontMetrics().horizontalAdvance(word));
        if (widest > label->contentsRect().width())
            out.append(
                {Name(label), text,
                 QStringLiteral("a word needs width %1, has %2").arg(widest).arg(label->contentsRect().width())});
        return;
    }
    // The size hint includes the label's margins, so it is compared with the whole label and not
    // with its contents rectangle.
    const QSize needed = label->sizeHint();
    if (needed.width() > label->width() || needed.height() > label->height())
        out.append({Name(label), text,
                    QStringLiteral("needs %1, has %2")
                        .arg(Size(needed.width(), needed.height()), Size(label->width(), label->height()))});
}

void CheckButton(const QAbstractButton *button, QList<ClippedText> &out)
{
    const QString text = button->text();
    if (text.isEmpty())
        return;
    // initFrom fills in what any widget has, such as rectangle, state and font metrics; text and
    // icon belong to the button and are set by hand.
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = text;
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    // The style tells the room left for the contents. For check boxes and radio buttons that is
    // the part beside the indicator, so each kind needs its own element.
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox *>(button))
        contents = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton *>(button))
        contents = QStyle::SE_RadioButtonContents;
    const QRect room = button->style()->subElementRect(contents, &option, button);
    QSize needed = TextSize(button, text);
    // An icon stands beside the text and takes its width plus 4 pixels: a text 50 wide with an
    // icon 16 wide needs 70.
    if (!button->icon().isNull())
        needed.rwidth() += button->iconSize().width() + 4;
    if (needed.width() > room.width() || needed.height() > room.height())
        out.append({Name(button), text,
                    QStringLiteral("text needs %1, has %2")
                        .arg(Size(needed.width(), needed.height()), Size(room.width(), room.height()))});
}

void CheckGroupBox(const QGroupBox *box, QList<ClippedText> &out)
{
    const QString title = box->title();
    if (title.isEmpty())
        return;
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = title;
    // The style places the title by the parts it is told of, and a check box in front of the title
    // moves it, so a checkable box has to say so.
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (box->isCheckable())
        option.subControls |= QStyle::SC_GroupBoxCheckBox;
    const QRect label = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    const int needed = TextSize(box, title).width();
    // A style may make the label rectangle as wide as the title, so the width alone can pass while
    // the title runs past the frame. QRect::right() is the last column inside: in a box 100 wide,
    // 99 still fits and 100 does not.
    if (needed > label.width() || label.right() >= box->width())
        out.append({Name(box), title,
                    QStringLiteral("title needs width %1, the frame is %2 wide").arg(needed).arg(box->width())});
}

// A control whose box reaches outside its parent is cut off by the parent.
void CheckPlace(const QWidget *w, const QString &text, QList<ClippedText> &out)
{
    const QWidget *parent = w->parentWidget();
    if (!parent || w->isWindow())
        return;
    // Scrolled contents hang on the viewport, and the viewport on the scroll area, hence the look
    // at the parent's parent.
    if (auto *area = qobject_cast<const QAbstractScrollArea *>(parent->parentWidget());
        area && area->viewport() == parent)
        return; // scrolled contents may be larger than the view
    // Both rectangles are in the parent's coordinates. A control that just touches the edge still
    // counts as inside.
    if (!parent->rect().contains(w->geometry()))
        out.append({Name(w), text,
                    QStringLiteral("box %1,%2 %3 lies outside its parent %4 (%5)")
                        .arg(w->x())
                        .arg(w->y())
                        .arg(Size(w->width(), w->height()), Name(parent), Size(parent->width(), parent->height()))});
}

// Walks through the descendants at any depth, but not the given widget itself, and appends to the
// list. Controls of other kinds are passed over.
void CheckVisible(QWidget *window, QList<ClippedText> &out)
{
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(window) || w->isWindow())
            continue;
        if (auto *label = qobject_cast<QLabel *>(w)) {
            CheckLabel(label, out);
            // The place is checked even for a label whose text was skipped, so a picture outside
            // its parent is reported too.
            CheckPlace(w, label->text(), out);
        } else if (auto *button = qobject_cast<QAbstractButton *>(w);
                   button && (qobject_cast<QPushButton *>(w) || qobject_cast<QCheckBox *>(w) ||
                              qobject_cast<QRadioButton *>(w))) {
            CheckButton(button, out);
            CheckPlace(w, button->text(), out);
        } else if (auto *box = qobject_cast<QGroupBox *>(w)) {
            CheckGroupBox(box, out);
            CheckPlace(w, box->title(), out);
        }
    }
}

} // namespace

// Returns each finding once, in the order found. The tab widgets are turned during the call and
// put back afterwards, so handlers connected to their currentChanged signal will run.
QList<ClippedText> ClippedTexts(QWidget *window)
{
    QList<ClippedText> out;
    CheckVisible(window, out);
    for (QTabWidget *tabs : window->findChildren<QTabWidget *>()) {
        if (!tabs->isVisibleTo(window))
            continue;
        const int shown = tabs->currentIndex();
        for (int page = 0; page < tabs->count(); ++page) {
            if (page == shown || !tabs->isTabEnabled(page))
                continue;
            tabs->setCurrentIndex(page);
            // Visibility is judged from the page down, so only this page's own controls are looked
            // at.
            CheckVisible(tabs->widget(page), out);
        }
        tabs->setCurrentIndex(shown);
    }
    // A control seen twice (a tab page checked again) is told once.
    QList<ClippedText> unique;
    for (const ClippedText &c : out) {
        // Compares control, text and problem, and keeps the first. Two unnamed controls of one
        // class with the same text and problem therefore become one finding.
        if (std::none_of(unique.cbegin(), unique.cend(), [&](const ClippedText &u) {
                return u.control == c.control && u.text == c.text && u.problem == c.problem;
            }))
            unique.append(c);
    }
    return unique;
}

namespace {

// The text a control shows, or the null text for a control that shows none (a picture, an empty label).
QString ShownText(const QWidget *w)
{
    if (const auto *label = qobject_cast<const QLabel *>(w))
        return label->pixmap().isNull() ? label->text() : QString();
    if (const auto *button = qobject_cast<const QAbstractButton *>(w))
        return button->text();
    if (const auto *box = qobject_cast<const QGroupBox *>(w))
        return box->title();
    return QString();
}

} // namespace

// Compares each pair of visible siblings that show a text and reports those whose boxes overlap.
// Group boxes with a title count too, so a label placed over one as its sibling is reported.
QList<ClippedText> OverlappingTexts(QWidget *window)
{
    QList<ClippedText> out;
    std::vector<const QWidget *> texts;
    for (const QWidget *w : window->findChildren<QWidget *>())
        if (w->isVisibleTo(window) && !w->isWindow() && !ShownText(w).isEmpty())
            texts.push_back(w);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // Starting after i gives each pair once, told under the control that was found first.
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            const QWidget *a = texts[i], *b = texts[j];
            // Geometry is relative to the parent, so boxes can be compared only between controls
            // of the same parent.
            if (a->parentWidget() != b->parentWidget())
                continue;
            const QRect both = a->geometry().intersected(b->geometry());
            // An overlap of up to 2 pixels in either direction is let through: 2 x 40 is not
            // reported, 3 x 3 is.
            if (both.width() > 2 && both.height() > 2)
                out.append({Name(a), ShownText(a),
                            QStringLiteral("lies over %1 \"%2\" (%3 x %4)")
                                .arg(Name(b), ShownText(b).left(40))
                                .arg(both.width())
                                .arg(both.height())});
        }
    }
    return out;
}

// One indented line for each finding, with long texts cut to 60 characters; an empty list gives an
// empty string. The three values go in with a single arg call, so a "%1" inside a control's text
// is not taken for a place to fill.
QString Describe(const QList<ClippedText> &clipped)
{
    QStringList lines;
    for (const ClippedText &c : clipped)
        lines << QStringLiteral("  %1 \"%2\": %3").arg(c.control, c.text.left(60), c.problem);
    return lines.join(u'\n');
}

} // namespace window_texts
