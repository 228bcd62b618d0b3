#include "common/windows/keyfilters/OneLineBoxes.h"

#include "platform/windows/ui/ApplicationFilter.h"
#include "common/texts/ControlCharacters.h"
#include "common/texts/OneLineName.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>

namespace keyfilters {
namespace {

const char *const OneLineWatchedProperty = "qvOneLineWatched";

// The edit of a combo box or spin box is its control's: a list entry is shown as it is.
bool IsOneLineBox(const QLineEdit *box)
{
    const QWidget *owner = box->parentWidget();
    return !qobject_cast<const QComboBox *>(owner) && !qobject_cast<const QAbstractSpinBox *>(owner);
}

void MakeOneLine(QLineEdit *box)
{
    const QString text = box->text();
    if (texts::IsOneLine(text) || !IsOneLineBox(box))
        return;
    // What the user did to the box stays an edit of the user's: the window's save judges it as typed.
    const bool modified = box->isModified();
    const int cursor = box->cursorPosition();
    box->setText(texts::OneLineName(text));
    box->setModified(modified);
    box->setCursorPosition(std::min(cursor, static_cast<int>(box->text().size())));
}

// Each control character but a line break or tab in a box of several lines made a blank in place, with the edit
// that brought it (one undo takes both back). The box's edited mark stays as that edit left it.
void ControlsBlank(QTextDocument *document, bool readOnly)
{
    const QString text = document->toPlainText(); // one character for each position of the document
    if (readOnly || !texts::HoldsControls(text))
        return;
    const QString blanked = texts::ControlsBlanked(text);
    const bool modified = document->isModified();
    QTextCursor cursor(document);
    cursor.joinPreviousEditBlock();
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == blanked[i])
            continue;
        qsizetype end = i + 1;
        while (end < text.size() && text[end] != blanked[end])
            ++end;
        cursor.setPosition(int(i));
        cursor.setPosition(int(end), QTextCursor::KeepAnchor);
        cursor.insertText(blanked.sliced(i, end - i));
        i = end;
    }
    cursor.endEditBlock();
    document->setModified(modified);
}

// A box of several lines (a project's notes) is watched as its document changes.
template <typename Box>
bool WatchedAsSeveralLines(QObject *watched)
{
    auto *box = qobject_cast<Box *>(watched);
    if (!box)
        return false;
    QObject::connect(box, &Box::textChanged, box, [box] { ControlsBlank(box->document(), box->isReadOnly()); });
    ControlsBlank(box->document(), box->isReadOnly());
    return true;
}

class OneLineBoxRule : public QObject {
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Polish || watched->property(OneLineWatchedProperty).toBool())
            return false;
        auto *box = qobject_cast<QLineEdit *>(watched);
        if (!box) {
            if (WatchedAsSeveralLines<QPlainTextEdit>(watched) || WatchedAsSeveralLines<QTextEdit>(watched))
                watched->setProperty(OneLineWatchedProperty, true);
            return false;
        }
        box->setProperty(OneLineWatchedProperty, true);
        // Whether the rule holds for the box is asked at each change: a box may be put into a combo box after it
        // is made.
        connect(box, &QLineEdit::textChanged, box, [box] { MakeOneLine(box); });
        MakeOneLine(box);
        return false;
    }
};

} // namespace

void InstallOneLineBoxRule() { ui::ApplicationFilterInstall<OneLineBoxRule>(); }

} // namespace keyfilters
