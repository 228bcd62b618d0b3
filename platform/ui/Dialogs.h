#pragma once
// Every message box, input box, file dialog, modal show and busy pointer of the program goes through
// these functions, so that code below the windows (databases, calculations, reports) can ask the user
// without linking a widget. They forward to the installed DialogBackend: the Qt one, which the window
// layer installs at start (InstallQtDialogs), or a ScriptedDialogs double in tests (queued answers,
// every box recorded, nothing blocks). Without any, boxes answer their first button and are logged.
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
    QString path; // starting folder, or folder and proposed file name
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
    // The busy (hourglass) pointer on top of the pointer stack, and off it again.
    virtual void PushBusyPointer() {}
    virtual void PopBusyPointer() {}
};

// The backend in use. Installing nullptr restores the default backend (the Qt one once the window
// layer has installed it); the previous one is returned.
DialogBackend *SetBackend(DialogBackend *backend);
DialogBackend &Backend();
// The backend that SetBackend(nullptr) restores; the window layer sets the Qt one.
void SetDefaultBackend(DialogBackend *backend);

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

// The busy (hourglass) pointer while an object of this class lives, or until Restore.
class BusyPointer {
public:
    BusyPointer();
    ~BusyPointer() { Restore(); }
    BusyPointer(const BusyPointer &) = delete;
    BusyPointer &operator=(const BusyPointer &) = delete;
    void Restore();

private:
    bool active_ = true;
};

// Message texts keep the program's CR/LF line ends; the Qt backend shows them as line breaks.
QString DisplayText(const QString &text);

} // namespace ui
