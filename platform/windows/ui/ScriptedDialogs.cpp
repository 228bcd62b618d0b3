/*
 * Plays a script in place of the user: the Queue functions append to one queue, and each dialog
 * call describes its box as a ShownBox and passes it to Take, which hands out the front entry when
 * the kinds agree. Message answers with the entry's button, Input and the file dialogs with its
 * text, and Modal runs its action on the window. Instances chain through SetBackend, so nested
 * ones must be destroyed in reverse order.
 */
#include "platform/windows/ui/ScriptedDialogs.h"

#include <QDialog>
#include <QPointer>
#include <QWidget>

namespace ui {

namespace {

// The answer for a message box that got no entry. OKCancel falls to the default and gives Cancel.
Answer ClosingAnswer(Buttons buttons)
{
    switch (buttons) {
    case Buttons::OK: return Answer::OK;
    case Buttons::YesNo: return Answer::No;
    case Buttons::AbortRetryIgnore: return Answer::Abort;
    default: return Answer::Cancel;
    }
}

QString Describe(const ShownBox &box)
{
    return QStringLiteral("%1 box \"%2\" (title \"%3\")").arg(BoxKindName(box.kind), box.text, box.title);
}

} // namespace

QString BoxKindName(BoxKind kind)
{
    switch (kind) {
    case BoxKind::Message: return QStringLiteral("message");
    case BoxKind::Input: return QStringLiteral("input");
    case BoxKind::OpenFile: return QStringLiteral("open-file");
    case BoxKind::SaveFile: return QStringLiteral("save-file");
    case BoxKind::Modal: return QStringLiteral("modal window");
    }
    return QString();
}

ScriptedDialogs::ScriptedDialogs() : previous_(SetBackend(this)) {}

ScriptedDialogs::~ScriptedDialogs() { SetBackend(previous_); }

void ScriptedDialogs::QueueAnswer(Answer answer) { queue_.push_back({BoxKind::Message, answer, QString(), {}}); }

void ScriptedDialogs::QueueInput(const QString &text) { queue_.push_back({BoxKind::Input, Answer::OK, text, {}}); }

void ScriptedDialogs::QueueOpenFile(const QString &path)
{
    queue_.push_back({BoxKind::OpenFile, Answer::OK, path, {}});
}

void ScriptedDialogs::QueueSaveFile(const QString &path)
{
    queue_.push_back({BoxKind::SaveFile, Answer::OK, path, {}});
}

void ScriptedDialogs::QueueModal(const QString &windowName, ModalAction action)
{
    queue_.push_back({BoxKind::Modal, Answer::OK, windowName, std::move(action)});
}

QStringList ScriptedDialogs::ShownTexts() const
{
    QStringList texts;
    for (const ShownBox &box : shown_)
        texts << box.text;
    return texts;
}

// The message is stored before the handler runs, so Failures() has it even when no handler is set.
void ScriptedDialogs::Fail(const QString &message)
{
    failures_ << message;
    if (onFailure_)
        onFailure_(message);
}

// The box is recorded first, so Shown() also lists boxes that got no entry. A box of another kind
// leaves the front entry in place: with an input entry queued, a message box fails, and the next
// input box still gets that entry.
bool ScriptedDialogs::Take(BoxKind kind, const ShownBox &box, Entry &entry)
{
    shown_.push_back(box);
    if (queue_.empty()) {
        Fail(QStringLiteral("Unexpected %1: no answer was queued").arg(Describe(box)));
        return false;
    }
    if (queue_.front().kind != kind) {
        Fail(QStringLiteral("Unexpected %1: the next queued answer is for a %2 box")
                 .arg(Describe(box), BoxKindName(queue_.front().kind)));
        return false;
    }
    entry = std::move(queue_.front());
    queue_.pop_front();
    return true;
}

Answer ScriptedDialogs::Message(const MessageRequest &request)
{
    ShownBox box{BoxKind::Message, request.text, request.title, request.buttons, request.icon, {}, {}};
    Entry entry;
    if (!Take(BoxKind::Message, box, entry))
        return ClosingAnswer(request.buttons);
    return entry.answer;
}

QString ScriptedDialogs::Input(const InputRequest &request)
{
    ShownBox box{BoxKind::Input, request.prompt, request.title, Buttons::OKCancel, Icon::None, request.defaultText, {}};
    Entry entry;
    return Take(BoxKind::Input, box, entry) ? entry.text : QString();
}

QString ScriptedDialogs::OpenFile(const FileRequest &request)
{
    // The title doubles as the text, so ShownTexts() has a line for a file dialog too.
    ShownBox box{BoxKind::OpenFile, request.title, request.title, Buttons::OKCancel,
                 Icon::None,        request.path,  request.filter};
    Entry entry;
    return Take(BoxKind::OpenFile, box, entry) ? entry.text : QString();
}

QString ScriptedDialogs::SaveFile(const FileRequest &request)
{
    ShownBox box{BoxKind::SaveFile, request.title, request.title, Buttons::OKCancel,
                 Icon::None,        request.path,  request.filter};
    Entry entry;
    return Take(BoxKind::SaveFile, box, entry) ? entry.text : QString();
}

int ScriptedDialogs::Modal(QWidget *window)
{
    if (!window) {
        Fail(QStringLiteral("A modal show was asked for no window"));
        return 0;
    }
    ShownBox box{BoxKind::Modal, window->objectName(), window->windowTitle(), Buttons::OK, Icon::None, {}, {}};
    Entry entry;
    if (!Take(BoxKind::Modal, box, entry))
        return 0;
    // The entry is used up by now, and a wrong name only records a failure: the window is still
    // shown and the action still runs.
    if (!entry.text.isEmpty() && entry.text != window->objectName())
        Fail(QStringLiteral("Modal window \"%1\" shown where \"%2\" was expected")
                 .arg(window->objectName(), entry.text));

    // The action may delete the window. dialog is a raw pointer that would then dangle, so it is
    // read afterwards only while guard still holds.
    QPointer<QWidget> guard(window);
    auto *dialog = qobject_cast<QDialog *>(window);
    // Clears the result of an earlier showing, which would be returned again if the action merely
    // hid the dialog.
    if (dialog)
        dialog->setResult(0);
    window->show();
    if (entry.action)
        entry.action(window);
    if (guard && guard->isVisible())
        guard->close();
    return (guard && dialog) ? dialog->result() : 0;
}

} // namespace ui
