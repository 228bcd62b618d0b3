#pragma once
// Test double of the dialog layer. Constructing it installs it; destroying it restores the backend
// that was there before. Tests queue the answers in the order the boxes will come and read back
// every box shown. A box with no matching queued answer never blocks: it is recorded as a failure
// (see Failures() and TestDialogs.h) and gets the answer of closing it (Cancel, No, or OK for a
// box with only OK; empty text for input and file boxes).
#include "platform/ui/Dialogs.h"

#include <QStringList>

#include <deque>
#include <functional>
#include <vector>

namespace ui {

enum class BoxKind { Message, Input, OpenFile, SaveFile, Modal };

QString BoxKindName(BoxKind kind);

struct ShownBox {
    BoxKind kind = BoxKind::Message;
    QString text;  // message text, input prompt; for a modal window its objectName
    QString title; // box title, dialog title, or the modal window's title
    Buttons buttons = Buttons::OK;
    Icon icon = Icon::None;
    QString defaultText; // input box default; file dialog starting path
    QString filter;      // file dialogs
};

// Runs while a scripted modal window is "open"; it drives the window through its controls. When it
// returns and the window is still visible, the window is closed as the user would close it.
using ModalAction = std::function<void(QWidget *window)>;

class ScriptedDialogs : public DialogBackend {
public:
    ScriptedDialogs();
    ~ScriptedDialogs() override;
    ScriptedDialogs(const ScriptedDialogs &) = delete;
    ScriptedDialogs &operator=(const ScriptedDialogs &) = delete;

    void QueueAnswer(Answer answer);         // the next message box
    void QueueInput(const QString &text);    // the next input box; empty text = Cancel
    void QueueOpenFile(const QString &path); // the next open-file dialog; empty = Cancel
    void QueueSaveFile(const QString &path); // the next save-file dialog; empty = Cancel
    // The next modal window; windowName, when not empty, must be its objectName.
    void QueueModal(const QString &windowName, ModalAction action = {});

    const std::vector<ShownBox> &Shown() const { return shown_; }
    QStringList ShownTexts() const;
    const QStringList &Failures() const { return failures_; }
    int PendingAnswers() const { return static_cast<int>(queue_.size()); }
    void SetFailureHandler(std::function<void(const QString &)> handler) { onFailure_ = std::move(handler); }

    Answer Message(const MessageRequest &request) override;
    QString Input(const InputRequest &request) override;
    QString OpenFile(const FileRequest &request) override;
    QString SaveFile(const FileRequest &request) override;
    int Modal(QWidget *window) override;

private:
    struct Entry {
        BoxKind kind;
        Answer answer = Answer::OK;
        QString text;
        ModalAction action;
    };
    // Removes and returns the front entry when it is of the expected kind; records a failure otherwise.
    bool Take(BoxKind kind, const ShownBox &box, Entry &entry);
    void Fail(const QString &message);

    DialogBackend *previous_ = nullptr;
    std::deque<Entry> queue_;
    std::vector<ShownBox> shown_;
    QStringList failures_;
    std::function<void(const QString &)> onFailure_;
};

} // namespace ui
