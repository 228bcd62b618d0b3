/*
 * Turns the key rules of KeyFilters.h into an event filter object that sits on one entry field as
 * its child. A key press becomes a character code through KeyAsciiOf, Apply runs the rule on it,
 * and a result of 0 makes the event filter return true, which keeps the event from the field.
 * Pasted text takes the same path character by character in PasteAccepted, and one refused
 * character refuses the whole text.
 */
#include "common/windows/keyfilters/KeyFilterInstall.h"

#include "common/windows/keyfilters/KeyFilters.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>

namespace keyfilters {

namespace {

constexpr std::int16_t CopyCode = 3;
constexpr std::int16_t PasteCode = 22;
constexpr std::int16_t CutCode = 24;

QWidget *TypingTarget(QWidget *box)
{
    // A combo box that is not editable has no line edit and stays its own target.
    if (auto *combo = qobject_cast<QComboBox *>(box); combo && combo->lineEdit())
        return combo->lineEdit();
    return box;
}

const QWidget *TypingTarget(const QWidget *box) { return TypingTarget(const_cast<QWidget *>(box)); }

// Capped because a character above 0x7FFF would turn negative as a 16-bit code, and the number
// rule would swallow it as below Space.
std::int16_t CodeOf(QChar c) { return static_cast<std::int16_t>(std::min<int>(c.unicode(), 0x7FFF)); }

std::int16_t Apply(keyfilters::KeyFilterKind kind, std::int16_t keyAscii)
{
    return kind == keyfilters::KeyFilterKind::Quote ? keyfilters::QuoteKeyFilter(keyAscii)
                                                    : keyfilters::KeyFilterNumber(keyAscii);
}

class KeyFilter : public QObject {
public:
    KeyFilter(QWidget *field, keyfilters::KeyFilterKind kind) : QObject(field), field_(field), kind_(kind)
    {
        // FilterOf finds the installed filter by this name.
        setObjectName(QStringLiteral("KeyFilter"));
    }

    keyfilters::KeyFilterKind Kind() const { return kind_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != field_)
            return false;
        switch (event->type()) {
        case QEvent::KeyPress: return KeyRefused(*static_cast<QKeyEvent *>(event));
        case QEvent::ContextMenu: return ShowContextMenu(*static_cast<QContextMenuEvent *>(event));
        case QEvent::Drop: return DropRefused(*static_cast<QDropEvent *>(event));
        case QEvent::MouseButtonRelease: return SelectionPasteRefused(*static_cast<QMouseEvent *>(event));
        default: return false;
        }
    }

private:
    bool Accepts(const QString &text) const { return PasteAccepted(kind_, text); }

    bool KeyRefused(const QKeyEvent &event) const
    {
        // Ctrl+A would come out as code 1, which the number rule swallows.
        if (event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab || event.matches(QKeySequence::SelectAll))
            return false; // moving the focus and selecting everything type nothing
        const std::int16_t code = keyfilters::KeyAsciiOf(event);
        // Must come before the rule: 0 also means refused there, so arrow keys would be swallowed.
        if (code == 0)
            return false;
        if (Apply(kind_, code) == 0)
            return true;
        // Reached with a paste only under the quote rule, since the number rule has already
        // refused 22.
        return code == PasteCode && !Accepts(QApplication::clipboard()->text());
    }

    // The field's own menu, with Paste offered only for a clipboard text the filter accepts.
    bool ShowContextMenu(const QContextMenuEvent &event)
    {
        auto *edit = qobject_cast<QLineEdit *>(field_);
        if (!edit)
            return false;
        QMenu *menu = edit->createStandardContextMenu();
        for (QAction *action : menu->actions()) {
            if (action->objectName() == QLatin1String("edit-paste") && !Accepts(QApplication::clipboard()->text()))
                action->setEnabled(false);
        }
        // The menu belongs to the field, which may be destroyed while exec runs its own event
        // loop; the pointer is then null and the delete does nothing.
        QPointer<QMenu> guard(menu);
        menu->exec(event.globalPos());
        delete guard.data();
        return true;
    }

    bool DropRefused(QDropEvent &event) const
    {
        // Data without text reads as an empty string, which is accepted, so the field itself
        // decides on it.
        if (!event.mimeData() || Accepts(event.mimeData()->text()))
            return false;
        event.ignore();
        return true;
    }

    bool SelectionPasteRefused(const QMouseEvent &event) const
    {
        const QClipboard *clipboard = QApplication::clipboard();
        // The middle button pastes the selection only on platforms that have one, such as X11.
        if (event.button() != Qt::MiddleButton || !clipboard->supportsSelection())
            return false;
        return !Accepts(clipboard->text(QClipboard::Selection));
    }

    QWidget *field_;
    keyfilters::KeyFilterKind kind_;
};

KeyFilter *FilterOf(const QWidget *field)
{
    return field ? field->findChild<KeyFilter *>(QStringLiteral("KeyFilter"), Qt::FindDirectChildrenOnly) : nullptr;
}

} // namespace

void InstallKeyFilter(QWidget *box, keyfilters::KeyFilterKind kind)
{
    QWidget *field = TypingTarget(box);
    if (!field)
        return;
    // The old filter goes first; with both on the field, a key would have to pass both rules.
    if (KeyFilter *old = FilterOf(field)) {
        field->removeEventFilter(old);
        delete old;
    }
    field->installEventFilter(new KeyFilter(field, kind));
}

bool HasKeyFilter(const QWidget *box, keyfilters::KeyFilterKind *kind)
{
    const KeyFilter *filter = FilterOf(TypingTarget(box));
    // Without a filter the caller's value stays as it was.
    if (filter && kind)
        *kind = filter->Kind();
    return filter != nullptr;
}

std::int16_t KeyAsciiOf(const QKeyEvent &event)
{
    // The shortcuts are asked first because they need not be Ctrl+letter: Shift+Insert can paste
    // too and must give 22.
    if (event.matches(QKeySequence::Paste))
        return PasteCode;
    if (event.matches(QKeySequence::Copy))
        return CopyCode;
    if (event.matches(QKeySequence::Cut))
        return CutCode;
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    default: break;
    }
    // Counted from A as 1, so Ctrl+Z gives 26.
    if ((event.modifiers() & Qt::ControlModifier) && event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z)
        return static_cast<std::int16_t>(event.key() - Qt::Key_A + 1);
    const QString text = event.text();
    // The Delete key may carry character 127 as its text, yet it types nothing.
    if (text.isEmpty() || (text.size() == 1 && text.at(0).unicode() == 127))
        return 0;
    return CodeOf(text.at(0));
}

std::int16_t KeyFilterApply(keyfilters::KeyFilterKind kind, std::int16_t keyAscii) { return Apply(kind, keyAscii); }

bool PasteAccepted(keyfilters::KeyFilterKind kind, const QString &text)
{
    // Empty text passes. Under the number rule a line feed (10) refuses the text, while a tab (9)
    // does not.
    for (const QChar c : text) {
        if (Apply(kind, CodeOf(c)) == 0)
            return false;
    }
    return true;
}

} // namespace keyfilters
