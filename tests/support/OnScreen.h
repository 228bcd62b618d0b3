#pragma once
// What the user reads on the screen, as the widgets render it: a label's text, a window's title, and a box that
// the scripted dialogs recorded, put up as the program's own box shows it.
#include "platform/windows/ui/QtDialogs.h"
#include "platform/windows/ui/ScriptedDialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QTextDocument>
#include <QWindow>

namespace testsupport {

// The text a label shows: its text as written when it shows plain text, else what Qt's rich-text or markdown
// engine makes of it ("<b>x</b>" reads "x", "&amp;" reads "&", "<br>" breaks the line, "<img>" is a picture).
inline QString OnScreen(const QLabel &label)
{
    const Qt::TextFormat format = label.textFormat();
    const bool rich = format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(label.text()));
    if (!rich && format != Qt::MarkdownText)
        return label.text();
    QTextDocument document;
    if (rich)
        document.setHtml(label.text());
    else
        document.setMarkdown(label.text());
    return document.toPlainText();
}

// The title the window system is given for a shown window (Qt takes "[*]" out of the title it was set).
inline QString TitleOnScreen(const QWidget &window)
{
    return window.windowHandle() ? window.windowHandle()->title() : QString();
}

// The tool tip Qt shows at the moment (a label of its own), or null.
inline const QLabel *ShownToolTip()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *tip = qobject_cast<const QLabel *>(w); tip && w->windowType() == Qt::ToolTip && w->isVisible())
            return tip;
    return nullptr;
}

struct BoxText {
    QString text; // the message, or the input box's prompt
    QString title;
};

// A message or input box the scripted dialogs recorded, shown by the program's own box, as it reads.
inline BoxText OnScreen(const ui::ShownBox &box)
{
    std::unique_ptr<QDialog> shown;
    QLabel *text = nullptr;
    if (box.kind == ui::BoxKind::Input) {
        shown = ui::InputDialogFor({.prompt = box.text, .title = box.title, .defaultText = box.defaultText});
        text = shown->findChild<QLabel *>();
    } else {
        shown = ui::MessageBoxFor({.text = box.text, .title = box.title, .buttons = box.buttons, .icon = box.icon});
        text = shown->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    }
    shown->show();
    return {text ? OnScreen(*text) : QString(), TitleOnScreen(*shown)};
}

} // namespace testsupport
