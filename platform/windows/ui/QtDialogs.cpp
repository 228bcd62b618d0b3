#include "platform/windows/ui/QtDialogs.h"

#include "platform/windows/ui/PlainTexts.h"
#include "platform/windows/ui/TitleBar.h"
#include "platform/windows/ui/WrappedTextLabel.h"

#include <QApplication>
#include <QCursor>
#include <QEventLoop>
#include <QFileDialog>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpacerItem>
#include <QStringList>
#include <QWindow>

#include <algorithm>
#include <optional>

namespace ui {

namespace {

QString TitleOrDefault(const QString &title)
{
    return TitleAsWritten(title.isEmpty() ? QApplication::applicationDisplayName() : title);
}

QMessageBox::StandardButtons ToQt(Buttons buttons)
{
    switch (buttons) {
    case Buttons::OK: return QMessageBox::Ok;
    case Buttons::OKCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case Buttons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case Buttons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case Buttons::RetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
    case Buttons::AbortRetryIgnore: return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon ToQt(Icon icon)
{
    switch (icon) {
    case Icon::None: return QMessageBox::NoIcon;
    case Icon::Critical: return QMessageBox::Critical;
    case Icon::Question: return QMessageBox::Question;
    case Icon::Exclamation: return QMessageBox::Warning;
    case Icon::Information: return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

// What closing the box with Escape or the title bar means for each set of buttons.
Answer EscapeAnswer(Buttons buttons)
{
    switch (buttons) {
    case Buttons::OK: return Answer::OK;
    case Buttons::YesNo: return Answer::No;
    case Buttons::AbortRetryIgnore: return Answer::Abort;
    default: return Answer::Cancel;
    }
}

Answer FromQt(int button, Buttons buttons)
{
    switch (button) {
    case QMessageBox::Ok: return Answer::OK;
    case QMessageBox::Cancel: return Answer::Cancel;
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Retry: return Answer::Retry;
    case QMessageBox::Abort: return Answer::Abort;
    case QMessageBox::Ignore: return Answer::Ignore;
    default: return EscapeAnswer(buttons);
    }
}

// The room the sides of a frame take: as the window system told it for the box, else a line, more than a window
// manager's borders take (none on a screen without windows of its own).
int FrameSidesOf(const QWidget &box)
{
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
        return 0;
    const QWindow *handle = box.windowHandle();
    const int told = handle ? handle->frameMargins().left() + handle->frameMargins().right() : 0;
    return std::max(told, box.fontMetrics().height());
}

// Qt's box takes up to the whole width of a small screen for a text it must wrap anywhere (a long path), and the
// window manager's frame then reaches past the screen: the box keeps within the screen, frame and all, its text
// wrapping at the width left. Qt sizes the box again as it shows, at each new layout and more, so the box keeps
// within after each.
class OnScreenMessageBox final : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    bool event(QEvent *event) override
    {
        const bool done = QMessageBox::event(event);
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::LayoutRequest:
        case QEvent::Resize: KeepWithinScreen(); break;
        default: break;
        }
        return done;
    }

private:
    void KeepWithinScreen()
    {
        const QScreen *shown = screen();
        if (!shown || !layout())
            return;
        const int room = shown->availableGeometry().width() - FrameSidesOf(*this);
        if (width() <= room)
            return;
        layout()->activate();
        setFixedSize(room, layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(room) : height());
    }
};

// A message box takes the fixed size its text and buttons need, and a window manager cuts a title wider than
// that to a few letters ("System not in ... - Quarveltonix"): the box's layout keeps room for the whole title.
void KeepRoomForTitle(QMessageBox &box)
{
    auto *grid = qobject_cast<QGridLayout *>(box.layout());
    if (!grid)
        return;
    const QMargins margins = grid->contentsMargins();
    const int room = TitleBarWidth(&box) - margins.left() - margins.right();
    if (room > 0)
        grid->addItem(new QSpacerItem(room, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                      grid->columnCount());
}

// The height the box gives its text. The box wraps a text wider than its soft limit (half the screen, at most 500
// pixels, as Qt's box has it) at about that width, less its icon's column: many long lines grow twice as tall or
// more than they are unwrapped.
int ShownTextHeight(QMessageBox &box, QLabel &label, const QSize &unwrapped, const QScreen &screen)
{
    const int softLimit = std::min(screen.availableGeometry().width() / 2, 500);
    if (unwrapped.width() <= softLimit)
        return unwrapped.height();
    int iconColumn = 0;
    if (const auto *icon = box.findChild<QLabel *>(QStringLiteral("qt_msgboxex_icon_label")))
        iconColumn = icon->sizeHint().width();
    if (const auto *grid = qobject_cast<QGridLayout *>(box.layout()))
        iconColumn += grid->horizontalSpacing() + grid->contentsMargins().left() + grid->contentsMargins().right();
    const bool wrapped = label.wordWrap();
    label.setWordWrap(true);
    const int height = label.heightForWidth(std::max(softLimit - iconColumn, softLimit / 2));
    label.setWordWrap(wrapped);
    return std::max(unwrapped.height(), height);
}

// The label a scrolled text shows in. Qt's box switches its own label's word wrap off and on each time it sizes
// itself (as it shows, at each new layout, at each resize), and each switch lays the whole text out again inside
// the scroll area, many times over for a long text: the box's own label keeps the text unshown and out of the
// layout, and one that always wraps shows it.
void ShowInScroll(QLabel &own, QScrollArea &scroll)
{
    auto *shown = new WrappedTextLabel(own.text(), own.textFormat());
    shown->setObjectName(own.objectName());
    shown->setTextInteractionFlags(own.textInteractionFlags());
    shown->resize(0, 0); // the area sizes it as it lays itself out, not at its size hint at once as well
    scroll.setWidget(shown);
    own.hide();
    own.setObjectName(QStringLiteral("MessageTextUnshown"));
}

// A text taller than half the screen as the box shows it (every change of an import listed, or many long lines the
// box wraps) scrolls inside the box, at the width it needs up to half the screen, so that the box and its buttons
// stay on the screen and every line reads without scrolling sideways.
void TallTextScroll(QMessageBox &box)
{
    auto *grid = qobject_cast<QGridLayout *>(box.layout());
    auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    const QScreen *screen = box.screen() ? box.screen() : QGuiApplication::primaryScreen();
    if (!grid || !label || !screen)
        return;
    const int room = screen->availableGeometry().height() / 2;
    const QSize text = label->sizeHint();
    if (ShownTextHeight(box, *label, text, *screen) <= room)
        return;
    int row = 0, column = 0, rows = 1, columns = 1;
    grid->getItemPosition(grid->indexOf(label), &row, &column, &rows, &columns);
    grid->removeWidget(label);
    auto *scroll = new QScrollArea(&box);
    scroll->setObjectName(QStringLiteral("MessageTextScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    ShowInScroll(*label, *scroll);
    const int width = std::min(text.width(), screen->availableGeometry().width() / 2);
    scroll->setMinimumSize(width + scroll->verticalScrollBar()->sizeHint().width(), room);
    grid->addWidget(scroll, row, column, rows, columns);
}

// The direction of the first character of `line` that has one of its own (a letter), looking into isolates too, as
// a label does when it lays a line out; none for a line without a letter.
std::optional<Qt::LayoutDirection> FirstLetterDirection(const QString &line)
{
    for (const char32_t c : QStringView(line).toUcs4()) {
        switch (QChar::direction(c)) {
        case QChar::DirL: return Qt::LeftToRight;
        case QChar::DirR:
        case QChar::DirAL: return Qt::RightToLeft;
        default: break;
        }
    }
    return std::nullopt;
}

// Each line of a message reads in the order of the language shown, whatever a name starts with: a label lays out
// each line in the direction of its first letter, even one inside an isolated name, so a line that begins with a
// right-to-left name would be turned around (its colon, its figures and its words at the other end). Such a line
// starts with the language's own direction mark, which shows nothing; the name stays isolated inside it.
QString LinesInLanguageOrder(const QString &text, Qt::LayoutDirection language)
{
    const QChar mark = language == Qt::RightToLeft ? QChar(0x200f) : QChar(0x200e);
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString &line : lines) {
        const std::optional<Qt::LayoutDirection> first = FirstLetterDirection(line);
        if (first && *first != language)
            line.prepend(mark);
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace

std::unique_ptr<QMessageBox> MessageBoxFor(const MessageRequest &request)
{
    std::unique_ptr<QMessageBox> box = std::make_unique<OnScreenMessageBox>(
        ToQt(request.icon), TitleOrDefault(request.title), QString(), ToQt(request.buttons));
    // Plain before the text comes: the box word-wraps a text it takes for rich text, so that a name holding
    // "<b>" would also break the lines of its message differently.
    box->setTextFormat(Qt::PlainText);
    box->setText(LinesInLanguageOrder(DisplayText(request.text), box->layoutDirection()));
    TallTextScroll(*box);
    KeepRoomForTitle(*box);
    return box;
}

std::unique_ptr<QInputDialog> InputDialogFor(const InputRequest &request)
{
    auto dialog = std::make_unique<QInputDialog>();
    dialog->setInputMode(QInputDialog::TextInput);
    dialog->setWindowTitle(TitleOrDefault(request.title));
    dialog->setLabelText(DisplayText(request.prompt));
    dialog->setTextValue(request.defaultText);
    return dialog;
}

Answer QtDialogs::Message(const MessageRequest &request)
{
    return FromQt(MessageBoxFor(request)->exec(), request.buttons);
}

QString QtDialogs::Input(const InputRequest &request)
{
    const std::unique_ptr<QInputDialog> dialog = InputDialogFor(request);
    return dialog->exec() == QDialog::Accepted ? dialog->textValue() : QString();
}

QString QtDialogs::OpenFile(const FileRequest &request)
{
    return QFileDialog::getOpenFileName(nullptr, request.title, request.path, request.filter);
}

QString QtDialogs::SaveFile(const FileRequest &request)
{
    return QFileDialog::getSaveFileName(nullptr, request.title, request.path, request.filter);
}

int QtDialogs::Modal(QWidget *window)
{
    if (!window)
        return 0;
    if (auto *dialog = qobject_cast<QDialog *>(window))
        return dialog->exec();

    QPointer<QWidget> guard(window);
    const Qt::WindowModality previous = window->windowModality();
    window->setWindowModality(Qt::ApplicationModal);
    window->show();
    QEventLoop loop;
    while (guard && guard->isVisible())
        loop.processEvents(QEventLoop::WaitForMoreEvents);
    if (guard)
        guard->setWindowModality(previous);
    return 0;
}

void QtDialogs::PushBusyPointer()
{
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

void QtDialogs::PopBusyPointer()
{
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        QGuiApplication::restoreOverrideCursor();
}

void InstallQtDialogs()
{
    static QtDialogs backend;
    SetDefaultBackend(&backend);
}

} // namespace ui
