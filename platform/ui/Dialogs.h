#pragma once
// Every message box, input box, file dialog and modal show of the program goes through these
// functions. They forward to the installed DialogBackend: the Qt one in the running program, a
// ScriptedDialogs double in tests (queued answers, every box recorded, nothing blocks).
#include <QString>
#include <functional>

class QWidget;

namespace ui {

enum class Buttons { OK, OKCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
enum class Icon { None, Critical, Question, Exclamation, Information };
enum class Answer { OK, Cancel, Yes, No, Retry, Abort, Ignore };

struct MessageRequest {
    QString text;
    QString title;
    Buttons buttons = Buttons::OK;
    Icon icon = Icon::None;
};

struct InputRequest {
    QString prompt;
    QString title;
    QString defaultText;
};

// filter uses Qt's syntax: "PDF files (*.pdf);;All files (*)".
struct FileRequest {
    QString title;
    QString path;   // starting folder, or folder and proposed file name
    QString filter;
};

class DialogBackend {
public:
    virtual ~DialogBackend() = default;
    virtual Answer Message(const MessageRequest &request) = 0;
    virtual QString Input(const InputRequest &request) = 0;   // empty when cancelled
    virtual QString OpenFile(const FileRequest &request) = 0; // empty when cancelled
    virtual QString SaveFile(const FileRequest &request) = 0; // empty when cancelled
    // Shows the window modal and returns when it has closed; for a QDialog the result is its
    // result code, for other windows 0.
    virtual int Modal(QWidget *window) = 0;
};

// The backend in use. Installing nullptr restores the Qt backend; the previous one is returned.
DialogBackend *SetBackend(DialogBackend *backend);
DialogBackend &Backend();

// A message box: text, buttons, icon and title; returns the button pressed.
Answer MsgBox(const QString &text, Buttons buttons = Buttons::OK, const QString &title = QString(),
              Icon icon = Icon::None);
// An input box: returns the typed text, or empty text when cancelled.
QString InputBox(const QString &prompt, const QString &title = QString(), const QString &defaultText = QString());
// File dialogs: return the chosen path, or empty text when cancelled.
QString OpenFileName(const QString &title, const QString &path, const QString &filter);
QString SaveFileName(const QString &title, const QString &path, const QString &filter);
// Shows a window modal (no owner window) and waits until it closes.
int ShowModal(QWidget *window);

// Message texts keep the program's CR/LF line ends; the Qt backend shows them as line breaks.
QString DisplayText(const QString &text);

} // namespace ui
