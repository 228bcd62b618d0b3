#include "common/windows/ScreenFit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBoxLayout>
#include <QFontMetrics>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

#include <cmath>

namespace windows {

namespace {

const char *const ScrollName = "ScreenFitScroll";

bool Framed(const QWidget *window)
{
    if (window->windowFlags() & Qt::FramelessWindowHint)
        return false;
    const Qt::WindowType type = window->windowType();
    return type == Qt::Window || type == Qt::Dialog || type == Qt::Tool;
}

QMargins Larger(const QMargins &a, const QMargins &b)
{
    return {qMax(a.left(), b.left()), qMax(a.top(), b.top()), qMax(a.right(), b.right()), qMax(a.bottom(), b.bottom())};
}

// The frames the window system has put around the program's windows, the largest of each side (a frame it tells
// while it is still framing a window may lack a side).
QMargins &FrameSeen()
{
    static QMargins seen;
    return seen;
}

// A frame as a window manager draws it: a title bar of at most three lines of text, borders of at most one (a
// window system that is still framing a window tells passing values, such as the offset it placed it at).
QMargins Plausible(const QWidget *window, const QMargins &frame)
{
    const int line = QFontMetrics(window->font()).height();
    const bool plausible = frame.top() <= 3 * line && frame.left() <= line && frame.right() <= line &&
                           frame.bottom() <= line;
    return plausible ? frame : QMargins();
}

// The frames of the program's windows shown now, the largest of each side, else those seen before.
QMargins KnownFrames()
{
    QMargins known;
    for (const QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowHandle() && Framed(window))
            known = Larger(known, Plausible(window, window->windowHandle()->frameMargins()));
    }
    return known.isNull() ? FrameSeen() : known;
}

// The height a window's wrapped texts need at its width: Qt sizes a window by the single line of each.
int WrappedTextsHeight(const QWidget *window, int width)
{
    const QLayout *layout = window->layout();
    if (!layout || !layout->hasHeightForWidth() || layout->sizeConstraint() == QLayout::SetFixedSize)
        return 0;
    return layout->totalMinimumHeightForWidth(width);
}

// The room a scroll bar takes across the content.
int ScrollBarExtent(const QWidget *window) { return window->style()->pixelMetric(QStyle::PM_ScrollBarExtent); }

// The row of buttons a window's layout ends with (its Exit, OK, Print ...), taken out of the layout to stay in sight
// below the scroll area; nullptr where the layout ends otherwise, or with a row wider than `room`.
QLayoutItem *ButtonRowTaken(QLayout *layout, int room)
{
    auto *column = qobject_cast<QBoxLayout *>(layout);
    if (!column || column->direction() != QBoxLayout::TopToBottom || column->count() < 2)
        return nullptr;
    const QLayout *row = column->itemAt(column->count() - 1)->layout();
    if (!row)
        return nullptr;
    bool buttons = false;
    for (int i = 0; i < row->count(); ++i) {
        QLayoutItem *item = row->itemAt(i);
        if (item->layout())
            return nullptr;
        if (QWidget *widget = item->widget()) {
            if (!qobject_cast<QAbstractButton *>(widget))
                return nullptr;
            buttons = true;
        }
    }
    const QMargins margins = layout->contentsMargins();
    if (!buttons || row->minimumSize().width() + margins.left() + margins.right() > room)
        return nullptr;
    return column->takeAt(column->count() - 1);
}

// Puts what the window shows into a scroll area that fills it; the window's controls keep the size they need. The
// row of buttons its layout ends with stays below the scroll area, in sight.
void ScrollAreaPut(QWidget *window, const QSize &room)
{
    auto *scroll = new QScrollArea;
    scroll->setObjectName(QLatin1String(ScrollName));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    QWidget *focus = window->focusWidget();
    if (auto *main = qobject_cast<QMainWindow *>(window)) {
        scroll->setWidget(main->takeCentralWidget());
        main->setCentralWidget(scroll);
    } else {
        auto *content = new QWidget;
        content->setObjectName(QStringLiteral("ScreenFitContent"));
        const QList<QWidget *> children = window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        QLayoutItem *buttonRow = nullptr;
        QMargins margins;
        if (QLayout *layout = window->layout()) {
            margins = layout->contentsMargins();
            buttonRow = ButtonRowTaken(layout, room.width());
            content->setLayout(layout); // takes the layout and the controls it places
        } else {
            content->setMinimumSize(window->childrenRect().united(QRect(QPoint(), window->size())).size());
        }
        QList<QWidget *> inRow;
        for (int i = 0; buttonRow && i < buttonRow->layout()->count(); ++i)
            if (QWidget *button = buttonRow->layout()->itemAt(i)->widget())
                inRow << button;
        for (QWidget *child : children) {
            if (child->isWindow() || child->parentWidget() != window || inRow.contains(child))
                continue;
            const bool hidden = child->isHidden();
            const QRect place = child->geometry();
            child->setParent(content);
            child->setGeometry(place);
            child->setVisible(!hidden);
        }
        scroll->setWidget(content);
        auto *outer = new QVBoxLayout(window);
        outer->setContentsMargins(0, 0, 0, 0);
        outer->addWidget(scroll);
        if (buttonRow) {
            buttonRow->layout()->setContentsMargins(margins.left(), 0, margins.right(), margins.bottom());
            outer->addItem(buttonRow);
        }
        scroll->show();
    }
    if (focus)
        focus->setFocus();
}

} // namespace

QMargins FrameMarginsGuess(const QWidget *window)
{
    if (!Framed(window))
        return {};
    // A window the window system has not framed yet may tell part of its frame only.
    const QMargins told = window->windowHandle() ? Plausible(window, window->windowHandle()->frameMargins())
                                                 : QMargins();
    QMargins known = Larger(told, KnownFrames());
    if (!known.isNull()) {
        // At a scale of a fraction the window system's frame is a fraction of a pixel wider than Qt tells it.
        if (const qreal scale = window->devicePixelRatioF(); scale != std::floor(scale))
            known += QMargins(1, 1, 1, 1);
        return known;
    }
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
        return {};
    // No window framed yet: a title bar of about two lines of text and borders of half a line, more than most
    // window managers draw, so that the frame the window gets lies within the one it was placed by.
    const int line = QFontMetrics(window->font()).height();
    return {line / 2, 2 * line, line / 2, line / 2};
}

void FrameMarginsLearn(const QWidget *window)
{
    if (!Framed(window) || !window->windowHandle())
        return;
    FrameSeen() = Larger(FrameSeen(), Plausible(window, window->windowHandle()->frameMargins()));
}

QSize ScreenRoom(const QWidget *window)
{
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    const QRect area = screen->availableGeometry();
    const QMargins frame = FrameMarginsGuess(window);
    return {area.width() - frame.left() - frame.right(), area.height() - frame.top() - frame.bottom()};
}

bool FitToScreen(QWidget *window)
{
    if (window->isMaximized() || window->isFullScreen())
        return false;
    const QSize room = ScreenRoom(window);
    if (QLayout *layout = window->layout())
        layout->activate();
    QSize wanted = window->size();
    wanted.setHeight(qMax(wanted.height(), WrappedTextsHeight(window, wanted.width())));
    if (wanted.width() <= room.width() && wanted.height() <= room.height()) {
        if (wanted == window->size())
            return false;
        window->resize(wanted);
        return true;
    }
    // Smaller, where the window's controls can take it.
    const QSize within = wanted.boundedTo(room);
    const QSize least(window->minimumWidth(),
                      qMax(window->minimumHeight(), WrappedTextsHeight(window, within.width())));
    if (least.width() <= room.width() && least.height() <= room.height()) {
        window->resize(within.expandedTo(least));
        return true;
    }
    // The controls need more room than the screen has: they scroll, at the size they need.
    const bool fixed = window->minimumSize() == window->maximumSize();
    const QSize needed = wanted.expandedTo(least);
    if (!window->findChild<QScrollArea *>(QLatin1String(ScrollName), Qt::FindDirectChildrenOnly))
        ScrollAreaPut(window, room);
    window->setMinimumSize(0, 0);
    window->setMaximumSize(fixed ? needed + QSize(ScrollBarExtent(window), ScrollBarExtent(window))
                                 : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    // A scroll bar one way takes room the other way.
    QSize size = needed;
    if (needed.width() > room.width())
        size.rheight() += ScrollBarExtent(window);
    if (needed.height() > room.height())
        size.rwidth() += ScrollBarExtent(window);
    window->resize(size.boundedTo(room));
    return true;
}

} // namespace windows
